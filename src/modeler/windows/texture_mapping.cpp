/*
 * Draws a texture with the outlines of mapped faces over it, either scaled into a window or
 * straight into a raster. Both ways share one walk over the faces, which gives wrapped texel
 * positions; only the window version scales them. The scaled texture is kept in `image` between
 * draws.
 */
#include "modeler/windows/texture_mapping.h"

#include "base/draw/raster_draw.h"
#include "base/image/canvas_ops.h"
#include "gui/graphics/line_batch.h"
#include "gui/widgets/paint.h"

namespace vandrel {
namespace {

constexpr int margin = 3;
constexpr colorIndex outlineColor = colors::yellow;

/// Calls `line(from, to)` for each side of each textured face. Every corner is wrapped into the texture.
template <class Line>
void forEachOutlineSide(const textureMappingDef& mapping, Line line) {
    const auto wrapped = [&texture = *mapping.texture](texelDef texel) {
        // A u of 70 in a texture 64 wide becomes 6.
        return pointDef{wrapIndex(texel.u, texture.width()), wrapIndex(texel.v, texture.height())};
    };
    for (const int index : mapping.faces) {
        const face3dDef& face = mapping.mesh->faces[index];
        for (int corner = 0; corner < face.texturePos.size(); ++corner) {
            line(wrapped(face.texturePos[corner]), wrapped(face.texturePos[face.previousCorner(corner)]));
        }
    }
}

} // namespace

void textureMappingDraw(textureMappingDef& mapping) {
    fillBox(mapping.head, faceColor);
    sunkenFrame(mapping.head);

    const graphObjDef area = inset(mapping.head, margin);
    const canvasDef& texels = mapping.texture->levels.front();
    // The smaller ratio makes both sides fit: 512 by 128 texels in an area of 256 by 256 give 0.5,
    // so 256 by 64.
    const float scale = std::min(static_cast<float>(area.width) / static_cast<float>(texels.width),
                                 static_cast<float>(area.height) / static_cast<float>(texels.height));
    const auto scaled = [scale](int length) { return toInt(static_cast<float>(length) * scale); };
    if (!mapping.image) {
        // A very thin texture could scale down to nothing, so each side keeps at least one pixel.
        const canvasPtr fitted =
            scaleCanvas(texels, std::max(scaled(texels.width), 1), std::max(scaled(texels.height), 1));
        mapping.image = rasterToImage(*canvasToRaster(*fitted));
    }
    putImage(mapping.image, area.x, area.y);

    setColor(outlineColor);
    const lineBatch batch;
    const auto onScreen = [&](pointDef texel) {
        return pointDef{area.x + scaled(texel.x), area.y + scaled(texel.y)};
    };
    forEachOutlineSide(mapping,
                       [&](pointDef from, pointDef to) { batch.line(onScreen(from), onScreen(to)); });
}

void textureMappingDrawOnRaster(const textureMappingDef& mapping, rasterDef& raster) {
    forEachOutlineSide(mapping, [&](pointDef from, pointDef to) {
        lineRaster(raster, from.x, from.y, to.x, to.y, colorToRgb(outlineColor));
    });
}

} // namespace vandrel
