#include "narration/murmel.h"

#include <algorithm>

#include "narration/ui/voice_record_dialog.h"
#include "platform/scoped_value.h"
#include "widgets/translations.h"

namespace vindral {
namespace {

CVoiceRecordDlg* g_dialog = nullptr;
int g_trackCount = kMrmMostTracks;

}  // namespace

int MrmDoModal(const char* wavPath, int audioTrack, const MrmOwner* owner) {
    if (g_dialog || !wavPath) return kMrmCancelled;
    InstallTranslations();
    CVoiceRecordDlg dialog(owner ? *owner : MrmOwner{}, wavPath, g_trackCount, std::max(audioTrack, 1) - 1);
    const ScopedValue running(g_dialog, &dialog);
    return dialog.DoModal();
}

int MrmRecStart() {
    if (g_dialog) g_dialog->RecStart();
    return 1;
}

int MrmRecEnd() {
    if (g_dialog) g_dialog->RecEnd();
    return 1;
}

int MrmGetAudioTrack() { return g_dialog ? g_dialog->TrackIndex() + 1 : 1; }

int MrmGetInOffset() { return g_dialog ? g_dialog->InOffset() : 0; }

int MrmSetMaxAudioTrack(int count) { return g_trackCount = std::clamp(count, 0, kMrmMostTracks); }

}  // namespace vindral
