#include "tests/editor/engine/media/index_layouts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

std::uint32_t U32At(const Bytes& file, std::size_t at) { return LoadLe<std::uint32_t>(&file[at]); }
void SetU32(Bytes& file, std::size_t at, std::uint32_t value) { StoreLe<std::uint32_t>(&file[at], value); }

/// A chunk of the file, found by walking its RIFF chunks and lists.
struct PlacedChunk {
    std::size_t position = 0;
    std::string id;
    std::size_t size = 0;
    /// The RIFF chunk that holds it, from 0.
    int riff = 0;
    std::size_t end() const { return position + 8 + size + size % 2; }
};

/// Every chunk that the file's RIFF chunks and lists hold, lists left out, in the file's order.
std::vector<PlacedChunk> WalkChunks(const Bytes& file) {
    std::vector<PlacedChunk> chunks;
    int riff = -1;
    const std::function<void(std::size_t, std::size_t)> walk = [&](std::size_t at, std::size_t end) {
        while (at + 8 <= end) {
            const PlacedChunk chunk{at, std::string(AsText(file).substr(at, 4)), U32At(file, at + 4), riff};
            riff += chunk.id == "RIFF" ? 1 : 0;
            if (chunk.id == "RIFF" || chunk.id == "LIST") {
                walk(at + 12, std::min(chunk.end(), end));
            } else {
                chunks.push_back(chunk);
            }
            at = chunk.end();
        }
    };
    walk(0, file.size());
    return chunks;
}

bool IsStandardIndex(const Bytes& file, const PlacedChunk& chunk) {
    return chunk.id.starts_with("ix") && file[chunk.position + 11] == 1;
}

/// Moves the chunk at `from` back to `to`, a chunk's start in the same list, and every place that an
/// index gives behind `to` with it, as a writer that put the chunk there would have written them.
void MoveChunkBack(Bytes& file, std::size_t from, std::size_t to) {
    const std::vector<PlacedChunk> chunks = WalkChunks(file);
    const auto moved = std::ranges::find(chunks, from, &PlacedChunk::position);
    ASSERT_NE(moved, chunks.end());
    const std::size_t bytes = moved->end() - from;
    const auto moving = [&](std::uint64_t place) -> std::uint64_t {
        if (place >= to && place < from) return place + bytes;
        return place >= from && place < from + bytes ? place - from + to : place;
    };
    for (const PlacedChunk& chunk : chunks) {
        const std::size_t body = chunk.position + 8;
        if (chunk.id == "indx") {
            for (std::uint32_t entry = 0; entry < U32At(file, body + 4); ++entry) {
                const std::size_t field = body + 24 + 16 * entry;
                StoreLe<std::uint64_t>(&file[field], moving(LoadLe<std::uint64_t>(&file[field])));
            }
        } else if (IsStandardIndex(file, chunk)) {
            const std::uint64_t base = LoadLe<std::uint64_t>(&file[body + 12]);
            for (std::uint32_t entry = 0; entry < U32At(file, body + 4); ++entry) {
                const std::size_t field = body + 24 + 8 * entry;
                SetU32(file, field, moving(base + U32At(file, field)) - base);
            }
        } else if (chunk.id == "idx1") {
            // Its entries give places in the file, or count them from the movie list's type.
            const std::size_t first = U32At(file, body + 8);
            const std::size_t base =
                AsText(file).substr(first, 4) == AsText(file).substr(body, 4) ? 0 : FindCode(file, "movi");
            for (std::size_t field = body + 8; field + 8 <= body + chunk.size; field += 16) {
                SetU32(file, field, moving(base + U32At(file, field)) - base);
            }
        }
    }
    std::rotate(file.begin() + to, file.begin() + from, file.begin() + from + bytes);
}

}  // namespace

