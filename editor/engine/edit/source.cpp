#include "editor/engine/edit/source.h"

#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/file_names.h"

namespace vindral {
namespace {

std::string CanonicalName(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute(file, error), error);
    // The extension says how to read the file, and a link may lead to a name without it.
    return error || canonical.extension() != file.extension() ? absolute(file, error) : canonical;
}

}  // namespace

SourceId SourceId::avi(const std::filesystem::path& file) { return {SourceType::Avi, CanonicalName(file)}; }

SourceId SourceId::wav(const std::filesystem::path& file) { return {SourceType::Wav, CanonicalName(file)}; }

SourceId SourceId::generated(std::string name, Bytes dvFrame) {
    return {SourceType::Generated, std::move(name), std::make_shared<const Bytes>(std::move(dvFrame))};
}

bool SourceId::isColourClip() const { return isGenerated() && HasEnding(name, ".clr"); }

bool operator==(const SourceId& a, const SourceId& b) {
    return a.type == b.type && a.name == b.name &&
           (a.frame == b.frame || (a.frame && b.frame && *a.frame == *b.frame));
}

Source::Source() = default;
Source::~Source() = default;

}  // namespace vindral
