// `merge3dFaces` costs every corner of both faces, and here faces grow to thousands of corners. So the
// outlines are kept as linked rings, and a merge looks only at the run of sides that the two share.

#include "geometry/editing/edge_finder.h"
#include "geometry/editing/face_merge.h"
#include "geometry/editing/face_replace.h"
#include "geometry/editing/face_tests.h"
#include "geometry/queries/plane.h"

#include <array>

namespace vandrel {
namespace {

constexpr int noSide = -1;

/// How many edges or faces ahead the arrays are asked for; enough to cover the wait on memory.
constexpr int prefetchDistance = 16;

/// A corner, and the side that leaves it.
struct sideDef {
    cornerDef corner;
    int previous = noSide;
    int next = noSide; ///< None once a merge has swallowed the side.
    bool isReflex = false;
};

/// A face with all that it has taken in.
struct regionDef {
    int mergedInto = 0; ///< The face itself while it lives.
    int firstSide = noSide;
    int sideCount = 0;
    int reflexCount = 0;
    extent3dDef box;
    float warp = 0; ///< No corner lies farther from the face's plane.
    bool hasGrown = false;
};

/// Where two outlines part: the side that will lead to that corner, and the one that will leave it.
struct junctionDef {
    int in = noSide;
    int out = noSide;
};

/// The sides that two outlines share, from `start` to `end` in the direction of the first.
struct sharedRunDef {
    junctionDef start;
    junctionDef end;
    int length = 1;
};

class simplifier {
public:
    explicit simplifier(obj3dDef& obj) : obj(obj), sidesOfEdge(obj.nbSeg(), {noSide, noSide}) {
        const edgeFinder edges(obj.segments, obj.nbVertex());
        regions.reserve(obj.faces.size());
        sides.reserve(2 * obj.segments.size());
        for (int face = 0; face < obj.nbFace(); ++face) {
            prefetchEdgesOf(face + prefetchDistance, edges);
            addRegion(face, edges);
        }
    }

    void mergeAcross(int edge) {
        const int first = survivor(obj.segments[edge].face1);
        const int second = survivor(obj.segments[edge].face2);
        const auto [along, against] = sidesOfEdge[edge];
        if (first == second || !isLive(along) || !isLive(against) || vertexAt(along) == vertexAt(against) ||
            !mayJoin(first, second)) {
            return;
        }
        const auto [kept, gone] = std::minmax(first, second);
        const std::optional<float> goneWarp = warpAgainst(gone, kept);
        if (goneWarp && warpAgainst(kept, gone)) {
            const std::optional<sharedRunDef> run = convexRun(first, second, along, against);
            if (run && restFits(first, second, *run)) {
                splice(*run);
                absorb(kept, gone, *run, *goneWarp);
            }
        }
    }

    /// Asks for what `mergeAcross(edge)` will read first. Edges follow one another in no order of the faces,
    /// so that on a large mesh each of these reads would otherwise wait on memory in turn.
    void prefetchFor(int edge) const {
        if (edge < obj.nbSeg()) {
            const segmentDef& segment = obj.segments[edge];
            __builtin_prefetch(&regions[segment.face1]);
            __builtin_prefetch(&regions[segment.face2]);
            for (const int side : sidesOfEdge[edge]) {
                if (side != noSide) {
                    __builtin_prefetch(&sides[side]);
                }
            }
        }
    }

    void finish() {
        std::vector<int> dropped;
        std::vector<cornerDef> corners;
        for (int face = 0; face < obj.nbFace(); ++face) {
            const regionDef& region = regions[face];
            if (region.mergedInto != face) {
                dropped.push_back(face);
            } else if (region.hasGrown) {
                corners.clear();
                for (int side = region.firstSide; countOf(corners) < region.sideCount;
                     side = sides[side].next) {
                    corners.push_back(sides[side].corner);
                }
                obj.faces[face] = faceLike(obj.faces[face], corners);
                // Only now, so that a growing face cannot follow a gentle curve step by step.
                refreshFacePlane(obj, obj.faces[face]);
            }
        }
        rm3dFaces(obj, dropped);
    }

private:
    /// The same for the edges around a face that `addRegion` will come to.
    void prefetchEdgesOf(int index, const edgeFinder& edges) const {
        if (index < obj.nbFace()) {
            const face3dDef& face = obj.faces[index];
            for (int corner = 0; corner < face.nbPoints(); ++corner) {
                const int edge =
                    edges.find(face.vertexIndexes[corner], face.vertexIndexes[face.nextCorner(corner)]);
                if (edge != noEdge) {
                    __builtin_prefetch(&obj.segments[edge]);
                    __builtin_prefetch(&sidesOfEdge[edge]);
                }
            }
        }
    }

