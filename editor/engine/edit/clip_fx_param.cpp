#include "editor/engine/edit/clip_fx_param.h"

#include <algorithm>

#include "graphics/key_block.h"
#include "pip/vesk.h"
#include "platform/archive.h"

namespace vindral {
namespace {

using PipBlock = decltype(CClipFxParam::pip);

/// Its size word and its version.
constexpr std::uint32_t kLeastPackedPip = 8;

PipBlock ZeroedPip() { return PipBlock(new PipParameter{}); }

void StorePip(Archive& archive, const PipParameter& pip) {
    Bytes packed(VESK_CalcPackedParameterSize(&pip));
    VESK_PackParameter(packed.data(), &pip);
    archive.WriteBytes(packed);
}

/// The library takes what it can read of the block; one it can't read leaves the default preset.
PipBlock LoadPip(Archive& archive) {
    const auto size = archive.Read<std::uint32_t>();
    if (size < kLeastPackedPip) throw ArchiveError("a picture-in-picture block is too short");
    const ConstByteSpan rest = archive.ReadBytes(size - sizeof size);
    Bytes packed(size);
    StoreLe<std::uint32_t>(packed.data(), size);
    std::ranges::copy(rest, packed.begin() + sizeof size);

    PipBlock pip = ZeroedPip();
    VESK_UnpackParameter(pip.get(), packed.data());
    return pip;
}

Bytes LoadKey(Archive& archive, KeyKind kind) { return RestoreKeyBlock(kind, archive.ReadCountedBytes()); }

int EnsureKey(Bytes& block, KeyKind kind) {
    if (block.empty()) block = DefaultKeyBlock(kind);
    return static_cast<int>(block.size());
}

}  // namespace

void CClipFxParam::PipDeleter::operator()(PipParameter* block) const {
    VESK_DeleteParameter(block);
    delete block;
}

int CClipFxParam::EnsureBlock(FxBlock type) {
    if (type == FxBlock::ChromaKey) return EnsureKey(chromaKey, KeyKind::Chroma);
    if (type == FxBlock::LuminanceKey) return EnsureKey(luminanceKey, KeyKind::Luminance);
    // The library's parameter calls always succeed.
    if (!pip) {
        pip = ZeroedPip();
        VESK_InitParameter(pip.get());
    }
    return VESK_GetParameterSize();
}

void CClipFxParam::FreeBlocks() {
    pip.reset();
    chromaKey.clear();
    luminanceKey.clear();
}

void CClipFxParam::Copy(const CClipFxParam& other) {
    if (&other == this) return;
    pipEnabled = other.pipEnabled;
    chromaKeyEnabled = other.chromaKeyEnabled;
    luminanceKeyEnabled = other.luminanceKeyEnabled;
    legacySlowMotion = other.legacySlowMotion;
    backgroundColour = other.backgroundColour;
    videoBackground = other.videoBackground;
    chromaKey = other.chromaKey;
    luminanceKey = other.luminanceKey;

    pip = other.pip ? ZeroedPip() : nullptr;
    if (pip) VESK_CopyParameter(pip.get(), other.pip.get());
}

void CClipFxParam::Store(Archive& archive) const {
    // A switch without a block is stored as off, since the loader expects a block behind each.
    for (const bool flag : {hasPip(), hasChromaKey(), hasLuminanceKey(), legacySlowMotion}) {
        archive.Write<std::uint32_t>(flag);
    }
    archive.Write<std::uint32_t>(backgroundColour);
    archive.Write<std::uint32_t>(videoBackground);

    if (hasPip()) StorePip(archive, *pip);
    if (hasChromaKey()) {
        archive.Write<std::uint32_t>(KeyBlockSize(KeyKind::Chroma));
        archive.WriteCountedBytes(chromaKey);
    }
    if (hasLuminanceKey()) archive.WriteCountedBytes(luminanceKey);
}

void CClipFxParam::Load(Archive& archive) {
    CClipFxParam loaded;
    for (bool* flag : {&loaded.pipEnabled, &loaded.chromaKeyEnabled, &loaded.luminanceKeyEnabled,
                       &loaded.legacySlowMotion}) {
        archive.TransferAs<std::uint32_t>(*flag);
    }
    archive.Transfer(loaded.backgroundColour);
    archive.TransferAs<std::uint32_t>(loaded.videoBackground);

    if (loaded.pipEnabled) loaded.pip = LoadPip(archive);
    if (loaded.chromaKeyEnabled) {
        archive.Skip(sizeof(std::uint32_t));  // The block's size, which the keyer knows better.
        loaded.chromaKey = LoadKey(archive, KeyKind::Chroma);
    }
    if (loaded.luminanceKeyEnabled) loaded.luminanceKey = LoadKey(archive, KeyKind::Luminance);
    *this = std::move(loaded);
}

}  // namespace vindral
