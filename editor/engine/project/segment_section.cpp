#include "editor/engine/project/sections.h"
#include "editor/engine/project/stored_fields.h"

namespace vindral::project {

void StoreSegments(Archive& archive, std::span<const SegmentRecord> segments) {
    archive.Write<std::uint32_t>(segments.size());
    for (const SegmentRecord& segment : segments) {
        archive.Write<std::uint32_t>(segment.range.start);
        archive.Write<std::uint32_t>(segment.range.length);
        archive.WriteString(segment.name.native());
    }
}

std::vector<SegmentRecord> LoadSegments(Archive& archive, Standard standard) {
    constexpr std::size_t kLeastRecordBytes = 9;
    std::vector<SegmentRecord> segments;
    for (std::size_t left = archive.ReadCount(kLeastRecordBytes); left > 0; --left) {
        const FrameRange range{ReadFrames(archive), ReadLength(archive)};
        KeptRender render = ReadRenderName(archive, standard);
        if (render.rendered) segments.push_back({range, std::move(render.name)});
    }
    return segments;
}

}  // namespace vindral::project
