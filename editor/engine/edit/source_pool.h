#pragma once

#include <functional>
#include <string_view>

#include "editor/engine/edit/source.h"

namespace vindral {

/// Knows every open source, so that each file is opened once however many clips name it.
class SourcePool {
public:
    /// Opens a source, or tells the user why it cannot and returns null.
    using Opener = std::function<std::shared_ptr<Source>(const SourceId&)>;

    explicit SourcePool(Opener opener);

    /// The source if it is open already, otherwise null.
    std::shared_ptr<Source> Find(const SourceId& id) const;
    /// The first AVI or generated source with exactly this name, or null.
    std::shared_ptr<Source> FindSourceByName(std::string_view name) const;
    /// Finds or opens the source; null when it cannot be opened.
    std::shared_ptr<Source> Acquire(const SourceId& id);

    /// Every open source, in the order of opening.
    std::vector<std::shared_ptr<Source>> OpenSources() const;

    /// Keeps every source open until FreeParkedSources, whatever happens to the clips.
    void ParkSources();
    void FreeParkedSources();

private:
    Opener m_opener;
    std::vector<std::weak_ptr<Source>> m_open;
    std::vector<std::shared_ptr<Source>> m_parked;
};

}  // namespace vindral
