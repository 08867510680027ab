// What passes between the editor and a video or audio filter library in the "Filter" folder.
#pragma once

#include <cstdint>

namespace vindral {

class SetupHost;

/// Size of the buffers that receive a filter's name and description: UTF-8, zero-terminated.
constexpr int kFilterTextSize = 260;

/// Track ids: 0 and 1 are the rolls of Main AV; the ten Ex Audio tracks follow Insert AV.
constexpr int kFilterTrackInsertAv = 2;
constexpr int kFilterTrackFirstExAudio = 3;

/// What a filter tells the host about itself.
struct FilterInfo {
    /// Asks for the whole decoded frame. Every filter has it without asking: the frame is decoded before
    /// the first filter runs, and each filter finishes both fields before the next one starts, so the host
    /// does not read this flag.
    static constexpr std::uint32_t kNeedsWholeFrame = 8;

    std::uint32_t size = sizeof(FilterInfo);
    std::uint32_t flags = 0;
};

/// One YUY2 picture of a `VideoFilterBlock`.
struct FilterPicture {
    std::uint8_t* pixels = nullptr;  ///< Line 0 of the frame, whichever the field.
    int width = 0;
    int height = 0;
    int bytesPerPixel = 2;
    int pitch = 0;
    int planes = 1;
    int field = 0;  ///< The lines to work on: 0 the even ones, 1 the odd ones.
    int reserved[2] = {};
};

/// One field's work for a video filter. The two fields of a frame run on two threads at once.
/// The pixels are null while a filter is opened, started, stopped or closed.
struct VideoFilterBlock {
    int size = sizeof(VideoFilterBlock);
    FilterPicture source;
    FilterPicture target;
    int left = 0;
    int top = 0;
    int right = 0;   ///< Inclusive.
    int bottom = 0;  ///< Inclusive.
    int reserved = 0;
    int clipLength = 0;
    int frame = 0;        ///< Within the clip.
    int notRealTime = 0;  ///< 1 unless the engine plays, pre-renders or exports.
    int trackId = 0;
    int formatCode = 0;  ///< 4 for NTSC or 8 for PAL, plus 1 or 2 for the engine level.
};

/// One run of 16-bit stereo pairs of an `AudioFilterBlock`.
struct FilterSamples {
    int size = sizeof(FilterSamples);
    std::int16_t* samples = nullptr;
    int bytes = 0;
    int sampleCount = 0;  ///< Pairs.
    int sampleRate = 0;
    int channels = 2;
    int bits = 16;
    int bytesPerSample = 2;
};

enum class FilterVideoSystem : int { NtscDropFrame = 0, NtscNonDrop = 1, Pal = 2 };

/// One frame's work for an audio filter. The samples are null outside `Process`.
struct AudioFilterBlock {
    int size = sizeof(AudioFilterBlock);
    FilterSamples source;
    FilterSamples target;
    int clipLength = 0;
    int frame = 0;        ///< Within the clip.
    int notRealTime = 0;  ///< 1 unless the engine plays, pre-renders or exports.
    int trackId = 0;
    FilterVideoSystem videoSystem = FilterVideoSystem::NtscDropFrame;
};

/// The entries that video and audio filters share. Any but `Process` may be null.
/// `param` is the filter's parameter block, which the host allocates.
struct FilterEntryTable {
    void (*GetName)(char* buffer, int size) = nullptr;
    void (*GetDescription)(char* buffer, int size) = nullptr;
    int (*GetParamSize)() = nullptr;
    /// Fills a new block with the defaults.
    int (*InitParam)(void* param) = nullptr;
    int (*CopyParam)(void* target, const void* source) = nullptr;
    /// Releases what a block holds, before the host frees it.
    int (*FreeParam)(void* param) = nullptr;
    /// With `GetPackedSize` and `PackParam` a block is stored packed; otherwise byte for byte.
    int (*GetPackedSize)(const void* param) = nullptr;
    int (*PackParam)(void* packed, const void* param) = nullptr;
    int (*UnpackParam)(void* param, const void* packed) = nullptr;
    /// Runs the modal settings window; nonzero when it was accepted.
    int (*Setup)(SetupHost* host, void* param) = nullptr;
    /// `block` is a `VideoFilterBlock` or an `AudioFilterBlock`, by the kind of filter.
    void (*Start)(const void* block, void* param) = nullptr;
    void (*Process)(const void* block, void* param) = nullptr;
    void (*Stop)(const void* block, void* param) = nullptr;
};

/// What "FLTQueryProcAddress" returns.
struct VideoFilterEntryTable : FilterEntryTable {
    const FilterInfo* (*GetInfo)(void* param) = nullptr;
    void (*Open)(int trackId, void* param) = nullptr;
    void (*Close)(int trackId, void* param) = nullptr;
};

/// What "AUDIO_QueryProcAddr" returns.
struct AudioFilterEntryTable : FilterEntryTable {
    const FilterInfo* (*GetInfo)() = nullptr;
    void (*Open)(int trackId, const AudioFilterBlock* block, void* param) = nullptr;
    void (*Close)(int trackId, const AudioFilterBlock* block, void* param) = nullptr;
};

/// The size in which a settings window wants a frame: B, G, R, top row first.
struct FilterFrameFormat {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
};

/// The picture's size on screen, and a pixel's height over its width.
struct FilterDisplayGeometry {
    int width = 0;
    int height = 0;
    int aspectNumerator = 0;
    int aspectDenominator = 0;
};

/// The editor's services to a filter's settings window, about the clip that is being edited.
/// They are called on the user-interface thread.
struct FilterHostCallbacks {
    int size = sizeof(FilterHostCallbacks);
    /// Hands the edited parameters to the compositor and shows the frame again; 0 without a clip.
    int (*Refresh)() = nullptr;
    /// Decodes a frame of the clip, -1 being the current one; 0 when it cannot.
    int (*GetFrame)(void* reserved, int frame, void* target, const FilterFrameFormat* format) = nullptr;
    /// Answers 3.
    int (*QueryConstant)() = nullptr;
    void* empty = nullptr;
    /// The width in the low 32 bits, the lines in the high 32 bits.
    std::uint64_t (*GetFrameSize)() = nullptr;
    FilterDisplayGeometry* (*GetDisplayGeometry)(FilterDisplayGeometry* geometry) = nullptr;
    /// The current frame, counted from the clip's start.
    int (*GetPosition)() = nullptr;
    /// Answers 0.
    int (*QueryZero)(int) = nullptr;
};

/// The table of a library's filter number `index`; null after the last.
using FilterQueryEntry = const FilterEntryTable* (*)(int index);
/// Optional. Called once after loading; the table outlives the library.
using FilterInitEntry = void (*)(const FilterHostCallbacks* host);
/// Optional.
using FilterVersionEntry = int (*)();

/// The names under which a library exports these three entries.
struct FilterExports {
    const char* query;
    const char* init;
    const char* version;
};

constexpr FilterExports kVideoFilterExports{"FLTQueryProcAddress", "FLTInitInstance", "FLTGetVersion"};
constexpr FilterExports kAudioFilterExports{"AUDIO_QueryProcAddr", "AUDIO_InitInstance", "AUDIO_GetVersion"};

}  // namespace vindral
