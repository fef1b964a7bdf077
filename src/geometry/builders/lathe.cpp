/*
 * Sweeps a profile around an axis to make a solid with two poles or a closed ring. Both builders
 * lay out vertices in the order that their faces count on, then share a finish that computes
 * planes and edges, simplifies the mesh and sets its shading.
 */
#include "geometry/builders/lathe.h"

#include "base/core/fixed.h"
#include "geometry/builders/assembly.h"
#include "geometry/editing/face_merge.h"
#include "render3d/mesh/shading.h"

namespace vandrel {
namespace {

/// Up to this many steps a lathe is meant to look angular.
constexpr int mostAngularSteps = 4;

/// The faces around the axis meet at just the crease angle, so without a margin rounding would decide.
constexpr float creaseMarginDegrees = 0.1F;

// The crease angle is 360 / steps, rounded. Eight steps give 45.1 degrees, just above the angle
// between neighbours, so they shade smoothly; four give 89.9, so the edges stay sharp. Shading
// comes last, to work on the faces that simplifying leaves.
void finishLathe(obj3dDef& obj, int steps) {
    finishObj3d(obj);
    simplifyObj3d(obj);
    const int creaseAngle = (steps / 2 + 360) / steps;
    const float margin = steps > mostAngularSteps ? creaseMarginDegrees : -creaseMarginDegrees;
    phongObj3d(obj, static_cast<float>(creaseAngle) + margin);
}

} // namespace

// The first and last points become the poles and the line between them the axis, so poles that
// coincide give null. Five points and 8 steps make 3 rings, 26 vertices and 32 faces.
obj3dPtr build3dRotate(const polygon2dDef& profile, int steps) {
    const int ringCount = profile.nbPoints() - 2;
    if (ringCount < 1 || steps < 1) {
        return nullptr;
    }
    const auto fromFirstPole = [&](int index) {
        const point2dDef offset = profile.points[index] - profile.points[0];
        return vector3dDef{offset.x, offset.y, 0};
    };
    const vector3dDef lastPole = fromFirstPole(ringCount + 1);
    obj3dPtr obj = newSizedObj3d(static_cast<double>(ringCount) * steps + 2, (ringCount + 1.0) * steps);
    if (!obj || vectorLen(lastPole) == 0) {
        return nullptr;
    }
    const vector3dDef axis = vectorNorm(-lastPole);
    obj->addVertex({});
    for (int ring = 1; ring <= ringCount; ++ring) {
        for (int step = 0; step < steps; ++step) {
            obj->addVertex(vectorTransform(fromFirstPole(ring), axeRotate(axis, stepAngle(step, steps))));
        }
    }
    obj->addVertex(lastPole);
    addPoleToPoleFaces(*obj, ringCount, steps);
    finishLathe(*obj, steps);
    return obj;
}

obj3dPtr build3dClosedRotate(const polygon2dDef& profile, int steps) {
    const int count = profile.nbPoints();
    const double faceCount = static_cast<double>(count) * steps;
    obj3dPtr obj = newSizedObj3d(faceCount, faceCount);
    if (!obj || count < 3 || steps < 1) {
        return nullptr;
    }
    const point2dDef mean = polygon2dMean(profile);
    for (int step = 0; step < steps; ++step) {
        const int angle = stepAngle(step, steps);
        const int ring = step * count;
        // The last step joins back to ring 0. Faces may name vertices of the next ring early, as
        // their positions are not read before `finishLathe`.
        const int nextRing = (step + 1) % steps * count;
        for (int i = 0; i < count; ++i) {
            const point2dDef point = profile.points[i];
            // A profile at positive x is mirrored about its mean: with mean 5, x = 3 becomes 7.
            // Elsewhere the negative radius already mirrors it, so faces wind alike on both sides
            // of the axis.
            const float radius = mean.x > 0 ? 2 * mean.x - point.x : point.x;
            obj->addVertex({radius * floatCos(angle), radius * floatSin(angle), point.y - mean.y});
            const int next = (i + 1) % count;
            addFlatFace(*obj, {ring + i, ring + next, nextRing + next, nextRing + i});
        }
    }
    finishLathe(*obj, steps);
    return obj;
}

} // namespace vandrel
