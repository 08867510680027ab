#include "tests/editor/engine/compose/timeline_fixture.h"

#include "devlib/halvo32.h"
#include "dv/codec.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/filter_param.h"
#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/generated_clips.h"
#include "editor/engine/media/shared_state.h"
#include "graphics/key_block.h"
#include "pip/model.h"
#include "pip/vesk.h"

namespace vindral::test {
namespace {

bool ReadListed(const std::map<int, Bytes>& frames, int frame, ByteSpan dv) {
    const auto found = frames.find(frame);
    if (found != frames.end()) std::ranges::copy(found->second, dv.begin());
    return found != frames.end();
}

}  // namespace

bool ListedRenders::ReadRenderedFrame(int frame, ByteSpan dv) const {
    return ReadListed(segmentFrames, frame, dv);
}

bool ListedRenders::ReadTransitionRenderFrame(int, int frame, ByteSpan dv) const {
    return ReadListed(transitionFrames, frame, dv);
}

TimelineTest::TimelineTest() {
    LoadDeviceLibrary();
    Restart(Standard::Ntsc);
}

TimelineTest::~TimelineTest() {
    m_compositor.reset();
    m_engine.reset();
    UnloadDeviceLibrary();
}

void TimelineTest::Restart(Standard standard) {
    m_compositor.reset();
    m_engine.reset();
    ZekSetAdjustment(ADJ_VIDEO_STANDARD, static_cast<int>(standard));
    LoadDeviceLibrary();
    ProjectAudioRate{48000}.makeCurrent();

    m_engine = std::make_unique<CMltAvi>();
    m_engine->LoadPlugins();
    m_engine->VideoFilterDriver().ScanFolder(PROBE_FOLDER, kVideoFilterExports.query, nullptr, false);
    m_engine->AudioFilterDriver().ScanFolder(PROBE_FOLDER, kAudioFilterExports.query, nullptr, true);
    m_engine->Modes().m_bRipple = false;
    Shared().renders = &m_renders;
    m_compositor = std::make_unique<Compositor>(Shared());
}

std::filesystem::path TimelineTest::Footage(ClipRecipe recipe) {
    recipe.standard = Engine().GetStandard();
    return MakeClip(m_folder / ("clip" + std::to_string(++m_files) + ".avi"), recipe);
}

SourceId TimelineTest::Colour(Rgb colour, bool tone) {
    return MakeColourSource({colour, tone}, {Engine().GetStandard()});
}

Clip& TimelineTest::AppendColour(Rgb colour, int length) {
    EXPECT_TRUE(Engine().AppendMainAvGeneratedClip(Colour(colour), length));
    return *Engine().GetClip(MainAvClip(Engine().List().ClipCount(ROW_MAIN_AV) - 1));
}

Clip& TimelineTest::InsertColour(Rgb colour, int start, int length) {
    EXPECT_TRUE(Engine().AppendInsertAvGeneratedClip(Colour(colour), length, start));
    return *Engine().GetClip(InsertAvClip(Engine().List().ClipCount(ROW_INSERT_AV) - 1));
}

int TimelineTest::AddBlockTitle(int row, FrameRange range, Point corner, Rgb colour) {
    auto title = std::make_shared<CTitleObj>();
    title->setRow(row);
    CTextObj& element = title->AddTextObj();
    element.text = "WWW";
    element.position = corner;
    element.fillSquare = true;
    element.style.face.fill.setColor(0, colour);
    return Engine().InsertTitle(range, {}, {}, std::move(title));
}

ProbeState& TimelineTest::AddProbe(CClipFilterParam& filters, const CFilterEngineDriver& driver, int step) {
    if (!filters.AddFilter("Probe", driver)) throw std::runtime_error("The probe filters are missing");
    auto& state = *reinterpret_cast<ProbeState*>(filters.Filters().back()->block().data());
    state.step = step;
    return state;
}

ProbeState& TimelineTest::AddVideoProbe(Clip& clip, int step) {
    return AddProbe(clip.videoFilters, Engine().VideoFilterDriver(), step);
}

ProbeState& TimelineTest::AddAudioProbe(Clip& clip, int step) {
    return AddProbe(clip.audioFilters, Engine().AudioFilterDriver(), step);
}

Picture TimelineTest::Compose(int frame, const ComposeOptions& options, ReadScope scope) {
    Picture picture(Engine().GetStandard());
    Fill(picture, 0x11223344);  // So that a pixel that is not written shows.
    ReadFrameSources(Shared(), frame, m_slot, scope);
    m_composed = m_compositor->ComposeFrame(m_slot, picture, options);
    return picture;
}

Bytes TimelineTest::DvFrameOf(const std::filesystem::path& file, int frame) {
    CAVIThread reader;
    Bytes dv(FrameBytes(reader.GetStandard()));
    EXPECT_TRUE(reader.Open(file) && reader.ReadFrameDirect(frame, dv));
    return dv;
}

Picture TimelineTest::Decoded(ConstByteSpan dv) {
    Picture picture(Engine().GetStandard());
    EXPECT_TRUE(SoftCodecDecodeDV(dv, picture.view()));
    return picture;
}

void EnablePip(Clip& clip, bool reversed) {
    clip.fx.EnsureBlock(FxBlock::Pip);
    clip.fx.pipEnabled = true;
    clip.fx.pip->model->SetReverse(reversed);
}

void EnableChromaKey(Clip& clip, Rgb colour) {
    clip.fx.chromaKey = MakeKeyBlock(ChromaKeySettings{.color = ToYuv(colour)});
    clip.fx.chromaKeyEnabled = true;
}

testing::AssertionResult Shows(const Picture& picture, Point point, Yuv colour) {
    constexpr int kTolerance = 3;
    const Yuv pixel = PixelAt(picture, point.x, point.y);
    const int difference =
        std::max({std::abs(pixel.y - colour.y), std::abs(pixel.u - colour.u), std::abs(pixel.v - colour.v)});
    return testing::AssertionResult(difference <= kTolerance)
           << "the pixel is " << +pixel.y << ' ' << +pixel.u << ' ' << +pixel.v << ", the colour "
           << +colour.y << ' ' << +colour.u << ' ' << +colour.v;
}

bool SameBytes(ConstByteSpan a, ConstByteSpan b) { return std::ranges::equal(a, b); }

}  // namespace vindral::test
