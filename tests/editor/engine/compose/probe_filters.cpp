#include "tests/editor/engine/compose/probe_filters.h"

#include <cstring>

#include "platform/attributes.h"
#include "plugins/filters/filter_settings.h"

namespace vindral::test {
namespace {

ProbeState& State(void* param) { return *static_cast<ProbeState*>(param); }

void Note(void* param, char call) {
    char* calls = State(param).calls;
    if (std::strlen(calls) + 1 < sizeof ProbeState::calls) calls[std::strlen(calls)] = call;
}

void ProcessVideo(const void* filterBlock, void* param) {
    const auto& block = *static_cast<const VideoFilterBlock*>(filterBlock);
    State(param).video[block.source.field] = block;
    for (std::ptrdiff_t y = block.source.field; y < block.source.height; y += 2) {
        std::uint8_t* line = block.target.pixels + y * block.target.pitch;
        std::memcpy(line, block.source.pixels + (y ^ 1) * block.source.pitch, block.source.pitch);
        for (int x = 0; x < block.source.pitch; x += 2) line[x] += State(param).step;
    }
}

void ProcessAudio(const void* filterBlock, void* param) {
    const auto& block = *static_cast<const AudioFilterBlock*>(filterBlock);
    State(param).audio = block;
    for (int i = 0; i < 2 * block.source.sampleCount; ++i) {
        block.target.samples[i] = static_cast<std::int16_t>(block.source.samples[i] / 2 + State(param).step);
    }
}

template <class Table>
Table ProbeTable(void (*process)(const void*, void*)) {
    auto table = filters::TableFor<Table, ProbeState>();
    table.GetName = [](char* buffer, int size) { filters::CopyText("Probe", buffer, size); };
    table.Start = [](const void*, void* param) { Note(param, 'S'); };
    table.Process = process;
    table.Stop = [](const void*, void* param) { Note(param, 'T'); };
    return table;
}

}  // namespace

VINDRAL_EXPORT const FilterEntryTable* FLTQueryProcAddress(int index) {
    static const auto table = [] {
        auto entries = ProbeTable<VideoFilterEntryTable>(ProcessVideo);
        entries.Open = [](int, void* param) { Note(param, 'O'); };
        entries.Close = [](int, void* param) { Note(param, 'C'); };
        return entries;
    }();
    return index == 0 ? &table : nullptr;
}

VINDRAL_EXPORT const FilterEntryTable* AUDIO_QueryProcAddr(int index) {
    static const auto table = ProbeTable<AudioFilterEntryTable>(ProcessAudio);
    return index == 0 ? &table : nullptr;
}

}  // namespace vindral::test
