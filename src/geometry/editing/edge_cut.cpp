/*
 * Puts new vertices on an edge and makes the faces and the edge record agree with them. Both
 * public functions check their arguments and pass a list of shares to cutAtShares, which adds the
 * vertices, rebuilds the corners of the faces and then splits the record. An edgeCutDef holds the
 * vertex and normal counts from before the cut, and the later steps derive the new indices from
 * them.
 */
#include "geometry/editing/edge_cut.h"

#include "base/core/limits.h"
#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_corners.h"

namespace vandrel {
namespace {

/// New vertices from `firstVertex` on, each a share of the way from `a` to `b`.
struct edgeCutDef {
    int a = 0;
    int b = 0;
    std::vector<double> shares;
    int firstVertex = 0;
    int firstNormal = 0;
};

/// The first smooth face that has the edge supplies the normals for all.
void addNormals(obj3dDef& obj, const edgeCutDef& cut, const cornerDef& atA, const cornerDef& atB) {
    for (const double share : cut.shares) {
        obj.addNormal(vectorLerp(obj.normals[atA.normal].local, obj.normals[atB.normal].local,
                                 static_cast<float>(share)));
    }
}

void appendCutCorners(const edgeCutDef& cut, const cornerDef& atA, const cornerDef& atB,
                      std::vector<cornerDef>& corners) {
    for (int index = 0; index < countOf(cut.shares); ++index) {
        // A share such as 1/3 is not exact, and must not leave a whole texel just short.
        const auto blend = [&](double from, double to) {
            return toInt((from + (to - from) * cut.shares[index]) * (1 + 1e-12));
        };
        corners.push_back({.vertex = cut.firstVertex + index,
                           .normal = cut.firstNormal + index,
                           .texel = {blend(atA.texel.u, atB.texel.u), blend(atA.texel.v, atB.texel.v)}});
    }
}

// Copies the corners in order and inserts the new ones after each side that joins the two ends. A
// face that merely touches `a` gets its own corners back.
void faceCutEgde(obj3dDef& obj, const edgeCutDef& cut, face3dDef& face) {
    std::vector<cornerDef> corners;
    for (int position = 0; position < face.nbPoints(); ++position) {
        const cornerDef here = cornerOf(face, position);
        const cornerDef next = cornerOf(face, face.nextCorner(position));
        corners.push_back(here);
        if (!segmentDef{.p1 = cut.a, .p2 = cut.b}.joins(here.vertex, next.vertex)) {
            continue;
        }
        const bool forward = here.vertex == cut.a;
        // An unchanged count means that no face has added the normals yet.
        if (!face.normalIndexes.empty() && obj.nbNormal() == cut.firstNormal) {
            addNormals(obj, cut, forward ? here : next, forward ? next : here);
        }
        appendCutCorners(cut, forward ? here : next, forward ? next : here, corners);
        // The new corners were appended from `a` to `b`, but this face runs the other way: with
        // new vertices 20 and 21 it needs b, 21, 20, a.
        if (!forward) {
            std::reverse(corners.end() - countOf(cut.shares), corners.end());
        }
    }
    face = faceLike(face, corners);
    refreshFacePlane(obj, face);
}

/// The record keeps the piece at `a`; the other pieces are appended, running the same way.
void cutEdgeRecord(obj3dDef& obj, const edgeCutDef& cut, int edge) {
    // A copy, because piece() still reads the old ends after the record is overwritten. With new
    // vertices 20 and 21, an edge 4-9 becomes 4-20, and 20-21 and 21-9 are appended.
    const segmentDef whole = obj.segments[edge];
    const auto piece = [&](int nearerA, int nearerB) {
        const bool forward = whole.p1 == cut.a;
        return segmentDef{forward ? nearerA : nearerB, whole.face1, forward ? nearerB : nearerA, whole.face2};
    };
    obj.segments[edge] = piece(cut.a, cut.firstVertex);
    for (int vertex = cut.firstVertex; vertex < obj.nbVertex(); ++vertex) {
        obj.segments.push_back(piece(vertex, vertex + 1 < obj.nbVertex() ? vertex + 1 : cut.b));
    }
}

void cutAtShares(obj3dDef& obj, int a, int b, std::vector<double> shares) {
    const edgeCutDef cut = {a, b, std::move(shares), obj.nbVertex(), obj.nbNormal()};
    for (const double share : cut.shares) {
        obj.addVertex(vectorLerp(obj.vertices[a].local, obj.vertices[b].local, static_cast<float>(share)));
    }
    for (face3dDef& face : obj.faces) {
        if (cornerWithVertex(face, a) >= 0) {
            faceCutEgde(obj, cut, face);
        }
    }
    if (const int edge = findEdge(obj, a, b); edge != noEdge) {
        cutEdgeRecord(obj, cut, edge);
    }
}

} // namespace

bool obj3dAddVertex(obj3dDef& obj, int a, int b, float t) {
    if (std::min(a, b) < 0 || std::max(a, b) >= obj.nbVertex()) {
        return false;
    }
    // A `t` that is not a number fails the comparison and becomes 0. The vertex is added even when
    // no face or edge joins `a` and `b`.
    cutAtShares(obj, a, b, {t > 0 ? std::min(t, 1.0F) : 0});
    return true;
}

bool cut3dEgde(obj3dDef& obj, int edge, int parts) {
    // The sum is made in double, so a huge `parts` cannot overflow an int before the size is
    // checked.
    if (edge < 0 || edge >= obj.nbSeg() || parts < 2 ||
        !meshSizeFits(static_cast<double>(obj.nbVertex()) + parts)) {
        return false;
    }
    std::vector<double> shares;
    // 4 parts give the shares 0.25, 0.5 and 0.75.
    for (int part = 1; part < parts; ++part) {
        shares.push_back(static_cast<double>(part) / parts);
    }
    cutAtShares(obj, obj.segments[edge].p1, obj.segments[edge].p2, std::move(shares));
    return true;
}

} // namespace vandrel
