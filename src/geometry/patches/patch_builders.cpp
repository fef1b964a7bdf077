/*
 * Builds patch surfaces: a single flat patch, a cube of six patches, or one patch for each face of
 * a mesh. The first two create control points in the exact order that the constant tables number
 * them, then copy those tables. The mesh route makes joints from edges first and lets the patches
 * pick up their side points from them, so neighbours share control points. In each case the rows
 * beside the joints are found last, from the finished patches.
 */
#include "geometry/patches/patch_builders.h"

#include "geometry/editing/edge_finder.h"
#include "geometry/editing/triangulate.h"

namespace vandrel {
namespace {

/// A control point's x and y, in quarters of the size.
struct quartersDef {
    float x = 0;
    float y = 0;
};

// The outer values are the sides, half a size from the centre; the inner ones lie a quarter out.
// For a size of 8 they stand for -4, -2, 2 and 4.
constexpr float gridQuarters[] = {-2, -1, 1, 2};

// One turn around the cube, starting below control point 0 of the top grid. Corners fall on
// entries 0, 3, 6 and 9, so the upper ring, 16..27, has them at 16, 19, 22 and 25, and the lower
// ring, 28..39, at 28, 31, 34 and 37.
constexpr quartersDef cubeRing[] = {{-2, 2}, {-2, 1}, {-2, -1}, {-2, -2}, {-1, -2}, {1, -2},
                                    {2, -2}, {2, -1}, {2, 1},   {2, 2},   {1, 2},   {-1, 2}};

// The faces +z, -x, -y, +x, +y and -z, over the top grid (0..15), two rings and the bottom grid (40..55).
constexpr patch3dDef cubePatches[] = {
    {.controls = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, .joints = {0, 1, 2, 3}},
    {.controls = {40, 28, 16, 0, 44, 29, 17, 4, 48, 30, 18, 8, 52, 31, 19, 12}, .joints = {0, 7, 8, 4}},
    {.controls = {12, 13, 14, 15, 19, 20, 21, 22, 31, 32, 33, 34, 52, 53, 54, 55}, .joints = {1, 4, 9, 5}},
    {.controls = {3, 25, 37, 43, 7, 24, 36, 47, 11, 23, 35, 51, 15, 22, 34, 55}, .joints = {2, 5, 10, 6}},
    {.controls = {40, 41, 42, 43, 28, 39, 38, 37, 16, 27, 26, 25, 0, 1, 2, 3}, .joints = {3, 6, 11, 7}},
    {.controls = {43, 42, 41, 40, 47, 46, 45, 44, 51, 50, 49, 48, 55, 54, 53, 52}, .joints = {8, 9, 10, 11}},
};

// A joint's place in this table is the number the patches above use in `joints`, so the order must
// not change. The neighbour rows are left out here and filled by `findNeighbourRows`.
constexpr patch3dJointDef cubeJoints[] = {
    {.patchA = 0, .patchB = 1, .shared = {0, 4, 8, 12}},
    {.patchA = 0, .patchB = 2, .shared = {12, 13, 14, 15}},
    {.patchA = 0, .patchB = 3, .shared = {3, 7, 11, 15}},
    {.patchA = 0, .patchB = 4, .shared = {0, 1, 2, 3}},
    {.patchA = 1, .patchB = 2, .shared = {52, 31, 19, 12}},
    {.patchA = 2, .patchB = 3, .shared = {15, 22, 34, 55}},
    {.patchA = 3, .patchB = 4, .shared = {3, 25, 37, 43}},
    {.patchA = 1, .patchB = 4, .shared = {0, 16, 28, 40}},
    {.patchA = 1, .patchB = 5, .shared = {40, 44, 48, 52}},
    {.patchA = 2, .patchB = 5, .shared = {52, 53, 54, 55}},
    {.patchA = 3, .patchB = 5, .shared = {43, 47, 51, 55}},
    {.patchA = 4, .patchB = 5, .shared = {40, 41, 42, 43}},
};

// Both patch numbers stay at 0, which marks all four sides as free borders.
constexpr patch3dJointDef singleJoints[] = {
    {.shared = {0, 1, 2, 3}},
    {.shared = {0, 4, 8, 12}},
    {.shared = {12, 13, 14, 15}},
    {.shared = {3, 7, 11, 15}},
};

/// A side of a quadrilateral patch, in positions of its grid.
struct gridSideDef {
    // `step` leads along the side and `inward` to the row beside it: {3, -1, 4} covers positions
    // 3, 2, 1, 0 with 7, 6, 5, 4 beside them.
    int first = 0;
    int step = 0;
    int inward = 0;
};

// Each side from either of its ends.
constexpr gridSideDef gridSides[] = {{0, 1, 4}, {3, -1, 4},  {12, 1, -4}, {15, -1, -4},
                                     {0, 4, 1}, {12, -4, 1}, {3, 4, -1},  {15, -4, -1}};

/// The row of a quadrilateral patch beside its side `shared`, in the same direction.
controlRowDef rowBeside(const patch3dDef& patch, const controlRowDef& shared) {
    // Sides are recognised by their control point numbers, not by positions in space. Trying both
    // directions makes the result run the same way as `shared`, so that entry k lies beside shared
    // point k. For the cube's first joint, 0, 4, 8, 12, patch 0 gives 1, 5, 9, 13 and patch 1
    // gives 16, 17, 18, 19.
    const auto rowFrom = [&](int first, int step) {
        return controlRowDef{patch.controls[first], patch.controls[first + step],
                             patch.controls[first + 2 * step], patch.controls[first + 3 * step]};
    };
    for (const gridSideDef& side : gridSides) {
        if (rowFrom(side.first, side.step) == shared) {
            return rowFrom(side.first + side.inward, side.step);
        }
    }
    return noControlRow;
}

void findNeighbourRows(patch3dObjDef& surface) {
    for (patch3dJointDef& joint : surface.joints) {
        const patch3dDef& a = surface.patches[joint.patchA];
        const patch3dDef& b = surface.patches[joint.patchB];
        // Triangles store their controls in rows of growing length, which the grid positions do
        // not fit, so their joints keep the empty rows.
        if (a.kind == patchKind::quadrilateral && b.kind == patchKind::quadrilateral) {
            joint.neighboursA = rowBeside(a, joint.shared);
            joint.neighboursB = rowBeside(b, joint.shared);
        }
    }
}

int addControlPoint(patch3dObjDef& surface, vector3dDef position) {
    // Appending can move the whole pool, so no reference into it may be held across this call; its
    // index stays good.
    surface.controlPoints.push_back({.local = position});
    return surface.nbControlPoint() - 1;
}

void addLid(patch3dObjDef& surface, vector3dDef centre, float quarter, float level) {
    // Rows run from +y to -y and columns from -x to +x. With a size of 8, a level of 2 and the
    // centre at 0, the first point is (-4, 4, 4).
    for (const float row : gridQuarters) {
        for (const float column : gridQuarters) {
            addControlPoint(surface, centre + vector3dDef{column, -row, level} * quarter);
        }
    }
}

/// The joint along a side of a face, and its two inner control points in the direction of the side.
struct faceSideDef {
    int joint = noJoint;
    int nearStart = 0;
    int nearEnd = 0;
};

/// Turns the faces of a mesh of triangles and quadrangles into patches, over joints made from its edges.
class meshConverter {
public:
    explicit meshConverter(const obj3dDef& source)
        : mesh(source), edges(source.segments, source.nbVertex()) {}

