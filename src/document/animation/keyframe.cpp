/*
 * Poses a skeleton from a keyframe, moves a mesh with it, and mixes two keyframes into one.
 * `keyframeSetPos` first lets `poseBones` turn the stored joint values into one matrix per bone,
 * then adds up each vertex from the bones that hold it. The order of matrices and bones matters:
 * the left matrix of a product acts first, and a parent stands before its children. Keyframes name
 * bones by id, so their entries may be in any order, and `keyframeUpdateJoints` keeps them in step
 * with the skeleton.
 */
#include "document/animation/keyframe.h"

#include "base/core/fixed.h"

#include <algorithm>

namespace vandrel {
namespace {

/// What the bone's current joint values do to the rest shape, before its parent moves.
matrix3dDef jointMotion(const bone3dDef& bone) {
    if (bone.jointType == jointKind::slide) {
        return translationMatrix(bone.zAxis * bone.current.slide);
    }
    if (bone.jointType != jointKind::rotation) {
        return {};
    }
    const vector3dDef& angles = bone.current.angles;
    const matrix3dDef aboutXThenY =
        matrix4x4Mul(axeRotate(bone.xAxis, toInt(angles.x)), axeRotate(bone.yAxis, toInt(angles.y)));
    // The three turns act in the order X, Y, Z, about the bone's rest axes through its centre.
    return matrixAbout(bone.center, matrix4x4Mul(aboutXThenY, axeRotate(bone.zAxis, toInt(angles.z))));
}

void poseBones(const keyframeDef& keyframe, skeletonDef& skeleton, const matrix3dDef& placement) {
    const std::vector<int> parents = skeleton.parentPositions();
    for (int position = 0; position < skeleton.nbBones(); ++position) {
        bone3dDef& bone = skeleton.bones[position];
        const joint3dDef* joint = keyframe.jointOf(bone.id);
        bone.current = joint != nullptr ? joint->values : jointValuesDef{};
        // The parent's matrix is final by now because parents come first. The root takes the pose
        // of the whole object instead, so its own joint values do not move it.
        bone.matrix = parents[position] < 0
                          ? matrix4x4Mul(placement, keyframe.matrix)
                          : matrix4x4Mul(jointMotion(bone), skeleton.bones[parents[position]].matrix);
    }
}

/// The unit axis of the rotation `turn`; zero when it does not turn.
vector3dDef rotationAxis(const matrix3dDef& turn, float cosine) {
    const auto& r = turn.rows;
    const vector3dDef scaledBySine = {r[2].y - r[1].z, r[0].z - r[2].x, r[1].x - r[0].y};
    if (cosine > 0) {
        return vectorNorm(scaledBySine);
    }
    // Toward a half turn the sine vanishes, but every row of the symmetric part lies along the axis.
    const int row = std::ranges::max({0, 1, 2}, {}, [&](int i) { return r[i][i]; });
    vector3dDef axis = r[row] + vector3dDef{r[0][row], r[1][row], r[2][row]};
    // A row of the matrix plus its transpose is 2 * (1 - cosine) times one axis component times
    // the axis, apart from an extra 2 * cosine on the diagonal. A half turn about Z gives row 2 as
    // (0, 0, 2), then (0, 0, 4), and at last the unit Z.
    axis[row] -= 2 * cosine;
    return vectorNorm(vectorDot(axis, scaledBySine) < 0 ? -axis : axis);
}

/// The linear part of `from`, turned `share` of the way to that of `to` in whole degrees.
matrix3dDef turnToward(const matrix3dDef& from, const matrix3dDef& to, float share) {
    const matrix3dDef turn = matrix3x3Mul(invertTransform(from), to);
    // The trace of a rotation is 1 + 2 * cosine.
    const float cosine = (turn.rows[0].x + turn.rows[1].y + turn.rows[2].z - 1) / 2;
    const vector3dDef axis = rotationAxis(turn, cosine);
    if (axis == vector3dDef{}) {
        return from;
    }
    // A share of 0.25 of 75 degrees is 18.75, and the added half makes it 19.
    return matrix3x3Mul(from, axeRotate(axis, toInt(share * floatArcCos(cosine) + 0.5F)));
}

} // namespace

joint3dDef* keyframeDef::jointOf(boneId bone) {
    const auto found = std::ranges::find(joints, bone, &joint3dDef::bone);
    return found == joints.end() ? nullptr : &*found;
}

const joint3dDef* keyframeDef::jointOf(boneId bone) const {
    const auto found = std::ranges::find(joints, bone, &joint3dDef::bone);
    return found == joints.end() ? nullptr : &*found;
}

matrix3dDef rootRotation(const bone3dDef& root, vector3dDef angles) {
    matrix3dDef rotation;
    for (const auto& [axis, degrees] :
         {std::pair{root.xAxis, angles.x}, {root.yAxis, angles.y}, {root.zAxis, angles.z}}) {
        rotation = matrix4x4Mul(rotation, axeRotate(vectorTransform(axis, rotation), toInt(degrees)));
    }
    return rotation;
}

keyframeDef newKeyframe(const skeletonDef& skeleton) {
    keyframeDef keyframe = {.root = skeleton.rootId()};
    keyframeUpdateJoints(keyframe, skeleton);
    return keyframe;
}

// Kept entries hold their values and order. `keyframeLerp` blends only keyframes with equally many
// entries, so all keyframes of a sequence need this when bones change.
void keyframeUpdateJoints(keyframeDef& keyframe, const skeletonDef& skeleton) {
    std::erase_if(keyframe.joints,
                  [&](const joint3dDef& joint) { return skeleton.find(joint.bone) == nullptr; });
    for (const bone3dDef& bone : skeleton.bones) {
        if (keyframe.jointOf(bone.id) == nullptr) {
            keyframe.joints.push_back({.bone = bone.id});
        }
    }
}

void keyframeSetPos(const keyframeDef& keyframe, skeletonDef& skeleton,
                    std::span<const vector3dDef> restShape, obj3dDef& mesh, const matrix3dDef& placement) {
    poseBones(keyframe, skeleton, placement);
    for (point3dDef& vertex : mesh.vertices) {
        vertex.local = {};
    }
    const int vertexCount = std::min(mesh.nbVertex(), countOf(restShape));
    for (const bone3dDef& bone : skeleton.bones) {
        for (const auto [vertex, weight] : bone.attachments) {
            if (vertex >= 0 && vertex < vertexCount) {
                // The weights are taken as adding up to 1: x = 4 at 0.25 and x = 8 at 0.75 give 7.
                mesh.vertices[vertex].local += pointTransform(restShape[vertex], bone.matrix) * weight;
            }
        }
    }
    initObj3dNormal(mesh);
    initObj3dBoundingSphere(mesh);
}

keyframeDef keyframeLerp(const keyframeDef& a, const keyframeDef& b, float weightOfA,
                         const skeletonDef& skeleton) {
    keyframeDef blend = a;
    if (a.root != b.root || a.joints.size() != b.joints.size()) {
        return blend;
    }
    const float weightOfB = 1 - weightOfA;
    // With `weightOfA` 0.25, a 10 in `a` and a 30 in `b` give 25. Angles mix as plain numbers,
    // without wrapping at 360.
    const auto mix = [&](auto ofA, auto ofB) { return weightOfB * ofB + weightOfA * ofA; };
    blend.matrix = {.rows = turnToward(a.matrix, b.matrix, weightOfB).rows, .t = mix(a.matrix.t, b.matrix.t)};
    for (auto& [id, values] : blend.joints) {
        const bone3dDef* bone = skeleton.find(id);
        const joint3dDef* other = b.jointOf(id);
        // An entry without a partner keeps the values from `a`.
        if (bone == nullptr || other == nullptr) {
            continue;
        }
        if (bone->jointType == jointKind::slide) {
            values.slide = mix(values.slide, other->values.slide);
        } else if (bone->jointType == jointKind::rotation) {
            values.angles = mix(values.angles, other->values.angles);
        }
    }
    return blend;
}

} // namespace vandrel
