#pragma once

#include "geometry/editing/edge_finder.h"

namespace vandrel {

/// Faces or edges by index, the newest last.
using linkListDef = inlineVector<int, 8>;

struct vertexLinksDef {
    linkListDef faces; ///< One entry for each corner on the vertex.
    linkListDef edges;
};

/// What touches each vertex of a triangle mesh that is being decimated. A face's edges are found through its
/// corners, and its neighbours through those. Removing only marks a record, so that every index holds until
/// `linkObj3dCompact`.
struct linkObj3dDef {
    obj3dDef& obj;
    std::vector<vertexLinksDef> vertices;
    /// The faces' `normal.local`, side by side, for the pricing that reads them again and again.
    std::vector<vector3dDef> faceNormals;
    /// Whether each edge joins two faces that may become one (`face3dCompatibles`), which reads both dear
    /// face records.
    std::vector<bool> seamlessEdges;
    /// The length of each edge, as pricing reads it for every edge around a vertex, where the far ends lie
    /// scattered.
    std::vector<float> edgeLengths;
    std::vector<bool> removedVertices;
    std::vector<bool> removedFaces;
    std::vector<bool> removedEdges;
};

[[nodiscard]] inline int otherEnd(const segmentDef& edge, int vertex) {
    return edge.p1 == vertex ? edge.p2 : edge.p1;
}

[[nodiscard]] linkObj3dDef buildLinkObj3d(obj3dDef& obj);

/// The edge that joins two vertices, or `noEdge`.
[[nodiscard]] int linkObj3dFindEdge(const linkObj3dDef& link, int a, int b);

void linkObj3dRmEdge(linkObj3dDef& link, int edge);

/// No remaining edge may name the face.
void linkObj3dRmFace(linkObj3dDef& link, int face);

/// Hands the corners and edge ends of `vertex` to `kept`, and removes it.
void linkObj3dRmVertex(linkObj3dDef& link, int vertex, int kept);

/// Computes the normal of `face` afresh, in the mesh and in the link.
void linkObj3dRenewNormal(linkObj3dDef& link, int face);

/// Asks afresh whether `edge` joins two compatible faces, after one of them has changed.
void linkObj3dRenewSeam(linkObj3dDef& link, int edge);

// The link's records lie far apart in a large mesh, and a collapse reads those around a few vertices. These
// ask the processor to fetch them early, so that it waits for many reads from memory at once rather than for
// each in turn.

/// The lists and the position of `vertex`.
void linkObj3dFetchLists(const linkObj3dDef& link, int vertex);

/// What pricing `vertex` reads besides its lists: the normals of its faces, the records and lengths of its
/// edges.
void linkObj3dFetchFan(const linkObj3dDef& link, int vertex);

/// The records of the faces around `vertex`, which a collapse of it reads and changes.
void linkObj3dFetchFaces(const linkObj3dDef& link, int vertex);

/// Whether the lists hold exactly the remaining corners and edge ends, nothing names a removed record, and
/// the link's normals, seams and lengths are those of the faces and edges.
[[nodiscard]] bool linkObj3dCheck(const linkObj3dDef& link);

/// Drops the removed records from the mesh and renumbers the rest, keeping their order.
void linkObj3dCompact(linkObj3dDef link);

} // namespace vandrel
