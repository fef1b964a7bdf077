/*
 * Times editing commands on a grid with every face selected, at 20,000 and at 200,000 faces, to
 * see how their cost grows. Each table entry hands one command to `growthFigure`, and
 * `secondsOnAllFaces` runs it at both sizes. The grid and its selection are made in the setup step
 * of `bestSeconds`, so a command that removes or splits faces still starts from a whole grid.
 */
#include "bench/support/figures.h"
#include "document/animation/weights.h"
#include "document/editing/face_commands.h"
#include "support/render3d/sample_meshes.h"

#include <numeric>

namespace vandrel {
namespace {

using commandFunc = void (*)(edit3dDef&);

double secondsOnAllFaces(commandFunc command, int faceCount) {
    edit3dDef document;
    const auto selectAllOfAGrid = [&] {
        edit3dClear(document);
        editObj3dDef& grid = *modelerNewObj3d(document, csgKind::imported, "grid", sampleGrid(faceCount));
        document.selection.kind = selectionKind::faces;
        for (int face = 0; face < grid.mesh.nbFace(); ++face) {
            document.selection.add({.object = &grid, .index = face});
        }
    };
    return bestSeconds([&] { command(document); }, selectAllOfAGrid);
}

// Asks for half of the present mean weight over all vertices, so the target differs from the mean
// unless that is 0. It needs a selected object, and its time takes in building the skeleton.
void weighAllVertices(edit3dDef& document) {
    const obj3dDef& mesh = document.selection.firstObject()->mesh;
    std::vector<int> vertices(mesh.nbVertex());
    std::iota(vertices.begin(), vertices.end(), 0);
    skeletonDef skeleton = newBone3d(mesh);
    bone3dSetWeight(skeleton.root(), vertices, bone3dMeanWeight(skeleton.root(), vertices) / 2);
}

/// A quadratic command would give 100.
figureDef growthFigure(const std::string& name, commandFunc command) {
    return {.name = name + ", 10 times the selected faces", .limit = 25, .measure = [=] {
                return growthRatio([=](int faceCount) { return secondsOnAllFaces(command, faceCount); },
                                   200'000, 20'000);
            }};
}

const figureTable figures = {
    growthFigure("delete", deleteSelectedFaces),
    growthFigure("centre split", splitSelectedFaces),
    growthFigure("inset", [](edit3dDef& document) { insetSelectedFaces(document, 50); }),
    growthFigure("convex", makeSelectedFacesConvex),
    growthFigure("separate", separateSelectedFaces),
    growthFigure("select vertices", selectVerticesOfFaces),
    growthFigure("weigh vertices", weighAllVertices),
};

} // namespace
} // namespace vandrel
