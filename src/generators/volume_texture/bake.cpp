/*
 * Cuts a flat picture out of a block of colours for a face and hangs it on the mesh as a texture.
 * A common fit first maps the whole mesh to voxel coordinates. The baking step then builds a frame
 * in the plane of the face, measures the corners in it and samples the volume over the rectangle
 * around them. Face normals must be computed beforehand, since the frame is built on them.
 */
#include "generators/volume_texture/bake.h"

#include "base/image/raster_ops.h"
#include "render3d/texture/midmap.h"

namespace vandrel {
namespace {

// The slice is a rectangle around the face, so parts of it can stick out of the volume even where
// the face does not.
constexpr rgbValue outsideColor = 0xFF0000;

/// Scales a mesh evenly into a volume and centres it there.
struct volumeFitDef {
    vector3dDef offset;
    float scale = std::numeric_limits<float>::max();

    [[nodiscard]] vector3dDef toVoxels(vector3dDef point) const { return (point + offset) * scale; }
};

// The axis with the tightest ratio sets the one scale. A mesh over -10..10 on each axis in a
// volume 100 wide gets 99 / 20 = 4.95 and offset 10, so -10 lands on voxel 0 and 10 on voxel 99.
// Axes without extent are skipped to keep zero out of the divisor.
volumeFitDef fitInto(const obj3dDef& obj, const texture3dDef& volume) {
    const auto [low, high] = obj3dExtent(obj);
    const vector3dDef lastVoxel = {static_cast<float>(volume.xSize - 1), static_cast<float>(volume.ySize - 1),
                                   static_cast<float>(volume.zSize - 1)};
    volumeFitDef fit;
    for (int axis = 0; axis < 3; ++axis) {
        if (high[axis] > low[axis]) {
            fit.scale = std::min(fit.scale, lastVoxel[axis] / (high[axis] - low[axis]));
        }
    }
    fit.offset = (lastVoxel / fit.scale - (high + low)) / 2;
    return fit;
}

/// The vector between the two corners that are farthest apart.
vector3dDef longestChord(const obj3dDef& obj, const face3dDef& face) {
    vector3dDef longest;
    for (int i = 0; i < face.nbPoints(); ++i) {
        for (int j = i + 1; j < face.nbPoints(); ++j) {
            const vector3dDef chord = obj.cornerPosition(face, j) - obj.cornerPosition(face, i);
            if (vectorDot(chord, chord) > vectorDot(longest, longest)) {
                longest = chord;
            }
        }
    }
    return longest;
}

/// The slice of `volume` that spans `box`, whose coordinates run along the rows of `frame`.
rasterPtr cutSlice(const texture3dDef& volume, const matrix3dDef& frame, const extent3dDef& box) {
    // A span of 4 needs texels 0 to 4, hence the one more. It is added in 64 bits, so a huge span
    // cannot overflow before it is saturated.
    const auto texels = [](float span) { return saturate(toInt(span) + std::int64_t{1}); };
    rasterPtr slice = newRaster(texels(box.max.x - box.min.x), texels(box.max.y - box.min.y));
    const auto [u, v, w] = frame.rows;
    for (int row = 0; slice && row < slice->height; ++row) {
        // The frame's rows are unit vectors at right angles, so summing them by coordinate leads
        // back from the frame to voxels.
        const vector3dDef rowStart = w * box.min.z + v * (static_cast<float>(row) + box.min.y);
        for (int column = 0; column < slice->width; ++column) {
            const vector3dDef point = rowStart + u * (static_cast<float>(column) + box.min.x);
            const int x = toInt(point.x);
            const int y = toInt(point.y);
            const int z = toInt(point.z);
            slice->at(column, row) = volume.contains(x, y, z) ? volume.at(x, y, z) : outsideColor;
        }
    }
    return slice;
}

void bakeFace(obj3dDef& obj, face3dDef& face, const texture3dDef& volume, const volumeFitDef& fit) {
    const vector3dDef along = vectorNorm(longestChord(obj, face));
    if (along == vector3dDef{}) {
        return;
    }
    const vector3dDef normal = face.normal.local;
    const matrix3dDef frame = {.rows = {along, vectorNorm(vectorCross(normal, along)), vectorNorm(normal)}};
    const auto inFrame = [&](int corner) {
        return vectorTransform(fit.toVoxels(obj.cornerPosition(face, corner)), frame);
    };
    extent3dDef box = {inFrame(0), inFrame(0)};
    for (int corner = 1; corner < face.nbPoints(); ++corner) {
        box = {vectorMin(box.min, inFrame(corner)), vectorMax(box.max, inFrame(corner))};
    }
    const rasterPtr slice = cutSlice(volume, frame, box);
    // Without a slice the face stays as it was.
    if (!slice) {
        return;
    }
    ditherRaster(*slice);
    // Read before the push, the count is the index of the new slot.
    face.textureNumber = obj.nbTexture();
    obj.textures.push_back(newMidmap(*slice));
    face.drawFunc = drawMode::texture;
    face.texturePos.clear();
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        const vector3dDef texel = inFrame(corner) - box.min;
        face.texturePos.push_back({toInt(texel.x), toInt(texel.y)});
    }
}

} // namespace

// The fit spans the whole mesh, not the one face, so a face baked alone shows the same cut as
// under `texture3dObj`.
void texture3dFace(obj3dDef& obj, int faceIndex, const texture3dDef& volume) {
    if (faceIndex >= 0 && faceIndex < obj.nbFace()) {
        bakeFace(obj, obj.faces[faceIndex], volume, fitInto(obj, volume));
    }
}

void texture3dObj(obj3dDef& obj, const texture3dDef& volume) {
    const volumeFitDef fit = fitInto(obj, volume);
    for (face3dDef& face : obj.faces) {
        bakeFace(obj, face, volume, fit);
    }
}

} // namespace vandrel
