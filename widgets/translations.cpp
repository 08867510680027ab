#include "widgets/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/language.h"

namespace vindral {
namespace {

/// Holds a copy of its file: the resource goes away when its plug-in is unloaded.
class Translation : public QTranslator {
public:
    static void InstallOnce(const QString& path) {
        QCoreApplication* application = QCoreApplication::instance();
        QFile file(path);
        if (application->findChild<QTranslator*>(path) || !file.open(QIODevice::ReadOnly)) return;
        auto* translation = new Translation(file.readAll(), application);
        translation->setObjectName(path);
        QCoreApplication::installTranslator(translation);
    }

private:
    Translation(QByteArray content, QObject* parent) : QTranslator(parent), m_content(std::move(content)) {
        if (!load(reinterpret_cast<const uchar*>(m_content.constData()),
                  static_cast<int>(m_content.size()))) {
            qWarning("A translation is damaged.");
        }
    }

    QByteArray m_content;
};

}  // namespace

void InstallTranslations() {
    if (!IsJapaneseLocale() || !QCoreApplication::instance()) return;
    Translation::InstallOnce(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm");
    const QDir embedded(":/i18n");
    for (const QString& name : embedded.entryList()) Translation::InstallOnce(embedded.filePath(name));
}

}  // namespace vindral
