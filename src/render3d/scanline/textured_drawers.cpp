/*
 * Paints faces with a texture: plain, with see-through texels, as a bump map, or faded by the flat
 * shade. Each mode clips the face, picks a level and passes mapTexture a small function that turns
 * a texel into a pixel. mapTexture interpolates the texture coordinates along the edges and then
 * walks them across each row. A face that cannot be textured has already been drawn flat when its
 * empty polygon comes back, so the modes simply stop there.
 */
#include "render3d/scanline/textured_drawers.h"

#include "render3d/scanline/edge_scan.h"
#include "render3d/scanline/face_shade.h"
#include "render3d/scanline/plain_drawers.h"
#include "render3d/texture/midmap.h"

namespace vandrel {
namespace {

// Tilts run from -7 to 7 in both directions, which makes 15 x 15 = 225 table entries.
constexpr int maxBumpTilt = 7;
constexpr int bumpTiltCount = 2 * maxBumpTilt + 1;

using bumpShadesDef = std::array<colorIndex, bumpTiltCount * bumpTiltCount>;

/// A texel coordinate that advances by equal steps and wraps around its texture.
class texelWalk {
public:
    // Start and step are both brought into one period, so a backward step becomes a long forward
    // one: in a texture of 64, a step of -1 is 63, and from texel 10 it leads to 73, which wraps
    // to 9.
    texelWalk(wideFixed start, wideFixed step, int size)
        : period(size * fixedOne), position(wrapIndex(start, period)), step(wrapIndex(step, period)) {}