    // Joints come before patches because `side` reads them. The finished surface is moved out, so
    // a converter serves for one conversion.
    patch3dObjDef convert() && {
        surface.controlPoints = mesh.vertices;
        for (const segmentDef& edge : mesh.segments) {
            addJoint(edge);
        }
        for (const face3dDef& face : mesh.faces) {
            // Anything but a triangle is read as having four corners, so larger faces must have
            // been split beforehand.
            surface.patches.push_back(face.nbPoints() == 3 ? trianglePatch(face) : quadrilateralPatch(face));
        }
        findNeighbourRows(surface);
        return std::move(surface);
    }

private:
    void addJoint(const segmentDef& edge) {
        const vector3dDef start = mesh.vertices[edge.p1].local;
        // Inner points at one and two thirds make the cubic side a straight line along the edge:
        // from 0 to 9 they lie at 3 and 6.
        const vector3dDef third = (mesh.vertices[edge.p2].local - start) * (1.0F / 3);
        const int first = addControlPoint(surface, start + third);
        const int second = addControlPoint(surface, start + third + third);
        surface.joints.push_back(
            {.patchA = edge.face1, .patchB = edge.face2, .shared = {edge.p1, first, second, edge.p2}});
    }

    [[nodiscard]] faceSideDef side(const face3dDef& face, int fromCorner, int toCorner) const {
        const int from = face.vertexIndexes[fromCorner];
        // The joint is used without a check, so each side of a face must have its edge in the
        // mesh.
        const int joint = edges.find(from, face.vertexIndexes[toCorner]);
        const controlRowDef& shared = surface.joints[joint].shared;
        // An edge is stored in one direction but its faces may run along it either way. If the
        // joint starts at the other end, its inner points are swapped so that `nearStart` is next
        // to `fromCorner`.
        return shared[0] == from ? faceSideDef{joint, shared[1], shared[2]}
                                 : faceSideDef{joint, shared[2], shared[1]};
    }

