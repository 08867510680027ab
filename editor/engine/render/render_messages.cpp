#include "editor/engine/render/render_messages.h"

#include "devlib/halvo32.h"
#include "editor/engine/media/file_messages.h"
#include "platform/language.h"
#include "platform/user_interface.h"

namespace vindral {

void ShowFrameLost(int frame) {
    const std::string at = TimecodeText(frame, DeviceTimecodeFormat());
    ShowMessage(Localized("The frame at " + at + " could not be read.", at + " のフレームを読み込めません。"),
                MessageKind::Error);
}

void ShowAspectChanged(int frame, const std::filesystem::path& target) {
    const std::string at = TimecodeText(frame, DeviceTimecodeFormat());
    ShowFileMessage(
        Localized("The picture changes between 4:3 and 16:9 at " + at +
                      ", and a file can hold only one of them. Check the project's 16:9 setting.",
                  at + " で 4:3 と 16:9 が切り替わるため、保存できません。16:9 の設定を確認してください。"),
        target);
}

}  // namespace vindral
