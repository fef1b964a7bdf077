/*
 * Cuts projected faces down to what the canvas can show, carrying up to two drawer quantities
 * along with each corner. The three entry points differ only in those quantities; a shared routine
 * loads the corners into a file-wide buffer and runs the clipping passes over it. The returned
 * span views that buffer, so the next call overwrites it and two threads must not clip at once.
 */
#include "render3d/scanline/clip.h"

#include "render3d/scanline/lib3d.h"
#include "render3d/scanline/timing.h"

namespace vandrel {
namespace {

using coordinate = float clipPointDef::*;

// Each pass reads `polygon`, writes `nextPolygon` and swaps the two.
std::vector<clipPointDef> polygon;
std::vector<clipPointDef> nextPolygon;

// Leaves `z` at 0, so depth can't be tested again once a crossing has been made.
clipPointDef between(const clipPointDef& from, const clipPointDef& to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {
        .x = mix(from.x, to.x),
        .y = mix(from.y, to.y),
        .attributes = {mix(from.attributes[0], to.attributes[0]), mix(from.attributes[1], to.attributes[1])}};
}

/// One pass of Sutherland and Hodgman's method.
template <class IsInside, class Crossing>
void clipPass(IsInside isInside, Crossing crossing) {
    // An earlier pass may have left nothing, and `back()` needs an element.
    if (polygon.empty()) {
        return;
    }
    nextPolygon.clear();
    // Starting from the last corner covers the closing edge. A square with one corner outside
    // becomes five points: three kept and two crossings.
    const clipPointDef* previous = &polygon.back();
    for (const clipPointDef& point : polygon) {
        if (isInside(point) != isInside(*previous)) {
            nextPolygon.push_back(crossing(*previous, point));
        }
        if (isInside(point)) {
            nextPolygon.push_back(point);
        }
        previous = &point;
    }
    polygon.swap(nextPolygon);
    if (polygon.size() < 3) {
        polygon.clear();
    }
}

/// Where the point would be projected if it lay in the near plane. Those positions are linear along an edge.
clipPointDef seenAtNearDepth(clipPointDef point) {
    // Multiplying by the depth undoes the perspective division; an isometric view has none.
    if (!lib3d.iso) {
        point.x *= point.z;
        point.y *= point.z;
    }
    return point;
}

void clipToNearPlane() {
    clipPass([](const clipPointDef& point) { return point.z >= nearDepth; },
             [](const clipPointDef& p, const clipPointDef& q) {
                 // The ends lie on different sides of the plane, so the divisor is never 0. With
                 // `q` 1 before the plane and `p` 3 beyond it, t is 1/4, counted from `q`.
                 return between(seenAtNearDepth(q), seenAtNearDepth(p), (nearDepth - q.z) / (p.z - q.z));
             });
}

void clipToRange(coordinate axis, float highest) {
    const auto crossingAt = [axis](float limit) {
        return [axis, limit](const clipPointDef& p, const clipPointDef& q) {
            // For p = -10, q = 30 and limit 0, t is -10 / -40 = 0.25.
            clipPointDef crossing = between(p, q, (p.*axis - limit) / (p.*axis - q.*axis));
            // Rounding in the blend could miss the limit slightly; this puts the point exactly on
            // it.
            crossing.*axis = limit;
            return crossing;
        };
    };
    clipPass([&](const clipPointDef& point) { return point.*axis >= 0; }, crossingAt(0));
    clipPass([&](const clipPointDef& point) { return point.*axis <= highest; }, crossingAt(highest));
}

bool isPlainlyInside(const clipPointDef& point) {
    return std::abs(point.x) < lib3d.halfWidth && std::abs(point.y) < lib3d.halfHeight &&
           point.z >= nearDepth;
}

void moveToCanvas() {
    for (clipPointDef& point : polygon) {
        point.x = lib3d.halfWidth + point.x;
        // View y grows upward and rows grow downward: with a half height of 100, y = 30 becomes
        // 70.
        point.y = lib3d.halfHeight - point.y;
    }
}

template <class AttributesOf>
clippedPolygon clip3dFace(const face3dDef& face, const obj3dDef& obj, AttributesOf attributesOf) {
    const timedSection timed(time3d.clipTime);
    polygon.resize(face.nbPoints());
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const vector3dDef view = obj.vertices[face.vertexIndexes[corner]].view;
        polygon[corner] = {.x = view.x, .y = view.y, .z = view.z, .attributes = attributesOf(corner)};
    }
    if (std::ranges::all_of(polygon, isPlainlyInside)) {
        moveToCanvas();
    } else {
        // Must precede the move, because undoing the perspective scales about the view centre.
        clipToNearPlane();
        moveToCanvas();
        clipToRange(&clipPointDef::x, lib3d.maxX);
        clipToRange(&clipPointDef::y, lib3d.maxY);
    }
    return polygon.size() < 3 ? clippedPolygon() : polygon;
}

} // namespace

clippedPolygon clip3dFaceFlat(const face3dDef& face, const obj3dDef& obj) {
    return clip3dFace(face, obj, [](int) { return std::array<float, 2>{}; });
}

clippedPolygon clip3dFacePhong(const face3dDef& face, const obj3dDef& obj) {
    return clip3dFace(face, obj, [&](int corner) {
        const float light = obj.normals[face.normalIndexes[corner]].view.z;
        // Diffuse 200 at light 0.5 with ambient 20 and fog 1 gives 120. A normal turned away makes
        // the sum smaller, even negative, hence the clamp.
        const float shade = std::trunc(static_cast<float>(face.material.diffuse) * light) +
                            static_cast<float>(face.material.ambient) * obj.light.fog;
        return std::array<float, 2>{std::clamp<float>(shade, 0, maxShade)};
    });
}

clippedPolygon clip3dFaceTexture(const face3dDef& face, const obj3dDef& obj) {
    return clip3dFace(face, obj, [&](int corner) {
        const texelDef texel = face.texturePos[corner];
        return std::array{static_cast<float>(texel.u), static_cast<float>(texel.v)};
    });
}

} // namespace vandrel
