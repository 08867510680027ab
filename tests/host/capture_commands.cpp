#include "devlib/halvo32.h"
#include "editor/engine/capture/deck_driver.h"
#include "editor/engine/media/avi_thread.h"
#include "platform/scoped_value.h"
#include "tests/host/command.h"
#include "tests/host/session.h"

namespace vindral::host {
namespace {

/// Longer than the deck ever rests while it is being cued.
constexpr std::chrono::seconds kTapeEndSilence{5};

/// A capture waits for frames until it is stopped, which a user does when the tape has run out.
void WaitForCapture(CAVIThread& engine) {
    MotionWatch input;
    while (engine.IsBusy()) {
        input.Changed(ZekGetCapturedFrame());
        const bool ranOut =
            input.StillFor() > kTapeEndSilence && ReadDeckStatusBlock().isStableIn(DeckState::Stop);
        if (ranOut) engine.RequestStop();
        Clock::Process().SleepFor(DeckDriver::kPollInterval);
    }
}

void Capture(Session& session, const Arguments& arguments) {
    const int in = arguments.Number(1);
    const int out = arguments.Number(2);
    Require(in >= 0 && out >= in, "IN must be from 0 to OUT");
    Require(ZekSetInputChannel(kInputChannelDv), "the DV input can't be started");
    const ScopeExit endInput([] { ZekSetInputChannel(kInputChannelNone); });

    const std::string kind = arguments.Count() > 3 ? arguments.Text(3) : "plain";
    Require(kind == "plain" || kind == "wav" || kind == "reference", "the kind is plain, wav or reference");

    CAVIThread engine;
    engine.SetWriteWav(kind == "wav");
    engine.SetReferenceCapture(kind == "reference");
    engine.AddDeckCaptureRange(in, out);
    Require(engine.Start(AVIJOB_DECK_CAPTURE, arguments.Text(0), 0, session.Window()),
            "the capture can't be started");
    WaitForCapture(engine);
    const bool wasCut = !engine.GetCapturedFiles().empty();
    Require(wasCut || engine.GetFrameCount() - 1 == out - in, "the capture broke off");
}

const CommandGroup kCommands{{"capture", "FILE IN OUT [KIND]", Capture}};

}  // namespace
}  // namespace vindral::host
