#pragma once

#include <array>

#include "editor/engine/edit/clip_ref.h"
#include "graphics/title_compositing.h"

namespace vindral {

class CDecodeCash;
class EditList;
struct Title;

/// Draws the titles of a frame, row 0 first.
class TitleStage {
public:
    /// Leaves out the title with the index `except`, and any whose overlay is not built.
    void ApplyTitles(CDecodeCash& worker, const EditList& list, int frame, int except, PictureView picture);

    /// Whether `ApplyTitles` would draw anything.
    static bool HasTitleAt(const EditList& list, int frame, int except);

private:
    /// Each row's context stays begun until the row shows another title.
    std::array<EffCalcContext, kTitleRows> m_rows;
};

}  // namespace vindral
