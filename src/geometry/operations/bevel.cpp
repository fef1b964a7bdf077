/*
 * Turns a vertex or an edge into a cutting plane. Both entry points add up the normals of the
 * adjoining faces; the shared helper sinks a plane below the surface and cuts only along edges
 * reached from the starting vertices, so other parts beyond the plane stay.
 */
#include "geometry/operations/bevel.h"

#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_corners.h"

namespace vandrel {

namespace {

constexpr float bevelDepth = 1;

std::optional<cutMeshDef> cutOff(const obj3dDef& obj, const std::vector<int>& seeds, vector3dDef outward) {
    if (!(vectorLen(outward) > 0)) {
        return std::nullopt;
    }
    const vector3dDef inward = -vectorNorm(outward);
    const vector3dDef below = obj.vertices[seeds.front()].local + inward * bevelDepth;
    // The cut keeps the side the normal points to, hence `inward`. A corner at z = 5 with +z
    // outward gives D = -4, which puts the corner at distance -1, below the plane.
    const plane3dDef plane = {.normal = inward, .D = vectorDot(inward, below)};
    return segListPlaneCut(obj, planeSegList(obj, plane, seeds), plane);
}

} // namespace

std::optional<cutMeshDef> bevelVertex(const obj3dDef& obj, int vertex) {
    vector3dDef outward;
    for (const face3dDef& face : obj.faces) {
        if (cornerWithVertex(face, vertex) >= 0) {
            outward += face.normal.local;
        }
    }
    return cutOff(obj, {vertex}, outward);
}

std::optional<cutMeshDef> bevelEdge(const obj3dDef& obj, int a, int b) {
    const int index = findEdge(obj, a, b);
    if (index == noEdge) {
        return std::nullopt;
    }
    const segmentDef& edge = obj.segments[index];
    return cutOff(obj, {a, b}, obj.faces[edge.face1].normal.local + obj.faces[edge.face2].normal.local);
}

} // namespace vandrel
