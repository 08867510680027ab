#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dv/picture.h"
#include "editor/engine/edit/clip_info.h"
#include "editor/engine/edit/edit_modes.h"
#include "editor/engine/edit/edit_requests.h"
#include "editor/engine/edit/source.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/playback/play_run.h"
#include "editor/engine/render/render_progress.h"

class QWidget;

namespace vindral {

class Archive;
class CAudioFilterEngineDriver;
class CEffectEngineDriver;
class CTitleObj;
class CVideoFilterEngineDriver;
class EditList;
class RenderCache;
class TrimSource;
class FilterHostClip;
class PipPreview;
class ScopeFeed;
class SetupHost;
enum class KeyKind;
enum class StepDirection;
enum class TransitionSide;
struct CAviAudioLevel;
struct CClipFxParam;
struct Clip;
struct ClipHit;
struct Composition;
struct DraggedClips;
struct EditModel;
struct EffectSetup;
struct EngineSettings;
struct PlaybackTally;
struct ProjectSnapshot;
struct RenderState;
struct SourceFrame;
struct Title;
struct TitleEffect;
struct TrackSwitches;
struct Transport;
struct WipeSetupRecord;

/// The edit engine: one project's timeline, and the jobs that play and render it.
///
/// This is a face. Each section forwards, from the file of its name in `face/`, to a component
/// whose header says what the operations do. Edits come from the windows' thread and first stop
/// any playback. One that is refused, or names something that does not exist, changes nothing and
/// returns false, kNone or nothing. Every `out` is the clip's last position, included.
class CMltAvi : public CAVIThread {
public:
    CMltAvi();
    ~CMltAvi() override;

    // ---- model: edit/edit_list.h, edit/edit_modes.h

    /// All clips, transitions, titles and groups, for reading.
    const EditList& List() const;
    const EditModel& Model() const { return *m_model; }
    const EngineSettings& Settings() const;
    EditModes& Modes();
    TrackSwitches& Switches();
    DraggedClips& Dragged();
    /// A clip whose levels, keys or filters a dialog is to change; null when there is none.
    /// The pointer is good until the next edit.
    Clip* GetClip(ClipRef clip);

    CEffectEngineDriver& EffectDriver() { return *m_effectDriver; }
    CVideoFilterEngineDriver& VideoFilterDriver() { return *m_videoFilterDriver; }
    CAudioFilterEngineDriver& AudioFilterDriver() { return *m_audioFilterDriver; }

    bool ClearTimeline();
    /// Recounts the length, keeps the position inside it and returns the last frame used.
    int UpdateTimelineLength();
    int GetTimelineLength() const;
    int GetMainAvLength() const;
    int GetInsertAudioTracksEnd() const;
    int GetTimelineFrameCount() const { return GetTimelineLength(); }
    int GetTimelineCurrentFrame() const { return m_nPosition; }
    int GetTimelineStatusFrame() const { return m_nStatusFrame; }

    int GetFrameCount() const override { return GetTimelineLength(); }
    bool IsOpen() const override { return GetTimelineLength() != 0; }
    int GetCurrentFrame() const override { return m_nPosition; }
    void SetCurrentFrame(int frame) override { m_nPosition = frame; }
    int GetStatusFrame() const override { return m_nStatusFrame; }
    bool IsWideScreen() const override { return IsWideSourceAtPlayPosition(); }

    // ---- edit_bracket

    /// Stops playback or the shuttle and waits for it. False while a capture or a render runs.
    bool StopForEdit();
    void EndEffectsAndResetCaches(bool keepTransitionEffect = false);

    // ---- sources: edit/source_pool.h, edit/source_files.h

    void ParkSources();
    void FreeParkedSources();
    std::shared_ptr<Source> FindSourceByName(const std::string& name) const;
    /// Finds or opens the source; null, after a message, when it cannot be opened.
    std::shared_ptr<Source> AcquireSource(const SourceId& id);
    void PrepareSourcesForJob(AviJob job);
    /// Null, and 0, when there is no such clip.
    CAVIThread* GetClipSource(ClipRef clip) const;
    int GetClipAudioRate(ClipRef clip) const;
    bool IsMainAvClipGenerated(int clip) const;
    bool IsInsertAvClipGenerated(int clip) const;
    std::string GetMainAvClipPictureName(int clip) const;
    std::string GetInsertAvClipPictureName(int clip) const;
    bool ReplaceMainAvClipSource(int clip, const SourceId& generated, int length);
    bool ReplaceInsertAvClipSource(int clip, const SourceId& generated, int length);

    std::string GetSourceNameAt(int frame) const;
    /// Where the frame's source frame lies: the piece of a reference AVI (else null), and the offset.
    const CNoBufferingFile* GetFrameFileAt(int frame) const;
    std::uint64_t GetFrameFileOffsetAt(int frame) const;
    bool IsWideSourceAt(int frame) const;
    bool IsWideSourceAtPlayPosition() const;

