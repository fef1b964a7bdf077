/*
 * Times work on whole documents that hold one ball: saving and loading against tinyobjloader's
 * parse of the same mesh, and undo, merging, perturbing and posing by how they grow from 100,000
 * to 1,000,000 faces. `againstTinyobjloader` first writes both files and then compares the two
 * sides. The growth figures share one document for all repeats at a size, and the undo list is
 * emptied in the setup step so that entries do not pile up from one repeat to the next.
 */
#include "bench/support/figures.h"
#include "document/editing/groups.h"
#include "document/editing/object_ops.h"
#include "document/editing/undo.h"
#include "document/files/document_file.h"
#include "support/base/scratch_dir.h"
#include "support/document/sample_document.h"
#include "support/render3d/sample_meshes.h"

#include <tiny_obj_loader.h>

namespace vandrel {
namespace {

constexpr int manyFaces = 1'000'000;

editObj3dDef& addBall(edit3dDef& document, int faceCount) {
    return *modelerNewObj3d(document, csgKind::imported, "ball", sampleSphere(faceCount));
}

/// Writes `mesh` as the OBJ file that tinyobjloader reads.
void putTinyObj(const obj3dDef& mesh) {
    outputFile file("ball.obj");
    for (const point3dDef& vertex : mesh.vertices) {
        file.print("v {:f} {:f} {:f}\n", vertex.local.x, vertex.local.y, vertex.local.z);
    }
    // OBJ counts vertices from 1, so a face on vertices 0, 1 and 2 becomes "f 1 2 3". Just the
    // first three corners are written, which is the whole face only in a mesh of triangles.
    for (const face3dDef& face : mesh.faces) {
        file.print("f {} {} {}\n", face.vertexIndexes[0] + 1, face.vertexIndexes[1] + 1,
                   face.vertexIndexes[2] + 1);
    }
    std::ignore = file.commit();
}

double againstTinyobjloader(bool (*transfer)(edit3dDef&, const std::string&, fileReasonDef*)) {
    const scratchDir folder;
    edit3dDef document;
    putTinyObj(addBall(document, manyFaces).mesh);
    // Loading needs this file to exist before its first run; a timed save writes over it.
    std::ignore = save3dEdit(document, "ball.3de");
    return bestRatio([&] { return bestSeconds([&] { transfer(document, "ball.3de", nullptr); }); },
                     [] { return bestSeconds([] { tinyobj::ObjReader().ParseFromFile("ball.obj"); }); });
}

figureDef growthFigure(const std::string& name, void (*work)(edit3dDef&, editObj3dDef&)) {
    const auto secondsFor = [work](int faceCount) {
        edit3dDef document;
        editObj3dDef& ball = addBall(document, faceCount);
        // The posing figure reads the second keyframe of the first sequence, which has to exist by
        // then.
        animate(ball);
        return bestSeconds([&] { work(document, ball); }, [&] { edit3dUndoEmpty(document); });
    };
    return {name + ", 10 times the faces", 15,
            [=] { return growthRatio(secondsFor, manyFaces, manyFaces / 10); }};
}

/// What closing an undo step around a command that changed nothing costs, against what recording it costs.
double closingAgainstRecording() {
    edit3dDef document;
    animate(addBall(document, manyFaces));
    const auto empty = [&] { edit3dUndoEmpty(document); };
    const auto record = [&] { edit3dAddUndo(document, undoKind::changed, "", {}); };
    // Both sides start from an emptied undo list. The closing side also records a step in its
    // setup, outside the time taken, so that `edit3dCloseUndo` meets one step with nothing changed
    // since.
    return bestRatio(
        [&] {
            return bestSeconds([&] { edit3dCloseUndo(document); },
                               [&] {
                                   empty();
                                   record();
                               });
        },
        [&] { return bestSeconds(record, empty); });
}

const figureTable figures = {
    {"saving a document / tinyobjloader", 1, [] { return againstTinyobjloader(save3dEdit); }},
    {"loading a document / tinyobjloader", 1, [] { return againstTinyobjloader(load3dEdit); }},
    growthFigure("undo entry",
                 [](edit3dDef& document, auto&) { edit3dAddUndo(document, undoKind::changed, "", {}); }),
    {"closing an unchanged undo step / recording it", 1.5, closingAgainstRecording},
    growthFigure("merge and split",
                 [](auto&, editObj3dDef& ball) {
                     std::ignore = unmerge3dObjects(merge3dObjects(std::array{&ball}, ""));
                 }),
    growthFigure("perturbation", [](auto&, editObj3dDef& ball) { editObj3dPerturb(ball, 0.001F); }),
    growthFigure("posing",
                 [](auto&, editObj3dDef& ball) { editObj3dPose(ball, ball.sequences[0].keyframes[1]); }),
};

} // namespace
} // namespace vandrel
