#include "editor/shell/theme.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/settings.h"

namespace vindral {
namespace {

constexpr const char* kThemeKey = "Theme";

struct Colours {
    QRgb window;
    QRgb base;
    QRgb button;
    QRgb text;
    QRgb faintText;
    QRgb accent;
};

constexpr Colours kDark{0x2a2d34, 0x1d1f24, 0x383c45, 0xe4e7ec, 0x767c88, 0x3d7eef};
constexpr Colours kLight{0xeff0f3, 0xffffff, 0xf6f7f9, 0x23262c, 0x9a9fa9, 0x2f6fdc};

QPalette PaletteOf(const Colours& colours) {
    QPalette palette(colours.button, colours.window);
    palette.setColor(QPalette::Base, colours.base);
    palette.setColor(QPalette::AlternateBase, colours.window);
    palette.setColor(QPalette::Highlight, colours.accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, colours.accent);
    palette.setColor(QPalette::PlaceholderText, colours.faintText);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colours.text);
        palette.setColor(QPalette::Disabled, role, colours.faintText);
    }
    // Disabled text is embossed in this colour.
    palette.setColor(QPalette::Disabled, QPalette::Light, colours.window);
    return palette;
}

/// The desktop's style, without the pictures on OK and Cancel that suit neither palette.
class PlainButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }

    /// The rim of a check box or radio button is a shade of the window's colour, lost in a dark one.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool isIndicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
        if (!button || !isIndicator || button->palette.window().color() != QColor(kDark.window))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);

        QStyleOptionButton rimmed = *button;
        rimmed.palette.setColor(QPalette::Window, button->palette.text().color());
        QProxyStyle::drawPrimitive(element, &rimmed, painter, widget);
    }
};

}  // namespace

Theme SavedTheme() {
    const auto theme = static_cast<Theme>(ApplicationProfile().GetInt(kConfigSection, kThemeKey, 0));
    return theme == Theme::Light || theme == Theme::Desktop ? theme : Theme::Dark;
}

void SaveTheme(Theme theme) {
    ApplicationProfile().SetInt(kConfigSection, kThemeKey, static_cast<int>(theme));
}

void ApplyTheme(Theme theme) {
    if (!dynamic_cast<PlainButtonStyle*>(QApplication::style())) QApplication::setStyle(new PlainButtonStyle);
    if (theme == Theme::Desktop) {
        // A palette that sets no colour leaves them all to the desktop.
        QPalette desktop;
        desktop.setResolveMask(0);
        return QApplication::setPalette(desktop);
    }
    QPalette palette = PaletteOf(theme == Theme::Dark ? kDark : kLight);
    QApplication::setPalette(palette);
    // In the base colour a menu could not be told from the lanes under it.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    QApplication::setPalette(palette, "QMenu");
}

}  // namespace vindral
