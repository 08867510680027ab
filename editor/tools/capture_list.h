#pragma once

#include <QString>
#include <filesystem>
#include <span>
#include <variant>
#include <vector>

#include "dv/timecode.h"
#include "editor/engine/capture/capture_state.h"

namespace vindral {

/// The columns of a capture list. A batch list has no length, a seamless one neither IN nor OUT.
enum class CaptureColumn { File, In, Out, Length };

/// One line as the user has typed it.
struct TypedCaptureLine {
    QString file;
    QString in;
    QString out;
    QString length;
};

/// The first cell that can't be used.
struct CaptureListFault {
    int line = 0;
    CaptureColumn column = CaptureColumn::File;
    QString text;
};

/// What holds for all lines.
struct CaptureListForm {
    std::filesystem::path folder;
    TimecodeFormat format;
    bool seamless = false;
};

using CaptureList = std::vector<CaptureEntry>;

std::variant<CaptureList, CaptureListFault> ReadCaptureList(std::span<const TypedCaptureLine> lines,
                                                            const CaptureListForm& form);

}  // namespace vindral
