#pragma once

#include <QByteArray>

// What Qt's `saveGeometry` and `saveState` give, kept in the profile.

namespace vindral {

/// Empty when nothing is stored, which Qt's restoring functions refuse.
QByteArray LoadWindowState(const char* section, const char* key);
void SaveWindowState(const char* section, const char* key, const QByteArray& state);

}  // namespace vindral
