#include <dlfcn.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "dvout/quorsink.h"
#include "platform/clock.h"
#include "platform/module.h"
#include "platform/places.h"
#include "platform/settings.h"
#include "tests/support/commands.h"
#include "tests/support/recorders.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Keeps what it receives, and ends the stream after `limit` samples.
class Sink final : public IInputPin {
public:
    StatusCode QueryInterface(const Guid&, void**) override { return E_NOINTERFACE; }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    StatusCode ReceiveConnection(const MediaType& type) override {
        return type.sampleSize > 0 ? S_OK : E_FAIL;
    }
    StatusCode GetAllocator(IMemAllocator**) override { return E_FAIL; }
    void EndOfStream() override {}

    StatusCode Receive(IMediaSample* sample) override {
        std::uint8_t* data = nullptr;
        ReferenceTime start = 0;
        sample->GetPointer(&data);
        sample->GetTime(&start, &endTimes.emplace_back());
        stream.insert(stream.end(), data, data + sample->GetActualDataLength());
        if (holds) held = Ref(sample);
        return ++count < limit ? S_OK : S_FALSE;
    }

    int limit = 1000;
    bool holds = false;
    Ref<IMediaSample> held;
    std::atomic<int> count = 0;
    Bytes stream;
    std::vector<ReferenceTime> endTimes;
};

const std::filesystem::path& LibraryFile() {
    static const std::filesystem::path file = ProgramFolder().parent_path() / "lib" / "libquorsink.so";
    return file;
}

class OutputFilter : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library.IsLoaded()) << library.Error();
        Ref<IClassFactory> factory;
        ASSERT_EQ(library.Find<decltype(DllGetClassObject)>("DllGetClassObject")(
                      &kDvOutFilterClass, &IClassFactory::kId, factory.outAny()),
                  S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IBaseFilter::kId, filter.outAny()), S_OK);
        ASSERT_EQ(filter->QueryInterface(IDvOutControl::kId, control.outAny()), S_OK);
        ASSERT_EQ(filter->FindPin("Output", pin.out()), S_OK);
    }

    StatusCode Call(const char* name) const { return library.Find<StatusCode()>(name)(); }

    void Stream(int samples) {
        Clock::Process().SetSpeed(100);
        sink.limit = samples;
        ASSERT_EQ(pin->Connect(&sink), S_OK);
        ASSERT_EQ(filter->Run(), S_OK);
        ASSERT_TRUE(test::Eventually([&] { return sink.count == samples; }));
        ASSERT_EQ(filter->Stop(), S_OK);
    }

    Module library{LibraryFile()};
    Sink sink;
    Ref<IBaseFilter> filter;
    Ref<IDvOutControl> control;
    Ref<IOutputPin> pin;
};

TEST_F(OutputFilter, StreamsTheStoreAndSilencesOnlyRepeats) {
    constexpr std::size_t kFrame = FrameBytes(Standard::Ntsc);
    const test::TempFolder folder;
    const Bytes clip = test::ReadBytes(test::MakeClip(folder / "in.dv", {.frames = 3}));
    ASSERT_EQ(control->SetVideoStandard(IDvOutControl::k525), S_OK);
    for (int i = 0; i < 3; ++i) {
        void* slot = nullptr;
        control->GetFrameBuffer(32 + i, &slot);
        std::memcpy(slot, &clip[i * kFrame], kFrame);
    }
    control->SetLastFrame(3);
    Stream(4);

    EXPECT_THAT(sink.endTimes, ElementsAre(333666, 667333, 1001000, 1334666));
    EXPECT_TRUE(std::equal(clip.begin(), clip.end(), sink.stream.begin()));
    test::WriteBytes(folder / "out.dv", sink.stream);
    EXPECT_EQ(
        test::Ffprobe(folder / "out.dv", "stream=nb_read_frames", "-v error -count_frames -select_streams v"),
        "4\n");
    const Bytes sound = test::Ffmpeg("-i " + test::Quoted(folder / "out.dv") + " -f s16le -");
    EXPECT_TRUE(std::any_of(sound.begin(), sound.begin() + 6400, std::identity()));
    EXPECT_TRUE(std::none_of(sound.end() - 6400, sound.end(), std::identity()));
}

