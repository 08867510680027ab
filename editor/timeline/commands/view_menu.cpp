#include "editor/timeline/commands/commands.h"
#include "editor/timeline/view/timeline_view.h"

namespace vindral::timeline {

void Commands::DefineViewMenu() {
    using enum TimelineCommand;
    constexpr double kZoomStep = 1.6;
    Define(ZoomIn, {tr("Zoom In"), "Ctrl++; Ctrl+=; +; =", Glyph::ZoomIn}, {},
           [this] { m_view.ZoomBy(kZoomStep); });
    Define(ZoomOut, {tr("Zoom Out"), "Ctrl+-; -", Glyph::ZoomOut}, {},
           [this] { m_view.ZoomBy(1 / kZoomStep); });
    Define(ZoomToFit, {tr("Zoom to Fit"), "Ctrl+0", Glyph::Fit}, {}, [this] { m_view.ZoomToFit(); });
    DefineSwitch(ShowThumbnails, {tr("Show thumbnails in timeline"), "Alt+K"}, "ShowFilmStrip",
                 m_engine.Modes().m_bShowFilmStrip);
}

}  // namespace vindral::timeline