    void StoreSourceFileTimes();
    /// The name of open source `index` if it is a still whose image has changed on disk.
    std::optional<std::string> IsSourceFileChanged(int index) const;
    bool CheckTitleBitmapsChanged(bool release);
    void CloseSourceFiles();
    /// True when a changed or vanished file has changed the timeline.
    bool ReopenSourceFiles();
    bool AreSourcesClosed() const { return m_bSourcesClosed; }
    void RefitClipsOfSource(const Source& source, bool remove);

    // ---- main_av: edit/main_av_edits.h, edit/ripple.h

    bool AppendMainAvClip(const std::filesystem::path& file, int in = 0, int out = kSourceEnd,
                          bool ignoreSeparateAudio = false);
    /// A length of 0 is one second. See edit/generated_clips.h for the source.
    bool AppendMainAvGeneratedClip(const SourceId& generated, int length = 0);
    bool InsertMainAvClip(int before, const std::filesystem::path& file, int in = 0, int out = kSourceEnd,
                          InsertMode mode = InsertMode::Ordinary);
    bool InsertMainAvGeneratedClip(int before, const SourceId& generated, int length = 0,
                                   InsertMode mode = InsertMode::Ordinary);
    bool DeleteMainAvClip(int clip, bool noRipple = false);
    int MoveMainAvClip(int clip, int before, bool keepTransition = false, int transitionLength = 0);
    bool TrimMainAvClip(int clip, int in, int out, TrimMode mode = TrimMode::Ordinary,
                        bool keepRenders = false);
    bool TrimMainAvClipWithSpeed(int clip, int in, int out);
    void RippleShift(int frame, int delta, int keepPartnersOfClip = kNone);
    void GoToMainAvClip(int clip);

    std::optional<ClipInfo> GetMainAvClipAt(int frame, bool noTransitionPick = false) const;
    std::optional<ClipInfo> GetMainAvClipInfo(int clip) const;
    int GetMainAvClipStart(int clip) const;
    CAVIThread* GetMainAvClipSource(int clip) const;
    int GetMainAvClipAudioRate(int clip) const;

    // ---- placed_clips (Insert AV and Ex Audio): edit/placed_clip_edits.h

    /// Puts a new clip on its row by its start, unless it would overlap another. Returns its column.
    int PlaceClip(int row, const SourceId& source, int in, int out, int start);
    int PlaceGeneratedClip(const SourceId& generated, int length, int start);
    /// Moves a clip to the column that its start calls for, and returns that.
    int ResortClip(ClipRef clip);

    bool AppendInsertAvClip(const std::filesystem::path& file, int in, int out, int start);
    bool AppendInsertAvGeneratedClip(const SourceId& generated, int length, int start);
    bool InsertInsertAvClip(int before, const std::filesystem::path& file, int in, int out, int start);
    bool InsertInsertAvGeneratedClip(int before, const SourceId& generated, int length, int start);
    bool DeleteInsertAvClip(int clip);
    int MoveInsertAvClip(int clip, int before, bool discardRenders = true);
    bool SetInsertAvClipStart(int clip, int start);
    /// A start of kNone keeps the start.
    bool TrimInsertAvClip(int clip, int in, int out, int start = kNone, bool discardRenders = true);
    void DiscardInsertAvClipRenders(int clip);

    std::optional<ClipInfo> GetInsertAvClipAt(int frame) const;
    std::optional<ClipInfo> GetInsertAvClipInfo(int clip) const;
    /// These, and their Ex Audio twins, give kNone and an empty range when there is no such clip.
    int GetInsertAvClipStart(int clip) const;
    int GetInsertAvClipEnd(int clip) const;
    FrameRange GetInsertAvClipStartAndLength(int clip) const;
    CAVIThread* GetInsertAvClipSource(int clip) const;
    int GetInsertAvClipAudioRate(int clip) const;

    bool AppendExAudioClip(int track, const std::filesystem::path& file, int in, int out, int start);
    bool InsertExAudioClip(int track, int before, const std::filesystem::path& file, int in, int out,
                           int start);
    bool DeleteExAudioClip(int track, int clip);
    int MoveExAudioClip(int track, int clip, int before);
    bool SetExAudioClipStart(int track, int clip, int start);
    bool TrimExAudioClip(int track, int clip, int in, int out, int start);
    int ResortExAudioClip(int track, int clip);
    void FitExAudioClipBetweenNeighbours(int track, int clip);

    std::optional<ClipInfo> GetExAudioClipAt(int track, int frame) const;
    std::optional<ClipInfo> GetExAudioClipInfo(int track, int clip) const;
    int GetExAudioClipStart(int track, int clip) const;
    int GetExAudioClipEnd(int track, int clip) const;
    FrameRange GetExAudioClipStartAndLength(int track, int clip) const;
    CAVIThread* GetExAudioClipSource(int track, int clip) const;
    int GetExAudioClipAudioRate(int track, int clip) const;
    /// Whether an Ex Audio track gave sound to the frame that playback mixed last.
    bool HasExAudioOutput() const;

