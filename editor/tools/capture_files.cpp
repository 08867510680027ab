#include "editor/tools/capture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>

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

/// Case is ignored, as it is on the memory cards and portable disks that footage is kept on.
QRegularExpression NamesTakenBy(const fs::path& avi, CaptureReach reach) {
    const QString pattern = QRegularExpression::escape(PathText(avi.stem())) +
                            (reach.scenes ? "(_[1-9][0-9]*)?" : "") +
                            (reach.companionWav ? "\\.(avi|[0-9]{3}|wav)" : "\\.(avi|[0-9]{3})");
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

std::vector<fs::path> FilesInTheWay(const fs::path& avi, CaptureReach reach) {
    const QDir folder(PathText(avi.parent_path()));
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    std::vector<fs::path> files;
    for (const QString& name : names.filter(NamesTakenBy(avi, reach))) {
        files.push_back(avi.parent_path() / ToPath(name));
    }
    return files;
}

fs::path FreeCaptureName(const fs::path& folder, std::span<const fs::path> taken) {
    for (int number = 1;; ++number) {
        const fs::path file = folder / Format("Capture%03d.avi", number);
        if (FileExists(file) || std::ranges::find(taken, file) != taken.end()) continue;
        if (FilesInTheWay(file, {}).empty()) return file;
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
