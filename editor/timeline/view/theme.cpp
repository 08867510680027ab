#include "editor/timeline/view/theme.h"

#include <QPalette>
#include <cmath>

namespace vindral::timeline {

Theme Theme::of(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const bool dark = window.lightness() < text.lightness();
    const auto either = [dark](QRgb onLight, QRgb onDark) { return QColor(dark ? onDark : onLight); };
    return {
        .lane = dark ? Mix(window, Qt::black, 0.3F) : Mix(window, Qt::white, 0.7F),
        .recess = Mix(window, Qt::black, dark ? 0.42F : 0.03F),
        .header = window,
        .line = dark ? Mix(window, Qt::black, 0.55F) : Mix(window, Qt::black, 0.13F),
        .text = text,
        .dimText = Mix(window, text, 0.6F),
        .accent = palette.color(QPalette::Active, QPalette::Highlight),
        .selection = either(0xF59300, 0xFFC24B),
        .playHead = either(0xE0312B, 0xFF5A52),
        .snap = either(0x009E8E, 0x4DE8D4),
        .mainClip = either(0x4679BD, 0x3B649C),
        .insertClip = either(0x2E919E, 0x2A7782),
        .audioClip = either(0x47935C, 0x39754A),
        .title = either(0x8E5FC4, 0x7851A6),
        .transition = either(0xC2712F, 0xB0692F),
        .group = either(0x6E7887, 0x667080),
        .itemText = Qt::white,
        .envelope = QColor(0xFFF3C4),
        .warning = QColor(0xD92D20),
    };
}

QColor Mix(const QColor& from, const QColor& to, float share) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share),
                            std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

}  // namespace vindral::timeline
