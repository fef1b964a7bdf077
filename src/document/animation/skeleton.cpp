/*
 * Keeps a skeleton as a flat list of bones in depth-first order and edits it together with the
 * vertices that each bone holds. A parent stands before its children and a bone's descendants
 * follow it without a gap, so the tree can be read from the order and the parent ids. `addBone3d`
 * and `delBone3d` must keep that order, since `parentPositions`, `subtreeEnd` and the posing of
 * keyframes rest on it. Attachments refer to mesh vertices by index and need `remapAttachments`
 * when the mesh is renumbered.
 */
#include "document/animation/skeleton.h"

#include <algorithm>

namespace vandrel {
namespace {

/// The part of `v` that is perpendicular to the unit vector `axis`.
vector3dDef across(vector3dDef v, vector3dDef axis) {
    return v - axis * vectorDot(v, axis);
}

/// The parent's X made perpendicular to `zAxis`; its Y when the bone runs (nearly) along that X.
vector3dDef inheritedXAxis(const bone3dDef& parent, vector3dDef zAxis) {
    constexpr float nearlyParallel = 0.9F;
    constexpr float vanishing = 1e-3F;
    const vector3dDef fromX = across(parent.xAxis, zAxis);
    // A bone along minus X has a dot product of -1 and passes the first test, but nothing of X is
    // left across it, which the length catches.
    const bool usable = vectorDot(parent.xAxis, zAxis) < nearlyParallel && vectorLen(fromX) > vanishing;
    return vectorNorm(usable ? fromX : across(parent.yAxis, zAxis));
}

struct displayFaceDef {
    std::array<int, 3> corners;
    colorIndex color;
};

// Corners index the six positions that `boneObj3d` adds: 0 is the start, 1 to 4 go round the
// waist, 5 is the tip.
constexpr displayFaceDef displayFaces[] = {
    {{0, 1, 2}, colors::red},    {{0, 2, 3}, colors::yellow}, {{0, 3, 4}, colors::red},
    {{0, 4, 1}, colors::yellow}, {{5, 2, 1}, colors::red},    {{5, 3, 2}, colors::yellow},
    {{5, 4, 3}, colors::yellow}, {{5, 1, 4}, colors::yellow},
};

// Each row is corner, face, corner, face: {0, 0, 1, 3} joins corners 0 and 1, between faces 0 and
// 3 of `displayFaces`. Reordering the faces means renumbering these.
constexpr segmentDef displayEdges[] = {
    {0, 0, 1, 3}, {0, 0, 2, 1}, {0, 1, 3, 2}, {0, 2, 4, 3}, {1, 0, 2, 4}, {2, 1, 3, 5},
    {3, 2, 4, 6}, {4, 3, 1, 7}, {5, 4, 1, 7}, {5, 4, 2, 5}, {5, 5, 3, 6}, {5, 6, 4, 7},
};

} // namespace

int skeletonDef::positionOf(boneId id) const {
    const auto found = std::ranges::find(bones, id, &bone3dDef::id);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

bone3dDef* skeletonDef::find(boneId id) {
    const int position = positionOf(id);
    return position < 0 ? nullptr : &bones[position];
}

const bone3dDef* skeletonDef::find(boneId id) const {
    const int position = positionOf(id);
    return position < 0 ? nullptr : &bones[position];
}

// With parent positions -1, 0, 1, 0, the subtree of 1 ends at 3, whose parent 0 lies before it.
int skeletonDef::subtreeEnd(int position) const {
    const std::vector<int> parents = parentPositions();
    int end = position + 1;
    while (end < nbBones() && parents[end] >= position) {
        ++end;
    }
    return end;
}

std::vector<int> skeletonDef::parentPositions() const {
    std::vector<int> parents;
    for (const bone3dDef& bone : bones) {
        // In depth-first order the parent is the bone just before, or one of that bone's ancestors.
        int parent = countOf(parents) - 1;
        // In root, arm, hand, leg, the leg's search starts at hand and climbs over arm to root.
        // The root's own ends at -1.
        while (parent >= 0 && bones[parent].id != bone.parent) {
            parent = parents[parent];
        }
        parents.push_back(parent);
    }
    return parents;
}

boneId newBoneId() {
    static boneId lastId = noBone;
    return ++lastId;
}

skeletonDef newBone3d(const obj3dDef& mesh) {
    const auto [min, max] = obj3dExtent(mesh);
    bone3dDef root = {.id = newBoneId(),
                      .name = "root",
                      .center = {(min.x + max.x) / 2, (min.y + max.y) / 2, max.z},
                      .length = max.z - min.z};
    for (int vertex = 0; vertex < mesh.nbVertex(); ++vertex) {
        bone3dAttachVertex(root, vertex);
    }
    return {.bones = {std::move(root)}};
}

boneId addBone3d(skeletonDef& skeleton, boneId parent, vector3dDef start, vector3dDef end, std::string name) {
    const int parentPosition = skeleton.positionOf(parent);
    if (parentPosition < 0) {
        return noBone;
    }
    const bone3dDef& parentBone = skeleton.bones[parentPosition];
    bone3dDef bone = {.id = newBoneId(),
                      .parent = parent,
                      .name = std::move(name),
                      .center = start,
                      .length = vectorLen(end - start)};
    bone.zAxis = bone.length > 0 ? vectorNorm(end - start) : parentBone.zAxis;
    bone.xAxis = inheritedXAxis(parentBone, bone.zAxis);
    bone.yAxis = vectorCross(bone.zAxis, bone.xAxis);
    // The end of the parent's subtree makes the bone its last child. Inserting may move the bones
    // in memory, so `parentBone` must not be used from here on.
    return skeleton.bones
        .insert(skeleton.bones.begin() + skeleton.subtreeEnd(parentPosition), std::move(bone))
        ->id;
}

bool delBone3d(skeletonDef& skeleton, boneId id) {
    const int position = skeleton.positionOf(id);
    // Neither an unknown bone (-1) nor the root (0) can go.
    if (position <= 0) {
        return false;
    }
    const boneId parent = skeleton.bones[position].parent;
    const auto first = skeleton.bones.begin();
    // Moves the bone with its subtree behind its later siblings: root, A, A1, B becomes root, B,
    // A, A1, and once A is erased its child A1 is the last child of root.
    const auto moved = std::rotate(first + position, first + skeleton.subtreeEnd(position),
                                   first + skeleton.subtreeEnd(skeleton.positionOf(parent)));
    skeleton.bones.erase(moved);
    for (bone3dDef& bone : skeleton.bones) {
        if (bone.parent == id) {
            bone.parent = parent;
        }
    }
    return true;
}

void bone3dAttachVertex(bone3dDef& bone, int vertex) {
    bone.attachments.push_back({.vertex = vertex});
}

void bone3dNormalizeWeights(const obj3dDef& mesh, skeletonDef& skeleton) {
    if (skeleton.empty()) {
        return;
    }
    std::vector<float> sums(mesh.nbVertex());
    for (bone3dDef& bone : skeleton.bones) {
        std::erase_if(bone.attachments, [&](const attachmentDef& link) {
            return link.weight == 0 || link.vertex < 0 || link.vertex >= mesh.nbVertex();
        });
        for (const attachmentDef& link : bone.attachments) {
            sums[link.vertex] += link.weight;
        }
    }
    for (bone3dDef& bone : skeleton.bones) {
        for (attachmentDef& link : bone.attachments) {
            // Weights 1 and 3 on one vertex become 0.25 and 0.75.
            link.weight /= sums[link.vertex] > 0 ? sums[link.vertex] : 1;
        }
    }
    // A vertex without a bone would end at the origin in skinning, so the root takes it.
    for (int vertex = 0; vertex < mesh.nbVertex(); ++vertex) {
        if (sums[vertex] == 0) {
            bone3dAttachVertex(skeleton.root(), vertex);
        }
    }
}

void remapAttachments(skeletonDef& skeleton, const vertexMapDef& newIndexOf) {
    for (bone3dDef& bone : skeleton.bones) {
        for (attachmentDef& link : bone.attachments) {
            const bool known = link.vertex >= 0 && link.vertex < countOf(newIndexOf);
            // Old vertices that share a new index leave a bone several links to it, whose weights
            // add up in skinning.
            link.vertex = known ? newIndexOf[link.vertex] : removedVertex;
        }
        std::erase_if(bone.attachments,
                      [](const attachmentDef& link) { return link.vertex == removedVertex; });
    }
}

void transformBone3d(skeletonDef& skeleton, const matrix3dDef& m) {
    for (bone3dDef& bone : skeleton.bones) {
        // Taken before the axes and centre change, since the new length is measured to it.
        const vector3dDef tip = pointTransform(bone.tip(), m);
        bone.zAxis = vectorNorm(vectorTransform(bone.zAxis, m));
        // Scaling or shearing can tilt X against Z, so the right angle is restored.
        bone.xAxis = vectorNorm(across(vectorTransform(bone.xAxis, m), bone.zAxis));
        bone.yAxis = vectorCross(bone.zAxis, bone.xAxis);
        bone.center = pointTransform(bone.center, m);
        bone.length = vectorLen(tip - bone.center);
    }
}

obj3dPtr boneObj3d(const bone3dDef& bone) {
    obj3dPtr mesh = newObj3d();
    // A bone of length 10 is widest 2 units from its start, one unit out to each side.
    const vector3dDef waist = bone.center + bone.zAxis * bone.length / 5;
    for (const vector3dDef position : {bone.center, waist + bone.xAxis, waist + bone.yAxis,
                                       waist - bone.xAxis, waist - bone.yAxis, bone.tip()}) {
        mesh->addVertex(position);
    }
    for (const auto& [corners, color] : displayFaces) {
        const auto [r, g, b] = colorToRGB(color);
        mesh->faces.push_back({.vertexIndexes = {corners.begin(), corners.end()},
                               .drawFunc = drawMode::edge,
                               .material = {.r = r, .g = g, .b = b, .color = color}});
    }
    mesh->segments.assign(std::begin(displayEdges), std::end(displayEdges));
    return mesh;
}

} // namespace vandrel
