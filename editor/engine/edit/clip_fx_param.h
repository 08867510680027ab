#pragma once

#include <memory>

#include "platform/bytes.h"

namespace vindral {

class Archive;
class SetupHost;
struct KeySetupClip;
struct PipParameter;

enum class FxBlock { Pip = 1, ChromaKey = 2, LuminanceKey = 3 };

/// A clip's keys and picture-in-picture. A value: copies are deep. A block outlives its switch, so
/// that switching an effect off and on again loses nothing.
struct CClipFxParam {
    struct PipDeleter {
        void operator()(PipParameter* pip) const;
    };

    bool pipEnabled = false;
    bool chromaKeyEnabled = false;
    bool luminanceKeyEnabled = false;             ///< Wins over the chroma key.
    bool legacySlowMotion = false;                ///< From older projects; see ConvertLegacySlowMotion.
    std::uint32_t backgroundColour = 0x7322D022;  ///< A YUY2 pixel pair: blue.
    bool videoBackground = false;

    // Null or empty until EnsureBlock makes them.
    std::unique_ptr<PipParameter, PipDeleter> pip;
    Bytes chromaKey;
    Bytes luminanceKey;

    CClipFxParam() = default;
    CClipFxParam(const CClipFxParam& other) { Copy(other); }
    CClipFxParam(CClipFxParam&&) = default;
    CClipFxParam& operator=(const CClipFxParam& other) {
        Copy(other);
        return *this;
    }
    CClipFxParam& operator=(CClipFxParam&&) = default;

    /// Switched on and with a block.
    bool hasPip() const { return pipEnabled && pip; }
    bool hasChromaKey() const { return chromaKeyEnabled && !chromaKey.empty(); }
    bool hasLuminanceKey() const { return luminanceKeyEnabled && !luminanceKey.empty(); }
    bool isActive() const { return hasPip() || hasChromaKey() || hasLuminanceKey(); }

    /// Makes the default block if there is none, and returns its size.
    int EnsureBlock(FxBlock type);
    void FreeBlocks();
    void Copy(const CClipFxParam& other);

    /// Run the key's modal dialog on its block, which they make if need be. True for OK.
    bool SetupChromaKey(const KeySetupClip& clip, SetupHost* host);
    bool SetupLuminanceKey(const KeySetupClip& clip, SetupHost* host);

    /// The ClipFxParamRecord of projects and filter list files. Loading throws ArchiveError.
    void Store(Archive& archive) const;
    void Load(Archive& archive);
};

}  // namespace vindral
