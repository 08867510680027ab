#include "editor/timeline/view/thumbnails.h"

#include <algorithm>

#include "dv/codec.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/riff.h"
#include "widgets/qt_conversions.h"

namespace vindral::timeline {
namespace {

/// About 20 MB.
constexpr int kMostEntries = 3000;

}  // namespace

double AspectOf(const Source& source) { return source.reader->IsWideScreen() ? 16.0 / 9 : 4.0 / 3; }

Thumbnails::Thumbnails(Standard standard)
    : m_standard(standard), m_thread([this](const std::stop_token& stop) { Work(stop); }) {}

void Thumbnails::BeginPainting(int height) {
    if (std::exchange(m_height, height) != height) m_cache.clear();
    ++m_painting;
}

QImage Thumbnails::Get(const std::shared_ptr<Source>& source, int frame) {
    frame = source->id.isGenerated() ? 0 : std::clamp(frame, 0, std::max(source->frameCount - 1, 0));
    std::map<int, Entry>& entries = m_cache[source];
    auto nearest = entries.lower_bound(frame);
    if (nearest == entries.end() || nearest->first != frame) {
        const bool askedJustNow =
            !m_wanted.empty() && m_wanted.back().frame == frame && m_wanted.back().source.lock() == source;
        if (!askedJustNow && !source->closed) m_wanted.push_back(MakeRequest(source, frame));
        if (entries.empty()) return {};
        if (nearest != entries.begin()) --nearest;
    }
    nearest->second.lastPainting = m_painting;
    return nearest->second.image;
}

void Thumbnails::EndPainting() {
    if (m_entries > kMostEntries) Evict();
    const std::lock_guard lock(m_mutex);
    m_queue = std::exchange(m_wanted, {});
    m_queueFilled.notify_one();
}

bool Thumbnails::IsBusy() const {
    const std::lock_guard lock(m_mutex);
    return !m_queue.empty() || m_underway > 0;
}

Thumbnails::Request Thumbnails::MakeRequest(const std::shared_ptr<Source>& source, int frame) const {
    Request request{source, frame, QSize(qRound(m_height * AspectOf(*source)), m_height), source->id.frame};
    if (!request.generated) {
        const CNoBufferingFile* piece = source->reader->GetPieceFile(frame);
        request.file = piece ? piece->GetFileName() : source->reader->GetFileName();
        request.offset = source->reader->GetFramePosition(frame) + kChunkHeaderBytes;
    }
    return request;
}

void Thumbnails::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_queueFilled.wait(lock, stop, [this] { return !m_queue.empty(); }) && !stop.stop_requested()) {
        Request request = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_underway;
        lock.unlock();
        const QImage image = Render(request);
        QMetaObject::invokeMethod(
            this, [this, request, image] { Store(request, image); }, Qt::QueuedConnection);
        lock.lock();
    }
}

/// A frame that can't be read is black, and so is not asked for again and again.
QImage Thumbnails::Render(const Request& request) const {
    Bytes read(FrameBytes(m_standard));
    if (!request.generated) {
        File file;
        if (file.Open(request.file, File::Mode::Read) || !file.ReadExactlyAt(request.offset, read))
            read.clear();
    }
    RgbPicture picture(m_standard);
    SoftCodecDecodeDV(request.generated ? *request.generated : read, picture.view());
    // A coarse step first: smoothing a whole frame would cost more than decoding it.
    return AsQImage(picture)
        .scaled(request.size * 3)
        .convertToFormat(QImage::Format_RGB32)
        .scaled(request.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Thumbnails::Store(const Request& request, const QImage& image) {
    m_cache[request.source][request.frame] = {image, m_painting};
    ++m_entries;
    {
        const std::lock_guard lock(m_mutex);
        --m_underway;
    }
    emit Arrived();
}

void Thumbnails::Evict() {
    m_entries = 0;
    for (auto& [source, entries] : m_cache) {
        std::erase_if(entries, [this](const auto& entry) { return entry.second.lastPainting != m_painting; });
        m_entries += static_cast<int>(entries.size());
    }
    std::erase_if(m_cache, [](const auto& source) { return source.second.empty(); });
}

}  // namespace vindral::timeline
