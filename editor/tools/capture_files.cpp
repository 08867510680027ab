#include "editor/tools/capture_files.h"

#include <QCoreApplication>
#include <algorithm>

#include "editor/engine/capture/capture_names.h"
#include "editor/engine/media/file_names.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostNamesListed = 10;

struct CaptureFiles {
    Q_DECLARE_TR_FUNCTIONS(vindral::CaptureFiles)
};

}  // namespace

std::vector<fs::path> FilesInTheWay(const fs::path& avi, CaptureReach reach) {
    return FilesACaptureReplaces(avi, reach.companionWav);
}

fs::path FreeCaptureName(const fs::path& folder, std::span<const fs::path> taken) {
    for (int number = 1;; ++number) {
        const fs::path file = folder / Format("Capture%03d.avi", number);
        if (IsFreeForCapture(file) && std::ranges::find(taken, file) == taken.end()) return file;
    }
}

fs::path WithAviEnding(const fs::path& name) {
    return HasEnding(name, ".avi") ? name : fs::path(name.native() + ".avi");
}

bool AgreesToReplace(std::span<const fs::path> files) {
    if (files.empty()) return true;
    QStringList names;
    for (const fs::path& file : files.first(std::min(files.size(), kMostNamesListed))) {
        names << PathText(file.filename());
    }
    if (files.size() > kMostNamesListed) {
        names << CaptureFiles::tr("and %1 more").arg(files.size() - kMostNamesListed);
    }
    const QString question =
        CaptureFiles::tr("The capture may replace these files:\n\n%1\n\nCapture all the same?");
    return Ui().AskYesNo(question.arg(names.join('\n')).toStdString(), {});
}

}  // namespace vindral
