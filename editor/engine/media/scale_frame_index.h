#pragma once

namespace vindral {

/// Whether a source frame that is spread over several output frames also serves a neighbour.
enum class FrameShare {
    WithNext = 1,      ///< The next output frame shows it again.
    WithPrevious = 2,  ///< The previous output frame showed it already.
    None = 3,
};

/// The source frame that output frame `index` shows when |sourceLength| frames are spread over
/// `outputLength` frames. A negative `sourceLength` counts from the end; a length of 0 gives 0.
int ScaleFrameIndex(int outputLength, int sourceLength, int index, FrameShare* share = nullptr);

}  // namespace vindral
