#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "chromakey/kernel_table.h"
#include "chromakey/probe/capability_library.h"
#include "chromakey/probe/feature_probe.h"
#include "chromakey/probe/plugin_manager_client.h"

namespace vindral::keyloom {
namespace {

using Exports = std::map<std::string_view, void*>;

class FakeModule final : public Module {
public:
    FakeModule(Exports exports, int& loaded) : m_exports(std::move(exports)), m_loaded(loaded) { ++m_loaded; }
    ~FakeModule() override { --m_loaded; }

private:
    void* Address(std::string_view name) const override {
        return m_exports.contains(name) ? m_exports.at(name) : nullptr;
    }

    Exports m_exports;
    int& m_loaded;
};

template <class Interface>
struct Counted : Interface {
    ServerResult QueryInterface(const Guid&, void**) override { return ServerResult::Failed; }
    uint32_t AddRef() override { return ++references; }
    uint32_t Release() override { return --references; }

    ServerResult HandOut(const Guid& interfaceId, void** object) {
        if (refused || interfaceId != Interface::kId) {
            return ServerResult{0x80004002};
        }
        AddRef();
        *object = static_cast<Interface*>(this);
        return ServerResult::Ok;
    }

    uint32_t references = 0;
    bool refused = false;

protected:
    ~Counted() = default;
};

struct FakeProcessorInfo final : Counted<IProcessorInfo> {
    uint32_t HasMmx() override { return features & 0x01; }
    uint32_t HasIntegerSse() override { return features & 0x02; }
    uint32_t HasSse() override { return features & 0x04; }
    uint32_t HasSse2() override { return features & 0x08; }
    uint32_t HasExtended3dNow() override { return features & 0x10; }
    uint32_t Has3dNow() override { return features & 0x20; }

    uint32_t features = 0x21;
};

struct FakeFactory final : Counted<IClassFactory> {
    ServerResult CreateInstance(IUnknown*, const Guid& interfaceId, void** object) override {
        return info.HandOut(interfaceId, object);
    }

    FakeProcessorInfo info;
};

/// Both sources are there and answer: the plug-in manager 0x21, the capability library 0x07.
class KeyFeatureProbe : public testing::Test {
protected:
    KeyFeatureProbe() {
        factory = {};
        caps = {.mmx = 1, .integerSse = 1, .sse = 1};
    }

    static ServerResult GetClassObject(const Guid&, const Guid& interfaceId, void** object) {
        return factory.HandOut(interfaceId, object);
    }

    static ServerResult CanUnloadNow() {
        return factory.references + factory.info.references == 0 ? ServerResult::Ok : ServerResult::No;
    }

    static const ProcessorCapsRecord* GetCaps() { return &caps; }

    ProcessorFeatures Probe() { return QueryProcessorFeatures(pluginManager, lookup); }

    static inline FakeFactory factory;
    static inline ProcessorCapsRecord caps;

