/*
 * Holds the shared steps for building meshes: reserving room, listing corners, joining vertices
 * into faces, and merging or moving finished meshes. Faces refer to vertices by index, so the face
 * helpers rely on the order in which a builder lays out its vertices. They leave planes and edges
 * uncomputed; a builder adds its vertices and faces first and calls `finishObj3d` after them.
 */
#include "geometry/builders/assembly.h"

#include "base/core/limits.h"

#include <numeric>

namespace vandrel {
namespace {

// A partial edge list would be misleading, so edges missing on either side clear the target's
// list. This holds for an empty target too: adding to it yields no edges.
void appendEdges(obj3dDef& target, const obj3dDef& source) {
    if (target.segments.empty() || source.segments.empty()) {
        target.segments = trackedVector<segmentDef>();
        return;
    }
    for (const segmentDef& edge : source.segments) {
        target.segments.push_back({.p1 = edge.p1 + target.nbVertex(),
                                   .face1 = edge.face1 + target.nbFace(),
                                   .p2 = edge.p2 + target.nbVertex(),
                                   .face2 = edge.face2 + target.nbFace()});
    }
}

// Vertex, normal and texture numbers are shifted past those the target already has. With 8
// vertices in the target, the source's vertex 2 becomes 10. `source` must be another mesh, since
// the target's faces grow while the source's are walked.
void appendFaces(obj3dDef& target, const obj3dDef& source) {
    for (const face3dDef& sourceFace : source.faces) {
        face3dDef& face = target.faces.emplace_back(sourceFace);
        for (int& vertex : face.vertexIndexes) {
            vertex += target.nbVertex();
        }
        for (int& normal : face.normalIndexes) {
            normal += target.nbNormal();
        }
        // A negative number means no texture and must stay negative.
        if (face.textureNumber >= 0) {
            face.textureNumber += target.nbTexture();
        }
    }
}

template <class T>
void append(trackedVector<T>& target, const trackedVector<T>& source) {
    target.insert(target.end(), source.begin(), source.end());
}

} // namespace

// The counts arrive as doubles so that a caller's product cannot overflow before the limit is
// tested; they become integers only after passing it.
obj3dPtr newSizedObj3d(double vertexCount, double faceCount, callSite where) {
    // A closed mesh of quadrangles has two vertices more than faces; a thin band has twice as many.
    if (!meshSizeFits(faceCount) || !meshSizeFits(vertexCount / 2)) {
        return nullptr;
    }
    obj3dPtr obj = newObj3d(where);
    obj->vertices.reserve(toInt(vertexCount), where);
    obj->faces.reserve(toInt(faceCount), where);
    return obj;
}

cornerArray<int> consecutiveCorners(int first, int count) {
    cornerArray<int> corners(count);
    std::iota(corners.begin(), corners.end(), first);
    return corners;
}

cornerArray<int> reversedCorners(cornerArray<int> corners) {
    std::ranges::reverse(corners);
    return corners;
}

// Joining `bandCount` bands takes `bandCount` + 1 rings. The modulo closes each ring: in a ring of
// 4, step 3 is joined to step 0.
void addRingBands(obj3dDef& obj, int firstVertex, int bandCount, int ringSize) {
    for (int band = 0; band < bandCount; ++band) {
        const int upper = firstVertex + band * ringSize;
        const int lower = upper + ringSize;
        for (int step = 0; step < ringSize; ++step) {
            const int next = (step + 1) % ringSize;
            addFlatFace(obj, {upper + next, upper + step, lower + step, lower + next});
        }
    }
}

// With 2 rings of 4 the poles are vertices 0 and 9 and the last ring starts at 5. The closing fan
// takes its ring corners in the opposite order to the first, so that all faces wind the same way
// around the surface.
void addPoleToPoleFaces(obj3dDef& obj, int ringCount, int ringSize) {
    const int lastPole = ringCount * ringSize + 1;
    const int lastRing = lastPole - ringSize;
    for (int step = 0; step < ringSize; ++step) {
        addFlatFace(obj, {0, 1 + step, 1 + (step + 1) % ringSize});
    }
    addRingBands(obj, 1, ringCount - 1, ringSize);
    for (int step = 0; step < ringSize; ++step) {
        addFlatFace(obj, {lastPole, lastRing + (step + 1) % ringSize, lastRing + step});
    }
}

// The two sides swap the second and fourth corner, which reverses the winding and so the normal.
// Fewer than 2 lines or 2 vertices a line give no faces.
void addGridFaces(obj3dDef& obj, int firstVertex, int lineCount, int lineSize, gridSide side) {
    const int toSecond = side == gridSide::front ? lineSize : 1;
    const int toFourth = side == gridSide::front ? 1 : lineSize;
    for (int line = 0; line + 1 < lineCount; ++line) {
        for (int step = 0; step + 1 < lineSize; ++step) {
            const int first = firstVertex + line * lineSize + step;
            addFlatFace(obj, {first, first + toSecond, first + lineSize + 1, first + toFourth});
        }
    }
}

void finishObj3d(obj3dDef& obj) {
    initObj3d(obj);
    initSegObj3d(obj);
}

obj3dPtr polygon2dTo1FaceObj3d(const polygon2dDef& polygon) {
    obj3dPtr obj = newObj3d();
    const point2dDef mean = polygon2dMean(polygon);
    for (const point2dDef point : polygon.points) {
        obj->addVertex({point.x - mean.x, point.y - mean.y, 0});
    }
    face3dDef& face = addFlatFace(*obj, reversedCorners(consecutiveCorners(0, polygon.nbPoints())));
    initFace3dNormal(*obj, face);
    // The normal depends on the corner order, so it is computed first to learn which way the face
    // looks, and again after a flip. An outline in either direction thus ends up facing +z.
    if (face.normal.local.z < 0) {
        std::ranges::reverse(face.vertexIndexes);
        initFace3dNormal(*obj, face);
    }
    return obj;
}

void obj3dAdd(obj3dDef& target, const obj3dDef& source) {
    // Edges and faces go first: they are offset by the counts that the target had.
    appendEdges(target, source);
    appendFaces(target, source);
    append(target.vertices, source.vertices);
    append(target.normals, source.normals);
    append(target.textures, source.textures);
    // The copied faces bring their planes with them, but the sphere has to take in the new
    // vertices.
    initObj3dBoundingSphere(target);
}

void obj3dMove(obj3dDef& obj, vector3dDef fromPoint, vector3dDef fromDirection, vector3dDef toPoint,
               vector3dDef toDirection) {
    transformObject(obj, matrixMoveTo(fromPoint, fromDirection, toPoint, toDirection));
}

} // namespace vandrel
