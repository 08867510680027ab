// The layout preview's own commands: sizes, alignments and view settings.

#include <QActionGroup>
#include <QMenu>

#include "pip/ui/layout_preview.h"

namespace vindral {
namespace {

/// A stretch of one axis.
struct Extent {
    int start;
    int end;

    int length() const { return end - start; }
};

struct SizeCommand {
    int percent;  ///< Of the safe area.
    const char* text;
};

constexpr SizeCommand kSizeCommands[] = {
    {10, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&10%")},
    {20, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&20%")},
    {25, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "25%")},
    {30, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&30%")},
    {40, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&40%")},
    {50, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&50%")},
    {60, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&60%")},
    {70, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&70%")},
    {75, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "75%")},
    {80, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&80%")},
    {90, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "&90%")},
    {100, QT_TRANSLATE_NOOP("vindral::CPipLayoutPreview", "1&00%")},
};

QList<QKeySequence> LayoutKey(Qt::Key key) { return {Qt::CTRL | Qt::SHIFT | key}; }

}  // namespace

void CPipLayoutPreview::AddLayoutMenu() {
    QMenu* layout = Menu().addMenu(tr("La&yout"));
    QMenu* sizes = layout->addMenu(tr("&Size"));
    for (const SizeCommand& size : kSizeCommands) {
        const int percent = size.percent;
        const auto digit = static_cast<Qt::Key>(Qt::Key_0 + percent / 10 % 10);
        AddCommand(sizes, tr(size.text), percent % 10 == 0 ? LayoutKey(digit) : QList<QKeySequence>(),
                   [this, percent] { ResizeTargets(percent); });
    }

    const auto addAlignment = [&](const QString& text, Qt::Key key, Alignment horizontal,
                                  Alignment vertical) {
        AddCommand(layout, text, LayoutKey(key),
                   [this, horizontal, vertical] { AlignTargets(horizontal, vertical); });
    };
    using enum Alignment;
    addAlignment(tr("&Center"), Qt::Key_C, Middle, Middle);
    layout->addSeparator();
    addAlignment(tr("&Left"), Qt::Key_L, Start, None);
    addAlignment(tr("Center &Horz"), Qt::Key_H, Middle, None);
    addAlignment(tr("&Right"), Qt::Key_R, End, None);
    layout->addSeparator();
    addAlignment(tr("&Top"), Qt::Key_T, None, Start);
    addAlignment(tr("Center &Vert"), Qt::Key_V, None, Middle);
    addAlignment(tr("&Bottom"), Qt::Key_B, None, End);
}

void CPipLayoutPreview::AddSettingsMenu() {
    QMenu* settings = Menu().addMenu(tr("&Settings"));
    AddOption(settings, tr("&Preview"), m_showPictures);

    QMenu* outline = settings->addMenu(tr("&Outline"));
    auto* modes = new QActionGroup(this);
    auto* conditions = new QActionGroup(this);
    for (const bool always : {true, false}) {
        QAction* mode =
            AddCommand(outline, always ? tr("All") : tr("Conditional"), {}, [this, conditions, always] {
                m_outlines.always = always;
                conditions->setEnabled(!always);
            });
        modes->addAction(mode)->setCheckable(true);
        mode->setChecked(always == m_outlines.always);
    }
    outline->addSeparator();
    conditions->setExclusive(false);
    conditions->addAction(AddOption(outline, tr("Selected"), m_outlines.selected));
    conditions->addAction(AddOption(outline, tr("Setting"), m_outlines.withSettings));
    conditions->addAction(AddOption(outline, tr("Start"), m_outlines.head));
    conditions->addAction(AddOption(outline, tr("End"), m_outlines.tail));
    conditions->setEnabled(!m_outlines.always);
}

/// Edits the selected keyframes, or the current one when none is selected.
void CPipLayoutPreview::EditTargets(const std::function<void(PipKeyframe&)>& edit) {
    const std::vector<std::size_t> selection = Selection();
    if (selection.empty()) edit(Model().CurrentKeyframe());
    for (const std::size_t index : selection) edit(Keyframes()[index]);
    OnEditDone();
}

void CPipLayoutPreview::ResizeTargets(int percent) {
    const Size safe = CurrentPipGeometry().safeSize;
    EditTargets([&](PipKeyframe& keyframe) {
        Model().SetWidth(safe.width * percent / 100, &keyframe);
        Model().SetHeight(safe.height * percent / 100, &keyframe);
    });
}

void CPipLayoutPreview::AlignTargets(Alignment horizontal, Alignment vertical) {
    // An inset that already touches the edge of the safe area goes on to the edge of the frame.
    const auto alignedStart = [](Alignment alignment, Extent inset, Extent safe, int frameEnd) {
        if (alignment == Alignment::Start) return inset.start == safe.start ? 0 : safe.start;
        if (alignment == Alignment::End)
            return (inset.end == safe.end ? frameEnd : safe.end) - inset.length();
        return safe.start + (safe.length() - inset.length()) / 2;
    };
    const PipGeometry geometry = CurrentPipGeometry();
    const Rect safe = geometry.safe();
    EditTargets([&](PipKeyframe& keyframe) {
        const Rect rect = keyframe.rect;
        if (horizontal != Alignment::None) {
            Model().SetLeft(
                alignedStart(horizontal, {rect.left, rect.right}, {safe.left, safe.right}, kFrameWidth),
                &keyframe);
        }
        if (vertical != Alignment::None) {
            Model().SetTop(
                alignedStart(vertical, {rect.top, rect.bottom}, {safe.top, safe.bottom}, geometry.lines()),
                &keyframe);
        }
    });
}

}  // namespace vindral
