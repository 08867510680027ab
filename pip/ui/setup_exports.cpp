// The exports that run the setup dialog.

#include "pip/ui/setup_dialog.h"
#include "pip/vesk.h"
#include "widgets/translations.h"

namespace vindral {
namespace {

int RunSetup(CPipModel& model, const PipSetupOptions& options) {
    InstallTranslations();
    return CPipSetupDlg(model, options).exec() == QDialog::Accepted ? kPipSetupOk : kPipSetupCancel;
}

CPipModel& ModelOf(PipParameter* parameter) {
    if (!parameter->model) parameter->model = new CPipModel;
    return *parameter->model;
}

/// Without a header the picture is a whole frame.
PreviewPicture PictureOf(const std::uint8_t* pixels, const PipBitmapHeader* header = nullptr) {
    return {pixels, header ? Size{header->width, header->height} : CurrentPipGeometry().frame().size()};
}

}  // namespace

int VESK_SetupDoModal3(SetupHost* parent, PipParameter* parameter, const std::uint8_t* rgbFrameA,
                       const std::uint8_t* rgbFrameB, int wideAspect) {
    return RunSetup(
        ModelOf(parameter),
        {.parent = parent, .pictures = {PictureOf(rgbFrameA), PictureOf(rgbFrameB), wideAspect != 0}});
}

int VESK_SetupDoModal4(SetupHost* parent, PipParameter* parameter, const std::uint8_t* frameA,
                       const PipBitmapHeader* headerA, const std::uint8_t* frameB,
                       const PipBitmapHeader* headerB) {
    return VESK_SetupDoModal5(parent, parameter, frameA, headerA, frameB, headerB, 0);
}

int VESK_SetupDoModal5(SetupHost* parent, PipParameter* parameter, const std::uint8_t* frameA,
                       const PipBitmapHeader* headerA, const std::uint8_t* frameB,
                       const PipBitmapHeader* headerB, int wideAspect) {
    return VESK_SetupDoModal6(parent, parameter, frameA, headerA, frameB, headerB, wideAspect, 0);
}

int VESK_SetupDoModal6(SetupHost* parent, PipParameter* parameter, const std::uint8_t* frameA,
                       const PipBitmapHeader* headerA, const std::uint8_t* frameB,
                       const PipBitmapHeader* headerB, int wideAspect, int hideReverse) {
    return VESK_SetupDoModal7(parent, nullptr, parameter, frameA, headerA, frameB, headerB, wideAspect,
                              hideReverse);
}

int VESK_SetupDoModal7(SetupHost* parent, SetupHost* notify, PipParameter* parameter,
                       const std::uint8_t* frameA, const PipBitmapHeader* headerA, const std::uint8_t* frameB,
                       const PipBitmapHeader* headerB, int wideAspect, int hideReverse) {
    if (headerA) SetPipStandard(StandardFor(headerA->height == Lines(Standard::Pal)));
    const PreviewPictures pictures{PictureOf(frameA, headerA), PictureOf(frameB, headerB), wideAspect != 0};
    return RunSetup(ModelOf(parameter), {parent, notify, pictures, hideReverse != 0});
}

int VESK_SetupDoModal8(SetupHost* parent, PipParameter* parameter, const std::uint8_t* rgbFrameA,
                       const std::uint8_t* rgbFrameB, int wideAspect, int videoStandard) {
    SetPipStandard(StandardFor(videoStandard != 0));
    ReloadPipSafeSize();
    return VESK_SetupDoModal3(parent, parameter, rgbFrameA, rgbFrameB, wideAspect);
}

int PIPSetupDoModal(SetupHost* parent, void*) {
    CPipModel model;
    return RunSetup(model, {.parent = parent});
}

}  // namespace vindral
