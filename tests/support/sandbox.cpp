#include "tests/support/sandbox.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/file.h"
#include "platform/places.h"

namespace vindral::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : TempFolder("vindral-test-") {}

TempFolder::TempFolder(std::string_view prefix) {
    std::string name = fs::temp_directory_path() / (std::string(prefix) + "XXXXXX");
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    m_path = fs::canonical(name);
}

std::unique_ptr<TempFolder> TempFolder::At(const fs::path& path) {
    if (!fs::create_directory(path)) throw std::runtime_error("The folder already stands: " + path.native());
    return std::unique_ptr<TempFolder>(new TempFolder(MadeAt{}, fs::canonical(path)));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

Sandbox::Sandbox() {
    const auto set = [](const char* name, const std::string& value) { setenv(name, value.c_str(), 1); };
    set("HOME", m_home.Path());
    set("XDG_CONFIG_HOME", m_home / "config");
    set("XDG_CACHE_HOME", m_home / "cache");
    set("XDG_DATA_HOME", m_home / "data");
    set("XDG_RUNTIME_DIR", m_home.Path());
    set("PULSE_SERVER", "unix:" + (m_home / "no-sound-server").string());
    set("QT_QPA_PLATFORM", "offscreen");
    set("LANG", "C.UTF-8");
    set(kHomeVariable, m_home.Path());
    // What the tests and the programs that they start make in the temporary folder goes with the
    // sandbox: a process that ends without its destructors, as a death test's child, a killed host
    // or its helpers do, leaves nothing in the system's temporary folder.
    fs::create_directory(m_home / "tmp");
    set("TMPDIR", m_home / "tmp");
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        unsetenv(name);
    }
}

bool Sandbox::Surrounds() {
    const char* home = std::getenv(kHomeVariable);
    const char* cache = std::getenv("XDG_CACHE_HOME");
    return home && cache && fs::path(cache) == fs::path(home) / "cache";
}

void Sandbox::Clear() const {
    fs::remove_all(ConfigFolder());
    fs::remove_all(CacheFolder());
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value)
    : m_name(std::move(name)), m_previous(std::getenv(m_name.c_str())) {
    setenv(m_name.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (m_previous) {
        setenv(m_name.c_str(), m_previous, 1);
    } else {
        unsetenv(m_name.c_str());
    }
}

namespace {

std::uint64_t ExchangeFileSizeLimit(std::uint64_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const std::uint64_t previous = limit.rlim_cur;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

}  // namespace

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) : m_previous(ExchangeFileSizeLimit(bytes)) {
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit() { ExchangeFileSizeLimit(m_previous); }

NoThreadsToBeHad::NoThreadsToBeHad() {
    pthread_getattr_default_np(&m_saved);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    pthread_attr_setstacksize(&huge, std::size_t{1} << 60);
    pthread_setattr_default_np(&huge);
    pthread_attr_destroy(&huge);
}

NoThreadsToBeHad::~NoThreadsToBeHad() {
    pthread_setattr_default_np(&m_saved);
    pthread_attr_destroy(&m_saved);
}

SmallVolume::SmallVolume(fs::path folder, std::uint64_t bytes) : m_folder(std::move(folder)) {
    fs::create_directory(m_folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    m_isMounted =
        mount("vindral-test", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallVolume::~SmallVolume() {
    if (m_isMounted) umount2(m_folder.c_str(), MNT_DETACH);
}

void SmallVolume::Fill(const std::string& name) const {
    const int descriptor = open((m_folder / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), name);
    // Smaller and smaller blocks, until not a byte more goes in.
    const std::vector<char> zeros(std::size_t{1} << 16);
    for (std::size_t block = zeros.size(); block > 0;) {
        if (write(descriptor, zeros.data(), block) <= 0) block /= 2;
    }
    close(descriptor);
}

bool SmallVolume::SetReadOnly(bool readOnly) const {
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    return m_isMounted && mount(nullptr, m_folder.c_str(), nullptr, flags, nullptr) == 0;
}

std::uintmax_t SizeNow(const fs::path& file) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    return missing ? 0 : size;
}

Bytes ReadBytes(const fs::path& file) {
    Bytes bytes;
    if (const std::error_code error = ReadWholeFile(file, bytes, std::size_t{1} << 30))
        throw std::system_error(error, file);
    return bytes;
}

void WriteBytes(const fs::path& file, ConstByteSpan bytes) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << AsText(bytes) << std::flush)) throw std::runtime_error("Can't write " + file.string());
}

}  // namespace vindral::test