    // ---- levels: edit/level_edits.h

    int SetLevelAt(int row, int frame, int level);
    bool SetLevelPoint(ClipRef clip, int point, int frame, int level);
    bool OffsetLevels(ClipRef clip, int delta, std::span<const int> saved);
    bool SetEdgeLevels(ClipRef clip, int first, int last);
    bool DeleteLevelPoint(ClipRef clip, int point);
    bool ResetLevels(ClipRef clip);
    bool SetAllLevels(ClipRef clip, int level);
    int GetLevelPointCount(ClipRef clip) const;
    std::pair<int, int> GetEdgeLevels(ClipRef clip) const;
    TimelineLevel GetLevelPoint(ClipRef clip, int point) const;
    FrameRange GetLevelPointLimits(ClipRef clip, int point) const;
    int GetExAudioLevelAt(int track, int frame) const;

    // The same by track.
    int SetMainAvLevelAt(int frame, int level);
    bool SetMainAvLevelPoint(int clip, int point, int frame, int level);
    bool OffsetMainAvLevels(int clip, int delta, std::span<const int> saved);
    bool SetMainAvEdgeLevels(int clip, int first, int last);
    bool DeleteMainAvLevelPoint(int clip, int point);
    bool ResetMainAvLevels(int clip);
    bool SetMainAvAllLevels(int clip, int level);
    int GetMainAvLevelPointCount(int clip) const;
    std::pair<int, int> GetMainAvEdgeLevels(int clip) const;
    TimelineLevel GetMainAvLevelPoint(int clip, int point) const;
    FrameRange GetMainAvLevelPointLimits(int clip, int point) const;
    int GetMainAvLevelValue(int clip, int point) const;

    int SetInsertAvLevelAt(int frame, int level);
    bool SetInsertAvLevelPoint(int clip, int point, int frame, int level);
    bool OffsetInsertAvLevels(int clip, int delta, std::span<const int> saved);
    bool SetInsertAvEdgeLevels(int clip, int first, int last);
    bool DeleteInsertAvLevelPoint(int clip, int point);
    bool ResetInsertAvLevels(int clip);
    bool SetInsertAvAllLevels(int clip, int level);
    int GetInsertAvLevelPointCount(int clip) const;
    std::pair<int, int> GetInsertAvEdgeLevels(int clip) const;
    TimelineLevel GetInsertAvLevelPoint(int clip, int point) const;
    FrameRange GetInsertAvLevelPointLimits(int clip, int point) const;
    int GetInsertAvLevelValue(int clip, int point) const;

    int SetExAudioLevelAt(int track, int frame, int level);
    bool SetExAudioLevelPoint(int track, int clip, int point, int frame, int level);
    bool OffsetExAudioLevels(int track, int clip, int delta, std::span<const int> saved);
    bool SetExAudioEdgeLevels(int track, int clip, int first, int last);
    bool DeleteExAudioLevelPoint(int track, int clip, int point);
    bool ResetExAudioLevels(int track, int clip);
    bool SetExAudioAllLevels(int track, int clip, int level);
    int GetExAudioLevelPointCount(int track, int clip) const;
    std::pair<int, int> GetExAudioEdgeLevels(int track, int clip) const;
    TimelineLevel GetExAudioLevelPoint(int track, int clip, int point) const;
    FrameRange GetExAudioLevelPointLimits(int track, int clip, int point) const;
    int GetExAudioLevelValue(int track, int clip, int point) const;

    // ---- transitions: edit/transition_edits.h, edit/transition_queries.h

    int AddTransition(NewTransition transition, bool beep = false);
    bool SetTransitionDuration(int transition, int duration);
    bool SetTransitionOffset(int transition, int offset);
    bool DeleteTransition(int transition);
    void StoreTransitionOffset(int transition, int offset);
    void FitTransitionsToClipTrim(int clip, int lengthChange, bool discardB, bool discardA, bool keepOffsets);
    void RemoveTransitionsAtClip(int clip, bool remove);
    void ShiftTransitionClips(int fromClip, int change);
    void SetTransitionAudioFade(int transition, const Crossfade& fade = {});
    /// Takes the fades out of the envelopes, and returns them to be laid again.
    Crossfade LiftTransitionAudioFade(int transition);
    bool SetTransitionSideForClip(int clip);
    void DiscardTransitionRender(int transition);

