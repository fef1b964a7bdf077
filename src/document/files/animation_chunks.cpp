/*
 * Turns a skeleton and its animation sequences into nested chunks and back. Bones are written
 * depth first, each inside its parent's chunk, and a bone's position in the skeleton is the number
 * by which joint entries name it. On reading, each bone gets a new id, and a map from stored
 * numbers to these ids is kept beside the skeleton. The sequences find their bones through that
 * map, so the skeleton has to be read before them. Both top-level readers give nothing when a
 * number is not finite, but the writers do not ask isStorable, so a caller that saves must do so
 * itself.
 */
#include "document/files/animation_chunks.h"

#include "document/files/wrapped_chunks.h"

#include <algorithm>

namespace vandrel {
namespace {

constexpr chunkTag boneLengthTag = "bonelen ";
constexpr chunkTag bonePointsTag = "bonepts ";
constexpr chunkTag boneParamTag = "boneparm";
constexpr chunkTag joint3dTag = "joint3d ";
constexpr chunkTag keyframeTag = "keyframe";
constexpr chunkTag sequence3dTag = "sequence";

// Ties a chunk tag to the bone vector stored under it. The writer, the reader and the finite check
// all walk the one table of these rows, so a row added there reaches all three.
struct frameRowDef {
    chunkTag tag;
    vector3dDef bone3dDef::*field;
};

constexpr frameRowDef frameRows[] = {
    {.tag = "bonecntr", .field = &bone3dDef::center},
    {.tag = "bonexaxe", .field = &bone3dDef::xAxis},
    {.tag = "boneyaxe", .field = &bone3dDef::yAxis},
    {.tag = "bonezaxe", .field = &bone3dDef::zAxis},
};

bool isStorable(limitsDef limits) {
    return std::isfinite(limits.min) && std::isfinite(limits.max);
}

// Attachment weights are left out of this test: readBone3dPointsChunk drops a link whose weight is
// not finite, so such a weight costs one link and not the whole skeleton.
bool isStorableBone(const bone3dDef& bone) {
    return std::ranges::all_of(frameRows,
                               [&](const frameRowDef& row) { return isFinite(bone.*row.field); }) &&
           std::isfinite(bone.length) && isStorable(bone.slideLimits) &&
           std::ranges::all_of(bone.angleLimits, [](limitsDef limits) { return isStorable(limits); });
}

bool isStorableKeyframe(const keyframeDef& keyframe) {
    const matrix3dDef& m = keyframe.matrix;
    return std::ranges::all_of(m.rows, [](vector3dDef row) { return isFinite(row); }) && isFinite(m.t) &&
           std::ranges::all_of(keyframe.joints, [](const joint3dDef& joint) {
               return std::isfinite(joint.values.slide) && isFinite(joint.values.angles);
           });
}

void writeBoneFields(byteWriter& out, const bone3dDef& bone) {
    writeStringChunk(out, bone.name);
    for (const frameRowDef& row : frameRows) {
        writeWrappedVectorChunk(out, row.tag, bone.*row.field);
    }
    writeChunk(out, boneLengthTag, [&] { out.f32(bone.length); });
    writeChunk(out, bonePointsTag, [&] {
        out.i32(countOf(bone.attachments));
        for (const auto [vertex, weight] : bone.attachments) {
            out.i32(vertex);
            out.f32(weight);
        }
    });
    // Eight floats without tags between them: the slide limits, then the three angle limits, each
    // as min and max. readBone3dParamChunk depends on this order.
    writeChunk(out, boneParamTag, [&] {
        for (const limitsDef limits :
             {bone.slideLimits, bone.angleLimits[0], bone.angleLimits[1], bone.angleLimits[2]}) {
            out.f32(limits.min);
            out.f32(limits.max);
        }
    });
}

/// Writes the bone at `position` with its descendants, and gives the position after them.
int writeBoneTree(byteWriter& out, const skeletonDef& skeleton, int position, int parentPosition, int depth) {
    const bone3dDef& bone = skeleton.bones[position];
    const auto childCount = static_cast<int>(std::ranges::count(skeleton.bones, bone.id, &bone3dDef::parent));
    // Too deep a tree only marks the writer as failed. The loop over the children tests out.ok()
    // and so goes no deeper, which ends the recursion.
    if (depth > maxChunkDepth) {
        out.fail();
    }
    int next = position + 1;
    writeChunk(out, bone3dTag, [&] {
        out.i32(position);
        out.i32(parentPosition);
        out.i32(static_cast<int>(bone.jointType));
        out.i32(childCount);
        writeBoneFields(out, bone);
        // The bones must stand depth first, each subtree in one unbroken run: the first child is
        // at position + 1, and the next one where the subtree before it ended. If the root 0 has
        // the children 1 and 3, and 2 is a child of 1, the call for 1 returns 3, which is where
        // the root's second child starts. In another order, bones would be nested under the wrong
        // parent.
        for (int child = 0; child < childCount && out.ok(); ++child) {
            next = writeBoneTree(out, skeleton, next, position, depth + 1);
        }
    });
    return next;
}

bool readBone3dPointsChunk(byteReader& payload, bone3dDef& bone) {
    const int count = payload.i32();
    // The count comes from the file, so it is tested against the payload, at 8 bytes for each int
    // and float pair, before it sizes the vector.
    if (!payload.holds(count, 8)) {
        return false;
    }
    bone.attachments.resize(count);
    for (attachmentDef& link : bone.attachments) {
        // Initialisers in braces run from left to right, so the vertex is read before the weight.
        // Function arguments would not promise that order. The limits and joint values below rely
        // on the same rule.
        link = {.vertex = payload.i32(), .weight = payload.f32()};
    }
    std::erase_if(bone.attachments, [](const attachmentDef& link) { return !std::isfinite(link.weight); });
    return true;
}

void readBone3dParamChunk(byteReader& payload, bone3dDef& bone) {
    bone.slideLimits = {payload.f32(), payload.f32()};
    for (limitsDef& limits : bone.angleLimits) {
        limits = {payload.f32(), payload.f32()};
    }
}

// A tag that is not known here gives true and is passed over. Only a vector or points chunk that
// cannot be read stops the walk.
bool readBoneField(chunkDef& chunk, bone3dDef& bone) {
    for (const frameRowDef& row : frameRows) {
        if (chunk.is(row.tag)) {
            return readWrappedVectorChunk(chunk.payload, bone.*row.field);
        }
    }
    if (chunk.is(stringTag)) {
        bone.name = readStringChunk(chunk.payload);
    } else if (chunk.is(boneLengthTag)) {
        bone.length = chunk.payload.f32();
    } else if (chunk.is(boneParamTag)) {
        readBone3dParamChunk(chunk.payload, bone);
    } else if (chunk.is(bonePointsTag)) {
        return readBone3dPointsChunk(chunk.payload, bone);
    }
    return true;
}

// A number other than those of rotation and slide becomes none, so a bone never carries a kind
// outside the enum.
jointKind storedJointKind(int number) {
    const auto kind = static_cast<jointKind>(number);
    return kind == jointKind::rotation || kind == jointKind::slide ? kind : jointKind::none;
}

/// The nesting alone gives the tree: the stored parent number and child count are passed over.
bool readBoneTree(byteReader& payload, storedSkeletonDef& stored, boneId parent, int depth) {
    auto& bones = stored.skeleton.bones;
    // The bone is kept by its index and not by reference, because the nested calls push into the
    // same vector and may move its elements. A parent is pushed before its children, which
    // rebuilds the depth-first order that writeBoneTree needs.
    const int position = countOf(bones);
    const boneId id = newBoneId();
    // If a stored number occurs twice, the later bone takes it over in the map.
    stored.idOfNumber[payload.i32()] = id;
    payload.skip(4);
    bones.push_back({.id = id, .parent = parent, .jointType = storedJointKind(payload.i32())});
    payload.skip(4);
    return depth <= maxChunkDepth && walkChunks(payload, [&](chunkDef& chunk) {
               return chunk.is(bone3dTag) ? readBoneTree(chunk.payload, stored, id, depth + 1)
                                          : readBoneField(chunk, bones[position]);
           });
}

void writeKeyframe3dChunk(byteWriter& out, const keyframeDef& keyframe, const skeletonDef& skeleton) {
    writeChunk(out, keyframeTag, [&] {
        out.i32(keyframe.time);
        write3dMatrixChunk(out, keyframe.matrix);
        for (const joint3dDef& joint : keyframe.joints) {
            writeChunk(out, joint3dTag, [&] {
                // Ids are made anew on each load and mean nothing in a file, so a joint is stored
                // under the number that writeBoneTree gave its bone.
                out.i32(skeleton.positionOf(joint.bone));
                out.f32(joint.values.slide);
                writeVector(out, joint.values.angles);
            });
        }
    });
}

void writeSequence3dChunk(byteWriter& out, const sequence3dDef& sequence, const skeletonDef& skeleton) {
    writeChunk(out, sequence3dTag, [&] {
        out.i32(sequence.duration);
        out.i32(countOf(sequence.keyframes));
        writeStringChunk(out, sequence.name);
        for (const keyframeDef& keyframe : sequence.keyframes) {
            writeKeyframe3dChunk(out, keyframe, skeleton);
        }
    });
}

/// An entry for no bone, or a second one for the same bone, is dropped.
void readJoint3dChunk(byteReader& payload, const storedSkeletonDef& stored, keyframeDef& keyframe) {
    const auto bone = stored.idOfNumber.find(payload.i32());
    const jointValuesDef values = {.slide = payload.f32(), .angles = readVector(payload)};
    if (bone != stored.idOfNumber.end() && keyframe.jointOf(bone->second) == nullptr) {
        keyframe.joints.push_back({.bone = bone->second, .values = values});
    }
}

bool readKeyframe3dChunk(byteReader& payload, const storedSkeletonDef& stored, keyframeDef& keyframe) {
    // The root is not stored with the keyframe. It comes from the skeleton that was read, whose
    // ids are new.
    keyframe = {.time = payload.i32(), .root = stored.skeleton.rootId()};
    return walkChunks(payload, [&](chunkDef& chunk) {
        if (chunk.is(joint3dTag)) {
            readJoint3dChunk(chunk.payload, stored, keyframe);
        }
        return !chunk.is(matrix3dTag) || readInto(keyframe.matrix, read3dMatrixChunk(chunk.payload));
    });
}

bool readSequence3dChunk(byteReader& payload, const storedSkeletonDef& stored, sequence3dDef& sequence) {
    sequence.duration = payload.i32();
    payload.skip(4); // The keyframes that follow count, not the stored number.
    return walkChunks(payload, [&](chunkDef& chunk) {
        if (chunk.is(stringTag)) {
            sequence.name = readStringChunk(chunk.payload);
        }
        // The keyframe is added before it is read, so a failed one stays in the list half filled.
        // The false result then makes readSequences3dChunk discard all the sequences.
        return !chunk.is(keyframeTag) ||
               readKeyframe3dChunk(chunk.payload, stored, sequence.keyframes.emplace_back());
    });
}

} // namespace

bool isStorable(const skeletonDef& skeleton) {
    return std::ranges::all_of(skeleton.bones, isStorableBone);
}

bool isStorable(const sequences3dDef& sequences) {
    return std::ranges::all_of(sequences, [](const sequence3dDef& sequence) {
        return std::ranges::all_of(sequence.keyframes, isStorableKeyframe);
    });
}

// The skeleton must hold at least one bone, since the root is taken from position 0 without a
// check. The root's parent number is written as 0, its own position, and the reader ignores it.
void writeBone3dChunk(byteWriter& out, const skeletonDef& skeleton) {
    writeBoneTree(out, skeleton, 0, 0, 0);
}

std::optional<storedSkeletonDef> readBone3dChunk(byteReader& payload) {
    storedSkeletonDef stored;
    const bool read = readBoneTree(payload, stored, noBone, 0) && isStorable(stored.skeleton);
    return read ? std::optional(std::move(stored)) : std::nullopt;
}

void writeSequences3dChunk(byteWriter& out, const sequences3dDef& sequences, const skeletonDef& skeleton) {
    writeChunk(out, sequences3dTag, [&] {
        out.i32(countOf(sequences));
        for (const sequence3dDef& sequence : sequences) {
            writeSequence3dChunk(out, sequence, skeleton);
        }
    });
}

std::optional<sequences3dDef> readSequences3dChunk(byteReader& payload, const storedSkeletonDef& stored) {
    sequences3dDef sequences;
    payload.skip(4); // The sequences that follow count, not the stored number.
    const bool whole = walkChunks(payload, [&](chunkDef& chunk) {
        return !chunk.is(sequence3dTag) ||
               readSequence3dChunk(chunk.payload, stored, sequences.emplace_back());
    });
    if (!whole || !isStorable(sequences)) {
        return std::nullopt;
    }
    // A keyframe may still lack bones here, because the file need not name them all and
    // readJoint3dChunk drops entries. This step completes the entries, so it must come after all
    // keyframes are read.
    sequences3dUpdateJoints(sequences, stored.skeleton);
    return sequences;
}

} // namespace vandrel
