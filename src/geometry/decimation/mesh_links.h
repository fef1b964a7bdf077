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

/// Whether the lists hold exactly the remaining corners and edge ends, nothing names a removed record, and
/// the link's normals and seams are the faces' own.
[[nodiscard]] bool linkObj3dCheck(const linkObj3dDef& link);

/// Drops the removed records from the mesh and renumbers the rest, keeping their order.
void linkObj3dCompact(linkObj3dDef link);

} // namespace vandrel
