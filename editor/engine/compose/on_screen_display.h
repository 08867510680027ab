#pragma once

#include <memory>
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
    /// Renders all texts once; until then nothing is drawn. For the windows' thread, while no job runs.
    void BuildOsdTexts(Standard standard, Point position);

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

    void DrawFieldName(std::optional<FieldChoice> oneField, int x, PictureView picture) const;

    std::vector<Text> m_osdTexts;
};

}  // namespace vindral
