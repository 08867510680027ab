#include "editor/effects/title/title_defaults.h"

#include "platform/archive.h"
#include "platform/file.h"
#include "platform/places.h"

namespace vindral {

std::filesystem::path TitleDefaultsPath() { return ConfigFolder() / "TitleDef.dat"; }

bool LoadDefaultText(CTextObj& element) {
    Bytes content;
    if (ReadWholeFile(TitleDefaultsPath(), content)) return false;
    try {
        Archive archive = Archive::Loading(content);
        element.Serialize(archive);
        return true;
    } catch (const ArchiveError&) {
        element.SetDefaults();
        RemoveFile(TitleDefaultsPath());
        return false;
    }
}

bool SaveDefaultText(const CTextObj& element) {
    Archive archive = Archive::Storing();
    element.Clone()->Serialize(archive);
    return !ReplaceFile(TitleDefaultsPath(), archive.Stored());
}

}  // namespace vindral
