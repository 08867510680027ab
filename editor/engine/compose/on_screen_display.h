#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "dv/picture.h"
#include "dv/timecode.h"
#include "editor/engine/compose/picture_operations.h"

namespace vindral {

class YuvaImage;
struct FrameSlot;

/// What the on-screen display is to say besides what the frame's slot knows.
struct OsdState {
    enum class Transport { Jog, Play, Shuttle };

    Transport transport = Transport::Jog;
    int shuttleSpeed = 0;  ///< The index, from -11 to 11.

    bool sourceTimecode = false;  ///< In place of the timeline's.
    int beginTimecode = 0;        ///< The time code frame number of timeline frame 0.
    bool dropFrame = false;

    bool fieldName = false;
    bool levelMeter = true;  ///< An export has none.
};

/// Burns time code, transport state, field name and a level meter into a picture.
class OnScreenDisplay {
public:
    /// Renders the texts, once at the start, so that drawing the display costs a frame no more than
    /// blending them; until this call nothing is drawn. For the windows' thread, while no job runs.
    void BuildOsdTexts(Standard standard, Point position);
    bool HasTexts() const;

    /// `oneField` is the field that the picture was made from, if it was.
    void DrawOsd(const FrameSlot& slot, const OsdState& state, std::optional<FieldChoice> oneField,
                 PictureView picture) const;

private:
    struct Text {
        std::shared_ptr<const YuvaImage> image;
        Rect rect;

        void drawField(PictureView picture, Field field, Point offset) const;
        void draw(PictureView picture, Point offset) const;
    };

    using Texts = std::vector<Text>;

    static bool AreBuilt(const Texts* texts);
    std::shared_ptr<const Texts> CurrentTexts() const;
    void DrawFieldName(const Texts& texts, std::optional<FieldChoice> oneField, int x,
                       PictureView picture) const;

    mutable std::mutex m_mutex;
    std::shared_ptr<const Texts> m_osdTexts;
};

}  // namespace vindral
