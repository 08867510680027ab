#include "editor/tools/capture_list.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "editor/effects/ui/timecode_entry.h"
#include "editor/engine/capture/tape_distance.h"
#include "editor/tools/capture_files.h"
#include "platform/text.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

/// Takes lines one by one into a list, until one is at fault.
class CaptureListReader {
    Q_DECLARE_TR_FUNCTIONS(vindral::CaptureListReader)

public:
    explicit CaptureListReader(const CaptureListForm& form) : m_form(form) {}

    std::optional<CaptureListFault> Take(const TypedCaptureLine& line) {
        CaptureEntry entry;
        if (auto fault = ReadFile(line, entry)) return fault;
        if (auto fault = m_form.seamless ? ReadLength(line, entry) : ReadRange(line, entry)) return fault;
        m_list.push_back(entry);
        return std::nullopt;
    }

    const CaptureList& List() const { return m_list; }

private:
    CaptureListFault Fault(CaptureColumn column, const QString& text) const {
        return {static_cast<int>(m_list.size()), column, text};
    }

    std::optional<int> ReadTime(const QString& text) const {
        static const QRegularExpression kTime("^[0-9]{1,7}$|^([0-9]{1,2}[:;.]){1,3}[0-9]{1,2}$");
        if (!text.trimmed().contains(kTime)) return std::nullopt;
        const int frames = ParseTimecode(text.toStdString(), m_form.format);
        return frames < FramesPerDay(m_form.format) ? std::optional(frames) : std::nullopt;
    }

    std::optional<CaptureListFault> ReadFile(const TypedCaptureLine& line, CaptureEntry& entry) const {
        const QString name = line.file.trimmed();
        if (name.isEmpty() || name.contains('/')) {
            return Fault(CaptureColumn::File, tr("Give the file a name, without a folder."));
        }
        entry.file = m_form.folder / WithAviEnding(ToPath(name));
        const auto isSame = [&](const CaptureEntry& other) {
            return EqualsIgnoringCase(other.file.native(), entry.file.native());
        };
        if (std::ranges::none_of(m_list, isSame)) return std::nullopt;
        return Fault(CaptureColumn::File, tr("An earlier line has the same file."));
    }

    std::optional<CaptureListFault> ReadRange(const TypedCaptureLine& line, CaptureEntry& entry) const {
        const std::optional<int> in = ReadTime(line.in);
        const std::optional<int> out = ReadTime(line.out);
        if (!in || !out) {
            return Fault(in ? CaptureColumn::Out : CaptureColumn::In,
                         tr("Type a time code, such as 00:01:30:00."));
        }
        if (*out < *in) return Fault(CaptureColumn::Out, tr("OUT must not be before IN."));
        entry.in = *in;
        entry.frames = *out - *in + 1;
        return std::nullopt;
    }

    std::optional<CaptureListFault> ReadLength(const TypedCaptureLine& line, CaptureEntry& entry) const {
        entry.frames = ReadTime(line.length).value_or(0);
        if (entry.frames > 0) return std::nullopt;
        return Fault(CaptureColumn::Length, tr("Type a length, such as 00:00:30:00."));
    }

    const CaptureListForm& m_form;
    CaptureList m_list;
};

}  // namespace

std::variant<CaptureList, CaptureListFault> ReadCaptureList(std::span<const TypedCaptureLine> lines,
                                                            const CaptureListForm& form) {
    CaptureListReader reader(form);
    for (const TypedCaptureLine& line : lines) {
        if (const std::optional<CaptureListFault> fault = reader.Take(line)) return *fault;
    }
    return reader.List();
}

}  // namespace vindral
