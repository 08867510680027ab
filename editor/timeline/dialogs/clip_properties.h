#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "dv/aaux.h"
#include "dv/subcode.h"
#include "dv/vaux.h"
#include "editor/engine/edit/clip.h"
#include "editor/engine/media/reference_format.h"

namespace vindral::timeline {

/// What one frame of a clip's file says of its recording.
struct RecInfo {
    std::string file;
    int frame = 0;  ///< In that file.
    Standard standard = Standard::Ntsc;
    std::optional<RecordingTime> recorded;
    std::optional<RecordedTimecode> timecode;
    bool wide = false;
    std::optional<DvAudioFormat> sound;
    /// Where a reference AVI finds the frame.
    std::optional<DvAviReference> reference;
};

/// The header, subcode and VAUX blocks hold all but the sound, so only they are read for it; the
/// sound's packs lie in its own blocks. Of the clip's frame at that timeline frame, or the nearest
/// one; nothing for a sound file or a picture that the project made.
std::optional<RecInfo> ReadRecInfo(const Clip& clip, int frame);

/// The Rec Information page of the clip property sheet.
class CRecInfoPage : public QWidget {
    Q_OBJECT

public:
    CRecInfoPage(const RecInfo& info, QWidget* parent = nullptr);
};

/// The properties of one clip, for the frame under the play head or else its first.
class ClipPropertySheet : public QDialog {
    Q_OBJECT

public:
    ClipPropertySheet(const Clip& clip, int frame, QWidget* parent = nullptr);
};

}  // namespace vindral::timeline
