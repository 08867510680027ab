#include "editor/engine/render/render_file.h"

#include <limits>

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/riff.h"

namespace vindral {
namespace {

std::uint64_t Stride(Standard standard) { return kChunkHeaderBytes + FrameBytes(standard); }

}  // namespace

int MaxRenderFileFrames(Standard standard) {
    return static_cast<int>(std::numeric_limits<std::uint32_t>::max() / Stride(standard));
}

std::shared_ptr<RenderFile> RenderFile::Open(const std::filesystem::path& name, Standard standard,
                                             int frames) {
    std::shared_ptr<RenderFile> render(new RenderFile(standard));
    if (frames <= 0 || !render->m_file.Open(name, File::Mode::Read)) return nullptr;
    return render->m_file.GetLength() >= frames * Stride(standard) ? render : nullptr;
}

bool RenderFile::ReadFrame(int index, ByteSpan dv) const {
    const std::size_t size = FrameBytes(m_standard);
    if (index < 0 || dv.size() < size) return false;
    const std::optional<Chunk> chunk = ReadChunk(m_file, index * Stride(m_standard));
    const bool isFrame = chunk && chunk->id[2] == avi::kVideoChunk[2] && chunk->size == size;
    return isFrame && m_file.ReadAt(chunk->body(), dv.first(size)) == size;
}

RenderFileWriter::~RenderFileWriter() {
    if (!m_unfinished) return;
    m_file.Close();
    RemoveFile(m_file.GetFileName());
}

bool RenderFileWriter::Create(const std::filesystem::path& name) {
    m_unfinished = Check(m_file.Open(name, File::Mode::CreateNew));
    return m_unfinished;
}

bool RenderFileWriter::Append(ConstByteSpan dv) {
    ++m_frames;
    return Check(WriteChunk(m_file, avi::kVideoChunk, dv));
}

std::shared_ptr<RenderFile> RenderFileWriter::Finish() {
    if (!Check(m_file.Close())) return nullptr;
    std::shared_ptr<RenderFile> render = RenderFile::Open(m_file.GetFileName(), m_standard, m_frames);
    if (!render) ShowFileMessage(FileMessage::WriteFailed, m_file.GetFileName());
    m_unfinished = !render;
    return render;
}

bool RenderFileWriter::Check(bool succeeded) const {
    if (!succeeded) ShowLastErrorBox(m_file.LastError(), m_file.GetFileName());
    return succeeded;
}

}  // namespace vindral
