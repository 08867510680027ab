#include "graphics/key_block.h"

#include "platform/archive.h"

// A block is a magic word, a version word, and one byte for each setting.

namespace vindral {
namespace {

constexpr std::uint32_t kChromaMagic = FourCc("CKEY");
constexpr std::uint32_t kLuminanceMagic = FourCc("LKEY");
constexpr std::uint32_t kVersion = 1;

void TransferHeader(Archive& archive, std::uint32_t expectedMagic) {
    std::uint32_t magic = expectedMagic;
    std::uint32_t version = kVersion;
    archive.Transfer(magic);
    archive.Transfer(version);
    if (magic != expectedMagic || version != kVersion) throw ArchiveError("not a key block");
}

void TransferSetting(Archive& archive, int& setting, int least = 0, int most = 255) {
    auto stored = static_cast<std::uint8_t>(std::clamp(setting, least, most));
    archive.Transfer(stored);
    setting = std::clamp<int>(stored, least, most);
}

void Transfer(Archive& archive, ChromaKeySettings& settings) {
    TransferHeader(archive, kChromaMagic);
    for (std::uint8_t* component : {&settings.color.y, &settings.color.u, &settings.color.v})
        archive.Transfer(*component);
    for (int* range : {&settings.keyRange, &settings.lumaRange, &settings.cancelRange}) {
        TransferSetting(archive, *range, ChromaKeySettings::kMinRange, ChromaKeySettings::kMaxRange);
    }
    TransferSetting(archive, settings.alphaOffset);
    TransferSetting(archive, settings.cancelStrength, 0, ChromaKeySettings::kMaxCancelStrength);
}

void Transfer(Archive& archive, LuminanceKeySettings& settings) {
    TransferHeader(archive, kLuminanceMagic);
    for (int* setting : {&settings.low, &settings.high, &settings.softness})
        TransferSetting(archive, *setting);
    archive.TransferPadding(1);
}

template <class Settings>
Bytes Store(Settings settings) {
    Archive archive = Archive::Storing();
    Transfer(archive, settings);
    return archive.TakeStored();
}

template <class Settings>
Settings Load(ConstByteSpan block) {
    try {
        Archive archive = Archive::Loading(block);
        Settings settings;
        Transfer(archive, settings);
        return settings;
    } catch (const ArchiveError&) {
        return {};
    }
}

}  // namespace

Bytes MakeKeyBlock(const ChromaKeySettings& settings) { return Store(settings); }

Bytes MakeKeyBlock(const LuminanceKeySettings& settings) { return Store(settings); }

ChromaKeySettings ReadChromaKeyBlock(ConstByteSpan block) { return Load<ChromaKeySettings>(block); }

LuminanceKeySettings ReadLuminanceKeyBlock(ConstByteSpan block) { return Load<LuminanceKeySettings>(block); }

std::size_t KeyBlockSize(KeyKind kind) { return DefaultKeyBlock(kind).size(); }

Bytes DefaultKeyBlock(KeyKind kind) {
    return kind == KeyKind::Chroma ? Store(ChromaKeySettings{}) : Store(LuminanceKeySettings{});
}

Bytes RestoreKeyBlock(KeyKind kind, ConstByteSpan loaded) {
    return kind == KeyKind::Chroma ? Store(ReadChromaKeyBlock(loaded)) : Store(ReadLuminanceKeyBlock(loaded));
}

}  // namespace vindral
