#include "chromakey/kernel/make_table.h"
#include "chromakey/mmx/roots.h"

namespace vindral::keyloom {

constinit const KernelTable kMmxTable = MakeTable<MmxRoots>();

}  // namespace vindral::keyloom
