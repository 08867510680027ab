#pragma once

namespace vindral {

class CAVIThread;

/// What a capture writes.
struct CaptureOptions {
    bool companionWav = false;  ///< The sound once more, as a WAV file beside the AVI file.
    bool reference = false;     ///< The frames go to numbered files, to which the AVI file refers.
    bool videoOnly = false;     ///< The AVI file gets no sound stream.

    /// Their keys in the profile.
    static constexpr const char* kCompanionWavKey = "CaptureWav";
    static constexpr const char* kReferenceKey = "CaptureReference";
    static constexpr const char* kVideoOnlyKey = "CaptureVideoOnly";

    static CaptureOptions read();
    void applyTo(CAVIThread& engine) const;
};

}  // namespace vindral
