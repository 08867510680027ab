#include "platform/sound/sound_mixer.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/sound/server_connection.h"

namespace vindral {
namespace {

constexpr const char* kDefaultSink = "@DEFAULT_SINK@";

bool Mentions(const char* text, const char* word) { return text && strcasestr(text, word); }

/// By the best evidence there is: the socket in use, the device's shape, its description.
MixerLine::Kind KindOf(const pa_source_info& source) {
    using enum MixerLine::Kind;
    const std::uint32_t socket =
        source.active_port ? source.active_port->type : std::uint32_t{PA_DEVICE_PORT_TYPE_UNKNOWN};
    if (socket == PA_DEVICE_PORT_TYPE_MIC || socket == PA_DEVICE_PORT_TYPE_HEADSET) return Microphone;
    if (socket == PA_DEVICE_PORT_TYPE_LINE) return LineIn;

    const char* shape = pa_proplist_gets(source.proplist, PA_PROP_DEVICE_FORM_FACTOR);
    if (Mentions(shape, "microphone") || Mentions(shape, "headset") || Mentions(shape, "webcam"))
        return Microphone;

    if (Mentions(source.description, "microphone")) return Microphone;
    return Mentions(source.description, "line in") || Mentions(source.description, "line-in") ? LineIn
                                                                                              : Other;
}

template <class Info>
MixerLine Describe(const Info& info, MixerLine::Kind kind) {
    MixerLine line{info.name, info.description ? info.description : info.name, kind, {}, info.mute != 0};
    for (int channel = 0; channel < info.volume.channels; ++channel) {
        line.volumes.push_back(std::min(info.volume.values[channel], kFullVolume));
    }
    return line;
}

MixerState& StateAt(void* state) { return *static_cast<MixerState*>(state); }

void TakeDefaultSource(pa_context*, const pa_server_info* server, void* state) {
    if (server && server->default_source_name) StateAt(state).defaultSource = server->default_source_name;
}

void TakeSource(pa_context*, const pa_source_info* source, int, void* state) {
    if (!source || source->monitor_of_sink != PA_INVALID_INDEX) return;
    StateAt(state).sources.push_back(Describe(*source, KindOf(*source)));
}

void TakeSpeakers(pa_context*, const pa_sink_info* sink, int, void* state) {
    if (sink) StateAt(state).speakers = Describe(*sink, MixerLine::Kind::Speakers);
}

}  // namespace

SoundMixer::SoundMixer(std::function<void()> onChanged)
    : m_onChanged(std::move(onChanged)), m_server(ServerConnection::Open(m_onChanged)) {}

SoundMixer::~SoundMixer() = default;

std::unique_ptr<SoundMixer> SoundMixer::Connect(std::function<void()> onChanged) try {
    std::unique_ptr<SoundMixer> mixer(new SoundMixer(std::move(onChanged)));
    if (!mixer->m_server) return nullptr;
    mixer->Subscribe();
    return mixer;
} catch (const std::system_error&) {
    return nullptr;
}

void SoundMixer::Subscribe() {
    const std::scoped_lock lock(*m_server);
    const auto onEvent = [](pa_context*, pa_subscription_event_type_t, std::uint32_t, void* self) {
        static_cast<SoundMixer*>(self)->m_onChanged();
    };
    pa_context_set_subscribe_callback(m_server->Context(), onEvent, this);
    const auto events = static_cast<pa_subscription_mask_t>(
        PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
    m_server->Command([&](pa_context_success_cb_t done, void* data) {
        return pa_context_subscribe(m_server->Context(), events, done, data);
    });
}

MixerState SoundMixer::Read() {
    const std::scoped_lock lock(*m_server);
    pa_context* context = m_server->Context();
    MixerState state;
    m_server->Finish(pa_context_get_server_info(context, TakeDefaultSource, &state));
    m_server->Finish(pa_context_get_source_info_list(context, TakeSource, &state));
    m_server->Finish(pa_context_get_sink_info_by_name(context, kDefaultSink, TakeSpeakers, &state));
    return state;
}

bool SoundMixer::SetSourceVolumes(const std::string& source, const std::vector<std::uint32_t>& volumes) {
    if (volumes.empty() || volumes.size() > PA_CHANNELS_MAX) return false;
    pa_cvolume levels{static_cast<std::uint8_t>(volumes.size()), {}};
    std::ranges::copy(volumes, levels.values);

    const std::scoped_lock lock(*m_server);
    return m_server->Command([&](pa_context_success_cb_t done, void* data) {
        return pa_context_set_source_volume_by_name(m_server->Context(), source.c_str(), &levels, done, data);
    });
}

bool SoundMixer::SetSpeakersMuted(bool muted) {
    const std::scoped_lock lock(*m_server);
    return m_server->Command([&](pa_context_success_cb_t done, void* data) {
        return pa_context_set_sink_mute_by_name(m_server->Context(), kDefaultSink, muted, done, data);
    });
}

}  // namespace vindral
