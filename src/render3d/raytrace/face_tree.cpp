#include "render3d/raytrace/face_tree.h"

#include "base/core/worker_threads.h"

#include <cstdint>
#include <ranges>

namespace vandrel {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr extent3dDef emptyBox = {{infinity, infinity, infinity}, {-infinity, -infinity, -infinity}};

// Of the largest coordinate; about a hundred times the rounding of a float.
constexpr float relativeMargin = 1e-5F;

// Space is halved down to this depth and the face count from there on, which bounds the depth of a tree.
constexpr int spatialSplitDepth = 32;
constexpr int maxTreeDepth = spatialSplitDepth + 32;

// Fewer faces are not worth a thread.
constexpr int smallestSharedBuild = 4096;

vector3dDef centreOf(const extent3dDef& box) {
    return box.min / 2 + box.max / 2;
}

boxSidesDef sidesOf(const extent3dDef& box) {
    return {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
}

/// Around all points where `face` can be hit, which lie in the triangles of its corners; none when a corner
/// is not finite.
std::optional<extent3dDef> hitBox(const face3dDef& face, const obj3dDef& obj) {
    // In locals, which the compiler keeps in registers.
    vector3dDef low = emptyBox.min;
    vector3dDef high = emptyBox.max;
    for (const int vertex : face.vertexIndexes) {
        const vector3dDef& position = obj.vertices[vertex].local;
        if (!isFinite(position)) {
            return std::nullopt;
        }
        low = vectorMin(low, position);
        high = vectorMax(high, position);
    }
    return extent3dDef{low, high};
}

// Two lanes, which the compiler keeps in one register and works on at once.
using doublePair = double __attribute__((vector_size(2 * sizeof(double))));

/// The slab test, in double so that it adds no rounding of its own to that of the hits.
class boxProbe {
public:
    explicit boxProbe(const rayDef& ray) {
        for (int axis = 0; axis < 3; ++axis) {
            const bool isFalling = std::signbit(ray.direction[axis]);
            origin[axis] = doublePair{} + ray.origin[axis];
            inverse[axis] = doublePair{} + 1.0 / ray.direction[axis];
            nearSide[axis] = isFalling ? axis + 3 : axis;
            farSide[axis] = isFalling ? axis : axis + 3;
        }
    }

    /// How far along the ray each box starts; infinity when the ray misses it.
    [[nodiscard]] doublePair entries(const boxSidesDef& first, const boxSidesDef& second) const {
        doublePair enter = {0, 0};
        doublePair leave = {infinity, infinity};
#pragma GCC unroll 3
        for (int axis = 0; axis < 3; ++axis) {
            const doublePair toNear = (bothAt(first, second, nearSide[axis]) - origin[axis]) * inverse[axis];
            const doublePair toFar = (bothAt(first, second, farSide[axis]) - origin[axis]) * inverse[axis];
            // As maxpd and minpd do, and without branches: a lane that is NaN keeps `enter` or `leave`.
            enter = toNear > enter ? toNear : enter;
            leave = toFar < leave ? toFar : leave;
        }
        const doublePair missed = {infinity, infinity};
        return enter <= leave ? enter : missed;
    }

private:
    /// Side `offset` of both boxes, read without the check of `operator[]` on this hottest path.
    static doublePair bothAt(const boxSidesDef& first, const boxSidesDef& second, int offset) {
        return doublePair{first.data()[offset], second.data()[offset]};
    }

    std::array<doublePair, 3> origin{}; ///< In both lanes.
    std::array<doublePair, 3> inverse{};
    std::array<int, 3> nearSide{}; ///< Offsets in a `boxSidesDef`.
    std::array<int, 3> farSide{};
};

} // namespace

faceTree::faceTree(const obj3dDef& obj, int threads) : obj(&obj) {
    std::vector<boxedFaceDef> faces;
    const int parts = obj.nbFace() > smallestSharedBuild ? std::max(threads, 1) : 1;
    if (parts == 1) {
        faces = boxedFaces(0, obj.nbFace(), unboxedFaces);
    } else {
        // Each thread takes a run of faces, and the runs are joined in order.
        std::vector<std::vector<boxedFaceDef>> boxed(parts);
        std::vector<std::vector<int>> unboxed(parts);
        const auto boundary = [&](int part) {
            return static_cast<int>(std::int64_t{obj.nbFace()} * part / parts);
        };
        onThreads(parts, [&](int part) {
            boxed[part] = boxedFaces(boundary(part), boundary(part + 1), unboxed[part]);
        });
        faces.reserve(obj.faces.size());
        for (int part = 0; part < parts; ++part) {
            faces.insert(faces.end(), boxed[part].begin(), boxed[part].end());
            unboxedFaces.insert(unboxedFaces.end(), unboxed[part].begin(), unboxed[part].end());
        }
    }
    if (!faces.empty()) {
        nodes.resize(2 * faces.size() - 1);
        build(0, faces, 0, 1, threads);
    }
}

std::vector<faceTree::boxedFaceDef> faceTree::boxedFaces(int first, int end,
                                                         std::vector<int>& unboxed) const {
    std::vector<boxedFaceDef> faces;
    faces.reserve(end - first);
    for (int index = first; index < end; ++index) {
        const face3dDef& face = obj->faces[index];
        if (!canBeHit(face, *obj)) {
            continue;
        }
        if (const auto box = hitBox(face, *obj)) {
            faces.push_back({.box = *box, .centre = centreOf(*box), .face = index});
        } else {
            unboxed.push_back(index);
        }
    }
    return faces;
}

void faceTree::build(int node, std::span<boxedFaceDef> faces, int depth, int firstFree, int threads) {
    if (faces.size() == 1) {
        nodes[node] = {.box = sidesOf(faces[0].box), .face = faces[0].face};
        return;
    }
    // In locals, which the compiler keeps in registers.
    vector3dDef low = emptyBox.min;
    vector3dDef high = emptyBox.max;
    for (const boxedFaceDef& face : faces) {
        low = vectorMin(low, face.centre);
        high = vectorMax(high, face.centre);
    }
    const int axis = projectionAxesOf(high - low).dropped;
    const auto position = [axis](const boxedFaceDef& face) { return face.centre[axis]; };
    const auto isLow = [middle = centreOf({low, high})[axis]](float value) { return value < middle; };
    auto split = std::ranges::partition(faces, isLow, position).begin();
    if (split == faces.begin() || split == faces.end() || depth >= spatialSplitDepth) {
        split = faces.begin() + countOf(faces) / 2;
        std::ranges::nth_element(faces, split, {}, position);
    }

    const int firstChild = firstFree;
    const int lowFree = firstChild + 2;
    const int highFree = lowFree + 2 * (static_cast<int>(split - faces.begin()) - 1);
    const auto buildLow = [&](int lowThreads) {
        build(firstChild, {faces.begin(), split}, depth + 1, lowFree, lowThreads);
    };
    const auto buildHigh = [&](int highThreads) {
        build(firstChild + 1, {split, faces.end()}, depth + 1, highFree, highThreads);
    };
    if (threads > 1 && countOf(faces) > smallestSharedBuild) {
        // The halves write apart in the nodes, which are all in place.
        onThreads(2, [&](int half) {
            if (half == 0) {
                buildHigh(threads - threads / 2);
            } else {
                buildLow(threads / 2);
            }
        });
    } else {
        buildLow(1);
        buildHigh(1);
    }
    const boxSidesDef& lowBox = nodes[firstChild].box;
    const boxSidesDef& highBox = nodes[firstChild + 1].box;
    boxSidesDef box;
    for (int side = 0; side < 3; ++side) {
        box[side] = std::min(lowBox[side], highBox[side]);
        box[side + 3] = std::max(lowBox[side + 3], highBox[side + 3]);
    }
    nodes[node] = {.box = box, .firstChild = firstChild};
}

float faceTree::reach() const {
    const auto magnitude = [](float side) { return std::abs(side); };
    return nodes.empty() ? 0 : std::ranges::max(nodes[0].box | std::views::transform(magnitude));
}

void faceTree::pad(float margin) {
    for (nodeDef& node : nodes) {
        for (int side = 0; side < 3; ++side) {
            node.box[side] -= margin;
            node.box[side + 3] += margin;
        }
    }
}

/// Calls `onHit` for at least the hits up to `limit`, which it may lower, until it answers false. Thanks
/// to the margin, a box starts strictly before any hit in it.
template <class OnHit>
void faceTree::search(const rayDef& ray, const float& limit, OnHit onHit) const {
    if (!rayHitBounds(*obj, ray)) {
        return;
    }
    const rayFrame frame(ray);
    const auto endsSearch = [&](int face) {
        const auto hit = rayHitFace(obj->faces[face], *obj, frame);
        return hit && !onHit(*hit);
    };
    if (std::ranges::any_of(unboxedFaces, endsSearch) || nodes.empty()) {
        return;
    }
    if (nodes.size() == 1) {
        // A lone face is cheaper to test than its box.
        endsSearch(nodes[0].face);
        return;
    }

    struct visitDef {
        int node;
        double entry;
    };
    const boxProbe probe(ray);
    visitDef pending[maxTreeDepth + 1];
    int pendingCount = 0;
    // The root is entered at once: its children's boxes lie in its own and are tested together for the cost
    // of one.
    pending[pendingCount++] = {0, 0};
    while (pendingCount > 0) {
        visitDef visit = pending[--pendingCount];
        while (visit.entry < limit && !nodes[visit.node].isLeaf()) {
            const int first = nodes[visit.node].firstChild;
            const doublePair entry = probe.entries(nodes[first].box, nodes[first + 1].box);
            visitDef later = {first + 1, entry[1]};
            visit = {first, entry[0]};
            if (later.entry < visit.entry) {
                std::swap(visit, later);
            }
            // Stored in any case and kept or not without a branch, which would often be guessed wrong.
            pending[pendingCount] = later;
            pendingCount += later.entry < limit ? 1 : 0;
        }
        if (visit.entry < limit && endsSearch(nodes[visit.node].face)) {
            return;
        }
    }
}

std::optional<rayHitDef> faceTree::nearestHit(const rayDef& ray, float limit) const {
    std::optional<rayHitDef> nearest;
    search(ray, limit, [&](const rayHitDef& hit) {
        if (hit.t < limit || (nearest && hit.t == limit && hit.face < nearest->face)) {
            nearest = hit;
            limit = hit.t;
        }
        return true;
    });
    return nearest;
}

bool faceTree::hitsBefore(const rayDef& ray, float limit) const {
    bool found = false;
    search(ray, limit, [&](const rayHitDef& hit) {
        found = hit.t < limit;
        return !found;
    });
    return found;
}

sceneTrees::sceneTrees(std::span<const obj3dDef* const> objects, vector3dDef eye, int threads) {
    float reach = largestMagnitude(eye);
    for (const obj3dDef* obj : objects) {
        reach = std::max(reach, trees.emplace_back(*obj, threads).reach());
    }
    for (faceTree& tree : trees) {
        tree.pad(reach * relativeMargin);
    }
}

std::optional<rayHitDef> sceneTrees::nearestHit(const rayDef& ray) const {
    std::optional<rayHitDef> nearest;
    for (const faceTree& tree : trees) {
        if (const auto hit = tree.nearestHit(ray, nearest ? nearest->t : infinity)) {
            nearest = hit;
        }
    }
    return nearest;
}

bool sceneTrees::isBlocked(const rayDef& ray, float distance) const {
    return std::ranges::any_of(trees, [&](const faceTree& tree) { return tree.hitsBefore(ray, distance); });
}

} // namespace vandrel
