/*
 * Turns cubic patches into meshes, either the coarse net of control points or a fine grid of
 * sampled points. The two builders for a whole surface enter the faces first, then call the
 * matching update function for vertices, normals and bounding sphere, and make the edges last.
 * Faces refer to vertices by number, so the update can be repeated alone after control points
 * move, as long as the patches and their order stay the same. Triangles are rewritten as
 * four-by-four grids, so one sampler serves both kinds.
 */
#include "geometry/patches/patch_meshes.h"

#include "geometry/builders/assembly.h"
#include "geometry/curves/float_spline.h"

namespace vandrel {
namespace {

using controlGridDef = std::array<vector3dDef, 16>;

// A triangle's control points lie in rows of one, two, three and four: 0, then 1 2, then 3 4 5,
// then 6 7 8 9.
constexpr std::array<int, 3> triangleNet[] = {{0, 1, 2}, {1, 3, 4}, {1, 4, 2}, {2, 4, 5}, {3, 6, 7},
                                              {3, 7, 4}, {4, 7, 8}, {4, 8, 5}, {5, 8, 9}};

/// The first corner of each cell of a quadrilateral's grid.
constexpr int quadrilateralNet[] = {0, 1, 2, 4, 5, 6, 8, 9, 10};

/// A triangle becomes a grid with one side collapsed, its rows raised to cubic degree.
controlGridDef controlGrid(const patch3dObjDef& surface, const patch3dDef& patch) {
    controlGridDef p;
    std::ranges::transform(patch.controls, p.begin(),
                           [&](int index) { return surface.controlPoints[index].local; });
    if (patch.kind == patchKind::quadrilateral) {
        return p;
    }
    // Raising a row to four points leaves its curve unchanged: a row of two with the values 0 and
    // 3 becomes 0, 1, 2, 3. The first row is the apex four times over, so every sampled line of a
    // triangle starts at that same place.
    return {p[0],
            p[0],
            p[0],
            p[0], //
            p[1],
            (2 * p[1] + p[2]) / 3,
            (p[1] + 2 * p[2]) / 3,
            p[2], //
            p[3],
            (p[3] + 2 * p[4]) / 3,
            (2 * p[4] + p[5]) / 3,
            p[5], //
            p[6],
            p[7],
            p[8],
            p[9]};
}

/// Appends `stepsAlongRows` + 1 lines of `stepsAcrossRows` + 1 vertices.
void addPatchVertices(obj3dDef& obj, const controlGridDef& grid, int stepsAlongRows, int stepsAcrossRows) {
    std::array<polygon3dDef, 4> rows;
    for (int row = 0; row < countOf(rows); ++row) {
        const int first = 4 * row;
        rows[row] =
            bezierSpline3d({grid[first], grid[first + 1], grid[first + 2], grid[first + 3]}, stepsAlongRows);
    }
    // Vertex i of line s lands s * (stepsAcrossRows + 1) + i places after the patch's first
    // vertex. The grid faces count on this order.
    for (int step = 0; step <= stepsAlongRows; ++step) {
        const auto at = [&](int row) { return rows[row].points[step].local; };
        const polygon3dDef column = bezierSpline3d({at(0), at(1), at(2), at(3)}, stepsAcrossRows);
        obj.vertices.insert(obj.vertices.end(), column.points.begin(), column.points.end());
    }
}

void addNetFaces(obj3dDef& net, const patch3dDef& patch) {
    const auto& controls = patch.controls;
    if (patch.kind == patchKind::triangle) {
        for (const auto& [a, b, c] : triangleNet) {
            addFlatFace(net, {controls[a], controls[b], controls[c]});
        }
    } else {
        // Cell 0 gives the face 0, 4, 5, 1. Cells 3 and 7 are left out because they would join the
        // end of one row to the start of the next.
        for (const int cell : quadrilateralNet) {
            addFlatFace(net, {controls[cell], controls[cell + 4], controls[cell + 5], controls[cell + 1]});
        }
    }
}

} // namespace

void updatePatch3dWrap(obj3dDef& net, const patch3dObjDef& surface) {
    net.vertices = surface.controlPoints;
    initObj3dNormal(net);
    initObj3dBoundingSphere(net);
}

void updatePatch3dObj(obj3dDef& mesh, const patch3dObjDef& surface, int steps) {
    // The kept faces fit only the step count they were made with. Going from 4 steps to 3, the
    // second patch's vertices would begin at 16 while its faces still begin at 25.
    mesh.vertices.clear();
    for (const patch3dDef& patch : surface.patches) {
        addPatchVertices(mesh, controlGrid(surface, patch), steps, steps);
    }
    initObj3dNormal(mesh);
    initObj3dBoundingSphere(mesh);
}

obj3dPtr patch3dWrapToObj3d(const patch3dObjDef& surface) {
    obj3dPtr net = newObj3d();
    for (const patch3dDef& patch : surface.patches) {
        addNetFaces(*net, patch);
    }
    updatePatch3dWrap(*net, surface);
    initSegObj3d(*net);
    return net;
}

obj3dPtr patch3dToObj3d(const patch3dObjDef& surface, int steps) {
    const double patchCount = surface.nbPatch();
    // The counts are multiplied as doubles, so a huge step count cannot overflow an int before the
    // size is judged.
    obj3dPtr mesh = newSizedObj3d(patchCount * (steps + 1.0) * (steps + 1.0), patchCount * steps * steps);
    if (!mesh || steps < 1) {
        return nullptr;
    }
    for (int patch = 0; patch < surface.nbPatch(); ++patch) {
        const int side = steps + 1;
        // With 4 steps a side has 5 vertices, so patch 2 starts at vertex 50, just where
        // updatePatch3dObj puts it.
        addGridFaces(*mesh, patch * side * side, side, side, gridSide::back);
    }
    updatePatch3dObj(*mesh, surface, steps);
    initSegObj3d(*mesh);
    return mesh;
}

obj3dPtr build3dPatch(const controlGridDef& controls, int stepsAlongRows, int stepsAcrossRows) {
    obj3dPtr obj = newSizedObj3d((stepsAlongRows + 1.0) * (stepsAcrossRows + 1.0),
                                 static_cast<double>(stepsAlongRows) * stepsAcrossRows);
    if (!obj || stepsAlongRows < 1 || stepsAcrossRows < 1) {
        return nullptr;
    }
    addPatchVertices(*obj, controls, stepsAlongRows, stepsAcrossRows);
    addGridFaces(*obj, 0, stepsAlongRows + 1, stepsAcrossRows + 1, gridSide::front);
    finishObj3d(*obj);
    return obj;
}

} // namespace vandrel
