// The shared library as a caller from outside meets it: opened by name, with nothing linked.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/chromakey/random_scene.h"
#include "tests/chromakey/reference_keyer.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::keyloom {
namespace {

class KeyloomLibrary : public testing::Test {
protected:
    void SetUp() override {
        m_library = dlopen(KEYLOOM_LIBRARY, RTLD_NOW);
        ASSERT_TRUE(m_library) << dlerror();
        render = reinterpret_cast<decltype(render)>(dlsym(m_library, "ChromaKeyRender"));
        region = reinterpret_cast<decltype(region)>(dlsym(m_library, "ColorRegionRender"));
        ASSERT_TRUE(render && region);
    }

    void TearDown() override {
        if (m_library) {
            dlclose(m_library);
        }
    }

    decltype(&ChromaKeyRender) render = nullptr;
    decltype(&ColorRegionRender) region = nullptr;

private:
    void* m_library = nullptr;
};

// The booleans are whole words: a low byte of 0 doesn't make them false.
ChromaKeyParam WithVariant(ChromaKeyParam param, int index) {
    param.bCancelEuclid = (index & 1) << 8;
    param.bKeyEuclid = (index & 2) << 16;
    param.pChromaTable = (index & 4) ? param.pChromaTable : nullptr;
    param.bNoCancel = (index & 8) << 24;
    return param;
}

TEST_F(KeyloomLibrary, KeysAFlatColourAndLeavesTheDestinationOutOfAMask) {
    const std::vector<uint8_t> source{110, 64, 110, 200};
    std::vector<uint8_t> matte(4);
    std::vector<uint8_t> mask(2);
    KeyFrameInfo info{};
    info.pSrcBits = source.data();
    info.nBytesPerPixel = 2;
    info.nPitch = 4;
    info.rcArea = {0, 0, 1, 0};
    ChromaKeyParam param{};
    param.nKeyRange = param.nLumaRange = 16;
    param.bNoCancel = 1;
    param.byKeyY = 100;
    param.byKeyU = 60;
    param.byKeyV = 200;

    region(&info, &param, mask.data());
    info.pDstBits = matte.data();
    render(&info, &param, 0, kKeyUnitLevel);

    EXPECT_EQ(mask, (std::vector<uint8_t>{139, 139}));
    EXPECT_EQ(matte, (std::vector<uint8_t>{116, 128, 116, 128}));
}

TEST_F(KeyloomLibrary, LevelZeroOnlyReportsTheVariant) {
    const RandomScene scene(0);
    for (int index = 0; index < 16; ++index) {
        ChromaKeyParam param = WithVariant(scene.param, index);
        EXPECT_EQ(render(nullptr, &param, 0, 0), index);
        EXPECT_EQ(render(nullptr, &param, 1, 0x10000), index);
    }
}

TEST_F(KeyloomLibrary, EachCallReachesItsSlotOfTheSseTable) {
    for (unsigned seed = 0; seed < 160; ++seed) {
        const RandomScene scene(seed);
        const int index = static_cast<int>(seed % 16);
        ChromaKeyParam param = WithVariant(scene.param, index);
        Canvas actual = scene.background;
        Canvas expected = scene.background;
        KeyFrameInfo info = scene.InfoFor(actual);
        const int shifted = info.rcArea.left % 4 / 2;
        const auto expectSlot = [&](int slot) {
            ReferenceKernel(RootKind::Rounded, slot, scene.InfoFor(expected), param, scene.level,
                            expected.mask());
            EXPECT_EQ(actual.destination, expected.destination) << "slot " << slot << ", seed " << seed;
            EXPECT_EQ(actual.maskBytes, expected.maskBytes) << "slot " << slot << ", seed " << seed;
        };

        render(&info, &param, 0x100, scene.level);
        expectSlot(48 + 3 * index);
        render(&info, &param, 0, scene.level - 0x10000);
        expectSlot(48 + 3 * index + 1 + shifted);
        region(&info, &param, actual.mask());
        expectSlot(96 + 2 * index + shifted);
    }
}

TEST_F(KeyloomLibrary, ExportsNothingElseAndNeedsNoLibraryOfOurs) {
    const std::string library = test::Quoted(KEYLOOM_LIBRARY);
    EXPECT_EQ(
        test::RunCommand("nm --dynamic --defined-only --format=just-symbols " + library + " | sort").output,
        "ChromaKeyRender\nColorRegionRender\n");
    const std::string needed = test::RunCommand("objdump -p " + library + " | grep NEEDED").output;
    EXPECT_NE(needed.find("libc.so"), std::string::npos);
    EXPECT_EQ(needed.find("vindral"), std::string::npos) << needed;
}

// A copy of the library alone in a folder, opened from another folder in which files lie under the
// names that the processor probe asks for. They are never opened: the probe's look-up is built in,
// and the SSE table, whose Euclidean key gives the key colour an alpha of 1, is the one in use.
TEST(KeyloomLibraryCopy, OpensFromAnyFolderAndIgnoresWhatLiesThere) {
    const test::TempFolder alone;
    const test::TempFolder working;
    std::filesystem::copy_file(KEYLOOM_LIBRARY, alone / "libKeyloom.so");
    for (const char* planted : {"Vantrel.DLL", "Zorvic.dll"}) {
        std::ofstream(working / planted) << "not a library";
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(working.Path());
    void* library = dlopen((alone / "libKeyloom.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(library) << dlerror();
    const auto render = reinterpret_cast<decltype(&ChromaKeyRender)>(dlsym(library, "ChromaKeyRender"));
    ASSERT_TRUE(render);

    const std::vector<uint8_t> source{100, 60, 100, 200, 100, 60, 100, 200};
    std::vector<uint8_t> matte(source.size());
    KeyFrameInfo info{};
    info.pSrcBits = source.data();
    info.pDstBits = matte.data();
    info.nBytesPerPixel = 2;
    info.nPitch = static_cast<int32_t>(source.size());
    info.rcArea = {0, 0, 3, 0};
    ChromaKeyParam param{};
    param.nKeyRange = 32;
    param.nLumaRange = 16;
    param.bKeyEuclid = param.bNoCancel = 1;
    param.byKeyY = 100;
    param.byKeyU = 60;
    param.byKeyV = 200;
    EXPECT_EQ(render(&info, &param, 0, 0), 10);
    render(&info, &param, 0, kKeyUnitLevel);
    EXPECT_EQ(matte, (std::vector<uint8_t>{1, 128, 1, 128, 1, 128, 1, 128}));
    dlclose(library);
}

}  // namespace
}  // namespace vindral::keyloom
