#pragma once

#include "render3d/mesh/obj3d.h"

#include <array>
#include <string>

namespace vandrel {

/// Names a bone for as long as the program runs. Files number their bones afresh.
using boneId = int;
constexpr boneId noBone = 0;

/// Files store these numbers.
enum class jointKind { none = 0, rotation = 1, slide = 2 };

struct attachmentDef {
    int vertex = 0;
    float weight = 1;

    bool operator==(const attachmentDef&) const = default;
};

struct limitsDef {
    float min = 0;
    float max = 0;
};

struct jointValuesDef {
    float slide = 0;    ///< Along the bone's Z axis.
    vector3dDef angles; ///< In degrees about the bone's X, Y and Z axes.

    bool operator==(const jointValuesDef&) const = default;
};

struct bone3dDef {
    boneId id = noBone;
    boneId parent = noBone;
    std::string name;

    // A right-handed frame at the bone's start; Z points to its tip.
    vector3dDef xAxis = {-1, 0, 0};
    vector3dDef yAxis = {0, 1, 0};
    vector3dDef zAxis = {0, 0, -1};
    vector3dDef center;
    float length = 0;

    trackedVector<attachmentDef> attachments;

    // The limits serve the editors; posing ignores them.
    jointKind jointType = jointKind::none;
    limitsDef slideLimits;
    std::array<limitsDef, 3> angleLimits = {{{-180, 180}, {-180, 180}, {-180, 180}}};

    // Left by the last pose.
    jointValuesDef current;
    matrix3dDef matrix;

    [[nodiscard]] vector3dDef tip() const { return center + zAxis * length; }
};

/// A tree of bones, listed depth first with each bone before its children. Empty for an object without one.
struct skeletonDef {
    trackedVector<bone3dDef> bones;

    [[nodiscard]] bool empty() const { return bones.empty(); }
    [[nodiscard]] int nbBones() const { return countOf(bones); }
    [[nodiscard]] boneId rootId() const { return empty() ? noBone : bones.front().id; }
    bone3dDef& root() { return bones.front(); }
    [[nodiscard]] const bone3dDef& root() const { return bones.front(); }

    /// The bone's place in `bones`, or -1.
    [[nodiscard]] int positionOf(boneId id) const;

    /// Null for an unknown id. Valid until a bone is added or removed.
    bone3dDef* find(boneId id);
    [[nodiscard]] const bone3dDef* find(boneId id) const;

    /// The place just after the last descendant of the bone at `position`.
    [[nodiscard]] int subtreeEnd(int position) const;

    /// For each bone the place of its parent; -1 for the root.
    [[nodiscard]] std::vector<int> parentPositions() const;
};

[[nodiscard]] boneId newBoneId();

/// A skeleton of one bone, "root", which stands on top of the mesh's box and holds every vertex.
[[nodiscard]] skeletonDef newBone3d(const obj3dDef& mesh);

/// Adds a bone as the last child of `parent`. Gives its id, or `noBone` for an unknown parent.
boneId addBone3d(skeletonDef& skeleton, boneId parent, vector3dDef start, vector3dDef end, std::string name);

/// Removes a bone with its attachments; its children become its parent's last. False for the root.
/// Keyframes are not told: see `edit3dDelBone`.
bool delBone3d(skeletonDef& skeleton, boneId id);

/// Attaches with weight 1, also when the vertex is attached already.
void bone3dAttachVertex(bone3dDef& bone, int vertex);

/// Makes each vertex's weights sum to 1. Attachments without weight or outside the mesh are dropped, and
/// the root takes the vertices that no bone holds.
void bone3dNormalizeWeights(const obj3dDef& mesh, skeletonDef& skeleton);

/// Makes the attachments follow renumbered vertices; those of removed vertices are dropped.
void remapAttachments(skeletonDef& skeleton, const vertexMapDef& newIndexOf);

/// Transforms every bone, keeping its frame orthonormal and right-handed.
void transformBone3d(skeletonDef& skeleton, const matrix3dDef& m);

/// The small double pyramid that shows a bone at rest. It has edges but no planes or bounds.
[[nodiscard]] obj3dPtr boneObj3d(const bone3dDef& bone);

} // namespace vandrel
