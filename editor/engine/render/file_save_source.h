#pragma once

#include "dv/frame_audio.h"
#include "editor/engine/compose/field_worker.h"
#include "editor/engine/compose/filter_host.h"
#include "editor/engine/edit/clip.h"
#include "editor/engine/media/sound_cursor.h"
#include "editor/engine/render/own_sound.h"
#include "editor/engine/render/save_options.h"
#include "editor/engine/render/save_source.h"

namespace vindral {

class CAVIThread;
class RenderSession;

/// A range of one file as it is. Where the file has an audio stream, the sound is the stream's as
/// the engine plays it, and a frame that holds other sound gets that packed in. A frame that can't
/// be read is saved silent.
class FileCopySource : public SaveSource, protected FrameMaker, private OwnSoundCheck::Heard {
public:
    FileCopySource(CAVIThread& file, FrameRange range);

    FrameMaker& Frames() override { return *this; }
    void Finish(RenderFrame& frame) override;
    std::vector<ReferenceRun> ReferenceRuns() const override;
    bool CopiesEveryFrame(FrameRange) const override { return true; }
    SilencedFrames Silenced() const override { return m_silenced; }

protected:
    RenderFrame::Kind Fetch(RenderFrame& frame) const override;
    void Draw(RenderFrame&, PictureView) override {}
    /// False, too, for a frame that the file doesn't have.
    bool Read(int sourceFrame, RenderFrame& frame) const;

    CAVIThread& m_file;
    const FrameRange m_range;

private:
    int Count(int index) override;
    void Fill(int index, SampleSpan out) override;
    bool GoesOn(int) override { return true; }
    /// Packs the sound into the frame, and keeps channels 3 and 4 of 12-bit sound, which only the
    /// frame holds.
    void Pack(RenderFrame& frame, ConstSampleSpan sound) const;

    const int m_rate;
    SoundCursor m_cursor;
    OwnSoundCheck m_ownSound{*this};
    FrameAudioBuffer m_stored{};
    bool m_keptEveryFrame = true;  ///< No frame was saved blank or with other sound.
    SilencedFrames m_silenced;
};

/// The same at another speed or through filters, which an edit engine runs.
class FileEffectSource final : public FileCopySource {
public:
    /// Whether the options ask for more than a copy.
    static bool IsNeededFor(const SaveOptions& options);

    /// The engine's trim source must be open on the file, at the range's start.
    FileEffectSource(RenderSession& session, CAVIThread& file, FrameRange range, const SaveOptions& options);
    ~FileEffectSource() override;

    void Finish(RenderFrame& frame) override;
    /// None: no other file holds these frames.
    std::vector<ReferenceRun> ReferenceRuns() const override { return {}; }
    bool CopiesEveryFrame(FrameRange) const override { return false; }

private:
    RenderFrame::Kind Fetch(RenderFrame& frame) const override;
    void Draw(RenderFrame& frame, PictureView picture) override;
    SourceFrame MapSpeedFrame(int frame) const { return MapClipFrameToSource(m_clip, frame); }
    FilterPlace PlaceOf(int frame) const { return {0, frame - m_range.start, m_range.length}; }

    RenderSession& m_session;
    FilterHost& m_filters;
    Clip m_clip;  ///< Only says how the source frames are spread over the range.
    const CClipFilterParam& m_videoFilters;
    const CClipFilterParam& m_audioFilters;
    CDecodeCash m_worker;
    Picture m_scratch;
    FrameAudioBuffer m_sound{};
};

}  // namespace vindral
