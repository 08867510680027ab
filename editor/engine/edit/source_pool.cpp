#include "editor/engine/edit/source_pool.h"

namespace vindral {

SourcePool::SourcePool(Opener opener) : m_opener(std::move(opener)) {}

std::shared_ptr<Source> SourcePool::Find(const SourceId& id) const {
    for (const std::weak_ptr<Source>& entry : m_open) {
        if (auto source = entry.lock(); source && source->id == id) {
            return source;
        }
    }
    return nullptr;
}

std::shared_ptr<Source> SourcePool::FindSourceByName(std::string_view name) const {
    for (const std::shared_ptr<Source>& source : OpenSources()) {
        if (source->id.type != SourceType::Wav && source->id.name == name) {
            return source;
        }
    }
    return nullptr;
}

std::shared_ptr<Source> SourcePool::Acquire(const SourceId& id) {
    if (auto source = Find(id)) {
        return source;
    }
    auto source = m_opener(id);
    if (source) {
        std::erase_if(m_open, [](const std::weak_ptr<Source>& entry) { return entry.expired(); });
        m_open.push_back(source);
    }
    return source;
}

std::vector<std::shared_ptr<Source>> SourcePool::OpenSources() const {
    std::vector<std::shared_ptr<Source>> sources;
    for (const std::weak_ptr<Source>& entry : m_open) {
        if (auto source = entry.lock()) {
            sources.push_back(std::move(source));
        }
    }
    return sources;
}

void SourcePool::ParkSources() { m_parked = OpenSources(); }

void SourcePool::FreeParkedSources() { m_parked.clear(); }

}  // namespace vindral
