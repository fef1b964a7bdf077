/*
 * Bends objects with a lattice of handles laid over their common box. Setting up places the
 * handles and notes for each vertex its start, its cell and its place within that cell. An update
 * then needs just the handles' displacements, which it blends along x, y and z and adds to the
 * start. Because the start is kept, updates do not build up on one another, and giving back is a
 * plain copy.
 */
#include "document/model/deform_net.h"

namespace vandrel {
namespace {

using latticePoint = std::array<int, 3>;

constexpr double maxHandles = 1 << 20;

// With divisions {2, 3, 1} there are 3 handles along x and 4 along y, so {1, 2, 1} lies at 1 + 3 *
// (2 + 4 * 1) = 19.
int handleIndex(const deformNetDef& net, latticePoint at) {
    return at[0] + (net.divisions[0] + 1) * (at[1] + (net.divisions[1] + 1) * at[2]);
}

extent3dDef commonExtent(std::span<editObj3dDef* const> objects) {
    extent3dDef box = obj3dExtent(objects.front()->mesh);
    for (const editObj3dDef* object : objects.subspan(1)) {
        const extent3dDef own = obj3dExtent(object->mesh);
        box = {vectorMin(box.min, own.min), vectorMax(box.max, own.max)};
    }
    return box;
}

void addHandle(deformNetDef& net, const extent3dDef& box, latticePoint at) {
    vector3dDef position = box.min;
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] += at[axis] * (box.max[axis] - box.min[axis]) / net.divisions[axis];
        latticePoint next = at;
        // Looking only towards the higher neighbour enters each line once. That handle may not
        // exist yet, but its index is already fixed by the order in which `ed3ddrawDeformInit`
        // adds them.
        if (++next[axis] <= net.divisions[axis]) {
            net.lines.push_back({handleIndex(net, at), handleIndex(net, next)});
        }
    }
    net.handles.push_back({.start = position, .position = position});
}

deformVertexDef bindVertex(const deformNetDef& net, const extent3dDef& box, vector3dDef position) {
    deformVertexDef bound = {.start = position};
    for (int axis = 0; axis < 3; ++axis) {
        const float cellSize = (box.max[axis] - box.min[axis]) / net.divisions[axis];
        // A box that is flat along this axis has cells of size 0, and dividing by that is avoided
        // by placing the vertex at 0.
        const float cells = cellSize > 0 ? (position[axis] - box.min[axis]) / cellSize : 0;
        // A vertex on the far side belongs to the last cell, not to one beyond it: with 4
        // divisions it has 4 cells behind it and gets cell 3 and 1.0 within it.
        bound.cell[axis] = std::clamp(toInt(cells), 0, net.divisions[axis] - 1);
        bound.withinCell[axis] = std::min(cells - bound.cell[axis], 1.0F);
    }
    return bound;
}

// Runs from `p[1]` at t = 0 to `p[2]` at t = 1, with the outer two shaping the slope. For the
// values 0, 0, 8, 8 and t = 0.5 it gives 4.
vector3dDef catmullRom(const std::array<vector3dDef, 4>& p, float t) {
    const vector3dDef cubic = 3 * (p[1] - p[2]) + p[3] - p[0];
    const vector3dDef square = 2 * p[0] - 5 * p[1] + 4 * p[2] - p[3];
    return p[1] + ((cubic * t + square) * t + p[2] - p[0]) * (t / 2);
}

/// Blends along `axis` and all lower axes, with the higher coordinates of `at` fixed.
template <int axis>
vector3dDef displacement(const deformNetDef& net, const deformVertexDef& vertex, latticePoint at) {
    std::array<vector3dDef, 4> row;
    for (int offset = 0; offset < 4; ++offset) {
        // The four handles are the two ends of the cell and one beyond each. In cell 0 the first
        // would be -1, so the index is kept within the lattice.
        at[axis] = insideDomain(vertex.cell[axis] + offset - 1, 0, net.divisions[axis]);
        if constexpr (axis == 0) {
            const deformHandleDef& handle = net.handles[handleIndex(net, at)];
            row[offset] = handle.position - handle.start;
        } else {
            row[offset] = displacement<axis - 1>(net, vertex, at);
        }
    }
    return catmullRom(row, vertex.withinCell[axis]);
}

} // namespace

std::optional<deformNetDef> ed3ddrawDeformInit(std::span<editObj3dDef* const> objects,
                                               std::array<int, 3> divisions) {
    double handleCount = 1;
    // `divisions` is a copy, and the corrected counts go into the net.
    for (int& count : divisions) {
        count = std::max(count, 1);
        // Counted as a double, since the product of large divisions would overflow an int before
        // it could be refused.
        handleCount *= count + 1.0;
    }
    if (objects.empty() || handleCount > maxHandles) {
        return std::nullopt;
    }
    deformNetDef net = {.divisions = divisions};
    const extent3dDef box = commonExtent(objects);
    for (int z = 0; z <= divisions[2]; ++z) {
        for (int y = 0; y <= divisions[1]; ++y) {
            for (int x = 0; x <= divisions[0]; ++x) {
                addHandle(net, box, {x, y, z});
            }
        }
    }
    for (editObj3dDef* object : objects) {
        deformedObjectDef& deformed = net.objects.emplace_back(deformedObjectDef{.object = object});
        for (const point3dDef& vertex : object->mesh.vertices) {
            deformed.vertices.push_back(bindVertex(net, box, vertex.local));
        }
    }
    return net;
}

void ed3ddrawDeformUpdate(deformNetDef& net) {
    for (const auto& [object, vertices] : net.objects) {
        // The stored places are matched to vertices by index, which means nothing once the number
        // differs.
        if (object->mesh.nbVertex() != countOf(vertices)) {
            continue;
        }
        for (int index = 0; index < countOf(vertices); ++index) {
            object->mesh.vertices[index].local =
                vertices[index].start + displacement<2>(net, vertices[index], {});
        }
        editObj3dRefresh(*object);
    }
}

void ed3ddrawDeformGiveBack(deformNetDef& net, keptObjectsDef* kept) {
    for (const auto& [object, vertices] : net.objects) {
        if (object->mesh.nbVertex() != countOf(vertices)) {
            continue;
        }
        // Copied before the vertices move, so that the caller can bring the bent shape back.
        if (kept != nullptr) {
            kept->emplace_back(object, *object);
        }
        for (int index = 0; index < countOf(vertices); ++index) {
            object->mesh.vertices[index].local = vertices[index].start;
        }
        editObj3dRefresh(*object);
    }
}

void ed3ddrawDeformRestore(deformNetDef& net) {
    // The handles must go back too, or the next update would bend the objects again.
    for (deformHandleDef& handle : net.handles) {
        handle.position = handle.start;
    }
    ed3ddrawDeformGiveBack(net);
}

} // namespace vandrel
