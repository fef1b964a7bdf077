/*
 * Subdivides a mesh by splitting a face with n corners into n quadrangles around a new point at
 * its centre. The faces are built first, since that step can fail and must leave the mesh as it
 * was; only then are points and faces replaced. Both helpers rely on one numbering: old vertices,
 * then edge points, then face points.
 */
#include "geometry/operations/smooth.h"

#include "base/core/limits.h"
#include "geometry/builders/assembly.h"
#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_corners.h"

namespace vandrel {
namespace {

/// The moved vertices, then a point for each edge, then one for each face.
trackedVector<point3dDef> subdivisionPoints(const obj3dDef& obj) {
    trackedVector<point3dDef> points(obj.vertices.size() + obj.segments.size() + obj.faces.size());
    const std::span<point3dDef> edgePoints = std::span(points).subspan(obj.nbVertex(), obj.nbSeg());
    const std::span<point3dDef> facePoints = std::span(points).last(obj.nbFace());
    std::vector<int> faceCounts(obj.nbVertex());
    for (int face = 0; face < obj.nbFace(); ++face) {
        facePoints[face].local = faceCenter(obj, obj.faces[face]);
        for (const int vertex : obj.faces[face].vertexIndexes) {
            points[vertex].local += facePoints[face].local;
            ++faceCounts[vertex];
        }
    }
    // A vertex with two or more faces moves halfway to the mean of their centres: (1, 1, 1) with
    // centres (1, 0, 0), (0, 1, 0) and (0, 0, 1) goes to 2/3 on each axis.
    for (int vertex = 0; vertex < obj.nbVertex(); ++vertex) {
        const vector3dDef position = obj.vertices[vertex].local;
        const int count = faceCounts[vertex];
        points[vertex].local =
            count < 2 ? position : (position + points[vertex].local / static_cast<float>(count)) / 2;
    }
    // At 0.5 the curve weighs the two face centres 1/4 each and the middle 1/2. Both face numbers
    // of an edge are used as indexes, so they must be valid.
    for (int index = 0; index < obj.nbSeg(); ++index) {
        const segmentDef& edge = obj.segments[index];
        const vector3dDef middle = (obj.vertices[edge.p1].local + obj.vertices[edge.p2].local) / 2;
        edgePoints[index].local =
            quadBezierPoint(facePoints[edge.face1].local, middle, facePoints[edge.face2].local, 0.5F);
    }
    return points;
}

std::optional<trackedVector<face3dDef>> subdivisionFaces(const obj3dDef& obj) {
    // Counted in double, so that a huge mesh cannot overflow the sum before the size check.
    double cornerCount = 0;
    for (const face3dDef& face : obj.faces) {
        cornerCount += face.nbPoints();
    }
    if (!meshSizeFits(cornerCount)) {
        return std::nullopt;
    }
    const edgeFinder edges(obj.segments, obj.nbVertex());
    trackedVector<face3dDef> quadrangles;
    quadrangles.reserve(toInt(cornerCount));
    // With 8 vertices and 12 edges the face points start at 20.
    int facePoint = obj.nbVertex() + obj.nbSeg();
    for (const face3dDef& face : obj.faces) {
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            const int vertex = face.vertexIndexes[corner];
            const int out = edges.find(vertex, face.vertexIndexes[face.nextCorner(corner)]);
            const int in = edges.find(vertex, face.vertexIndexes[face.previousCorner(corner)]);
            if (out == noEdge || in == noEdge) {
                return std::nullopt;
            }
            quadrangles.push_back(
                {.vertexIndexes = {vertex, obj.nbVertex() + out, facePoint, obj.nbVertex() + in},
                 .material = face.material});
        }
        ++facePoint;
    }
    return quadrangles;
}

} // namespace

bool smoothObj3d(obj3dDef& obj) {
    std::optional<trackedVector<face3dDef>> faces = subdivisionFaces(obj);
    if (!faces) {
        return false;
    }
    // The points are computed from the old vertices, edges and faces, so the new faces go in
    // afterwards.
    obj.vertices = subdivisionPoints(obj);
    obj.faces = std::move(*faces);
    finishObj3d(obj);
    return true;
}

} // namespace vandrel