TEST_F(OutputFilter, ASyncRecordCallsBackInItsFrames) {
    static const Sink* s_sink;
    static std::vector<std::string> s_calls;
    s_sink = &sink;
    s_calls.clear();
    static const auto note = [](const char* call) {
        s_calls.push_back(call + (" " + std::to_string(s_sink->count + 1)));
    };

    control->SetVideoStandard(IDvOutControl::k625);
    control->SetCurrentFrame(5);
    control->SetLastFrame(0);
    control->StartSyncRec(
        10, 4, 0, [] { note("preroll end"); }, [] { note("stop"); }, [] { note("delivery"); },
        [] { note("start point"); });
    int current = -1;
    control->GetCurrentFrame(&current);
    EXPECT_EQ(current, 0);
    Stream(170);

    EXPECT_THAT(s_calls,
                ElementsAre("stop 1", "preroll end 151", "delivery 151", "start point 162", "stop 164"));
    control->GetCurrentFrame(&current);
    EXPECT_EQ(current, 5 + 170 - 151);
}

TEST_F(OutputFilter, ArmingWithoutCallbacksIsHarmless) {
    control->SetVideoStandard(IDvOutControl::k625);
    EXPECT_EQ(control->StartSyncRec(0, 0, 0, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(control->StopSyncRec(), 1);
    control->SetMode(IDvOutControl::kSyncRecordArmed);
    Stream(160);
}

TEST_F(OutputFilter, PausedItGetsNoFurtherThanItsLeadAndRefusesChanges) {
    EXPECT_EQ(pin->Connect(&sink), E_TYPE_NOT_ACCEPTED) << "no standard yet";
    EXPECT_EQ(pin->Disconnect(), S_FALSE);
    control->SetVideoStandard(IDvOutControl::k625);
    MediaType type;
    pin->GetMediaType(&type);
    EXPECT_EQ(pin->CheckMediaType(type), S_OK);
    type.sampleSize = 120000;
    EXPECT_EQ(pin->CheckMediaType(type), E_FAIL);

    Clock::Process().SetSpeed(100);
    ASSERT_EQ(pin->Connect(&sink), S_OK);
    EXPECT_EQ(pin->Connect(&sink), E_ALREADY_CONNECTED);
    filter->Pause();
    ASSERT_TRUE(test::Eventually([&] { return sink.count >= 4; }));
    Clock::Process().SleepFor(2s);
    EXPECT_EQ(sink.count, 4);
    EXPECT_EQ(pin->Disconnect(), E_NOT_STOPPED);
    filter->Run();
    EXPECT_TRUE(test::Eventually([&] { return sink.count > 10; }));
    EXPECT_EQ(filter->Stop(), S_OK);
}

// From the start of the program every store has a mapping of its own, which goes back to the system when
// the store is freed, and all threads share the one heap, which grows only by new address space. Else a
// freed store, or the room that a thread's heap keeps, could be handed out again where no limit on the
// address space sees it.
const bool kStoresAreMapped = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1 && mallopt(M_ARENA_MAX, 1) == 1;

TEST_F(OutputFilter, AStoreThatCannotBeHadIsReportedAndALaterTryGetsIt) {
#ifdef VINDRAL_SANITIZED
    GTEST_SKIP() << "the sanitizers' allocators end the process rather than fail";
#endif
    ASSERT_TRUE(kStoresAreMapped);
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlimit before = [] {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        return limit;
    }();
    const rlimit scarce{pages * sysconf(_SC_PAGESIZE) + (1 << 20), before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &scarce), 0);
    const StatusCode status = control->SetVideoStandard(IDvOutControl::k625);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &before), 0);
    EXPECT_EQ(status, E_OUTOFMEMORY);
    void* slot = &slot;
    control->GetFrameBuffer(0, &slot);
    EXPECT_EQ(slot, nullptr);

    EXPECT_EQ(control->SetVideoStandard(IDvOutControl::k625), S_OK);
    control->GetFrameBuffer(0, &slot);
    EXPECT_NE(slot, nullptr);
}

TEST_F(OutputFilter, RegistersAndUnloadsOnceTheLastSampleIsBack) {
    const auto registered = [] {
        return SettingsFile("filters.ini")
            .GetString("{8DFF1D21-5EC3-45A1-9883-8706037EB3D6}", "InprocServer");
    };
    ASSERT_EQ(Call("DllRegisterServer"), S_OK);
    EXPECT_EQ(registered(), LibraryFile());
    ASSERT_EQ(Call("DllUnregisterServer"), S_OK);
    EXPECT_EQ(registered(), "");

    // The filter goes while its thread waits for the one sample, which the sink holds.
    control->SetVideoStandard(IDvOutControl::k525);
    sink.holds = true;
    pin->Connect(&sink);
    filter->Run();
    ASSERT_TRUE(test::Eventually([&] { return sink.count == 1; }));
    pin = {};
    control = {};
    filter = {};
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
    sink.held = {};
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);

    library = {};
    EXPECT_EQ(dlopen(LibraryFile().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
}  // namespace vindral