    int GetMainAvClipRoll(int clip) const;
    int GetTransitionDuration(int transition) const;
    FrameRange GetTransitionRange(int transition) const;
    FrameRange GetTransitionLimits(int transition) const;
    int GetMaxTransitionLength(int firstClip, int bClip, int ignored = kNone) const;
    int SumTransitionDurationsBefore(int clip) const;
    std::optional<int> FindTransitionAt(int frame) const;
    std::optional<int> FindTransitionOfASideClip(int clip) const;
    std::optional<int> FindTransitionOfBClip(int clip) const;
    std::optional<int> FindTransitionByClips(int firstClip, int bClip) const;
    /// The first clip and the B clip, when the frame lies in the transition.
    std::optional<std::pair<int, int>> GetTransitionClipsAt(int transition, int frame) const;
    int GetTransitionShownClipAt(int frame) const;
    bool IsClipOnTransitionASide(int clip, int transition) const;
    bool IsClipInSideFlaggedTransition(int clip) const;
    std::optional<int> TestClipAgainstTransition(int transition, int clip) const;

    // ---- transition_effects

    /// Gives the transition the effect of that name with the plug-in's default parameters.
    bool SetTransitionEffect(int transition, const std::string& name);
    std::string GetTransitionEffectName(int transition) const;
    void SetTransitionEffectName(int transition, const std::string& name);
    void SetTransitionEffectParams(int transition, Bytes block);
    /// Null when there is no such transition. Who changes it calls DiscardTransitionRender.
    CEffectParam* GetTransitionEffect(int transition);
    WipeSetupRecord* GetTransitionWipeParams(int transition);
    std::vector<std::string> ListEffectNames() const;
    bool EffectHasConfig(const std::string& name) const;

    // ---- composing: compose/composition.h, compose/frame_reader.h

    /// What a reader, a compositor or a mixer for this timeline is made with.
    Composition& Composing() { return *m_composition; }
    /// Loads the transition and filter libraries. Due once, before any project.
    void LoadPlugins();
    void BuildOsdTexts();
    /// The title that the title sheet draws itself, and that frames are composed without; or kNone.
    void SetEditedTitle(int title);
    /// Off while the edge of a Main AV clip is dragged. Playback switches it on again.
    void SetTitleDrawing(bool on);
    void BeginClipFilters(bool lock = false);
    void EndClipFilters(bool force = false);
    int GetMainAvLevelAt(int frame) const;
    int GetInsertAvLevelAt(int frame) const;

    /// The DV frame that a track shows at a timeline frame; false when no clip is there.
    bool ReadMainAvDvFrame(int frame, ByteSpan dv) const;
    bool ReadInsertAvDvFrame(int frame, ByteSpan dv) const;
    /// The source frame of the Insert AV clip, or else of the Main AV clip; never a render.
    bool ReadDvFrameAt(int frame, ByteSpan dv) const;
    /// That of Insert AV, or else of Main AV, marked with the still field unless it moves at normal speed.
    bool GetOutputDvFrameAt(int frame, ByteSpan dv) const;
    /// The timeline plays, or shuttles at x1 either way.
    bool IsPlayingAtNormalSpeed() const;
    /// `index` counts from the start of the transition.
    bool ReadTransitionSideFrame(int transition, TransitionSide side, int index, ByteSpan dv) const;

    // ---- setup: compose/filter_host_clip.h, compose/clip_setup.h, compose/effect_setup.h
    //
    // A filter dialog selects its clip, changes the one that `GetClip` gives, and calls
    // `UpdateEffectPreviewParams` whenever the output is to follow: until the selection is cleared,
    // frames are composed from the engine's copy of that clip's parameters.

    /// A row other than Main AV or Insert AV selects no clip, but makes playback a preview too.
    void SetFilterHostClip(int row, int index);
    void ClearFilterHostClip();
    void UpdateEffectPreviewParams(bool active = true);

    /// Modal. True for OK; otherwise the clip is as it was, but for a default block.
    bool SetupMainAvPip(int clip, SetupHost& host);
    bool SetupInsertAvPip(int clip, SetupHost& host);
    bool SetupMainAvChromaKey(int clip, SetupHost& host);
    bool SetupInsertAvChromaKey(int clip, SetupHost& host);
    bool SetupMainAvLuminanceKey(int clip, SetupHost& host);
    bool SetupInsertAvLuminanceKey(int clip, SetupHost& host);

    /// What a `SetupHost` passes on. The picture is the selected Insert AV clip's before it is
    /// keyed, as last composed; a point outside it counts as the nearest pixel.
    void RefreshSetupPreview();
    ConstPictureView GetPreviewPicture();
    /// While the picture-in-picture dialog shows pictures: see `SetupHost::GetPreviewOpacity`.
    const std::uint8_t* GetPipPreviewOpacity(bool pictureA) const;
    int GetPreviewLumaAt(Point point) { return GetPreviewChromaAt(point).y; }
    Yuv GetPreviewChromaAt(Point point);
    void SetPreviewPickPoint(Point point);

