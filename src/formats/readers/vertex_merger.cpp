/*
 * Finds the vertex index of a position by linear probing in a table of indices, comparing against
 * the mesh's own vertices.
 */
#include "formats/readers/vertex_merger.h"

#include <bit>

namespace vandrel {
namespace {

constexpr int freeSlot = -1;
constexpr std::size_t firstSlotCount = 16;

std::size_t hashOf(vector3dDef position) {
    std::uint64_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Adding zero turns -0 into 0, which it equals.
        hash = (hash ^ std::bit_cast<std::uint32_t>(position[axis] + 0.0F)) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 32;
    }
    return hash;
}

} // namespace

int vertexMerger::vertexAt(vector3dDef position) {
    // Must come before `slotFor`, since growing would invalidate the reference it returns. With 8
    // vertices, 16 slots become 32.
    if (2 * mesh.vertices.size() >= slots.size()) {
        grow();
    }
    int& slot = slotFor(position);
    if (slot == freeSlot) {
        slot = mesh.addVertex(position);
    }
    return slot;
}

int& vertexMerger::slotFor(vector3dDef position) {
    for (std::size_t probe = hashOf(position);; ++probe) {
        // The mask wraps the probe correctly only while the slot count is a power of two.
        int& slot = slots[probe & (slots.size() - 1)];
        if (slot == freeSlot || mesh.vertices[slot].local == position) {
            return slot;
        }
    }
}

void vertexMerger::grow() {
    slots.assign(std::max(2 * slots.size(), firstSlotCount), freeSlot);
    // A wider mask moves the slots, so the table is refilled from the mesh.
    for (int vertex = 0; vertex < mesh.nbVertex(); ++vertex) {
        slotFor(mesh.vertices[vertex].local) = vertex;
    }
}

} // namespace vandrel
