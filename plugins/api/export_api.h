// What passes between the editor and an exporter in the "Export" folder.
#pragma once

#include <cstdint>

#include "dv/standard.h"

namespace vindral {

/// The most samples that one call of `GetAudio` may ask for.
inline constexpr int kMaxExportAudioSamples = 4000;

/// The material of one export. The exporter pulls it in order, from one thread at a time. When a
/// callback returns false, the user has cancelled or the editor has failed, and the export ends.
struct ExportSource {
    int size = sizeof(ExportSource);
    Standard standard = Standard::Ntsc;
    bool wide = false;  ///< The picture is 16:9, not 4:3.
    int frameCount = 0;
    int sampleRate = 48000;  ///< In Hz.

    void* context = nullptr;  ///< Passed to the callbacks.
    /// Gives the next frame: YUY2, 720 pixels by the standard's lines, bottom field first.
    bool (*GetVideo)(void* context, std::uint8_t* picture) = nullptr;
    /// Gives the next `count` 16-bit stereo samples.
    bool (*GetAudio)(void* context, std::int16_t* samples, int count) = nullptr;
};

enum class ExportStatus : int { Done, Cancelled, Failed };

struct ExportResult {
    ExportStatus status = ExportStatus::Done;
    char error[260] = {};  ///< Why it failed: UTF-8, zero-terminated.
};

/// What "ExportProcs" returns. It lives as long as the library is loaded.
struct ExportProcTable {
    int size = sizeof(ExportProcTable);
    const char* name = nullptr;       ///< Of the format, for the file dialog.
    const char* extension = nullptr;  ///< Without the dot.
    /// Writes the whole file, on the calling thread. Unless it is done, the file is left as it was.
    ExportResult (*Export)(const char* file, const ExportSource* source) = nullptr;
};

using ExportProcsEntry = const ExportProcTable*();
inline constexpr const char* kExportProcsName = "ExportProcs";

}  // namespace vindral
