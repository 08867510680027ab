#include "editor/engine/media/shared_state.h"

#include "devlib/halvo32.h"

namespace vindral {
namespace {

std::atomic<int> g_projectAudioRate = 0;
std::atomic<bool> g_wideEditMode = false;

}  // namespace

std::recursive_mutex& GlobalEngineLock() {
    static std::recursive_mutex lock;
    return lock;
}

bool IsWideEditMode() { return g_wideEditMode; }

void SetWideEditMode(bool wide) { g_wideEditMode = wide; }

SharedEditorArea& SharedEditorArea::Get() {
    static_assert(sizeof(SharedEditorArea) <= kCommonMemBytes);
    static SharedEditorArea whileUnloaded;
    std::uint8_t* const common = ZekGetCommonMem();
    return common ? *reinterpret_cast<SharedEditorArea*>(common) : whileUnloaded;
}

ProjectAudioRate ProjectAudioRate::current() { return {g_projectAudioRate}; }

void ProjectAudioRate::makeCurrent() const { g_projectAudioRate = code == 32000 ? k32kHz12Bit : code; }

}  // namespace vindral