    /// The effect's modal settings dialog; true when it was accepted. With a wipe's `pattern` block
    /// the effect takes that, and no dialog opens.
    bool ConfigureEffect(CEffectParam& effect, int duration, const std::string& name, QWidget* owner,
                         std::optional<ConstByteSpan> pattern = {});
    bool ConfigureTransitionEffect(int transition, const std::string& name, QWidget* owner,
                                   std::optional<ConstByteSpan> pattern = {});

    // ---- links: edit/links.h, edit/link_sync.h

    CAviAudioLevel* GetClipAttr(ClipRef clip);
    std::pair<ClipRef, ClipRef> GetClipLinks(ClipRef clip) const;
    bool SetClipLinks(ClipRef clip, ClipRef first, ClipRef second);
    bool LinkAudio(ClipRef video, ClipRef audio, ClipRef secondAudio = {});
    int FixLinksFromCol(int row, int firstCol);
    void UnlinkClip(ClipRef clip);
    void DropLinkedClips(ClipRef clip);
    void MoveClipLinks(ClipRef from, ClipRef to);
    void ApplyEditToLinkedAudio(ClipRef clip, const ClipDeltas& deltas, bool resort);
    void FitLinkedAudioBetweenNeighbours(ClipRef clip);
    void CacheClipLinks(ClipRef clip);
    void ResetLinkedClipCache();
    void SyncLinkedAudio(ClipRef audio, bool skipSibling = false);
    void ResyncAllLinkedAudio(bool all);
    TimelineCheck ValidateTimeline(bool resync = false);

    bool HasAudioLink(ClipRef clip) const;
    bool IsAudioInSyncWithLink(ClipRef audio, ClipRef partner) const;
    bool IsLinkedAudioInSync(ClipRef clip) const;
    /// `link` is 1 or 2.
    std::optional<LinkSyncOffsets> GetLinkSyncOffsets(ClipRef video, int link) const;

    // ---- groups: edit/groups.h, edit/group_move.h

    void AddGroup(FrameRange range);
    void RemoveGroup(int group);
    void ClearGroups();
    void ShiftGroupsAfter(int frame, int delta);
    /// Moves the play head with it; tells the user when the target is no place for a group.
    bool MoveGroup(int group, int targetFrame);
    bool DeleteGroupContents(int group, bool leaveSpace);
    void DeleteMainAvClipsInRange(FrameRange range);
    void DeleteInsertAvClipsInRange(FrameRange range);
    void DeleteExAudioClipsInRange(FrameRange range);
    void DeleteTitlesInRange(FrameRange range);

    std::optional<int> FindGroupAt(int frame) const;
    int GetGroupIndexAt(int frame) const { return FindGroupAt(frame).value_or(kNone); }
    FrameRange GetGroupRange(int group) const;
    bool IsRangeInsideGroup(FrameRange range) const;
    std::optional<FrameRange> WidenToGroupRange(FrameRange range, bool ignoreGroups = false) const;
    bool IsClipNextToGroup(ClipRef clip) const;
    bool IsFreeCutPoint(int frame) const;

    // ---- speed: edit/speed_edits.h

    /// 0 when there is no such clip.
    int GetClipSpeed(ClipRef clip) const;
    SourceFrame MapClipFrameToSource(ClipRef clip, int position) const;
    bool SetClipSpeed(ClipRef clip, int speed, std::optional<int> length = {}, bool keepFirstLink = false);
    bool SetClipSpeedForLength(ClipRef clip, int speed, SpeedLinks links, std::optional<int> length = {});
    bool TrimClip(ClipRef clip, int in, int out, int start = kNone);
    int SetClipBaseAndIn(ClipRef clip, int baseLength, int in);
    int RecomputeClipSpeed(ClipRef clip);
    void AdjustLinkedClipLength(ClipRef clip, int lengthChange, int speed);
    void FitSpeedChangedClip(ClipRef clip, bool partnersDone = false);
    void ResetClipSpeeds(ClipRef clip);
    int ConvertLegacySlowMotion();

    // ---- titles: edit/title_edits.h

    /// The title goes on its object's row. Returns its index, which SortTitles may change.
    int InsertTitle(FrameRange range, TitleEffect inEffect, TitleEffect outEffect,
                    std::shared_ptr<CTitleObj> object);
    bool DeleteTitle(int title, bool keepRenders = false);
    /// Moves or resizes the title if it fits there, and returns its new index.
    int SetTitleRange(int title, FrameRange range);
    /// For changes that no operation covers; RepositionTitle and DiscardTitleRender follow them.
    Title* GetTitle(int title);
    int RepositionTitle(int title);
    void SortTitles();
    CTitleObj* GetTitleObject(int title);
    void ReplaceTitleObject(int title, std::shared_ptr<CTitleObj> object);
    void SetTitleRow(int title, int row);
    void SetTitleInEffectParams(int title, Bytes block);
    void SetTitleOutEffectParams(int title, Bytes block);
    bool ClearTitleRenderedFlag(int title);
    void DiscardTitleRender(int title, bool keepSegments = false);
    void DiscardTitleRendersAcross(int frame);
    void DiscardRendersInRange(FrameRange range, const std::optional<KeptMaterial>& kept = {});
    bool BuildTitleOverlay(int title, bool freeOnly = false, CTitleObj* object = nullptr);
    /// Draws the titles that have no overlay: all of them, or those over `frames`. Titles are drawn when
    /// first shown, played or saved, never on loading, so that opening a project costs no drawing.
    void BuildMissingTitleOverlays();
    void BuildMissingTitleOverlays(FrameRange frames);
    /// The 16:9 editing mode; a change draws the titles anew.
    void SetWideEditMode(bool wide);
    void EndTitleEffects() { EndEffectsAndResetCaches(true); }
    /// Titles are always drawn in real time, so this renders nothing.
    bool RenderTitle(int /*title*/) { return false; }

