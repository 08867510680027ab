#pragma once

#include <limits>
#include <span>
#include <vector>

#include "editor/engine/capture/capture_output.h"
#include "editor/engine/capture/ring_reader.h"
#include "editor/engine/capture/scene_cut.h"

namespace vindral {

/// Records the DV input into a file, and each further scene into a file of its own.
class CaptureJob {
public:
    CaptureJob(CAVIThread& engine, RingProgress& progress, std::filesystem::path firstFile);

    /// Records whatever comes in, until it is stopped.
    void RunCapture();
    /// Cues the deck to each range and records them into one file. After a scene cut it goes on as a
    /// plain capture, whatever is left of the list.
    void DeckCaptureLoop(std::span<const TapeRange> ranges);

    /// The files that hold frames, in order.
    const std::vector<std::filesystem::path>& Files() const { return m_files; }

private:
    static constexpr std::int64_t kEndless = std::numeric_limits<std::int64_t>::max();

    enum class Problem { None, Overrun, WriteFailed, DiskFull };

    bool Begin();
    void End();
    bool LostJustTheNextScene() const;
    bool CaptureRange(const TapeRange& range);

    void CaptureLoop(std::int64_t frames);
    void TakeFrame();
    void DrainRing();
    bool IsFileFull() const;
    bool KeepsFrame();
    WriteResult StoreFrame();
    void JudgeBreak();
    void Fail(Problem problem);

    void BeginScene(bool followsCut);
    void Cut(const SceneCut& cut);
    void FinishCapture();
    std::filesystem::path NextFileName() const;

    CAVIThread& m_engine;
    const std::filesystem::path m_firstFile;
    RingReader m_ring;
    CaptureOutput m_output;
    const SceneCutSettings m_settings;
    std::vector<std::filesystem::path> m_files;

    std::optional<SceneCutDetector> m_detector;
    int m_sceneStart = 0;  ///< A ring frame; no cut reaches back beyond it.
    /// When the disk filled as a new scene began, and the frames after made the cut: how many
    /// frames of the file are the scene before it.
    std::optional<int> m_oldSceneFrames;
    /// The packs with which the scene's first frame is stamped.
    struct Stamp {
        std::uint32_t timecode;
        std::uint32_t binaryGroup;
    };
    std::optional<Stamp> m_stamp;
    /// For each ring frame, whether it was taken while not paused. A cut has frames read twice.
    std::vector<bool> m_kept;
    std::int64_t m_remaining = kEndless;
    bool m_wasCut = false;
    Problem m_problem = Problem::None;
};

}  // namespace vindral
