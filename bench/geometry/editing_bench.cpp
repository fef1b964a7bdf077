/*
 * Times mesh edits on a grid of 100,000 and of 1,000,000 faces to see how their cost grows. Some
 * edits take the whole mesh and ignore the face list; the last three in the table work on a tenth
 * of the faces. `growthFigure` builds the grid and the list once for each size, and hands every
 * repeat its own copy of the grid.
 */
#include "bench/support/figures.h"
#include "geometry/editing/cleanup.h"
#include "geometry/editing/face_merge.h"
#include "geometry/editing/face_subdivide.h"
#include "geometry/editing/triangulate.h"
#include "geometry/operations/mirror.h"
#include "geometry/operations/plane_cut.h"
#include "geometry/operations/smooth.h"
#include "support/render3d/sample_meshes.h"

namespace vandrel {
namespace {

using editFunc = void (*)(obj3dDef& mesh, std::span<const int> everyTenthFace);

// The normal has length 1, as 0.36 + 0.64 = 1.
constexpr plane3dDef slantedPlane = {.normal = {0.6F, 0.8F, 0}, .D = 1};

figureDef growthFigure(const std::string& name, editFunc edit) {
    const auto secondsFor = [edit](int faceCount) {
        const obj3dPtr grid = sampleGrid(faceCount);
        std::vector<int> faces;
        // Takes faces 0, 10, 20 and so on, in rising order and without duplicates.
        for (int face = 0; face < grid->nbFace(); face += 10) {
            faces.push_back(face);
        }
        obj3dPtr mesh;
        // The copy is made in the setup step, because `mesh` starts out null and an edit changes
        // the mesh it is given.
        return bestSeconds([&] { edit(*mesh, faces); }, [&] { mesh = dupObj3d(*grid); });
    };
    return {.name = name + ", 10 times the faces", .limit = 15, .measure = [=] {
                return growthRatio(secondsFor, 1'000'000, 100'000);
            }};
}

const figureTable figures = {
    growthFigure("triangulate", [](obj3dDef& mesh, auto) { obj3dTriangulate(mesh); }),
    growthFigure("smooth", [](obj3dDef& mesh, auto) { smoothObj3d(mesh); }),
    growthFigure("plane cut", [](obj3dDef& mesh, auto) { std::ignore = obj3dPlaneCut(mesh, slantedPlane); }),
    growthFigure("mirror", [](obj3dDef& mesh, auto) { std::ignore = mirorObj3d(mesh, slantedPlane, 0); }),
    growthFigure("check", [](obj3dDef& mesh, auto) { obj3dCheck(mesh); }),
    growthFigure("simplify", [](obj3dDef& mesh, auto) { simplifyObj3d(mesh); }),
    growthFigure("split a tenth", [](obj3dDef& mesh, auto faces) { splitFacesMiddle(mesh, faces); }),
    growthFigure("inset a tenth", [](obj3dDef& mesh, auto faces) { smallFacesMiddle(mesh, faces, 50); }),
    growthFigure("delete a tenth", [](obj3dDef& mesh, auto faces) { rm3dFaces(mesh, faces); }),
};

} // namespace
} // namespace vandrel
