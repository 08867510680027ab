#pragma once

#include "dv/color.h"
#include "editor/effects/title/title_obj.h"

namespace vindral {

/// What lies behind the elements on the canvas, by the numbers that the profile stores.
enum class CanvasBackground { Image = 0, Black = 1, White = 2 };

/// The title editor's choices that last from one title to the next.
struct TitleOptions {
    bool guideLines = true;
    CanvasBackground background = CanvasBackground::Image;
    bool opaqueEntry = false;  ///< The text being typed has a background of its own.

    static TitleOptions read();
    void write() const;
};

/// Whether a font family is listed once for each writing system that it covers.
bool ListsAllFontScripts();

/// Notes the colour for new titles, which counts while there is no defaults file.
void RememberTextColor(Rgb color);

/// A title for that row with one empty text, in the style that the title editor was last closed with.
CTitleObj MakeNewTitle(int row);

}  // namespace vindral
