// Drives the real engines from a script, with no window and no display.

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>
#include <fstream>
#include <iostream>

#include "pip/vesk.h"
#include "platform/places.h"
#include "tests/host/script.h"
#include "tests/support/sandbox.h"

namespace {

namespace fs = std::filesystem;

/// The user's settings count, but what a script changes, such as the standard, must not stay.
void WorkOnCopyOfSettings(const fs::path& home) {
    const fs::path settings = vindral::ConfigFolder();
    std::error_code ignored;
    fs::copy(settings, home / settings.filename(), fs::copy_options::recursive, ignored);
    qputenv("XDG_CONFIG_HOME", QByteArray(home.c_str()));
}

/// A script's temporary files and the notes of the files that it is saving stay out of the user's
/// cache. A test's sandbox has a cache of its own already, where the test looks for what a host that
/// it killed left.
void WorkInCacheOfItsOwn(const fs::path& home) {
    if (!vindral::test::Sandbox::Surrounds()) qputenv("XDG_CACHE_HOME", QByteArray((home / "cache").c_str()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: testhost [SCRIPT]\n";
        return 1;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "testhost: can't read " << argv[1] << '\n';
            return 1;
        }
    }
    const vindral::test::TempFolder home;
    WorkOnCopyOfSettings(home.Path());
    WorkInCacheOfItsOwn(home.Path());
    vindral::VESK_InitInstance();

    // No application is made here: the first title that is drawn starts one for its fonts, so a
    // script without titles loads no platform plug-in at all. It ends here, while Qt still stands.
    const bool done = vindral::host::RunScript(file.is_open() ? file : std::cin);
    delete QCoreApplication::instance();
    return done ? 0 : 1;
}
