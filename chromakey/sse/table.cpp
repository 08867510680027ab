#include "chromakey/kernel/make_table.h"
#include "chromakey/sse/roots.h"

namespace vindral::keyloom {

constinit const KernelTable kSseTable = MakeTable<SseRoots>();

}  // namespace vindral::keyloom
