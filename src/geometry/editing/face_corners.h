#pragma once

// A face has up to three arrays with one entry a corner. These functions keep them in step.

#include "render3d/mesh/obj3d.h"

namespace vandrel {

using faceListDef = std::vector<face3dDef>;

/// One corner with everything that a face can hold for it.
struct cornerDef {
    int vertex = 0;
    int normal = 0;
    texelDef texel;
};

/// What the face lacks comes back as 0.
[[nodiscard]] cornerDef cornerOf(const face3dDef& face, int corner);

/// A face that looks like `model` and has these corners. It keeps the plane of `model`.
[[nodiscard]] face3dDef faceLike(const face3dDef& model, std::span<const cornerDef> corners);

/// The piece of `face` that has the corners at these positions.
[[nodiscard]] face3dDef pieceOfFace(const face3dDef& face, std::span<const int> positions);

/// Drops the normal indices or texels of `face` where `other` has none.
void keepCommonArrays(face3dDef& face, const face3dDef& other);

/// The position of the first corner at `vertex`, or -1.
[[nodiscard]] int cornerWithVertex(const face3dDef& face, int vertex);

/// The same polygon, starting at corner `first`.
void rotateCorners(face3dDef& face, int first);

/// Reverses the corners and leaves the plane.
void reverseCorners(face3dDef& face);

/// Reverses the corners and turns the plane around.
void flipFace(face3dDef& face);

/// Drops the normal indices and the texture, and draws the face flat.
void makeFacePlain(face3dDef& face);

/// Recomputes the plane, but keeps the old one when the face has no area.
void refreshFacePlane(const obj3dDef& obj, face3dDef& face);

/// The mean of the corners.
[[nodiscard]] vector3dDef faceCenter(const obj3dDef& obj, const face3dDef& face);

} // namespace vandrel