/// Splits the standard index at `at` into standard indexes of `parts` runs of its entries, one behind
/// the other where it stood, each named by the super index in its place, as a writer that starts
/// a new index every so many chunks leaves them. The lists that hold them grow, and every offset
/// behind them moves.
void SplitStandardIndex(Bytes& file, std::size_t at, std::uint32_t parts) {
    const std::uint32_t count = U32At(file, at + 12);
    const std::uint64_t oldEnd = at + 8 + U32At(file, at + 4);
    const std::size_t delta = std::size_t{parts - 1} * 32;
    Bytes split;
    for (std::uint32_t part = 0, first = 0; part < parts; ++part) {
        const std::uint32_t entries = count / parts + (part < count % parts ? 1 : 0);
        const std::size_t start = split.size();
        split.insert(split.end(), file.begin() + at, file.begin() + at + 32);
        StoreLe<std::uint32_t>(&split[start + 4], 24 + 8 * entries);
        StoreLe<std::uint32_t>(&split[start + 12], entries);
        split.insert(split.end(), file.begin() + at + 32 + 8 * first,
                     file.begin() + at + 32 + 8 * (first + entries));
        first += entries;
    }
    // Each absolute offset behind the index moves.
    const auto shift = [&](std::size_t field) {
        const std::uint64_t offset = LoadLe<std::uint64_t>(&file[field]);
        if (offset >= oldEnd) StoreLe<std::uint64_t>(&file[field], offset + delta);
    };
    const std::string_view text = AsText(file);
    for (const char* id : {"ix00", "ix01"}) {
        for (std::size_t index = text.find(id); index != std::string_view::npos;
             index = text.find(id, index + 4)) {
            if (file[index + 11] == 1) shift(index + 20);
        }
    }
    // The super index that names it names each part instead, and the entries behind it follow.
    for (std::size_t index = text.find("indx"); index < at; index = text.find("indx", index + 4)) {
        const std::uint32_t entries = U32At(file, index + 12);
        for (std::uint32_t entry = 0; entry < entries; ++entry) shift(index + 32 + 16 * entry);
        for (std::uint32_t entry = 0; entry < entries; ++entry) {
            const std::size_t field = index + 32 + 16 * entry;
            if (LoadLe<std::uint64_t>(&file[field]) != at) continue;
            const std::size_t tail = index + 32 + 16 * entries;
            std::copy_backward(file.begin() + field + 16, file.begin() + tail,
                               file.begin() + tail + 16 * (parts - 1));
            const std::uint32_t duration = U32At(file, field + 12);
            for (std::uint32_t part = 0, start = 0; part < parts; ++part) {
                const std::uint32_t size = U32At(split, start + 4) + 8;
                const std::size_t into = field + 16 * part;
                StoreLe<std::uint64_t>(&file[into], at + start);
                SetU32(file, into + 8, size);
                SetU32(file, into + 12, duration / count * U32At(split, start + 12));
                start += size;
            }
            SetU32(file, index + 12, entries + parts - 1);
            break;
        }
    }
    // The RIFF chunk and the movie list that hold it.
    const std::size_t riffType = AsText(file).rfind("AVIX", at);
    const std::size_t riff = riffType == std::string_view::npos ? 4 : riffType - 4;
    SetU32(file, riff, U32At(file, riff) + delta);
    const std::size_t movie = AsText(file).rfind("movi", at) - 4;
    SetU32(file, movie, U32At(file, movie) + delta);
    file.erase(file.begin() + at, file.begin() + oldEnd);
    file.insert(file.begin() + at, split.begin(), split.end());
}

/// Moves each standard index that another index of its stream follows in its movie list to stand
/// right behind the last chunk that it names, as a writer that ends each run of chunks with an index
/// leaves them.
void PutEachIndexBehindItsRun(Bytes& file) {
    for (bool movedOne = true; movedOne;) {
        movedOne = false;
        const std::vector<PlacedChunk> chunks = WalkChunks(file);
        for (auto index = chunks.begin(); index != chunks.end() && !movedOne; ++index) {
            const auto isNextOfItsStream = [&](const PlacedChunk& chunk) {
                return chunk.id == index->id && chunk.riff == index->riff && IsStandardIndex(file, chunk);
            };
            if (!IsStandardIndex(file, *index) || std::none_of(index + 1, chunks.end(), isNextOfItsStream))
                continue;
            const std::size_t body = index->position + 8;
            const std::size_t last = body + 24 + 8 * (U32At(file, body + 4) - 1);
            const std::size_t behind = LoadLe<std::uint64_t>(&file[body + 12]) + U32At(file, last) +
                                       ((U32At(file, last + 4) & 0x7FFF'FFFF) + 1) / 2 * 2;
            if (behind == index->position) continue;
            MoveChunkBack(file, index->position, behind);
            movedOne = true;
        }
    }
}

/// Moves each standard index to stand right before the first chunk that it names, as a writer that
/// keeps the room for an index ahead of its run leaves them: the first of a RIFF chunk's then opens
/// its movie list.
void PutEachIndexBeforeItsRun(Bytes& file) {
    for (bool movedOne = true; movedOne;) {
        movedOne = false;
        for (const PlacedChunk& index : WalkChunks(file)) {
            if (!IsStandardIndex(file, index)) continue;
            const std::size_t body = index.position + 8;
            const std::size_t first = LoadLe<std::uint64_t>(&file[body + 12]) + U32At(file, body + 24) - 8;
            if (first >= index.position) continue;
            MoveChunkBack(file, index.position, first);
            movedOne = true;
            break;
        }
    }
}

}  // namespace vindral::test
