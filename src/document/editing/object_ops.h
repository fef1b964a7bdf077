#pragma once

// Operations on a whole editable object, which keep its mesh, centre, corner and skeleton in step.

#include "document/model/document.h"
#include "geometry/operations/plane_cut.h"

namespace vandrel {

/// Whether `m` leaves every vertex, rest position and bone of `object` where a vertex may stand
/// (`positionFits`). A command asks this before it transforms.
[[nodiscard]] bool transformKeepsReach(const editObj3dDef& object, const matrix3dDef& m);

/// These add to the matrix of the construction record, so a rebuilt object stays where it was put.
void editObj3dTransform(editObj3dDef& object, const matrix3dDef& m);
void editObj3dTranslate(editObj3dDef& object, vector3dDef offset);
void editObj3dScale(editObj3dDef& object, vector3dDef factors, vector3dDef center);

/// By the whole degrees of `makeRotateMatrix`.
void editObj3dRotate(editObj3dDef& object, int aboutZ, int aboutX, int aboutY, vector3dDef center);

/// Turns the unit vector `fromDirection` onto `toDirection` and moves `fromPoint` onto `toPoint`. Does
/// nothing when both directions are zero.
void editObj3dMove(editObj3dDef& object, vector3dDef fromPoint, vector3dDef fromDirection,
                   vector3dDef toPoint, vector3dDef toDirection);

/// Moves `moved` so that its face lies against the face of `fixedObject`, centre on centre.
void editObj3dStickFace(const editObj3dDef& fixedObject, int fixedFace, editObj3dDef& moved, int movedFace);

/// Applies the record's matrix to a mesh that was just rebuilt. The skeleton already has it.
void editObj3dUpdate(editObj3dDef& object);

/// Mirrors in the plane where coordinate `axis` (0 to 2) equals `coordinate`. The record's matrix stays.
void obj3dSymetry(editObj3dDef& object, int axis, float coordinate);

/// Turns each selected object inside out.
void invert3dFaces(edit3dDef& document);

/// Moves each face along its normal by a random amount within plus and minus `maximum`, then makes the
/// faces plane again and smooths them.
void editObj3dPerturb(editObj3dDef& object, float maximum);

/// Replaces the mesh by what a cut left of it.
void editObj3dTakeCut(editObj3dDef& object, cutMeshDef cut);
void editObj3dTriangulate(editObj3dDef& object);
void editObj3dTriangleAndQuadrangle(editObj3dDef& object);

} // namespace vandrel