    patch3dDef trianglePatch(const face3dDef& face) {
        const auto& corners = face.vertexIndexes;
        const faceSideDef left = side(face, 0, 1);
        const faceSideDef bottom = side(face, 1, 2);
        const faceSideDef right = side(face, 0, 2);
        // The one control point inside a triangle is the mean of its corners. The ten controls
        // fill the rows from corner 0 down to the side between corners 1 and 2; the remaining six
        // places stay 0.
        const int centre = addControlPoint(
            surface,
            (mesh.cornerPosition(face, 0) + mesh.cornerPosition(face, 1) + mesh.cornerPosition(face, 2)) / 3);
        return {.kind = patchKind::triangle,
                .controls = {corners[0],                          //
                             left.nearStart, right.nearStart,     //
                             left.nearEnd, centre, right.nearEnd, //
                             corners[1], bottom.nearStart, bottom.nearEnd, corners[2]},
                .joints = {left.joint, bottom.joint, right.joint, noJoint}};
    }

    patch3dDef quadrilateralPatch(const face3dDef& face) {
        const auto& corners = face.vertexIndexes;
        const faceSideDef left = side(face, 0, 1);
        const faceSideDef bottom = side(face, 1, 2);
        // Taken from corner 3 to 2, so that it runs the same way as the left side and the points
        // joined below belong to the same row.
        const faceSideDef right = side(face, 3, 2);
        const faceSideDef top = side(face, 0, 3);
        // Must be read before the two calls that follow: they append the inner points as `inner`
        // to `inner` + 3, row by row, and the controls below count on that order.
        const int inner = surface.nbControlPoint();
        addThirds(left.nearStart, right.nearStart);
        addThirds(left.nearEnd, right.nearEnd);
        return {.controls = {corners[0], top.nearStart, top.nearEnd, corners[3], //
                             left.nearStart, inner, inner + 1, right.nearStart,  //
                             left.nearEnd, inner + 2, inner + 3, right.nearEnd,  //
                             corners[1], bottom.nearStart, bottom.nearEnd, corners[2]},
                .joints = {left.joint, bottom.joint, right.joint, top.joint}};
    }

    void addThirds(int from, int to) {
        // Copies, not references, because the first append may move the pool. Between 0 and 9 the
        // new points are 3 and 6.
        const vector3dDef a = surface.controlPoints[from].local;
        const vector3dDef b = surface.controlPoints[to].local;
        addControlPoint(surface, (2 * a + b) / 3);
        addControlPoint(surface, (a + 2 * b) / 3);
    }

    const obj3dDef& mesh;
    edgeFinder edges; ///< Joint i lies along edge i.
    patch3dObjDef surface;
};

} // namespace

patch3dObjPtr patch3dSingle(float size, vector3dDef centre) {
    patch3dObjDef surface;
    // The patch borrowed from the cube uses controls 0..15, just the points that one lid adds. It
    // lies half a size above `centre`.
    addLid(surface, centre, size / 4, 2);
    surface.patches = {cubePatches[0]};
    surface.joints.assign(std::begin(singleJoints), std::end(singleJoints));
    findNeighbourRows(surface);
    return newRecord(std::move(surface));
}

patch3dObjPtr patch3dCube(float size, vector3dDef centre) {
    const float quarter = size / 4;
    patch3dObjDef surface;
    addLid(surface, centre, quarter, 2);
    // The order of lid, upper ring, lower ring and lid gives the 56 points the numbers used in the
    // tables. The rings lie a quarter of the size above and below the centre.
    for (const float level : {1.0F, -1.0F}) {
        for (const auto [x, y] : cubeRing) {
            addControlPoint(surface, centre + vector3dDef{x, y, level} * quarter);
        }
    }
    addLid(surface, centre, quarter, -2);
    surface.patches.assign(std::begin(cubePatches), std::end(cubePatches));
    surface.joints.assign(std::begin(cubeJoints), std::end(cubeJoints));
    findNeighbourRows(surface);
    return newRecord(std::move(surface));
}

patch3dObjPtr obj3dToPatch3d(const obj3dDef& mesh) {
    const obj3dPtr working = obj3dTriangleAndQuadrangle(mesh);
    // Faces without area go before the edges are built, because removing one renumbers those after
    // it and the edges refer to faces by number. All this happens on the working mesh, so `mesh`
    // stays unchanged.
    std::erase_if(working->faces, [](const face3dDef& face) { return face.nbPoints() < 3; });
    initSegObj3d(*working);
    return newRecord(meshConverter(*working).convert());
}

} // namespace vandrel
