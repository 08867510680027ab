#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

#include "editor/engine/mlt_avi.h"
#include "tests/device_support/test_device.h"
#include "tests/support/sandbox.h"

namespace vindral::test {

/// A clip whose frame n is a flat grey that `NumberOf` reads back as n, with a tone. At most 200 frames.
std::filesystem::path MakeNumberedClip(const std::filesystem::path& file, int frames,
                                       Standard standard = Standard::Ntsc);
int NumberOf(ConstPictureView picture);

/// The numbers from `first` to `last`, both included.
std::vector<int> Counting(int first, int last);

/// The sound that the device has, or had, for an output frame.
std::vector<std::int16_t> SoundOfOutputFrame(int outputFrame);
int PeakOf(const std::vector<std::int16_t>& sound);

/// An owner through which a test runs code on the playback job's thread, once for each of its rounds.
class SteeringWindow : public RecordingWindow {
public:
    std::function<void()> eachRound = [] {};

    bool IsActive() const override {
        eachRound();
        return true;
    }
};

/// An edit engine on the virtual device. It plays on through underruns, which a busy machine causes.
class TransportTest : public testing::Test {
protected:
    explicit TransportTest(Standard standard = Standard::Ntsc, double speed = 4);
    ~TransportTest() override;

    void AppendNumberedClip(int frames);
    bool Start(AviJob job) { return engine.Start(job, {}, 0, window); }
    /// Plays until the job ends, and gives the position that it reports.
    int PlayToEnd();

    /// The numbers of the pictures that the preview has shown, without repeats.
    std::vector<int> Previewed() const;
    bool WaitForPreview(int number) const;

    /// Collects what the next playback queues, in order: the numbers, and with `keepPictures` the pictures.
    void WatchQueue();

    std::vector<int> queued;
    bool keepPictures = false;
    std::vector<Picture> pictures;

    TempFolder folder;
    RecordingUi ui;
    TestDevice device;
    std::shared_ptr<SteeringWindow> window = std::make_shared<SteeringWindow>();
    CMltAvi engine;

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_previewed;
    int m_watched = 0;
};

}  // namespace vindral::test