    [[nodiscard]] bool isLive(int side) const { return side != noSide && sides[side].next != noSide; }
    [[nodiscard]] int vertexAt(int side) const { return sides[side].corner.vertex; }
    [[nodiscard]] vector3dDef positionAt(int side) const { return obj.vertices[vertexAt(side)].local; }

    void addRegion(int index, const edgeFinder& edges) {
        const face3dDef& face = obj.faces[index];
        const int first = countOf(sides);
        regionDef region = {.mergedInto = index, .firstSide = first, .sideCount = face.nbPoints()};
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            const int next = face.nextCorner(corner);
            const bool isReflex = vectorDot(turnAtCorner(obj, face, corner), face.normal.local) < 0;
            sides.push_back(
                {cornerOf(face, corner), first + face.previousCorner(corner), first + next, isReflex});
            const vector3dDef point = obj.cornerPosition(face, corner);
            region.reflexCount += isReflex ? 1 : 0;
            region.box = corner == 0 ? extent3dDef{point, point} : united(region.box, {point, point});
            region.warp = std::max(region.warp, std::abs(planeOfFace(face).distanceTo(point)));
            const int edge = edges.find(face.vertexIndexes[corner], face.vertexIndexes[next]);
            if (edge != noEdge && (obj.segments[edge].face1 == index || obj.segments[edge].face2 == index)) {
                sidesOfEdge[edge][obj.segments[edge].face1 == index ? 0 : 1] = first + corner;
            }
        }
        regions.push_back(region);
    }

    static extent3dDef united(const extent3dDef& a, const extent3dDef& b) {
        return {vectorMin(a.min, b.min), vectorMax(a.max, b.max)};
    }

    int survivor(int face) {
        while (regions[face].mergedInto != face) {
            face = regions[face].mergedInto = regions[regions[face].mergedInto].mergedInto;
        }
        return face;
    }

    [[nodiscard]] bool mayJoin(int first, int second) const {
        return !areBackToBack(obj.faces[first], obj.faces[second]) &&
               face3dCompatibles(obj.faces[first], obj.faces[second]);
    }

    /// A bound on how far the corners of `face` lie from the plane of `other`; none when one lies off it.
    /// Planes that agree all over the face's box spare the walk around the outline.
    [[nodiscard]] std::optional<float> warpAgainst(int face, int other) const {
        const regionDef& region = regions[face];
        const plane3dDef plane = planeOfFace(obj.faces[other]);
        const plane3dDef gap = {plane.normal - obj.faces[face].normal.local, plane.D - obj.faces[face].D};
        const float bound =
            region.warp + std::abs(gap.distanceTo((region.box.min + region.box.max) / 2)) +
            vectorDot(vectorMax(gap.normal, -gap.normal), region.box.max - region.box.min) / 2;
        if (bound <= planeTolerance) {
            return bound;
        }
        float warp = 0;
        for (int step = 0, side = region.firstSide; step < region.sideCount;
             ++step, side = sides[side].next) {
            warp = std::max(warp, std::abs(plane.distanceTo(positionAt(side))));
            if (warp > planeTolerance) {
                return std::nullopt;
            }
        }
        return warp;
    }

    /// The nearest corner from `side` on, following `link`, that lies elsewhere than `here`.
    [[nodiscard]] vector3dDef placeBeside(vector3dDef here, int side, int sideDef::*link) const {
        int found = side;
        while (positionAt(found) == here && sides[found].*link != side) {
            found = sides[found].*link;
        }
        return positionAt(found);
    }

