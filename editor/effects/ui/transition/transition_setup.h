#pragma once

namespace vindral {

class CTransitionDlg;

/// Runs the "Standard Wipe" picker on the dialog's effect, with the dialog behind its "Custom Setting".
/// After OK the effect is the chosen one and `Duration()` the chosen length; otherwise the effect is
/// as it was.
bool RunTransitionSetup(CTransitionDlg& dialog);

}  // namespace vindral
