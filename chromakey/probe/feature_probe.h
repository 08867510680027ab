#pragma once

#include "chromakey/probe/server_library.h"
#include "chromakey/processor_features.h"

namespace vindral::keyloom {

/// Asks the plug-in manager what the processor offers or, failing that, the capability library
/// that `lookup` finds. The set is empty when neither answers.
ProcessorFeatures QueryProcessorFeatures(ServerLibrary& pluginManager, const ModuleLookup& lookup);

/// The same, with the built-in modules. Called once, while the library loads.
ProcessorFeatures QueryProcessorFeatures();

}  // namespace vindral::keyloom
