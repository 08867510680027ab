#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dv/frame_range.h"
#include "editor/engine/render/render_progress.h"
#include "platform/module.h"
#include "plugins/api/export_api.h"

namespace vindral {

class CMltAvi;

/// An export plug-in, loaded.
class Exporter {
public:
    /// The usable plug-ins of the "Export" folder.
    static std::vector<Exporter> LoadAll();

    std::string Name() const { return m_procs->name; }
    /// Without the dot.
    std::string Extension() const { return m_procs->extension; }

    /// Writes the range of the timeline to the file, and tells the user of a failure. It returns
    /// when that is done, and asks `progress` many times a second meanwhile. Unless it is done,
    /// an earlier file of that name is as it was.
    ExportStatus Export(CMltAvi& engine, FrameRange range, const std::filesystem::path& file,
                        const RenderProgress& progress = {}) const;

private:
    Exporter(Module module, const ExportProcTable& procs) : m_module(std::move(module)), m_procs(&procs) {}

    Module m_module;
    const ExportProcTable* m_procs;
};

}  // namespace vindral
