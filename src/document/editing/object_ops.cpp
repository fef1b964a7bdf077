/*
 * Transforms, mirrors, inverts, perturbs and re-divides whole objects. Moves, scalings and
 * rotations end in `editObj3dTransform`, which carries the mesh, the rest shape and the skeleton
 * along and adds the matrix to the construction record. After a rebuild `editObj3dUpdate` applies
 * that accumulated matrix to the fresh shape. Perturbing goes another way: it shifts vertices,
 * makes the faces plane, refreshes the object and smooths it, in that order.
 */
#include "document/editing/object_ops.h"

#include "base/core/random.h"
#include "geometry/editing/triangulate.h"
#include "render3d/mesh/shading.h"

namespace vandrel {
namespace {

// Leaves the skeleton and the record to the caller, since a rebuild and a mirroring treat them
// differently from a plain transform.
void transformShape(editObj3dDef& object, const matrix3dDef& m) {
    transformObject(object.mesh, m);
    object.center = pointTransform(object.center, m);
    object.maxCorner = pointTransform(object.maxCorner, m);
    for (vector3dDef& position : object.restShape) {
        position = pointTransform(position, m);
    }
}

void moveFacesAtRandom(obj3dDef& mesh, float maximum) {
    for (const face3dDef& face : mesh.faces) {
        // With `maximum` 10, a remainder of 0 gives -10, 500 gives about -0.01 and 999 about 9.96.
        const auto distance = static_cast<float>(2 * (coarseRand() % 1000) * maximum / 1001.0 - maximum);
        // A vertex takes the shift of each face that names it, so a corner shared by three faces
        // can move further than `maximum`.
        for (const int vertex : face.vertexIndexes) {
            mesh.vertices[vertex].local += face.normal.local * distance;
        }
    }
}

/// As `editObj3dRefresh`, and gives the faces' draw modes, taken in the same pass as their planes: a large
/// mesh is far larger than the cache.
std::vector<drawMode> refreshTakingModes(editObj3dDef& object) {
    obj3dDef& mesh = object.mesh;
    std::vector<drawMode> modes;
    modes.reserve(mesh.faces.size());
    for (face3dDef& face : mesh.faces) {
        initFace3dNormal(mesh, face);
        modes.push_back(face.drawFunc);
    }
    initObj3dBoundingSphere(mesh);
    editObj3dCenterMax(object);
    return modes;
}

// `modes` holds one entry for each face in face order, so no face may be added or removed after it
// was taken.
void smoothKeepingTextures(obj3dDef& mesh, const std::vector<drawMode>& modes) {
    constexpr float creaseDegrees = 45;
    phongObj3d(mesh, creaseDegrees);
    for (int face = 0; face < mesh.nbFace(); ++face) {
        if (isTextured(modes[face])) {
            mesh.faces[face].drawFunc = modes[face];
        }
    }
}

} // namespace

bool transformKeepsReach(const editObj3dDef& object, const matrix3dDef& m) {
    const auto fits = [&](vector3dDef position) { return positionFits(pointTransform(position, m)); };
    const auto boneFits = [&](const bone3dDef& bone) { return fits(bone.center) && fits(bone.tip()); };
    return std::ranges::all_of(object.mesh.vertices,
                               [&](const point3dDef& vertex) { return fits(vertex.local); }) &&
           std::ranges::all_of(object.restShape, fits) &&
           std::ranges::all_of(object.skeleton.bones, boneFits);
}

void editObj3dTransform(editObj3dDef& object, const matrix3dDef& m) {
    transformShape(object, m);
    transformBone3d(object.skeleton, m);
    // The new matrix goes behind the earlier ones, so a rebuilt mesh repeats the moves in the
    // order they were made.
    object.record.matrix = matrix4x4Mul(object.record.matrix, m);
}

void editObj3dTranslate(editObj3dDef& object, vector3dDef offset) {
    editObj3dTransform(object, translationMatrix(offset));
}

void editObj3dScale(editObj3dDef& object, vector3dDef factors, vector3dDef center) {
    editObj3dTransform(object, matrixAbout(center, addScaleMatrix({}, factors.x, factors.y, factors.z)));
}

void editObj3dRotate(editObj3dDef& object, int aboutZ, int aboutX, int aboutY, vector3dDef center) {
    editObj3dTransform(object, matrixAbout(center, makeRotateMatrix(aboutZ, aboutX, aboutY)));
}

void editObj3dMove(editObj3dDef& object, vector3dDef fromPoint, vector3dDef fromDirection,
                   vector3dDef toPoint, vector3dDef toDirection) {
    if (fromDirection != vector3dDef{} || toDirection != vector3dDef{}) {
        editObj3dTransform(object, matrixMoveTo(fromPoint, fromDirection, toPoint, toDirection));
    }
}

void editObj3dStickFace(const editObj3dDef& fixedObject, int fixedFace, editObj3dDef& moved, int movedFace) {
    const face3dDef& target = fixedObject.mesh.faces[fixedFace];
    const face3dDef& own = moved.mesh.faces[movedFace];
    // The target normal is negated so that the two faces look at each other. Centres and normals
    // are passed by value, so transforming `moved` does not disturb them.
    editObj3dMove(moved, faceCenter(moved.mesh, own), own.normal.local, faceCenter(fixedObject.mesh, target),
                  -target.normal.local);
}

void editObj3dUpdate(editObj3dDef& object) {
    transformShape(object, object.record.matrix);
}

void obj3dSymetry(editObj3dDef& object, int axis, float coordinate) {
    matrix3dDef mirror;
    // Together with the shift this maps x to 2 * `coordinate` - x: with `coordinate` 3, 5 goes to
    // 1 and 3 stays.
    mirror.rows[axis][axis] = -1;
    mirror.t[axis] = 2 * coordinate;
    // Mirroring reverses the direction in which corners run round a face, so they are turned about
    // to keep its front side.
    std::ranges::for_each(object.mesh.faces, reverseCorners);
    transformShape(object, mirror);
    transformBone3d(object.skeleton, mirror);
}

void invert3dFaces(edit3dDef& document) {
    for (editObj3dDef* object : document.selection.objects()) {
        std::ranges::for_each(object->mesh.faces, flipFace);
        // The mesh's normals are stored apart from the faces and have to turn with them, or
        // shading would contradict the new front sides.
        for (point3dDef& normal : object->mesh.normals) {
            normal.local = -normal.local;
        }
    }
}

void editObj3dPerturb(editObj3dDef& object, float maximum) {
    moveFacesAtRandom(object.mesh, maximum);
    everyFaceToPlanarFaces(object.mesh);
    // The argument is evaluated before the call, so the modes are read after the division into
    // plane faces and before smoothing.
    smoothKeepingTextures(object.mesh, refreshTakingModes(object));
}

void editObj3dTakeCut(editObj3dDef& object, cutMeshDef cut) {
    object.mesh = std::move(*cut.mesh);
    editObj3dRenumbered(object, cut.vertexMap);
}

void editObj3dTriangulate(editObj3dDef& object) {
    obj3dTriangulate(object.mesh);
}

void editObj3dTriangleAndQuadrangle(editObj3dDef& object) {
    object.mesh = std::move(*obj3dTriangleAndQuadrangle(object.mesh));
}

} // namespace vandrel
