#include <gmock/gmock.h>

#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/filter_param.h"
#include "platform/archive.h"
#include "tests/editor/effects/odd_plugin.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

Bytes Record(const std::string& name, const Bytes& stored) {
    Archive archive = Archive::Storing();
    archive.WriteString(name);
    archive.WriteCountedBytes(stored);
    return archive.TakeStored();
}

Bytes BlockOf(const CFilterParam& filter) { return {filter.block().begin(), filter.block().end()}; }

class FilterHost : public testing::Test {
protected:
    FilterHost() {
        std::filesystem::copy(ODD_PLUGIN, folder / "odd.so");
        video.ScanFolder(folder.Path(), kVideoFilterExports.query, &host, false);
    }

    CFilterParam Filter(const std::string& name) {
        CFilterParam filter;
        EXPECT_TRUE(filter.Bind(name, video));
        std::ranges::copy(Bytes{1, 2, 3, 4}, filter.block().begin());
        return filter;
    }

    Bytes Store(CFilterParam& filter) {
        Archive archive = Archive::Storing();
        filter.SerializeWithDriver(archive, video);
        return archive.TakeStored();
    }

    test::TempFolder folder;
    FilterHostCallbacks host{.QueryConstant = [] { return 3; }};
    CFilterEngineDriver video;
};

TEST_F(FilterHost, CallsTheEntriesInOrderAndFreesABlockOnce) {
    {
        CFilterParam first = Filter("Raw");
        CFilterParam filter = std::move(first);
        const VideoFilterBlock block;
        EXPECT_TRUE(filter.Open(2, &block) && filter.Start(&block) && filter.Process(&block) &&
                    filter.Stop(&block) && filter.Close(2, &block));
        EXPECT_FALSE(filter.HasSetup());
        EXPECT_EQ(filter.GetInfo(), nullptr);
        EXPECT_FALSE(Filter("Packed").Process(&block));
    }
    EXPECT_EQ(test::RecordedCalls(folder / "odd.so"), "init3 open2 start process stop close2 free ");
}

TEST_F(FilterHost, OnlyAVideoFilterCanRefuseItsDefaults) {
    CFilterEngineDriver audio;
    audio.ScanFolder(folder.Path(), kAudioFilterExports.query, &host, true);
    EXPECT_FALSE(CFilterParam().Bind("Refusing", video));
    EXPECT_TRUE(CFilterParam().Bind("Refusing", audio));
}

TEST_F(FilterHost, StoresPackedOnlyWhatTheFilterCanPack) {
    CFilterParam raw = Filter("Raw");
    CFilterParam packed = Filter("Packed");
    EXPECT_EQ(Store(raw), Record("Raw", {1, 2, 3, 4}));
    EXPECT_EQ(Store(packed), Record("Packed", {0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST_F(FilterHost, LoadsStoredFormsOfAnyLengthAndStaysInStep) {
    const struct {
        const char* name;
        Bytes stored;
        Bytes block;
    } cases[] = {
        {"Raw", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"Raw", {}, {7, 7, 7, 7}},
        {"Raw", {1}, {1, 7, 7, 7}},
        {"Raw", Bytes(4000, 9), {9, 9, 9, 9}},
        {"Packed", {0, 0, 0, 0, 1, 2, 3, 4}, {1, 2, 3, 4}},
        {"Packed", {}, {7, 7, 7, 7}},
        {"Packed", {5}, {0, 0, 0, 0}},
        {"Packed", Bytes(4000, 9), {9, 9, 9, 9}},
    };
    for (const auto& [name, stored, block] : cases) {
        const Bytes record = Record(name, stored);
        Archive archive = Archive::Loading(record);
        CFilterParam filter;
        EXPECT_TRUE(filter.SerializeWithDriver(archive, video));
        EXPECT_EQ(BlockOf(filter), block) << name << ' ' << stored.size();
        EXPECT_EQ(archive.Remaining(), 0U);
    }
}

TEST_F(FilterHost, ACountBeyondTheStreamIsAnArchiveError) {
    for (const char* name : {"Raw", "Packed", "Removed"}) {
        Bytes record = Record(name, {});
        record.back() = 0xFF;
        Archive archive = Archive::Loading(record);
        EXPECT_THROW(CFilterParam().SerializeWithDriver(archive, video), ArchiveError) << name;
    }
}

TEST_F(FilterHost, AFilterThatIsNotInstalledIsReadPastAndRunsNothing) {
    const Bytes record = Record("Removed", {1, 2, 3});
    Archive archive = Archive::Loading(record);
    CFilterParam filter;
    EXPECT_FALSE(filter.SerializeWithDriver(archive, video));
    EXPECT_EQ(archive.Remaining(), 0U);
    EXPECT_FALSE(filter.Process(nullptr));
    EXPECT_EQ(Store(filter), record);
}

TEST_F(FilterHost, CopiesKeepTheBlockWhicheverEntriesTheFilterLacks) {
    for (const char* name : {"Raw", "Packed"}) {
        for (const auto copyFrom : {&CFilterParam::CopyFrom, &CFilterParam::CopyPacked}) {
            CFilterParam copy;
            EXPECT_TRUE((copy.*copyFrom)(Filter(name)));
            EXPECT_TRUE((copy.*copyFrom)(copy));
            EXPECT_EQ(copy.name(), name);
            EXPECT_EQ(BlockOf(copy), Bytes({1, 2, 3, 4})) << name;
        }
    }
}

}  // namespace
}  // namespace vindral
