#include "editor/shell/window_state.h"

#include "platform/settings.h"

namespace vindral {

QByteArray LoadWindowState(const char* section, const char* key) {
    return QByteArray::fromHex(QByteArray::fromStdString(ApplicationProfile().GetString(section, key)));
}

void SaveWindowState(const char* section, const char* key, const QByteArray& state) {
    ApplicationProfile().SetString(section, key, state.toHex().toStdString());
}

}  // namespace vindral