    std::optional<int> FindTitleAt(int frame) const;
    std::optional<int> FindTitleOnRowAt(int frame, int row) const;
    FrameRange GetTitleRange(int title) const;
    int GetTitleRow(int title) const;
    /// The number of titles when none holds the object.
    int GetTitleIndexOfObject(const CTitleObj* object) const;
    bool IsTitlePlaceFree(int title, int start) const;
    bool IsTitleRangeFree(int title, FrameRange range) const;

    // ---- capture: capture/batch_capture_job.h, capture/deck_cue_job.h
    //
    // The DV input must run. `Start` with AVIJOB_DECK_CAPTURE records the list, a file for each entry,
    // and posts ID_ENGINE_DONE. It heeds `SetStartPaused`, `TogglePause`, `RequestStop` and the
    // switches for writing; `GetFramesWritten` counts the frames of the current entry.
    //
    // AVIJOB_DECK_CUE leaves the deck paused on the frame given as the value, and posts nothing. Its name
    // may be `kAutoDigitize`. A time code of 24 hours or more is the frame a day earlier. `Start` is
    // false when the deck is there already, and the result is then `CueResult::OnTarget`.

    /// The list is for when no job runs. An `in` of `CaptureEntry::kSeamless` makes the last argument a
    /// number of frames. False, after a message, for a name that is not an AVI file's.
    bool AddCaptureEntry(const std::filesystem::path& file, int in, int outOrDuration);
    void ClearCaptureEntries() { m_batch.entries.clear(); }
    int GetCaptureEntryIndex() const { return m_batch.currentEntry; }
    /// Both finish the current entry's file. The first goes on with the next entry, and only while
    /// `entry` is the current one.
    void SkipCaptureEntry(int entry) { m_batch.skippedEntry = entry; }
    void FinishBatchCapture() { m_batch.finishRequested = true; }
    CueResult GetCueResult() const { return m_cue.result; }

    // ---- queries: edit/model_queries.h, edit/edit_points.h

    std::optional<ClipHit> MapMainAvFrame(int frame, bool shownClip = false) const;
    std::optional<ClipHit> MapInsertAvFrame(int frame) const;
    std::optional<ClipHit> MapExAudioFrame(int track, int frame) const;
    bool NeedsCompositingAt(int frame, const CompositingTest& test) const;
    bool HasRenderableEffects() const;
    bool CurrentClipHasFreeEnd() const;
    bool CurrentClipEndIsFree(bool atStart) const;
    int GetClipEffectMarks(ClipRef clip) const;
    /// `mode` 0 and 2 give the whole recording time, any other its upper half.
    std::optional<ClipDisplayInfo> GetClipDisplayInfo(ClipRef clip, int mode = 0) const;
    int FindPrevEditPoint(int frame, const EditPointExclusion& exclusion = {}) const;
    int FindNextEditPoint(int frame, const EditPointExclusion& exclusion = {}) const;

    // ---- jobs: playback/playback_job.h, playback/shuttle_job.h
    //
    // `Start` with AVIJOB_PLAY plays from the play head to the end, or to OUT (`SetInOutRange`), and
    // after `SetSyncRecord` also onto tape. AVIJOB_SHUTTLE moves at the shuttle speed until stopped.
    // ID_ENGINE_PLAY_DONE and ID_ENGINE_SHUTTLE_DONE are posted once the engine is idle again.

    bool Start(AviJob job, const std::filesystem::path& name, std::uint32_t value,
               WindowHandle owner) override;
    void Stop() override;
    void UpdateStatusText() override;

    void SetPaused(bool paused) override;
    void SetLoopPlayback(bool loop) override;
    /// What AVIJOB_PLAY would play now. A plain source's run covers its file, which means nothing
    /// here: this one hides it.
    PlayRun PreparePlayback() const;
    /// Has the next playback fill the whole queue before it starts.
    void RequestFullPreroll();
    /// From `Start` until the output runs, or the job has given up.
    bool IsPlaybackStarting() const;
    /// While playback runs, what it has done so far.
    PlaybackTally LastPlaybackTally() const;
    /// No file's time for this engine, which has none: the frames that playback has queued ahead.
    std::int64_t GetFileTime() const override;

