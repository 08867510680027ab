#pragma once

namespace vindral {

/// Fonts need a Qt GUI application. In a program that has none, such as the test host, this starts one
/// without a display. Its first call belongs on the main thread.
void EnsureFontSystem();

}  // namespace vindral
