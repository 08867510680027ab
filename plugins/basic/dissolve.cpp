#include "plugins/basic/dissolve.h"

#include <cmath>

#include "plugins/basic/mix.h"

namespace vindral::basic {

void DissolveRenderer::Render(const Pictures& pictures, Progress progress) {
    const auto weight = static_cast<int>(std::lround(progress.ofFrame() * kFullWeight));
    for (int line = 0; line < pictures.target.height; ++line) {
        MixLine(AddressOf(pictures.outgoing, 0, line), AddressOf(pictures.incoming, 0, line),
                AddressOf(pictures.target, 0, line), pictures.target.width * kBytesPerPixel, weight);
    }
}

}  // namespace vindral::basic