    std::map<std::string_view, Exports> files{
        {"Vantrel.DLL",
         {{"DllGetClassObject", reinterpret_cast<void*>(&GetClassObject)},
          {"DllCanUnloadNow", reinterpret_cast<void*>(&CanUnloadNow)}}},
        {"Zorvic.dll", {{"Zorvic_GetCaps2", reinterpret_cast<void*>(&GetCaps)}}},
    };
    std::vector<std::string> askedFor;
    int loaded = 0;
    ModuleLookup lookup = [this](std::string_view name) {
        askedFor.emplace_back(name);
        return files.contains(name) ? std::make_unique<FakeModule>(files.at(name), loaded) : nullptr;
    };
    ServerLibrary pluginManager{lookup};
};

TEST_F(KeyFeatureProbe, PluginManagerAnswersFirstAndIsFreed) {
    for (uint32_t features : {0x21, 0x02, 0x04, 0x08, 0x10, 0x20, 0x00}) {
        factory.info.features = features;
        EXPECT_EQ(Probe(), features);
        EXPECT_EQ(loaded, 0);
    }
}

TEST_F(KeyFeatureProbe, PluginManagerThatCannotBeAskedToGoStaysForTheNextClient) {
    files["Vantrel.DLL"].erase("DllCanUnloadNow");
    EXPECT_EQ(Probe(), 0x21u);
    EXPECT_EQ(Probe(), 0x21u);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(askedFor.size(), 1u);
}

TEST_F(KeyFeatureProbe, FallsBackAtEveryFailureUntilNothingAnswers) {
    const auto expect = [this](ProcessorFeatures features, const char* what) {
        EXPECT_EQ(Probe(), features) << what;
        EXPECT_EQ(loaded, 0) << what;
    };
    factory.info.refused = true;
    expect(0x07, "object refused");
    factory.refused = true;
    expect(0x07, "class refused");
    files["Vantrel.DLL"].erase("DllGetClassObject");
    expect(0x07, "no server");
    files.erase("Vantrel.DLL");
    expect(0x07, "no plug-in manager");
    files["Zorvic.dll"].clear();
    expect(0, "no export");
    files.erase("Zorvic.dll");
    expect(0, "no capability library");
}

TEST_F(KeyFeatureProbe, CapabilityWordsAreNotInBitOrder) {
    files.erase("Vantrel.DLL");
    const std::pair<ProcessorCapsRecord, ProcessorFeatures> cases[] = {
        {{9, 0, 0, 0, 0, 0, 0}, 0x00}, {{0, 0, 0, 0, 9, 0, 0}, 0x10}, {{0, 0, 0, 0, 0, 9, 0}, 0x20},
        {{0, 0, 0, 0, 0, 0, 9}, 0x08}, {{0, 9, 9, 9, 9, 9, 9}, 0x3F},
    };
    for (const auto& [record, features] : cases) {
        caps = record;
        EXPECT_EQ(Probe(), features);
    }
}

TEST_F(KeyFeatureProbe, ConfiguredNameIsTriedFirstAndAHeldFactoryKeepsTheLibrary) {
    IClassFactory* held = nullptr;
    {
        PluginManagerClient client(pluginManager);
        EXPECT_EQ(client.SetDllName("Other.DLL"), ServerResult::Ok);
        EXPECT_EQ(client.SetDllName(""), ServerResult::BadPointer);
        EXPECT_EQ(client.SetDllName(nullptr), ServerResult::BadPointer);
        EXPECT_EQ(client.GetClassFactory(&held), ServerResult::Ok);
    }
    EXPECT_EQ(askedFor, (std::vector<std::string>{"Other.DLL", "Vantrel.DLL"}));
    EXPECT_EQ(held, &factory);
    EXPECT_EQ(factory.references, 1u);
    EXPECT_EQ(loaded, 1);
}

// The look-up that the library loads with opens no file: it knows the capability library alone,
// by its exact name, and that one asks the processor.
TEST(KeyBuiltInProbe, AsksTheProcessorThroughTheOnlyModuleItKnows) {
    for (const char* name : {"Vantrel.DLL", "./Zorvic.dll", "zorvic.dll", "Zorvic.dll.so", ""}) {
        EXPECT_FALSE(LoadBuiltInModule(name)) << name;
    }
    const std::unique_ptr<Module> capabilities = LoadBuiltInModule("Zorvic.dll");
    ASSERT_TRUE(capabilities);
    EXPECT_FALSE(capabilities->Find<void()>("DllGetClassObject"));
    ASSERT_TRUE(capabilities->Find<GetCapsFunction>("Zorvic_GetCaps2"));

    const ProcessorFeatures features = QueryProcessorFeatures();
#ifdef __x86_64__
    EXPECT_EQ((features & kFeatureMmx) != 0, __builtin_cpu_supports("mmx") != 0);
    EXPECT_EQ((features & kFeatureSse) != 0, __builtin_cpu_supports("sse") != 0);
    EXPECT_EQ((features & kFeatureSse2) != 0, __builtin_cpu_supports("sse2") != 0);
#endif
    EXPECT_EQ(ChooseKernelTable(features), &kSseTable);
}

}  // namespace
}  // namespace vindral::keyloom