    int next() {
        const int texel = position >> fixedShift;
        position += step;
        // One subtraction is enough, because position and step are each less than a period.
        position -= position >= period ? period : 0;
        return texel;
    }

private:
    // Must stay declared before the other two, whose initialisers use it.
    fixed period;
    fixed position;
    fixed step;
};

/// A clipped face with its texture; no polygon when there is nothing left to draw.
struct texturedFaceDef {
    clippedPolygon polygon;
    const midmapDef* texture = nullptr;
};

texturedFaceDef clipOrDrawFlat(face3dDef& face, const obj3dDef& obj) {
    const midmapDef* texture = obj.textureOf(face);
    // Every corner needs its own texture position, otherwise there is nothing to interpolate.
    if (texture == nullptr || face.texturePos.size() != face.nbPoints()) {
        draw3dFaceFlat(face, obj);
        return {};
    }
    return {.polygon = clip3dFaceTexture(face, obj), .texture = texture};
}

// The polygon must not be empty, because both extremes are dereferenced.
template <class CoordinateOf>
float spread(clippedPolygon polygon, CoordinateOf coordinateOf) {
    const auto [lowest, highest] = std::ranges::minmax_element(polygon, {}, coordinateOf);
    return coordinateOf(*highest) - coordinateOf(*lowest);
}

/// The first level in which the face has no more texels than pixels, going by its bounding boxes.
int chooseLevel(const texturedFaceDef& face) {
    if (!lib3d.mipmap) {
        return 0;
    }
    const float pixels = spread(face.polygon, [](const clipPointDef& point) { return point.x; }) *
                         spread(face.polygon, [](const clipPointDef& point) { return point.y; });
    // Measured in texels of level 0.
    float texels = spread(face.polygon, [](const clipPointDef& point) { return point.attributes[0]; }) *
                   spread(face.polygon, [](const clipPointDef& point) { return point.attributes[1]; });
    int level = 0;
    // Each level has a quarter of the texels of the one before. With 1000 pixels and 16000 texels
    // the count falls to 4000 and then 1000, which gives level 2. The last level is taken when
    // even that has too many.
    for (; pixels < texels && level + 1 < face.texture->nbLevel(); ++level) {
        texels /= 4;
    }
    return level;
}

/// Calls `paint(pixel, texel, x, y)` for each pixel of the face.
template <class Paint>
void mapTexture(const texturedFaceDef& face, int level, Paint paint) {
    const canvasDef& texels = face.texture->levels[level];
    // Texture positions refer to level 0, and the shift scales them to the chosen level: 40
    // becomes 10 in level 2.
    const edgeScan<2> scan(face.polygon, [level](const clipPointDef& point) {
        return spanValues<2>{floatToWideFixed(point.attributes[0]) >> level,
                             floatToWideFixed(point.attributes[1]) >> level};
    });
    scan.fillSpans(time3d.textureTime, [&](int y, auto pixels, const auto& left, const auto& right) {
        // A row without width has no distance to divide the change by.
        if (left.x == right.x) {
            return;
        }
        const auto [uStep, vStep] = stepsBetween<2>(left.values, right.values, right.x - left.x);
        // The walks wrap at the size of this level, so positions outside the texture repeat it.
        texelWalk u(left.values[0], uStep, texels.width);
        texelWalk v(left.values[1], vStep, texels.height);
        int x = left.x;
        for (colorIndex& pixel : pixels) {
            paint(pixel, texels.at(u.next(), v.next()), x++, y);
        }
    });
}

/// Along the first side of the face.
vector3dDef bumpTangent(const face3dDef& face, const obj3dDef& obj) {
    // The projection divided x and y by the depth, so multiplying by it makes differences between
    // corners linear again. The focal length is taken out afterwards.
    const auto timesDepth = [&](int corner) {
        const vector3dDef view = obj.vertices[face.vertexIndexes[corner]].view;
        return vector3dDef{(lib3d.halfWidth + view.x) * view.z, (lib3d.halfHeight - view.y) * view.z, view.z};
    };
    const vector3dDef side = timesDepth(0) - timesDepth(1);
    return vectorNorm({side.x / lib3d.focal, side.y / lib3d.focal, side.z});
}

// Shades all the tilts once for each face, so that painting a pixel is only a table lookup.
bumpShadesDef bumpShades(face3dDef& face, const obj3dDef& obj) {
    const vector3dDef tangent = bumpTangent(face, obj);
    const vector3dDef bitangent = vectorCross(face.normal.local, tangent);
    bumpShadesDef shades{};
    for (int entry = 0; entry < countOf(shades); ++entry) {
        // The entry is a two-digit number in base 15. Entry 0 is tilted by -7 both ways, and entry
        // 112, with the digits 7 and 7, is the untilted normal.
        const int along = entry / bumpTiltCount - maxBumpTilt;
        const int across = entry % bumpTiltCount - maxBumpTilt;
        const vector3dDef normal =
            face.normal.view + tangent * static_cast<float>(along) + bitangent * static_cast<float>(across);
        // Only the first colour of the dither pattern is kept, so each tilt has a single colour
        // wherever it appears.
        shades[entry] = getDitherFade(cubeColorOf(face), shadeFace(face, obj, vectorNorm(normal)))[0];
    }
    return shades;
}

} // namespace

void draw3dFaceTexture(face3dDef& face, const obj3dDef& obj) {
    const texturedFaceDef clipped = clipOrDrawFlat(face, obj);
    if (clipped.polygon.empty()) {
        return;
    }
    mapTexture(clipped, chooseLevel(clipped),
               [](colorIndex& pixel, colorIndex texel, int, int) { pixel = texel; });
}

void draw3dFaceTransparentTexture(face3dDef& face, const obj3dDef& obj) {
    const texturedFaceDef clipped = clipOrDrawFlat(face, obj);
    if (clipped.polygon.empty()) {
        return;
    }
    const colorIndex seeThrough = plainColorOf(face);
    // Stays at level 0, because the coarser levels are made from means, in which the see-through
    // colour can be mixed with its neighbours.
    mapTexture(clipped, 0, [seeThrough](colorIndex& pixel, colorIndex texel, int, int) {
        if (texel != seeThrough) {
            pixel = texel;
        }
    });
}

void draw3dFaceBump(face3dDef& face, const obj3dDef& obj) {
    const texturedFaceDef clipped = clipOrDrawFlat(face, obj);
    if (clipped.polygon.empty()) {
        return;
    }
    const bumpShadesDef shades = bumpShades(face, obj);
    mapTexture(clipped, 0, [&](colorIndex& pixel, colorIndex texel, int, int) {
        // Texels from 225 upward name no tilt and are painted as they are.
        pixel = texel < shades.size() ? shades[texel] : texel;
    });
}

void draw3dFaceTextureFlat(face3dDef& face, const obj3dDef& obj) {
    const texturedFaceDef clipped = clipOrDrawFlat(face, obj);
    if (clipped.polygon.empty()) {
        return;
    }
    const int fadeStep = shadeFace(face, obj, face.normal.view);
    // Only the colours of the cube have fade patterns; other texels keep their own colour.
    mapTexture(clipped, chooseLevel(clipped), [fadeStep](colorIndex& pixel, colorIndex texel, int x, int y) {
        // The rows of the pattern are the other way round than in the flat fill.
        pixel = texel < cubeColorCount ? getDitherFade(texel, fadeStep)[patternEntry(x, y + 1)] : texel;
    });
}

} // namespace vandrel