    [[nodiscard]] bool isReflex(junctionDef junction, vector3dDef normal) const {
        const vector3dDef here = positionAt(junction.out);
        return vectorDot(turnThrough(placeBeside(here, junction.in, &sideDef::previous), here,
                                     placeBeside(here, junction.out, &sideDef::next)),
                         normal) < 0;
    }

    /// The run that holds the sides `along` and `against`, unless the union would be reflex at one of its
    /// ends. It grows both ways in step, since the nearer end mostly decides.
    [[nodiscard]] std::optional<sharedRunDef> convexRun(int first, int second, int along, int against) const {
        const vector3dDef normal = obj.faces[first].normal.local + obj.faces[second].normal.local;
        const int longest = std::min(regions[first].sideCount, regions[second].sideCount) - 1;
        sharedRunDef run = {.start = {sides[along].previous, sides[against].next},
                            .end = {sides[against].previous, sides[along].next}};
        for (bool grew = true; grew;) {
            grew = false;
            for (junctionDef* junction : {&run.start, &run.end}) {
                if (vertexAt(junction->in) == vertexAt(sides[junction->out].next)) {
                    *junction = {sides[junction->in].previous, sides[junction->out].next};
                    grew = true;
                    ++run.length;
                } else if (isReflex(*junction, normal)) {
                    return std::nullopt;
                }
            }
            if (run.length > longest) {
                return std::nullopt;
            }
        }
        return run;
    }

    /// Whether the texels agree along the run, and no reflex corner of either face lies beyond it.
    [[nodiscard]] bool restFits(int first, int second, const sharedRunDef& run) const {
        const bool textured = isTextured(obj.faces[first].drawFunc);
        int reflexCount = regions[first].reflexCount + regions[second].reflexCount;
        int ofFirst = sides[run.start.in].next;
        int ofSecond = run.start.out;
        for (int step = 0; step <= run.length; ++step) {
            if (textured && sides[ofFirst].corner.texel != sides[ofSecond].corner.texel) {
                return false;
            }
            reflexCount -= (sides[ofFirst].isReflex ? 1 : 0) + (sides[ofSecond].isReflex ? 1 : 0);
            ofFirst = sides[ofFirst].next;
            ofSecond = sides[ofSecond].previous;
        }
        return reflexCount == 0 && regions[first].sideCount + regions[second].sideCount - 2 * run.length >= 3;
    }

    void splice(const sharedRunDef& run) {
        for (const junctionDef& junction : {run.start, run.end}) {
            int side = std::exchange(sides[junction.in].next, junction.out);
            for (int step = 0; step < run.length; ++step) {
                side = std::exchange(sides[side].next, noSide);
            }
            sides[junction.out].previous = junction.in;
            sides[junction.out].isReflex = false;
        }
    }

    void absorb(int kept, int gone, const sharedRunDef& run, float goneWarp) {
        face3dDef& face = obj.faces[kept];
        const face3dDef& other = obj.faces[gone];
        float warp = std::max(regions[kept].warp, goneWarp);
        if (face.normal.local == vector3dDef{}) {
            face.normal = other.normal;
            face.D = other.D;
            warp = planeTolerance;
        }
        keepCommonArrays(face, other);
        regions[kept] = {.mergedInto = kept,
                         .firstSide = run.start.out,
                         .sideCount = regions[kept].sideCount + regions[gone].sideCount - 2 * run.length,
                         .box = united(regions[kept].box, regions[gone].box),
                         .warp = warp,
                         .hasGrown = true};
        regions[gone].mergedInto = kept;
    }

    obj3dDef& obj;
    trackedVector<sideDef> sides;
    trackedVector<regionDef> regions;
    trackedVector<std::array<int, 2>> sidesOfEdge; ///< In the edge's first face and in its second.
};

} // namespace

void simplifyObj3d(obj3dDef& obj, const progressFunc& progress) {
    simplifier mesh(obj);
    for (int edge = 0; edge < obj.nbSeg(); ++edge) {
        progress(edge, obj.nbSeg());
        mesh.prefetchFor(edge + prefetchDistance);
        mesh.mergeAcross(edge);
    }
    mesh.finish();
}

} // namespace vandrel
