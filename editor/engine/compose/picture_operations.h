#pragma once

#include "dv/picture.h"

// What the compositor does to one picture.

namespace vindral {

class CDecodeCash;
struct SourceFrame;

/// The field that a one-field picture is made from, by the order in which the two are shown.
enum class FieldChoice { Earlier = 0, Later = 1 };

/// What lies behind an inset: the pixel pair `colour`, or with `tint` the source's luma in that
/// colour's chroma. White tints nothing.
void FillBackground(PictureView target, ConstPictureView source, std::uint32_t colour, bool tint);

/// Makes the other field anew from the chosen one.
void InterpolateFields(CDecodeCash& worker, PictureView picture, FieldChoice field);

/// Moves the picture down a line, so that its fields change places. The top line becomes black.
void SwapFieldOrder(PictureView picture);

/// Keeps motion smooth at a changed speed. A frame that is shown twice shows its earlier field the
/// first time and its later field the second, forwards and backwards alike; any other has its fields
/// swapped when the clip runs backwards. A frame that keeps its stored picture is left as it is.
void ApplySlowMotion(CDecodeCash& worker, PictureView picture, const SourceFrame& shown);

/// Whether the speed leaves the shown frame's picture as it is stored: at normal speed, and
/// forwards wherever no neighbouring frame shows the same source frame, as when a clip runs faster.
/// Its source's DV frame then stands for the picture.
bool KeepsStoredPicture(const SourceFrame& shown);

}  // namespace vindral
