// The exports that the compositor calls for every field.

#include "pip/field_renderer.h"
#include "pip/model.h"
#include "pip/vesk.h"

namespace vindral {
namespace {

PipGeometry SwitchTo(int videoStandard) { return SetPipStandard(StandardFor(videoStandard != 0)); }

int Render(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
           const PipGeometry& geometry, PipFieldTime time, const PipRenderOptions& options) {
    if (parameter->model) RenderField(frameA, frameB, *parameter->model, geometry, time, options);
    return 1;
}

/// The whole pixel pairs and whole lines within a 16.16 rectangle.
Rect WholePairsWithin(const Rect& rect) {
    const auto up = [](std::int64_t edge, int step) {
        return Saturate(CeilTo(edge, step * kFixedOne) / kFixedOne);
    };
    const auto down = [](int edge, int step) { return FloorTo(edge, step * kFixedOne) / kFixedOne; };
    return {up(rect.left, 2), up(rect.top, 1), down(rect.right, 2), down(rect.bottom, 1)};
}

/// The inset shows the safe area; this adds the margins around that, at the inset's scale.
Rect WithOverscan(const Rect& inset, const PipGeometry& geometry) {
    const Rect safe = geometry.safe();
    const auto across = [&](int margin) { return margin * inset.width() / safe.width(); };
    const auto down = [&](int margin) { return margin * inset.height() / safe.height(); };
    return {inset.left - across(safe.left), inset.top - down(safe.top),
            inset.right + across(kFrameWidth - safe.right),
            inset.bottom + down(geometry.lines() - safe.bottom)};
}

}  // namespace

int VESK_Rendering3(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                    int lengthFields, int positionFields, int fieldParity) {
    return Render(frameA, frameB, parameter, CurrentPipGeometry(),
                  {lengthFields, positionFields, fieldParity}, {});
}

int VESK_Rendering4(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                    int lengthFields, int positionFields, int opacityScale, int fieldParity,
                    int videoStandard) {
    return Render(frameA, frameB, parameter, SwitchTo(videoStandard),
                  {lengthFields, positionFields, fieldParity}, {.opacityScale = opacityScale});
}

int VESK_Rendering5(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                    int lengthFields, int positionFields, int fieldParity, int videoStandard) {
    return Render(frameA, frameB, parameter, SwitchTo(videoStandard),
                  {lengthFields, positionFields, fieldParity}, {.ignoreOpacity = true});
}

int VESK_Rendering6(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                    int lengthFields, int positionFields, int fieldParity, int videoStandard) {
    return Render(frameA, frameB, parameter, SwitchTo(videoStandard),
                  {lengthFields, positionFields, fieldParity}, {.maskDecorations = true});
}

int VESK_Rendering8(std::uint8_t* frameA, std::uint8_t* frameB, const PipParameter* parameter,
                    int lengthFields, int positionFields, int fieldParity, int videoStandard) {
    return Render(frameA, frameB, parameter, SwitchTo(videoStandard),
                  {lengthFields, positionFields, fieldParity}, {.fitSafeArea = true});
}

int VESK_GetInsertRect2(Rect* rect, const PipParameter* parameter, int underscan, int lengthFields,
                        int positionFields) {
    *rect = {};
    if (!parameter->model) return 0;
    const PipGeometry geometry = CurrentPipGeometry();
    *rect = WholePairsWithin(parameter->model->Evaluate(positionFields, lengthFields, geometry).rect);
    if (!underscan) return 0;
    *rect = WithOverscan(*rect, geometry);
    return rect->bottom;
}

int VESK_GetInsertRect3(Rect* rect, const PipParameter* parameter, int underscan, int lengthFields,
                        int positionFields) {
    return VESK_GetInsertRect2(rect, parameter, underscan, lengthFields, positionFields);
}

int VESK_GetDrawnRect(Rect* rect, const PipParameter* parameter, int lengthFields, int positionFields) {
    *rect = {};
    if (!parameter->model) return 0;
    const PipGeometry geometry = CurrentPipGeometry();
    const Rect inset = parameter->model->Evaluate(positionFields, lengthFields, geometry).rect;
    *rect = WholePairsWithin(FittedToSafeArea(inset, geometry));
    return 1;
}

}  // namespace vindral
