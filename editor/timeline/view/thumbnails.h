#pragma once

#include <QImage>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "dv/standard.h"
#include "editor/engine/edit/source.h"

namespace vindral::timeline {

/// Small pictures of source frames, read and decoded on a thread of their own.
///
/// That thread opens the files itself and shares nothing with the engine, so sources may be closed
/// at any time. It works only on what the latest painting asked for.
class Thumbnails : public QObject {
    Q_OBJECT

public:
    explicit Thumbnails(Standard standard);

    /// One painting asks between these two; the height is in device pixels.
    void BeginPainting(int height);
    void EndPainting();
    /// Returns at once: the frame's picture, or until that has arrived the nearest one of the source,
    /// or else a null image.
    QImage Get(const std::shared_ptr<Source>& source, int frame);

    /// Whether pictures are still to come.
    bool IsBusy() const;

signals:
    void Arrived();

private:
    /// A weak pointer keeps its source's identity even when that is gone.
    using SourceKey = std::weak_ptr<const Source>;

    struct Request {
        SourceKey source;
        int frame = 0;
        QSize size;
        SharedDvFrame generated;
        std::filesystem::path file;
        std::uint64_t offset = 0;
    };
    struct Entry {
        QImage image;
        int lastPainting = 0;
    };

    Request MakeRequest(const std::shared_ptr<Source>& source, int frame) const;
    QImage Render(const Request& request) const;
    void Work(const std::stop_token& stop);
    void Store(const Request& request, const QImage& image);
    void Evict();

    const Standard m_standard;
    std::map<SourceKey, std::map<int, Entry>, std::owner_less<>> m_cache;
    int m_entries = 0;
    int m_height = 0;
    int m_painting = 0;
    std::deque<Request> m_wanted;

    mutable std::mutex m_mutex;  ///< Guards the next two.
    std::deque<Request> m_queue;
    int m_underway = 0;  ///< Taken from the queue and not yet stored.
    std::condition_variable_any m_queueFilled;
    std::jthread m_thread;
};

/// The shape of a source's pictures: width over height.
double AspectOf(const Source& source);

}  // namespace vindral::timeline
