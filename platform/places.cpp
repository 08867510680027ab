#include "platform/places.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vindral {
namespace {

namespace fs = std::filesystem;

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

fs::path OwnFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    const fs::path base = chosen && *chosen == '/' ? fs::path(chosen) : HomeFolder() / belowHome;
    fs::path folder = base / "vindral";
    std::error_code reportedByTheFirstWrite;
    fs::create_directories(folder, reportedByTheFirstWrite);
    return folder;
}

}  // namespace

fs::path ConfigFolder() { return OwnFolder("XDG_CONFIG_HOME", ".config"); }

fs::path CacheFolder() { return OwnFolder("XDG_CACHE_HOME", ".cache"); }

fs::path ProgramFolder() {
    // This library lies in lib/ beside bin/, whichever program has loaded it.
    static const fs::path folder = [] {
        Dl_info library{};
        dladdr(reinterpret_cast<void*>(&HomeFolder), &library);
        return fs::weakly_canonical(library.dli_fname).parent_path().parent_path() / "bin";
    }();
    return folder;
}

}  // namespace vindral