    bool IsShuttleActive() const override;
    int GetShuttleSpeed() const override;
    /// 0 stops and gives 0. Anything else is added to the speed, within -11 to 11, and gives 11.
    int ChangeShuttleSpeed(int delta) override;
    /// An index of playback/shuttle_speed.h. With `keep` it outlasts a shuttle that is about to end.
    void SetShuttleSpeed(int speed, bool keep = false);

    // ---- transport: playback/still_frame.h, playback/frame_steps.h
    //
    // `GoToFrame` and the steps stop playback, move the play head and show its frame.
    // `GoToFirstFrame` and `GoToLastFrame` go to the edit point before and after it.

    void GoToFrame(int frame) override;
    void GoToFirstFrame() override;
    void GoToLastFrame() override;
    void StepBackward(int resumeCommand = 0) override;
    void StepForward(int resumeCommand = 0) override;

    /// The window that gets ID_ENGINE_FRAME, and the command that resumes playback after a step.
    void SetMainWindow(WindowHandle window);
    /// Where the pictures go for the waveform and vectorscope windows; null for nowhere.
    void SetScope(ScopeFeed* scope);
    /// Has stills, steps and the shuttle sound the timeline's mix, not the DV frames' own sound.
    void SetScrubAudio(bool on);
    /// Shows the frame and leaves the play head. False while a job runs, or the device is not free.
    bool ShowFrameAt(int frame, bool hold = false);
    /// Shows the frame as its sources make it, past the rendered segments, which stay as they are:
    /// for a drag's preview of an edit that is not made yet.
    bool ShowSourcesAt(int frame);
    /// Asks for the device's playback of whole DV frames; false, since it has none.
    bool ShowDvFrame(ConstByteSpan dv, bool patchAudio);
    /// Drops the stills that a drag has queued up, and goes to `frame` if there were any.
    void FlushQueuedFrames(int frame);
    /// Plays a frame's worth of that clip alone at the play head, under the same picture.
    void ScrubExAudioClip(int track, int clip);

    /// The last still and its DV frame, until the next is shown; empty while there is no output.
    ConstPictureView GetShownFrame() const;
    ConstByteSpan GetShownDvFrame() const;
    /// Has the next still show a copy of this picture in place of the timeline's frame.
    void SetHeldFrame(ConstPictureView picture);

    /// Stops playback and gives the device up; then starts that input channel, if one is given.
    void EndOutput(std::optional<int> inputChannel = std::nullopt);
    OutputState GetOutputState() const override;
    void SetOutputState(OutputState state) override;
    int GetNextOutputFrame() const override;
    void SetNextOutputFrame(int frame) override;
    int SyncOutputFrame() override;
    void ClearAudioRing();
    void ResumeAudioDma(int frames);

    // ---- renders: render/render_cache.h, render/pre_renderer.h
    //
    // To save a file, see render/copy_thread.h. Every `last` is included.

    /// Whether a save, a pre-render or an export has the engine; it then refuses edits and playback.
    bool IsRendering() const { return m_rendering; }
    /// The segments, for the timeline to show.
    const RenderCache& Renders() const;

    /// Renders the transitions that have no render. False too when there is none.
    bool RenderAllEffects(const RenderProgress& progress = {});
    bool RenderTransition(int transition, const RenderProgress& progress = {});
    /// Registers the stretches that have an effect, and returns how many frames are new.
    int CollectRenderSegments();
    bool AddRenderSegment(int start, int length);
    bool RenderSegments(int first, int last, const RenderProgress& progress = {});
    bool ReadRenderedFrame(int frame, ByteSpan dv) const;

    void InvalidateRenders(int first, int last);
    void InvalidateRendersAfter(int frame);
    void InvalidateRendersOfFile(const std::string& name);
    void ShiftRenderSegments(int from, int delta);
    void RemoveRenderSegment(int segment);
    void ClearRenderSegments();

    /// Colour clips and stills are stored in the project itself, so no source needs keeping.
    void KeepTempSourceFiles() {}
    /// Due before the project is saved. Returns the number of segments.
    int KeepRenderFiles();
    std::vector<std::filesystem::path> ListTempFiles() const;
    void DiscardTempFiles();

    /// On, the device encodes the composed pictures; off, it sends source and rendered DV frames.
    void SetDecodedOutput(bool decoded);

    /// See render/trim_source.h.
    bool OpenTrimSource(const std::filesystem::path& name, int startFrame = 0);
    void SetTrimSourceSpeed(int speed, int baseLength, int length);
    TrimSource& GetTrimSource();

    // ---- export: render/export_feed.h. `Exporter::Export` calls these in their order.

