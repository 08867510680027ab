#pragma once

#include "platform/file.h"

namespace vindral {

/// One editor's share in the temporary folders. The last editor to give its share up cleans them; each
/// that starts removes the files of saves that died.
///
/// The files' own locks would not do: an editor in the background has closed its renders.
class TempFileClaim {
public:
    TempFileClaim();
    ~TempFileClaim();

private:
    File m_lock;
};

}  // namespace vindral
