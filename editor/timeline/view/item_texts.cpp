#include "editor/timeline/view/item_texts.h"

#include "editor/effects/effect_param.h"
#include "editor/effects/title/title_obj.h"
#include "editor/timeline/edits/linked_sound.h"
#include "widgets/qt_conversions.h"

namespace vindral::timeline {
namespace {

QString FileName(const std::string& path) { return ToQString(path).section('/', -1); }

QString TitleText(const CTitleObj& title) {
    for (const auto& element : title.elements()) {
        const QString text =
            element->IsImage() ? FileName(element->text) : ToQString(element->text).simplified();
        if (!text.isEmpty()) return text;
    }
    return {};
}

/// Without the library's name in front.
QString EffectName(const Transition& transition) {
    return transition.effect ? ToQString(transition.effect->name()).section(" - ", -1) : QString();
}

}  // namespace

QString ItemTexts::ClipName(const Clip& clip) {
    return clip.source->id.isColourClip() ? tr("Colour") : FileName(clip.source->id.name);
}

QString ItemTexts::Name(const EditList& list, Item item) {
    switch (item.kind) {
    case ItemKind::Clip: return ClipName(list.At(item.clip()));
    case ItemKind::Transition: return EffectName(list.Transitions()[item.index]);
    case ItemKind::Title: return TitleText(*list.Titles()[item.index].object);
    case ItemKind::Group: return tr("Group %1").arg(item.index + 1);
    case ItemKind::None: break;
    }
    return {};
}

QString ItemTexts::Name(Track track) {
    if (track.isMainAv()) return tr("Main AV");
    if (track.isInsertAv()) return tr("Insert AV");
    if (track.isExAudio()) return tr("Audio %1").arg(track.row - ROW_EX_AUDIO_BASE + 1);
    if (track.isTitleRow()) return tr("Title %1").arg(track.row + 1);
    if (track.kind == ItemKind::Transition) return tr("Transitions");
    return track.kind == ItemKind::Group ? tr("Groups") : QString();
}

QStringList ItemTexts::ClipNotes(const Document& document, ClipRef clip) {
    const Clip& found = document.List().At(clip);
    QStringList notes;
    const auto shown = document.Engine().GetClipDisplayInfo(clip);
    if (shown && !found.source->id.isGenerated()) {
        notes
            << tr("Source: %1 to %2").arg(Document::LengthText(shown->in), Document::LengthText(shown->out));
    }
    if (!found.hasNormalSpeed()) notes << tr("Speed: %1 %").arg(found.attr.speed);
    if (IsLinked(document.List(), clip)) {
        notes << (IsOutOfSync(document.Engine(), clip) ? tr("Linked, out of sync") : tr("Linked"));
    }
    return notes;
}

QString ItemTexts::ToolTip(const Document& document, Item item) {
    const FrameRange range = RangeOf(document.List(), item);
    QStringList lines{"<b>" + Name(document.List(), item).toHtmlEscaped() + "</b>",
                      tr("Start: %1").arg(document.PositionText(range.start)),
                      tr("Duration: %1").arg(Document::LengthText(range.length))};
    if (item.kind == ItemKind::Clip) lines << ClipNotes(document, item.clip());
    return "<p style='white-space:pre'>" + lines.join("<br>");
}

QString ItemTexts::SwitchToolTip(Track track) {
    return track.isTitleRow()
               ? tr("Lock or unlock this row. A locked row is neither edited nor rippled.")
               : tr("Switch this track on or off. While off it is neither played nor rippled.");
}

}  // namespace vindral::timeline
