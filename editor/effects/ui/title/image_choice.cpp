#include "editor/effects/ui/title/image_choice.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>

#include "editor/effects/title/alpha_bitmap_obj.h"
#include "editor/engine/media/file_messages.h"
#include "graphics/image_file.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

constexpr const char* kImageFolderKey = "OpenTitleImageDir";

QString ImageFilter() {
    QStringList patterns;
    for (const std::string& extension : IMG_GetExtensionList(ImageAccess::Load)) {
        patterns.append("*." + ToQString(extension));
    }
    return QCoreApplication::translate("TitleImage", "Images (%1)").arg(patterns.join(u' '));
}

}  // namespace

void ShowImageFileError(const std::filesystem::path& file) {
    ShowFileMessage(JapaneseMessage("ファイルエラーが発生しました。", "A file error has occurred."), file);
}

bool CheckImageFile(const std::filesystem::path& file) {
    if (CAlphaBitmapObj::IsLoadableImage(file)) return true;
    ShowImageFileError(file);
    return false;
}

std::optional<std::filesystem::path> ChooseImageFile(QWidget* parent) {
    const SettingsFile profile = ApplicationProfile();
    const QString folder = PathText(profile.GetString(kConfigSection, kImageFolderKey));
    const std::filesystem::path file =
        ToPath(QFileDialog::getOpenFileName(parent, {}, folder, ImageFilter()));
    if (file.empty()) return std::nullopt;
    profile.SetString(kConfigSection, kImageFolderKey, file.parent_path());
    return CheckImageFile(file) ? std::optional(file) : std::nullopt;
}

std::optional<std::filesystem::path> TakeDroppedFile(QDropEvent& drag) {
    const QUrl file = drag.mimeData()->urls().value(0);
    // Never a move, after which a file manager would delete the image.
    drag.setDropAction(Qt::CopyAction);
    drag.setAccepted(file.isLocalFile());
    if (!drag.isAccepted() || drag.type() != QEvent::Drop) return std::nullopt;
    return ToPath(file.toLocalFile());
}

}  // namespace vindral
