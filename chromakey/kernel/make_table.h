#pragma once

#include <type_traits>
#include <utility>

#include "chromakey/kernel/cancels.h"
#include "chromakey/kernel/kernel.h"
#include "chromakey/kernel/keys.h"
#include "chromakey/kernel/outputs.h"
#include "chromakey/kernel_table.h"

namespace vindral::keyloom {

/// The kernel for one slot. Slots that mean the same name the same instance, and a kernel that
/// takes no root is shared by all tables.
template <class Roots, int kNumber>
constexpr KernelFunction KernelOfSlot() {
    constexpr Slot kSlot = Slot::at(kNumber);
    constexpr Variant kVariant = kSlot.variant;
    static_assert(kSlot.number() == kNumber);

    using std::conditional_t;
    using DistanceKey = conditional_t<kVariant.has(Variant::kEuclideanKey), EuclideanKey<Roots>, SquaredKey>;
    using Key = conditional_t<kVariant.has(Variant::kTableKey), TableKey, DistanceKey>;
    using SomeCancel =
        conditional_t<kVariant.has(Variant::kEuclideanCancel), EuclideanCancel<Roots>, SquaredCancel>;
    using Cancel = conditional_t<kVariant.has(Variant::kNoCancel), NoCancel, SomeCancel>;
    using Picture = conditional_t<kVariant.has(Variant::kNoCancel), Matte, Blend>;
    using Output = conditional_t<kSlot.family == SlotFamily::Region, Region, Picture>;
    return &Kernel<Key, Cancel, kSlot.form, Output>;
}

/// The table whose Euclidean stages take their square roots from `Roots`:
///
///     static int32_t key(int32_t sum, bool trailing); // trailing: in a row's last half group
///     static int32_t cancel(int32_t sum);
template <class Roots>
constexpr KernelTable MakeTable() {
    return []<size_t... kNumbers>(std::index_sequence<kNumbers...>) {
        return KernelTable{KernelOfSlot<Roots, kNumbers>()...};
    }
    (std::make_index_sequence<Slot::kCount>());
}

}  // namespace vindral::keyloom