    /// The rate is a code of `ProjectAudioRate`, and is the project's until the feed is stopped.
    bool StartExportFeed(int audioRateCode, int first, int count, bool suspendOutput = false);
    /// Any one thread may call these two, until the feed is stopped.
    bool GetExportFrame(PictureView picture);
    bool GetExportAudio(SampleSpan samples);
    void StopExportFeed();
    /// The feed does not count: it only waits on the exporter. See `IsRendering`.
    bool IsBusy() const override { return CAVIThread::IsBusy() && GetJob() != AVIJOB_EXPORT_FEED; }

    // ---- project: project/project_file.h

    /// These two tell the user what went wrong. A failed load leaves the timeline as it was.
    bool SaveProject(const std::filesystem::path& file);
    bool LoadProject(const std::filesystem::path& file);
    /// For undo and redo. Restoring keeps the sources that are open, and the position.
    ProjectSnapshot TakeSnapshot();
    bool RestoreSnapshot(const ProjectSnapshot& snapshot);

    /// Single sections, in the archive's direction. Loading throws ArchiveError.
    void SerializeClipFxParam(Archive& archive, CClipFxParam& fx);
    int SerializeClipEffects(Archive& archive);
    void SerializeTransitions(Archive& archive, int version, int clipBase = 0);
    void SerializeTitles(Archive& archive, bool buildOverlays, int base = 0);
    void SerializeRenderSegments(Archive& archive);

private:
    /// Stands around every edit: stops playback before it, and forgets what it made stale after it.
    class EditBracket {
    public:
        explicit EditBracket(CMltAvi& engine, bool keepTransitionEffect = false);
        EditBracket(const EditBracket&) = delete;
        EditBracket& operator=(const EditBracket&) = delete;
        ~EditBracket();

        /// False when the edit must not take place.
        explicit operator bool() const { return m_open; }

    private:
        CMltAvi& m_engine;
        bool m_open;
    };

    /// What a job has its owner told.
    struct JobEnd {
        Notification id;
        int value = 0;
    };

    /// On the caller's thread, with the engine claimed. False calls the job off.
    bool PrepareJob(AviJob job, const std::filesystem::path& name, std::uint32_t value);
    std::optional<JobEnd> RunJob(AviJob job);
    std::optional<JobEnd> RunJobBody(AviJob job);
    void InitInstance() override;
    void ExitInstance() override;

    void PrepareBatchCapture();
    void RunBatchCapture();
    bool PrepareDeckCue(const std::filesystem::path& name, std::uint32_t target);
    void RunDeckCue();

    std::shared_ptr<Transport> MakeTransport();
    void StopPlayOrShuttle();
    bool CanShowStills();
    bool PrepareToJump();
    void JumpTo(int frame);
    void Step(StepDirection direction, int resumeCommand);

    std::shared_ptr<Composition> MakeComposition();
    std::optional<int> FrameForSetup() const;
    bool SetupPip(ClipRef clip, SetupHost& host);
    bool SetupKey(KeyKind kind, ClipRef clip, SetupHost& host);
    bool Configure(CEffectParam& effect, const EffectSetup& setup);
    std::shared_ptr<Source> OpenSourceOfClip(const SourceId& id);
    void ReportMissingFiles();
    template <class Change>
    void ChangeTitle(int title, Change change);

    friend class RenderSession;
    std::shared_ptr<RenderState> MakeRenderState();
    void RunExportFeed();
    void SuspendOutputForEncoder();
    void ResumeOutputAfterEncoder();
    void MirrorFrame(int frame, ConstPictureView picture, ConstByteSpan dv, int mostQueued);

    // The drivers come first: the clips' filters need them to the end.
    std::unique_ptr<CEffectEngineDriver> m_effectDriver;
    std::unique_ptr<CVideoFilterEngineDriver> m_videoFilterDriver;
    std::unique_ptr<CAudioFilterEngineDriver> m_audioFilterDriver;
    std::unique_ptr<EditModel> m_model;
    std::shared_ptr<Composition> m_composition = MakeComposition();
    CaptureBatch m_batch;
    DeckCue m_cue;
    std::shared_ptr<FilterHostClip> m_filterHostClip;
    PipPreview* m_pipPreview = nullptr;  ///< While the picture-in-picture dialog shows pictures.

    std::atomic<bool> m_rendering = false;
    std::shared_ptr<RenderState> m_render = MakeRenderState();

    std::atomic<int> m_nPosition = 0;         ///< The play head.
    std::atomic<int> m_nStatusFrame = 0;      ///< The frame that a running job is putting out.
    std::atomic<int> m_nCachedFrame = kNone;  ///< The frame composed last; every edit forgets it.
    bool m_bSourcesClosed = false;
    bool m_reopenChangedTimeline = false;
    std::vector<std::string> m_missingFiles;  ///< Of the project being loaded; reported together.

    std::shared_ptr<Transport> m_transport = MakeTransport();
    std::optional<JobEnd> m_jobEnd;
};

}  // namespace vindral
