// A step of the build: draws the mattes that ship into the folder named on the command line.

#include <cmath>
#include <iostream>

#include "platform/file.h"
#include "plugins/basic/matte_file.h"
#include "plugins/basic/matte_shapes.h"
#include "plugins/basic/wipe_shapes.h"

namespace vindral::basic {
namespace {

/// Square pixels at 4:3, between the lines of NTSC and PAL.
constexpr Size kMatteSize{720, 540};

Matte Draw(const MatteShape& shape) {
    Matte matte{kMatteSize};
    for (const float moment : SampleShape(shape.moment, kMatteSize.width, kMatteSize.height)) {
        matte.grey.push_back(static_cast<std::uint8_t>(std::lround(moment * 255)));
    }
    return matte;
}

std::error_code WriteMattes(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const MatteShape& shape : MatteShapes()) {
        if (!error) error = ReplaceFile(folder / shape.fileName(), EncodeMatte(Draw(shape)));
    }
    return error;
}

}  // namespace
}  // namespace vindral::basic

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_mattes FOLDER\n";
        return 2;
    }
    const std::error_code error = vindral::basic::WriteMattes(argv[1]);
    if (error) std::cerr << argv[1] << ": " << error.message() << '\n';
    return error ? 1 : 0;
}
