#pragma once

#include <gmock/gmock.h>

#include "editor/engine/media/avi_thread.h"
#include "tests/device_support/test_device.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

inline constexpr const char* kInNotFound = "キャプチャー開始のＩＮフレームが見つかりません。";
inline constexpr const char* kDiskTooSlow = "ディスクの転送速度が遅いのでキャプチャを停止します。";
/// Frame numbers in a day, as `NumberedFrame` counts.
inline constexpr int kDay = 24 * 3600 * 30;

/// Time code frame numbers.
using Numbers = std::vector<int>;

/// From `first` to `last`, both included.
Numbers Span(int first, int last);
Numbers operator+(Numbers left, const Numbers& right);

/// Makes the frame's audio source packs unusable, as a dropout of the tape does, and leaves its samples.
void DamageAudioPacks(Bytes& frame, Standard standard = Standard::Ntsc);

/// A job asks for Esc before every frame, and lets the windows work while it waits for the deck. This
/// acts just then, on the job's thread, so that a test can press a button at an exact moment or play
/// a disk that stalls.
class InterferingUi : public RecordingUi {
public:
    bool IsKeyDown(Key key) const override {
        if (beforeFrame) beforeFrame();
        return RecordingUi::IsKeyDown(key);
    }

    void ProcessEvents() override {
        if (whileWaiting) whileWaiting();
    }

    std::function<void()> beforeFrame;
    std::function<void()> whileWaiting;
};

class CaptureTest : public testing::Test {
protected:
    using FrameEdit = std::function<void(int number, Bytes& frame)>;

    /// Before `LoadTape`, for a tape that is longer than the usual ring. On the fast clock that ring
    /// lasts under a second, which is less than a busy machine may keep a writer waiting.
    static void EnlargeRing();
    /// Loads the device with a tape of these numbered frames, stopped at its start, and starts the input.
    void LoadTape(const Numbers& numbers, const FrameEdit& edit = {}, Standard standard = Standard::Ntsc);
    /// Starts a plain capture, and then the tape.
    void StartCapture(CAVIThread& engine, const std::string& name);
    /// The same, and stops the capture once the tape has ended.
    void CaptureWholeTape(CAVIThread& engine, const std::string& name);
    void StopAtTapeEnd(CAVIThread& engine);
    /// Runs job 3 of either engine to its end.
    void RunDeckCapture(CAVIThread& engine, const std::string& name = {});
    void WaitForEnd(CAVIThread& engine);

    /// The time codes of the frames that ffmpeg finds in the file.
    Numbers NumbersIn(const std::string& name) const;
    Bytes FramesIn(const std::string& name) const;
    /// One after the other.
    Bytes SoundIn(const std::vector<std::string>& names) const;
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_folder / name); }

    TempFolder m_folder;
    InterferingUi m_ui;
    std::shared_ptr<RecordingWindow> m_owner = std::make_shared<RecordingWindow>();
    std::optional<TestDevice> m_device;
};

}  // namespace vindral::test
