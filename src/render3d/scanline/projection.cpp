/*
 * Carries a mesh from its local slots to canvas offsets. A transform fills the target slots and
 * marks the front faces; a projection then lights the mesh and scales its vertices. The
 * projections overwrite the view slots in place, so these must be filled again before the next
 * projection. The mesh can go to view space directly or by way of the world slots.
 */
#include "render3d/scanline/projection.h"

#include "render3d/scanline/timing.h"

namespace vandrel {
namespace {

using pointSlot = vector3dDef point3dDef::*;

// A corner this close to the plane through the eye leaves the decision to the next corner.
constexpr float edgeOnMargin = 0.01F;

// Where a vertex at depth 0 is projected to.
constexpr float farAside = 1024;

// The origin of the target space is taken as the eye, so a corner serves as the line of sight to
// the face. A corner at (0, 0, 5) with a normal of (0, 0, -1) gives -5, a front face. Values
// within the margin pass the decision on, but the third corner, or the last of a shorter face,
// decides in any case. A face without corners is never visible.
bool facesTheEye(const obj3dDef& obj, const face3dDef& face, pointSlot slot) {
    constexpr int lastCornerAsked = 2;
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const float side = vectorDot(obj.vertices[face.vertexIndexes[corner]].*slot, face.normal.*slot);
        if (corner == lastCornerAsked) {
            return side <= 0;
        }
        if (std::abs(side) > edgeOnMargin || corner + 1 == face.nbPoints()) {
            return side < 0;
        }
    }
    return false;
}

void transformSlots(obj3dDef& obj, const matrix3dDef m, pointSlot from, pointSlot to) {
    const timedSection timed(time3d.transformTime);
    for (point3dDef& vertex : obj.vertices) {
        vertex.*to = pointTransform(vertex.*from, m);
    }
    for (point3dDef& normal : obj.normals) {
        normal.*to = vectorTransform(normal.*from, m);
    }
    for (boundingSphereDef& sphere : obj.bounds) {
        sphere.center.*to = pointTransform(sphere.center.*from, m);
    }
    // Must follow the vertices, because the visibility test reads their new positions.
    for (face3dDef& face : obj.faces) {
        face.normal.*to = vectorTransform(face.normal.*from, m);
        face.visible = facesTheEye(obj, face, to);
    }
}

// The first bounding sphere stands for the mesh if there is one, otherwise the mean of the
// vertices. The divisor is at least 1, so an empty mesh gives the zero vector.
vector3dDef viewCentre(const obj3dDef& obj) {
    if (!obj.bounds.empty()) {
        return obj.bounds.front().center.view;
    }
    vector3dDef sum;
    for (const point3dDef& vertex : obj.vertices) {
        sum += vertex.view;
    }
    return sum / static_cast<float>(std::max(obj.nbVertex(), 1));
}

// Clears hidden faces as well, so no light from an earlier frame remains in the mesh.
void darken(obj3dDef& obj) {
    for (point3dDef& normal : obj.normals) {
        normal.view.z = 0;
    }
    for (face3dDef& face : obj.faces) {
        face.lightDir = {};
        face.lightIntensity = 0;
        face.fog = 0;
        face.shade = 0;
    }
}

/// One light direction and one fog factor serve the whole mesh. A vertex normal's view z becomes the light
/// that it receives.
void illuminate(obj3dDef& obj, const point3dDef& light, float intensity) {
    // Has to be measured before the vertices are projected, while x and y are still in the same
    // units as the depth.
    const vector3dDef centre = viewCentre(obj);
    if (centre.z > lib3d.fogEnd) {
        darken(obj);
        return;
    }
    // Only the view slot of the light is read, so the caller must have transformed it.
    const vector3dDef toLight = vectorNorm(light.view - centre);
    // Falls from 1 at fogStart to 0 at fogEnd: with 1000 and 2000, a centre at depth 1250 gets
    // 0.75. When both are equal, no depth that gets this far lies beyond fogStart, so the division
    // by zero is never reached.
    const float fog =
        centre.z > lib3d.fogStart ? (centre.z - lib3d.fogEnd) / (lib3d.fogStart - lib3d.fogEnd) : 1;
    for (point3dDef& normal : obj.normals) {
        const float cosine = vectorDot(normal.view, toLight);
        // The direction is lost here, so the cosine must be taken first. Normals that point away
        // from the light get 0.
        normal.view.z = cosine > 0 ? intensity * cosine * fog : 0;
    }
    for (face3dDef& face : obj.faces) {
        if (face.visible) {
            face.lightDir = toLight;
            face.lightIntensity = intensity;
            face.fog = fog;
        }
    }
}

vector3dDef inPerspective(vector3dDef view, float focal) {
    // Depth 0 has no quotient, so the vertex is moved far out on the side where it lies.
    if (view.z == 0) {
        return {view.x >= 0 ? farAside : -farAside, view.y >= 0 ? farAside : -farAside, 0};
    }
    // With a focal length of 256, an x of 2 at depth 4 becomes 128. The depth itself is kept.
    const float scale = focal / view.z;
    return {view.x * scale, view.y * scale, view.z};
}

} // namespace

void object3dToView(obj3dDef& obj, const matrix3dDef& m) {
    transformSlots(obj, m, &point3dDef::local, &point3dDef::view);
}

void object3dToWorld(obj3dDef& obj, const matrix3dDef& m) {
    transformSlots(obj, m, &point3dDef::local, &point3dDef::world);
}

void object3dWorldToView(obj3dDef& obj, const matrix3dDef& m) {
    transformSlots(obj, m, &point3dDef::world, &point3dDef::view);
}

void projectObject3d(obj3dDef& obj, const point3dDef& light, float intensity) {
    const timedSection timed(time3d.projectTime);
    // Comes before the projection, since the light needs true view positions.
    illuminate(obj, light, intensity);
    for (point3dDef& vertex : obj.vertices) {
        vertex.view = inPerspective(vertex.view, lib3d.focal);
    }
}

void projectIsoObject3d(obj3dDef& obj, const point3dDef& light, float intensity) {
    const timedSection timed(time3d.projectTime);
    for (face3dDef& face : obj.faces) {
        // Parallel lines of sight all run along z, so the normal alone decides and replaces the
        // mark left by the transform. This must precede the lighting, which passes over hidden
        // faces unless the fog darkens the mesh.
        face.visible = face.normal.view.z <= 0 && face.nbPoints() > 0;
    }
    illuminate(obj, light, intensity);
    for (point3dDef& vertex : obj.vertices) {
        vertex.view.x *= lib3d.isoScale;
        vertex.view.y *= lib3d.isoScale;
    }
}

} // namespace vandrel
