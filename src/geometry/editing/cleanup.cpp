/*
 * Strips a mesh of vertices and normals that its faces don't use, and renumbers whatever named
 * them. The points in use are flagged, packed to the front of their array, and the corners and
 * edges then rewritten through a map from old to new numbers. Splitting a mesh builds on this:
 * both halves start with the full set of points and are stripped afterwards.
 */
#include "geometry/editing/cleanup.h"

namespace vandrel {
namespace {

using cornerIndexes = cornerArray<int> face3dDef::*;

/// Flags the points that the faces' `indexes` name; an index that names none becomes 0.
std::vector<bool> markUsed(obj3dDef& obj, cornerIndexes indexes, int pointCount) {
    std::vector<bool> used(pointCount);
    for (face3dDef& face : obj.faces) {
        for (int& index : face.*indexes) {
            index = index >= 0 && index < pointCount ? index : 0;
            used[index] = true;
        }
    }
    return used;
}

vertexMapDef keepPoints(obj3dDef& obj, trackedVector<point3dDef>& points, cornerIndexes indexes,
                        const std::vector<bool>& kept) {
    // Packs in place, as the slot written never runs ahead of the one read. Flags {true, false,
    // true} give the map {0, removedVertex, 1} and leave two points.
    vertexMapDef newIndexOf(points.size(), removedVertex);
    int count = 0;
    for (int point = 0; point < countOf(points); ++point) {
        if (kept[point]) {
            newIndexOf[point] = count;
            points[count++] = points[point];
        }
    }
    // If nothing was dropped, the map changes no number. Otherwise corners are looked up
    // unchecked, so they must be in range and name kept points.
    if (count < countOf(points)) {
        points.resize(count);
        for (face3dDef& face : obj.faces) {
            for (int& index : face.*indexes) {
                index = newIndexOf[index];
            }
        }
    }
    return newIndexOf;
}

// Has to run before `markUsed`, whose fallback to index 0 needs at least one point.
void dropWhatNoPointBacks(obj3dDef& obj) {
    if (obj.vertices.empty()) {
        obj.faces.clear();
    }
    if (obj.normals.empty()) {
        for (face3dDef& face : obj.faces) {
            face.normalIndexes.clear();
            face.drawFunc = face.drawFunc == drawMode::phong ? drawMode::flat : face.drawFunc;
        }
    }
}

} // namespace

vertexMapDef keepVertices(obj3dDef& obj, const std::vector<bool>& kept) {
    vertexMapDef newIndexOf = keepPoints(obj, obj.vertices, &face3dDef::vertexIndexes, kept);
    for (segmentDef& edge : obj.segments) {
        for (int* end : {&edge.p1, &edge.p2}) {
            *end = *end >= 0 && *end < countOf(newIndexOf) ? newIndexOf[*end] : removedVertex;
        }
    }
    std::erase_if(obj.segments, [](const segmentDef& edge) {
        return edge.p1 == removedVertex || edge.p2 == removedVertex;
    });
    return newIndexOf;
}

vertexMapDef obj3dCheck(obj3dDef& obj) {
    dropWhatNoPointBacks(obj);
    keepPoints(obj, obj.normals, &face3dDef::normalIndexes,
               markUsed(obj, &face3dDef::normalIndexes, obj.nbNormal()));
    return keepVertices(obj, markUsed(obj, &face3dDef::vertexIndexes, obj.nbVertex()));
}

separatedFacesDef newObj3dFromFaces(obj3dDef& source, std::span<const int> faces) {
    if (faces.empty()) {
        return {};
    }
    std::vector<bool> moves(source.nbFace());
    for (const int face : faces) {
        moves[face] = true;
    }
    // The part starts with all points, so that the moved faces' indexes hold in it until
    // `obj3dCheck` renumbers them.
    obj3dPtr part = newRecord(
        obj3dDef{.vertices = source.vertices, .normals = source.normals, .textures = source.textures});
    int index = 0;
    // `source.faces` is emptied first, so that it can take back the faces that stay while the old
    // list is walked.
    for (face3dDef& face : std::exchange(source.faces, {})) {
        (moves[index++] ? part->faces : source.faces).push_back(std::move(face));
    }
    obj3dCheck(*part);
    vertexMapDef vertexMap = obj3dCheck(source);
    for (obj3dDef* mesh : {part.get(), &source}) {
        initSegObj3d(*mesh);
        initObj3dBoundingSphere(*mesh);
    }
    return {.mesh = std::move(part), .vertexMap = std::move(vertexMap)};
}

} // namespace vandrel
