#include "chromakey/probe/feature_probe.h"

#include "chromakey/probe/capability_library.h"
#include "chromakey/probe/plugin_manager_client.h"

namespace vindral::keyloom {
namespace {

ProcessorFeatures FeaturesOf(const ProcessorCapsRecord& caps) {
    return (caps.mmx ? kFeatureMmx : 0) | (caps.integerSse ? kFeatureIntegerSse : 0) |
           (caps.sse ? kFeatureSse : 0) | (caps.sse2 ? kFeatureSse2 : 0) |
           (caps.extended3dNow ? kFeatureExtended3dNow : 0) | (caps.threeDNow ? kFeature3dNow : 0);
}

ProcessorFeatures AskPluginManager(IProcessorInfo& info) {
    ProcessorCapsRecord caps;
    caps.mmx = info.HasMmx();
    caps.integerSse = info.HasIntegerSse();
    caps.sse = info.HasSse();
    caps.sse2 = info.HasSse2();
    caps.extended3dNow = info.HasExtended3dNow();
    caps.threeDNow = info.Has3dNow();
    return FeaturesOf(caps);
}

ProcessorFeatures AskCapabilityLibrary(const ModuleLookup& lookup) {
    const std::unique_ptr<Module> library = lookup(kCapabilityLibraryName);
    GetCapsFunction* getCaps = library ? library->Find<GetCapsFunction>(kGetCapsName) : nullptr;
    const ProcessorCapsRecord* caps = getCaps ? getCaps() : nullptr;
    return caps ? FeaturesOf(*caps) : 0;
}

}  // namespace

ProcessorFeatures QueryProcessorFeatures(ServerLibrary& pluginManager, const ModuleLookup& lookup) {
    PluginManagerClient client(pluginManager);
    const Reference<IProcessorInfo> info = client.CreateProcessorInfo();
    return info ? AskPluginManager(*info) : AskCapabilityLibrary(lookup);
}

ProcessorFeatures QueryProcessorFeatures() {
    static ServerLibrary pluginManager(LoadBuiltInModule);
    return QueryProcessorFeatures(pluginManager, LoadBuiltInModule);
}

}  // namespace vindral::keyloom
