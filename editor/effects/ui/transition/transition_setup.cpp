#include "editor/effects/ui/transition/transition_setup.h"

#include "devlib/halvo32.h"
#include "editor/effects/ui/transition/transition_dlg.h"
#include "platform/scoped_value.h"
#include "wipe/traq.h"

namespace vindral {
namespace {

/// What the picker's callback works on. It takes no argument that could carry this.
struct CustomSetting {
    CTransitionDlg& dialog;
    Bytes pattern;  ///< Of the marked wipe, until the dialog starts from it.
};
CustomSetting* g_customSetting = nullptr;

int TransitionSetupCallback(int op, std::intptr_t a, void* b) {
    auto& [dialog, pattern] = *g_customSetting;
    switch (op) {
    case WIPE_CB_RUN_EDITOR:
        return dialog.ExecForWipe(static_cast<const WipeName*>(b)->text(), std::exchange(pattern, {}));
    case WIPE_CB_SET_DURATION: dialog.SetDuration(a); return 0;
    case WIPE_CB_GET_DURATION: return dialog.Duration();
    case WIPE_CB_GET_NAME: *static_cast<WipeName*>(b) = WipeName::FromText(dialog.Effect().name()); return 1;
    case WIPE_CB_SET_PATTERN: {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(a);
        pattern.assign(bytes, bytes + reinterpret_cast<std::size_t>(b));
        return 0;
    }
    default: return 0;
    }
}

WipeSetupRecord RecordFor(const CTransitionDlg& dialog) {
    const TimecodeFormat format = DeviceTimecodeFormat();
    WipeSetupRecord record = dialog.Effect().wipe();
    record.SetName(dialog.Effect().name());
    record.hostField = dialog.TransitionIndex();
    record.duration = dialog.Duration();
    record.is25Frames = IsPal(format.standard);
    record.dropFrame = format.drops();
    record.callback = TransitionSetupCallback;
    record.patternBlock = nullptr;
    return record;
}

}  // namespace

bool RunTransitionSetup(CTransitionDlg& dialog) {
    CustomSetting customSetting{dialog, {}};
    const ScopedValue current(g_customSetting, &customSetting);
    WipeSetupRecord record = RecordFor(dialog);
    if (!TRAQ_SetUpDlg(&record)) return false;

    // A custom setting comes without a pattern: the dialog has applied it already.
    if (record.patternBlock) dialog.ApplyWipeSettings(record.name.text(), record.pattern());
    dialog.SetDuration(record.duration);
    TRAQ_DelelteMemroy(&record);
    record.callback = nullptr;
    dialog.Effect().wipe() = record;
    return true;
}

}  // namespace vindral
