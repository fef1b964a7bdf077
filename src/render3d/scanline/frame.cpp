#include "render3d/scanline/frame.h"

#include "render3d/scanline/face_drawers.h"
#include "render3d/scanline/face_walk.h"
#include "render3d/scanline/projection.h"
#include "render3d/scanline/timing.h"

#include <ranges>

namespace vandrel {
namespace {

struct drawFace3dDef {
    face3dDef* face = nullptr;
    const obj3dDef* obj = nullptr;
    float depth = 0;
};

using drawerChoice = faceDrawFunc (*)(const face3dDef&);

// Kept between frames for its capacity.
std::vector<drawFace3dDef> drawFaces;

/// Whether a sphere lies wholly beyond a side of the view that is `reach` pixels from the canvas centre.
/// `offset` is its centre's view coordinate toward that side.
bool isBeyondSide(float offset, float depth, float radius, float reach) {
    if (lib3d.iso) {
        return (offset - radius) * lib3d.isoScale > reach;
    }
    return offset * lib3d.focal - depth * reach > radius * std::hypot(lib3d.focal, reach);
}

bool isInView(vector3dDef centre, float radius) {
    if (centre.z == 0) {
        return true;
    }
    // The extra pixel covers an odd canvas size and the rounding of positions.
    const bool isAside = isBeyondSide(std::abs(centre.x), centre.z, radius, lib3d.halfWidth + 1) ||
                         isBeyondSide(std::abs(centre.y), centre.z, radius, lib3d.halfHeight + 1);
    const bool isTooNear = centre.z + radius < nearDepth;
    const bool isTooFar = vectorLen(centre) - std::abs(lib3d.focal / centre.z * radius) > lib3d.fogEnd;
    return !isAside && !isTooNear && !isTooFar;
}

bool survivesCulling(const obj3dDef& obj, const matrix3dDef& objToView) {
    return obj.bounds.empty() || std::ranges::any_of(obj.bounds, [&](const boundingSphereDef& sphere) {
               return isInView(pointTransform(sphere.center.local, objToView), sphere.radius);
           });
}

light3dDef frameLight() {
    light3dDef light = lib3d.lights.empty() ? light3dDef{.intensity = 0} : lib3d.lights.front();
    light.position.view = pointTransform(light.position.local, lib3d.worldToView);
    return light;
}

/// The mean depth of the corners.
float zsortFace3d(const face3dDef& face, const obj3dDef& obj) {
    float sum = 0;
    for (const int vertex : face.vertexIndexes) {
        sum += obj.vertices[vertex].view.z;
    }
    return sum / static_cast<float>(face.nbPoints());
}

void collectFrontFaces(obj3dDef& obj) {
    const timedSection timed(time3d.sortTime);
    walkFaces(obj, [&](face3dDef& face) {
        if (face.visible) {
            const float depth = zsortFace3d(face, obj);
            face.visible = std::isfinite(depth);
            if (face.visible) {
                drawFaces.push_back({.face = &face, .obj = &obj, .depth = depth});
            }
        }
    });
}

/// Projects the meshes in view and collects their front faces. Gives the number of those meshes.
int projectObjects() {
    const light3dDef light = frameLight();
    const auto project = lib3d.iso ? projectIsoObject3d : projectObject3d;
    int count = 0;
    for (const auto& [obj, objToWorld] : lib3d.objects) {
        const matrix3dDef objToView = matrix4x4Mul(objToWorld, lib3d.worldToView);
        if (survivesCulling(*obj, objToView)) {
            object3dToView(*obj, objToView);
            project(*obj, light.position, light.intensity);
            collectFrontFaces(*obj);
            ++count;
        }
    }
    return count;
}

// Stable, so that of two faces at the same depth the earlier ends on top.
void sortNearToFar() {
    const timedSection timed(time3d.sortTime);
    std::ranges::stable_sort(drawFaces, {}, &drawFace3dDef::depth);
    time3d.nbPolygons += drawFaces.size();
}

/// In depth order the faces lie scattered through memory: each is fetched some steps ahead, and its corners
/// a few steps later, once the face is there to name them.
void drawFarToNear(drawerChoice drawerOf) {
    const timedSection timed(time3d.totalTime);
    constexpr int faceLookAhead = 16;
    constexpr int cornerLookAhead = 8;
    for (int index = countOf(drawFaces) - 1; index >= 0; --index) {
        if (index >= faceLookAhead) {
            prefetchRecord(*drawFaces[index - faceLookAhead].face);
        }
        if (index >= cornerLookAhead) {
            const drawFace3dDef& soon = drawFaces[index - cornerLookAhead];
            for (const int vertex : soon.face->vertexIndexes) {
                prefetchRecord(soon.obj->vertices[vertex]);
            }
        }
        const drawFace3dDef& entry = drawFaces[index];
        drawerOf (*entry.face)(*entry.face, *entry.obj);
    }
}

int lib3dProcessLoop(drawerChoice drawerOf) {
    drawFaces.clear();
    const int meshCount = projectObjects();
    sortNearToFar();
    if (lib3d.canvas != nullptr && lib3d.canvas->size() > 0) {
        drawFarToNear(drawerOf);
    }
    lib3dRemoveObjects();
    return drawFaces.empty() ? 0 : meshCount;
}

} // namespace

int lib3dProcess() {
    lib3d.iso = false;
    return lib3dProcessLoop(
        [](const face3dDef& face) { return draw3dFaceFuncList[static_cast<int>(face.drawFunc)]; });
}

int lib3dProcessFlat() {
    lib3d.iso = false;
    return lib3dProcessLoop([](const face3dDef&) { return draw3dFaceFlat; });
}

int lib3dProcessBorder(colorIndex border, bool iso) {
    lib3d.borderColor = border;
    lib3d.iso = iso;
    return lib3dProcessLoop([](const face3dDef&) { return draw3dFaceBorder; });
}

int countDrawFace3d() {
    return countOf(drawFaces);
}

} // namespace vandrel
