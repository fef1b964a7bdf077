#pragma once

#include "base/core/memory.h"
#include "base/core/numbers.h"
#include "base/core/progress.h"
#include "render3d/math/matrix.h"
#include "render3d/mesh/face.h"

#include <memory>
#include <span>

namespace vandrel {

struct midmapDef;

/// A counted reference: whatever can still show a texture keeps it alive.
using midmapPtr = std::shared_ptr<const midmapDef>;

/// An edge with the first and the last face that use it (the same face on a border). `p1` is the smaller
/// vertex index only as built; editing may leave either order.
struct segmentDef {
    int p1 = 0;
    int face1 = 0;
    int p2 = 0;
    int face2 = 0;

    [[nodiscard]] bool isBorder() const { return face1 == face2; }
    [[nodiscard]] bool joins(int a, int b) const { return (p1 == a && p2 == b) || (p1 == b && p2 == a); }

    bool operator==(const segmentDef&) const = default;
};

struct boundingSphereDef {
    point3dDef center;
    float radius = 0;
};

constexpr int maxBoundingSpheres = 3;

/// How light 0 reaches a mesh in the current frame: one direction and one fog factor serve all its faces.
struct meshLightDef {
    vector3dDef direction; ///< A unit vector towards the light, in view coordinates.
    float intensity = 0;
    float fog = 0; ///< 1 near, down to 0 at the fog's end.
};

/// A polygon mesh. Copying it copies everything but the mip maps, which are shared.
struct obj3dDef {
    trackedVector<point3dDef> vertices;
    trackedVector<point3dDef> normals; ///< Unit normals for the corners of smooth faces.
    trackedVector<face3dDef> faces;
    trackedVector<segmentDef> segments;
    trackedVector<midmapPtr> textures; ///< By a face's `textureNumber`; a slot may be empty.
    trackedVector<boundingSphereDef> bounds;
    meshLightDef light; ///< Written by the renderer in every frame.

    [[nodiscard]] int nbVertex() const { return countOf(vertices); }
    [[nodiscard]] int nbNormal() const { return countOf(normals); }
    [[nodiscard]] int nbFace() const { return countOf(faces); }
    [[nodiscard]] int nbSeg() const { return countOf(segments); }
    [[nodiscard]] int nbTexture() const { return countOf(textures); }
    [[nodiscard]] int nbBound() const { return countOf(bounds); }

    /// Where corner `corner` of `face` lies.
    [[nodiscard]] const vector3dDef& cornerPosition(const face3dDef& face, int corner) const {
        return vertices[face.vertexIndexes[corner]].local;
    }

    /// The mip map that `face` names, or null.
    [[nodiscard]] const midmapDef* textureOf(const face3dDef& face) const {
        const bool hasSlot = face.textureNumber >= 0 && face.textureNumber < nbTexture();
        return hasSlot ? textures[face.textureNumber].get() : nullptr;
    }

    /// Appends a vertex and gives its index.
    int addVertex(vector3dDef position) {
        vertices.push_back({.local = position});
        return nbVertex() - 1;
    }

    /// Appends a vertex normal and gives its index.
    int addNormal(vector3dDef direction) {
        normals.push_back({.local = direction});
        return nbNormal() - 1;
    }
};

using freeObj3d = recordDeleter<obj3dDef>;
using obj3dPtr = std::unique_ptr<obj3dDef, freeObj3d>;

/// For each old vertex index the new one, or `removedVertex`. Handed back by operations that renumber.
using vertexMapDef = std::vector<int>;
constexpr int removedVertex = -1;

struct extent3dDef {
    vector3dDef min;
    vector3dDef max;
};

[[nodiscard]] obj3dPtr newObj3d(callSite where = callSite::current());
[[nodiscard]] obj3dPtr dupObj3d(const obj3dDef& obj, callSite where = callSite::current());

/// Computes the normal and D of `face`. A face without area gets a zero normal and keeps its D.
void initFace3dNormal(const obj3dDef& obj, face3dDef& face);

/// The same from the positions of the corners, for a face whose vertices lie elsewhere in memory.
void initFace3dNormal(std::span<const vector3dDef> cornerPositions, face3dDef& face);

/// Recomputes every D from the normals as they are.
void initFace3dD(obj3dDef& obj);

/// `initFace3dNormal` for every face. Vertex normals are left alone.
void initObj3dNormal(obj3dDef& obj);

/// Replaces the bounds by one sphere around all vertices.
void initObj3dBoundingSphere(obj3dDef& obj);

/// After building: planes and bounding sphere, and no edges.
void initObj3d(obj3dDef& obj);

/// Replaces the edges by those of the faces. Files and later operations rely on their order.
void initSegObj3d(obj3dDef& obj, const progressFunc& progress = progressEmpty);

/// The edges of `faces`, in the order of `initSegObj3d`. Their faces are positions in `faces`.
[[nodiscard]] trackedVector<segmentDef> makeSegFaces3d(std::span<const face3dDef> faces,
                                                       const progressFunc& progress = progressEmpty);

/// Puts edges that come in the order in which faces first use them into `ordered`, of the same size, in the
/// order of `initSegObj3d` for a mesh of `faceCount` faces.
void putInStoredEdgeOrder(std::span<const segmentDef> edges, int faceCount, std::span<segmentDef> ordered);

/// All zero for a mesh without vertices.
[[nodiscard]] extent3dDef obj3dExtent(const obj3dDef& obj);
[[nodiscard]] vector3dDef obj3dBarycentre(const obj3dDef& obj);

/// Whether every vertex stands where a vertex may (`positionFits`).
[[nodiscard]] bool obj3dWithinReach(const obj3dDef& obj);

/// Moves the vertices, turns the vertex normals, and recomputes planes and bounding sphere.
void transformObject(obj3dDef& obj, const matrix3dDef& m);

} // namespace vandrel
