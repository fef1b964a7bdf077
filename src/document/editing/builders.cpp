/*
 * Makes mesh objects from sizes, from the document's paths or from a terrain, blob or plant
 * description. Each builder samples its sources, has a geometry function make the mesh and hands
 * both to `build`, which creates an object or replaces the mesh of `rebuilt`, then stores the
 * sources in the object's record. The record receives the paths as they were drawn, while the mesh
 * is made from the sampled ones. The last functions serve the blob tool: they lay spheres along a
 * path and renew the preview.
 */
#include "document/editing/builders.h"

#include "document/editing/object_ops.h"
#include "generators/blob/blob_mesh.h"
#include "generators/plant/plant_mesh.h"
#include "geometry/builders/flats.h"
#include "geometry/builders/lathe.h"
#include "geometry/builders/solids.h"
#include "geometry/builders/sweeps.h"
#include "geometry/curves/float_spline.h"

namespace vandrel {
namespace {

// Puts a new mesh into an existing object, which keeps its address and its skeleton. The mesh must
// have been checked for reach beforehand, since nothing here can be refused any more.
void rebuild(edit3dDef& document, editObj3dDef& object, obj3dDef mesh) {
    object.restShape.clear();
    object.mesh = std::move(mesh);
    // Edges are derived only for a mesh that came without them, so those a builder has set
    // survive.
    if (object.mesh.segments.empty()) {
        initSegObj3d(object.mesh, document.edgeProgress);
    }
    editObj3dCenterMax(object);
    editObj3dUpdate(object);
    // The skeleton still refers to the old mesh's vertices. This drops attachments beyond the new
    // vertex count and gives vertices that no bone holds to the root, so it must follow the mesh
    // change.
    bone3dNormalizeWeights(object.mesh, object.skeleton);
    edit3dAdoptTextures(document, object);
    edit3dSelectObject(document, object);
}

/// `sources` is the record of a new object, with the first word of its name for a name. Typed sizes may
/// put vertices where no vertex can be: nothing is built then, as `modelerNewObj3d` decides for a new object.
/// Only the mesh builder knows why it gave no mesh, and has said so in `fault` where it tells its fault.
editObj3dDef* build(edit3dDef& document, obj3dPtr mesh, csg3dDef sources, editObj3dDef* rebuilt,
                    buildFault* fault = nullptr) {
    // A missing mesh leaves `fault` as the mesh builder set it, whereas an empty one is reported
    // here.
    if (!mesh) {
        return nullptr;
    }
    if (mesh->faces.empty()) {
        return refuseBuild(fault, buildFault::noFaces);
    }
    editObj3dDef* object = rebuilt;
    // A new object is tested for reach by the function that makes it; a rebuilt one is tested
    // here, before its old mesh is touched, so that a refusal leaves it as it was.
    if (rebuilt == nullptr) {
        object = modelerNewNumberedObj3d(document, sources.kind, sources.name, std::move(mesh));
    } else if (obj3dWithinReach(*mesh)) {
        rebuild(document, *rebuilt, std::move(*mesh));
    } else {
        object = nullptr;
    }
    if (object == nullptr) {
        return refuseBuild(fault, buildFault::beyondReach);
    }
    // Only the sources are taken over: a rebuilt object keeps the name and kind in its record.
    // Each source is assigned, including those the caller left at their defaults, so none from an
    // earlier build remains.
    csg3dDef& record = object->record;
    record.path2d = std::move(sources.path2d);
    record.path3d = std::move(sources.path3d);
    record.blob = std::move(sources.blob);
    record.heightfield = std::move(sources.heightfield);
    record.lsystem = std::move(sources.lsystem);
    return object;
}

// Copies the profile with its spline flag and not the sampled polygon, so the record holds the
// points as drawn.
csg3dDef fromProfile(const edit3dDef& document, csgKind kind, std::string word) {
    return {.kind = kind, .name = std::move(word), .path2d = document.path2d};
}

csg3dDef fromBothPaths(const edit3dDef& document, csgKind kind, std::string word) {
    return {.kind = kind, .name = std::move(word), .path2d = document.path2d, .path3d = document.path3d};
}

// `segment + 1` must be a valid point, so callers stop one short of the last point.
float segmentLength(const polygon3dDef& path, int segment) {
    return vectorLen(path.points[segment + 1].local - path.points[segment].local);
}

} // namespace

editObj3dDef* modelerNewCube(edit3dDef& document, int xDivisions, int yDivisions, int zDivisions,
                             editObj3dDef* rebuilt) {
    return build(document, build3dCube(xDivisions, yDivisions, zDivisions), {csgKind::box, "Box "}, rebuilt);
}

editObj3dDef* modelerNewGrid(edit3dDef& document, int xPoints, int yPoints, bool twoSided,
                             editObj3dDef* rebuilt) {
    return build(document, build3dGrid(xPoints, yPoints, twoSided), {csgKind::grid, "Grid "}, rebuilt);
}

editObj3dDef* modelerNewCylinder(edit3dDef& document, int parts, editObj3dDef* rebuilt) {
    return build(document, build3dCylinder(parts, document.curveResolution), {csgKind::cylinder, "Cylinder "},
                 rebuilt);
}

editObj3dDef* modelerNewSphere(edit3dDef& document, editObj3dDef* rebuilt) {
    return build(document, build3dSphere(document.curveResolution), {csgKind::sphere, "Sphere "}, rebuilt);
}

editObj3dDef* modelerNewBiface(edit3dDef& document, editObj3dDef* rebuilt) {
    obj3dPtr mesh = build3dBifacesPoly(sampledProfile(document, true));
    return build(document, std::move(mesh), fromProfile(document, csgKind::face, "Face "), rebuilt);
}

// Recorded with the same kind and name as the two-sided face above; the two differ in the mesh
// alone.
editObj3dDef* modelerNewSingleface(edit3dDef& document, editObj3dDef* rebuilt) {
    obj3dPtr mesh = build3dSingleFace(sampledProfile(document, true));
    return build(document, std::move(mesh), fromProfile(document, csgKind::face, "Face "), rebuilt);
}

editObj3dDef* modelerNewPyramid(edit3dDef& document, editObj3dDef* rebuilt) {
    obj3dPtr mesh = build3dPyramid(sampledProfile(document, true));
    return build(document, std::move(mesh), fromProfile(document, csgKind::pyramid, "Pyramid "), rebuilt);
}

// The profile is sampled as an open line here and as a closed one in `modelerNewClosedRotate`; the
// recorded kind keeps the two apart.
editObj3dDef* modelerNewRotate(edit3dDef& document, editObj3dDef* rebuilt) {
    obj3dPtr mesh = build3dRotate(sampledProfile(document, false), document.curveResolution);
    return build(document, std::move(mesh), fromProfile(document, csgKind::openLathe, "Lathe "), rebuilt);
}

editObj3dDef* modelerNewClosedRotate(edit3dDef& document, editObj3dDef* rebuilt) {
    obj3dPtr mesh = build3dClosedRotate(sampledProfile(document, true), document.curveResolution);
    return build(document, std::move(mesh), fromProfile(document, csgKind::closedLathe, "Lathe "), rebuilt);
}

// The profile is closed into an outline, while the path stays open by the default of
// `sampledPath`.
editObj3dDef* modelerNewExtrude(edit3dDef& document, bool convexCaps, editObj3dDef* rebuilt) {
    obj3dPtr mesh = build3dExtrude(sampledProfile(document, true), sampledPath(document), convexCaps);
    return build(document, std::move(mesh), fromBothPaths(document, csgKind::extrusion, "Extrude "), rebuilt);
}

editObj3dDef* modelerNewSkin(edit3dDef& document, editObj3dDef* rebuilt) {
    obj3dPtr mesh = build3dSkin(sampledProfile(document, true), sampledPath(document));
    return build(document, std::move(mesh), fromBothPaths(document, csgKind::skin, "Skin "), rebuilt);
}

editObj3dDef* modelerNewTerrain(edit3dDef& document, heightfieldDef field, float scale, editObj3dDef* rebuilt,
                                buildFault* fault) {
    // The mesh is made in a statement of its own because `field` is moved into the record in the
    // next one.
    obj3dPtr mesh = build3dHighField(field, scale, fault);
    return build(document, std::move(mesh),
                 {.kind = csgKind::terrain, .name = "HeighField ", .heightfield = std::move(field)}, rebuilt,
                 fault);
}

editObj3dDef* modelerNewBolb(edit3dDef& document, blobDef blob, float gridStep, editObj3dDef* rebuilt,
                             buildFault* fault) {
    obj3dPtr mesh = blobPolygonize(blob, gridStep, fault);
    // Returning here keeps `build` from replacing the polygonizer's fault with `noFaces`.
    if (mesh->faces.empty()) {
        return nullptr; // The polygonizer has named its cause.
    }
    return build(document, std::move(mesh), {.kind = csgKind::blob, .name = "Blob ", .blob = std::move(blob)},
                 rebuilt, fault);
}

editObj3dDef* modelerNewPlant(edit3dDef& document, lsystemDef lsystem, editObj3dDef* rebuilt,
                              buildFault* fault) {
    obj3dPtr mesh = lsystemBuild(lsystem, document.curveResolution, fault);
    return build(document, std::move(mesh),
                 {.kind = csgKind::plant, .name = "Plant ", .lsystem = std::move(lsystem)}, rebuilt, fault);
}

// Without a spline the points are returned as they are, and `closed` has no effect.
polygon2dDef sampledProfile(const edit3dDef& document, bool closed) {
    const auto& [polygon, isSpline] = document.path2d;
    return isSpline ? catmulSplineToPolygon2d(polygon, document.curveResolution / 2, closed) : polygon;
}

polygon3dDef sampledPath(const edit3dDef& document, bool closed) {
    const auto& [polygon, isSpline] = document.path3d;
    return isSpline ? catmulSplineToPolygon3d(polygon, document.curveResolution / 2, closed) : polygon;
}

// Walks the path and sets each sphere 1 / 1.25 = 0.8 of the current radius beyond the last. A
// straight path of length 10 with both radii 2 has a step of 1.6 and gets 7 spheres, at 0, 1.6 and
// so on to 9.6.
void modelerAddBolbPath(edit3dDef& document, const polygon3dDef& path, float startRadius, float endRadius) {
    constexpr float strength = 2;
    constexpr float spheresPerRadius = 1.25F;
    constexpr float maxSpheres = 100'000;
    float total = 0;
    for (int segment = 0; segment + 1 < path.nbPoints(); ++segment) {
        total += segmentLength(path, segment);
    }
    const float smallest = std::min(startRadius, endRadius);
    // The smaller radius gives the shortest step and so bounds the count: length 10 and radius 0.5
    // give a ratio of 20 and at most about 26 spheres. A path of fewer than two points has length
    // 0 and ends here too.
    if (!document.blobTool.blob || !(smallest > 0 && total > 0 && total / smallest < maxSpheres)) {
        return;
    }
    float segmentStart = 0;
    float along = 0;
    for (int segment = 0; segment + 1 < path.nbPoints(); ++segment) {
        const float length = segmentLength(path, segment);
        // Two equal points in a row make a segment of length 0, which is skipped because `along /
        // length` would divide by zero.
        while (length > 0 && along <= length) {
            // The radius follows the distance from the path's start, not from the segment's. The
            // clamp keeps rounding in the sums from running past the end radius.
            const float radius =
                std::lerp(startRadius, endRadius, std::min((segmentStart + along) / total, 1.0F));
            const vector3dDef center =
                vectorLerp(path.points[segment].local, path.points[segment + 1].local, along / length);
            blobAddComponent(*document.blobTool.blob,
                             {.centre = center, .radius = radius, .strength = strength});
            along += radius / spheresPerRadius;
        }
        // What the last step overshot is carried into the next segment, so the spacing doesn't
        // restart at corners. In the example above `along` ends at 11.2, and a second segment
        // would get its first sphere 1.2 from its start.
        along -= length;
        segmentStart += length;
    }
}

// The preview is its own switch: a null one stays null. While it is set, `tool.blob` must be set
// too, as it is used unchecked.
void updateBlobPreview(blobToolDef& tool) {
    if (tool.preview) {
        tool.preview = blobQuickPolygonize(*tool.blob, tool.gridStep);
    }
}

} // namespace vandrel
