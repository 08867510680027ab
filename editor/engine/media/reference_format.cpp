#include "editor/engine/media/reference_format.h"

#include <algorithm>

#include "editor/engine/media/no_buffering_file.h"

namespace vindral {
namespace {

/// A name is stored with at least one zero behind it, in a multiple of four bytes.
constexpr std::size_t PaddedSize(std::size_t nameLength) { return (nameLength + 4) / 4 * 4; }

void AddName(FieldWriter& fields, const std::string& name) {
    for (const char character : name) {
        fields.U8(character);
    }
    fields.Zeros(PaddedSize(name.size()) - name.size());
}

std::optional<std::string> ParseName(ConstByteSpan bytes) {
    const auto end = std::ranges::find(bytes, 0);
    if (end == bytes.end() || end == bytes.begin()) {
        return std::nullopt;
    }
    return std::string(bytes.begin(), end);
}

}  // namespace

Bytes DvAviReference::bytes() const {
    FieldWriter fields;
    fields.Code("REF ");
    fields.U32(position);
    fields.U32(frame);
    fields.U32(file.size());
    AddName(fields, file);
    return fields.Take();
}

std::optional<DvAviReference> ParseReference(ConstByteSpan chunk) {
    if (chunk.size() < kChunkHeaderBytes || !IsReferenceSize(chunk.size() - kChunkHeaderBytes)) {
        return std::nullopt;
    }
    FieldReader fields(chunk.subspan(kChunkHeaderBytes));
    if (fields.Code() != "REF ") {
        return std::nullopt;
    }
    DvAviReference reference;
    reference.position = fields.U32();
    reference.frame = fields.U32();
    const std::size_t nameLength = fields.U32();
    // A name whose length disagrees with its terminator is damaged, and would lead astray.
    const auto name = ParseName(fields.Block(fields.Remaining()));
    if (!name || name->size() != nameLength) {
        return std::nullopt;
    }
    reference.file = *name;
    return reference;
}

std::optional<DvAviReference> ReadReference(const CNoBufferingFile& file, const avi::IndexEntry& chunk) {
    if (!IsReferenceSize(chunk.size)) {
        return std::nullopt;
    }
    Bytes bytes(kChunkHeaderBytes + chunk.size);
    if (file.ReadAt(chunk.position, bytes) != bytes.size()) {
        return std::nullopt;
    }
    return ParseReference(bytes);
}

bool IsReferredFrame(const Chunk& chunk, std::uint32_t frameBytes) {
    return chunk.size == frameBytes && (chunk.id[2] == 'd' || chunk.id[2] == '_');
}

bool IsReferenceInfo(const Chunk& chunk) { return chunk.id == "JUNK" && chunk.type == "REFI"; }

std::optional<ReferenceRun> ReadReferenceInfo(const CNoBufferingFile& file, const Chunk& chunk,
                                              std::size_t maxFrames) {
    constexpr std::size_t kMaxNameBytes = PaddedSize(kMaxReferenceName);
    const auto body = ReadBody(file, chunk, 12 + kMaxNameBytes + 4 * maxFrames);
    if (!body) {
        return std::nullopt;
    }
    FieldReader fields(*body);
    fields.Skip(4);
    const std::size_t nameBytes = fields.U32();
    const auto name = ParseName(fields.Block(nameBytes));
    const std::size_t count = fields.U32();
    if (nameBytes > kMaxNameBytes || !name || count > maxFrames || count > fields.Remaining() / 4) {
        return std::nullopt;
    }
    ReferenceRun run{*name, std::vector<std::uint32_t>(count)};
    std::ranges::generate(run.positions, [&] { return fields.U32(); });
    return run;
}

Bytes BuildReferenceInfo(std::span<const ReferenceRun> runs) {
    FieldWriter fields;
    for (const ReferenceRun& run : runs) {
        if (run.file.size() > kMaxReferenceName) {
            return {};
        }
        fields.AddChunk("JUNK", [&] {
            fields.Code("REFI");
            fields.U32(PaddedSize(run.file.size()));
            AddName(fields, run.file);
            fields.U32(run.positions.size());
            for (const std::uint32_t position : run.positions) {
                fields.U32(position);
            }
        });
    }
    return fields.Take();
}

}  // namespace vindral
