/*
 * Places a view's camera by writing `view.matrix`. The look functions choose an eye, a viewing
 * direction and an up direction and hand them to `lookFrom`, which builds the matrix or leaves the
 * old one; `turnView` changes the current matrix instead. Distances depend on the size of the
 * view, so `head` must be set first.
 */
#include "editview/view_camera.h"

#include "document/editing/selection_geometry.h"
#include "geometry/editing/face_corners.h"
#include "render3d/scanline/lib3d.h"

namespace vandrel {
namespace {

/// How far from the eye a thing of size 1 fills the view.
float fillingDistance(const ed3dDrawDef& view) {
    // With a focal length of 300 and a view of 600 by 400 this is 0.75, where a size of 1 covers
    // 300 / 0.75 = 400 pixels at zoom 1. The inner maximum guards against a view without size.
    return lib3dGetFov() / static_cast<float>(std::max(std::min(view.head.width, view.head.height), 1));
}

float radiusOf(const obj3dDef& mesh) {
    return mesh.bounds.empty() ? 0 : mesh.bounds.front().radius;
}

void lookFrom(ed3dDrawDef& view, vector3dDef eye, vector3dDef direction, vector3dDef up) {
    // Zero when up and direction are parallel or either is zero. Nothing is normalised here, so
    // callers must pass unit vectors at right angles.
    const vector3dDef right = vectorCross(up, direction);
    if (vectorLen(right) > 0 && isFinite(right) && isFinite(eye)) {
        view.matrix = {.rows = {right, up, direction}};
        // Needs the new rows in place. It moves the eye to the origin of view space.
        view.matrix.t = -vectorTransform(eye, view.matrix);
    }
}

void lookAtObjects(ed3dDrawDef& view) {
    const vector3dDef centre = computeBarycenter(*view.document);
    const float reach = vectorLen(computeMax(*view.document, centre));
    const vector3dDef direction = vectorNorm(view.document->camera.direction);
    // One `reach` takes the eye out of the objects, the rest makes them fit: a reach of 10 and a
    // filling distance of 0.75 put it 17.5 before the centre.
    lookFrom(view, centre - direction * (reach + reach * fillingDistance(view)), direction,
             upDirectionFor(direction));
}

void lookAtFace(ed3dDrawDef& view, const obj3dDef& mesh, int index) {
    // Two corners are needed because the first edge becomes the up direction.
    if (index >= mesh.nbFace() || mesh.faces[index].nbPoints() < 2) {
        return;
    }
    const face3dDef& face = mesh.faces[index];
    const vector3dDef normal = face.normal.local;
    lookFrom(view, faceCenter(mesh, face) + normal * (radiusOf(mesh) * fillingDistance(view)), -normal,
             vectorNorm(mesh.cornerPosition(face, 1) - mesh.cornerPosition(face, 0)));
}

void lookAtVertex(ed3dDrawDef& view, const obj3dDef& mesh, int index) {
    if (index >= mesh.nbVertex()) {
        return;
    }
    const vector3dDef vertex = mesh.vertices[index].local;
    const vector3dDef outward = vectorNorm(vertex - computeBarycenter(*view.document));
    // The added 1 keeps the eye off the vertex even when the mesh has no radius.
    lookFrom(view, vertex + outward * (1 + radiusOf(mesh) * fillingDistance(view)), -outward,
             vectorNorm(vectorOrtho(outward)));
}

} // namespace

void ed3dDrawResetMatrix(ed3dDrawDef& view) {
    const selectionDef& selection = view.document->selection;
    const editObj3dDef* object = selection.firstObject();
    // Must come first, as the branches below read the front of the selection.
    if (object == nullptr) {
        const vector3dDef direction = vectorNorm(view.document->camera.direction);
        lookFrom(view, view.document->camera.position, direction, upDirectionFor(direction));
    } else if (selection.kind == selectionKind::faces) {
        lookAtFace(view, object->mesh, selection.front().index);
    } else if (selection.kind == selectionKind::vertices) {
        lookAtVertex(view, object->mesh, selection.front().index);
    } else {
        lookAtObjects(view);
    }
}

void lookAlongAxis(ed3dDrawDef& view, int axis) {
    const matrix3dDef unit;
    const float distance = vectorLen(view.document->camera.position) * (1 + fillingDistance(view));
    // The up axis is the one before the viewing axis, cyclically: looking along z has y up, along
    // x has z up.
    lookFrom(view, unit.rows[axis] * -distance, unit.rows[axis], unit.rows[(axis + 2) % 3]);
}

void lookFromCamera(ed3dDrawDef& view) {
    const vector3dDef direction = vectorNorm(view.document->camera.direction);
    // The double cross product leaves the part of world y at right angles to the direction. It
    // vanishes when looking straight up or down, and world z, signed by `direction.y`, then takes
    // over.
    const vector3dDef up = vectorNorm(vectorCross(direction, vectorCross({0, 1, 0}, direction)));
    lookFrom(view, view.document->camera.position, direction,
             up == vector3dDef{} ? vector3dDef{0, 0, direction.y} : up);
}

void turnView(ed3dDrawDef& view, viewAxis axis, int degrees, vector3dDef centre) {
    const matrix3dDef turn = axeRotate(view.matrix.rows[static_cast<int>(axis)], degrees);
    // The turn applies in world space, before the view matrix. Normalising keeps rounding errors
    // from building up over many turns.
    view.matrix = matrixNorm(matrix4x4Mul(matrixAbout(centre, turn), view.matrix));
}

} // namespace vandrel
