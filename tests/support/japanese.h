#pragma once

#include <QCoreApplication>
#include <QList>
#include <QTranslator>

#include "tests/support/sandbox.h"
#include "widgets/translations.h"

namespace vindral::test {

/// A Japanese locale, with the translations installed, until the end of the scope. Then it takes away
/// every translation installed meanwhile, also by a dialog or library that it opened, so that the tests
/// after it in the same process speak English again.
class ScopedJapanese {
public:
    ScopedJapanese() : m_locale("LC_ALL", "ja_JP.UTF-8"), m_installedBefore(Installed()) {
        InstallTranslations();
    }
    ScopedJapanese(const ScopedJapanese&) = delete;
    ScopedJapanese& operator=(const ScopedJapanese&) = delete;
    ~ScopedJapanese() {
        // A translation deleted is uninstalled.
        for (QTranslator* translation : Installed()) {
            if (!m_installedBefore.contains(translation)) delete translation;
        }
    }

private:
    /// Translations belong to the application.
    static QList<QTranslator*> Installed() {
        return QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    }

    ScopedEnvironment m_locale;
    QList<QTranslator*> m_installedBefore;
};

}  // namespace vindral::test
