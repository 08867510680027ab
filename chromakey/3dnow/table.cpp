#include "chromakey/3dnow/roots.h"
#include "chromakey/kernel/make_table.h"

namespace vindral::keyloom {

constinit const KernelTable k3dNowTable = MakeTable<ThreeDNowRoots>();

}  // namespace vindral::keyloom
