#pragma once

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/edit/render_listener.h"
#include "platform/archive.h"

// The sections of a project, in the order in which they are stored; docs/project-file.md has their
// layouts. Loading throws ArchiveError.

namespace vindral {
class CEffectEngineDriver;
class CFilterEngineDriver;
}  // namespace vindral

namespace vindral::project {

/// The version that this program writes.
inline constexpr int kVersion = 10647;
/// The first versions that have these.
inline constexpr int kVersionWithTransitions = 512;
inline constexpr int kVersionWithClipEffects = 624;
inline constexpr int kVersionWithPresentEffectNames = 624;
inline constexpr int kVersionWithSegments = 10647;

/// The installed plug-ins, by which effects and filters are stored and loaded.
struct Plugins {
    CEffectEngineDriver& effects;
    const CFilterEngineDriver& videoFilters;
    const CFilterEngineDriver& audioFilters;
};

/// Sources, clips, groups and track switches. The frames of the generated sources go to `frames`.
void StoreClipSection(Archive& archive, const EditList& list, std::vector<SharedDvFrame>& frames);
/// The clips' sources have an id and are not open. Links that are not mutual are dropped.
EditList LoadClipSection(Archive& archive, std::span<const SharedDvFrame> frames);
/// One of the two, in the archive's direction; loading replaces `list`.
void SerializeClipSection(Archive& archive, EditList& list, std::vector<SharedDvFrame>& frames);

/// Keys, picture-in-picture and filters of every clip, in the archive's direction.
void SerializeClipEffects(Archive& archive, EditList& list, const Plugins& plugins);

void StoreTransitions(Archive& archive, const EditList& list);
/// Appends the transitions, with `clipBase` added to their clips. Drops those that don't fit the
/// clips or the transitions before them.
void LoadTransitions(Archive& archive, EditList& list, CEffectEngineDriver& effects, Standard standard,
                     int version = kVersion, int clipBase = 0);

void StoreTitles(Archive& archive, EditList& list);
/// Adds the titles, with `base` added to their starts, and without their overlays.
void LoadTitles(Archive& archive, EditList& list, Standard standard, int base = 0);

void StoreSegments(Archive& archive, std::span<const SegmentRecord> segments);
/// Only those whose render files are there.
std::vector<SegmentRecord> LoadSegments(Archive& archive, Standard standard);

}  // namespace vindral::project
