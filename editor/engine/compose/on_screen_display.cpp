#include "editor/engine/compose/on_screen_display.h"

#include "editor/effects/title/title_obj.h"
#include "editor/engine/compose/frame_slot.h"
#include "editor/engine/compose/osd_texts.h"
#include "editor/engine/media/shared_state.h"
#include "graphics/yuva_image.h"

namespace vindral {
namespace {

// In pixels, from the display's position.
constexpr int kRowStart = 50;
constexpr int kGapBeforeState = 20;
constexpr int kGapBeforeFieldName = 10;
constexpr Point kRulerOffset{44, 36};
constexpr Point kLeftBarOffset{50, 30};
constexpr Point kRightBarOffset{50, 38};

/// White letters with a black edge, which show on any picture.
CTitleObj MakeTitle(const osd::TextStyle& style, Point position) {
    CTitleObj title;
    CTextObj& element = title.AddTextObj();
    element.text = style.text;
    element.position = position;
    element.font.size = style.size;
    element.SetEdgeEnabled(true);
    element.style.edge.hardWidth = style.edgeWidth;
    element.style.edge.fill.setColor(0, Rgb{});
    return title;
}

osd::TimecodeRow TimecodeRowOf(const FrameSlot& slot, const OsdState& state, Standard standard) {
    if (state.sourceTimecode) return osd::SourceTimecodeRow(slot.sourceTimecode(), standard);
    const std::int64_t number = std::int64_t{slot.frame} + state.beginTimecode;
    return osd::TimelineTimecodeRow(static_cast<int>(std::min<std::int64_t>(number, INT32_MAX)),
                                    {standard, state.dropFrame});
}

osd::TextId StateText(const OsdState& state) {
    if (state.transport == OsdState::Transport::Shuttle) return osd::ShuttleText(state.shuttleSpeed);
    return state.transport == OsdState::Transport::Play ? osd::kPlay : osd::kJog;
}

}  // namespace

void OnScreenDisplay::BuildOsdTexts(Standard standard, Point position) {
    auto texts = std::make_shared<Texts>();
    for (osd::TextId id = 0; id < osd::kTextCount; ++id) {
        CTitleObj title = MakeTitle(osd::StyleOf(id), position);
        title.BuildOverlay({standard, IsWideEditMode()});
        texts->push_back({title.overlay(), title.overlayRect()});
    }
    const std::lock_guard lock(m_mutex);
    m_osdTexts = std::move(texts);
}

bool OnScreenDisplay::HasTexts() const { return AreBuilt(CurrentTexts().get()); }

// Only the first is looked at: a display without it is no display.
bool OnScreenDisplay::AreBuilt(const Texts* texts) {
    return texts && !texts->empty() && texts->front().image;
}

std::shared_ptr<const OnScreenDisplay::Texts> OnScreenDisplay::CurrentTexts() const {
    const std::lock_guard lock(m_mutex);
    return m_osdTexts;
}

void OnScreenDisplay::DrawOsd(const FrameSlot& slot, const OsdState& state,
                              std::optional<FieldChoice> oneField, PictureView picture) const {
    const std::shared_ptr<const Texts> held = CurrentTexts();
    if (!AreBuilt(held.get())) return;
    const Texts& texts = *held;

    int x = kRowStart;
    const auto append = [&](osd::TextId id) {
        texts[id].draw(picture, {x, 0});
        x += texts[id].rect.width();
    };
    for (const osd::TextId id : TimecodeRowOf(slot, state, picture.standard)) append(id);
    x += kGapBeforeState;
    append(StateText(state));
    if (state.fieldName) DrawFieldName(texts, oneField, x + kGapBeforeFieldName, picture);

    if (!state.levelMeter) return;
    texts[osd::kRuler].draw(picture, kRulerOffset);
    texts[osd::LevelBar(slot.peaks.left)].draw(picture, kLeftBarOffset);
    texts[osd::LevelBar(slot.peaks.right)].draw(picture, kRightBarOffset);
}

// In a whole frame each field carries its own name. The earlier field is the odd one.
void OnScreenDisplay::DrawFieldName(const Texts& texts, std::optional<FieldChoice> oneField, int x,
                                    PictureView picture) const {
    const osd::TextId onEvenLines = oneField == FieldChoice::Earlier ? osd::kOdd : osd::kEven;
    const osd::TextId onOddLines = oneField == FieldChoice::Later ? osd::kEven : osd::kOdd;
    texts[onEvenLines].drawField(picture, Field::Even, {x, 0});
    texts[onOddLines].drawField(picture, Field::Odd, {x, 0});
}

void OnScreenDisplay::Text::drawField(PictureView picture, Field field, Point offset) const {
    if (image) image->Blend(picture, field, {rect.left + offset.x, rect.top + offset.y});
}

// The texts are so small that handing a field to another thread would cost more than it saves.
void OnScreenDisplay::Text::draw(PictureView picture, Point offset) const {
    drawField(picture, Field::Even, offset);
    drawField(picture, Field::Odd, offset);
}

}  // namespace vindral
