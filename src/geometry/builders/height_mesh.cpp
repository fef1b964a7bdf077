/*
 * Turns a grid of heights into a triangle mesh, optionally with a picture draped over it. Vertices
 * are laid out row by row, and both the cells and the texture coordinates derive their indexes
 * from that order. Each cell also records its edges with the faces on either side, which spares a
 * later search for them, so cells have to be added row by row and column by column. Planes and the
 * bounding sphere come last.
 */
#include "geometry/builders/height_mesh.h"

#include "geometry/builders/assembly.h"
#include "render3d/texture/midmap.h"

namespace vandrel {
namespace {

// Heights from 2 to 8 have the middle 5 and end up at -3 to 3. The integer halves put a width of 4
// at columns -2 to 1, and one of 5 at -2 to 2. `samples` must not be empty.
void addSamples(obj3dDef& obj, int width, int height, std::span<const float> samples, float scale) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float middle = (highest + lowest) / 2;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int x = column - width / 2;
            const int y = row - height / 2;
            obj.addVertex({scale * static_cast<float>(x), scale * static_cast<float>(y),
                           samples[row * width + column] - middle});
        }
    }
}

/// Adds the two triangles of a cell, and those of its edges that no earlier cell has added.
void addCell(obj3dDef& obj, int width, int height, int column, int row) {
    const int low = row * width + column;
    const int high = low + width;
    const int first = obj.nbFace();
    const int second = first + 1;
    addFlatFace(obj, {low, low + 1, high});
    addFlatFace(obj, {high, low + 1, high + 1});

    // The cell one row back lies 2 * (width - 1) faces earlier. At width 4, column 1 of row 1 has
    // faces 8 and 9, and its lower edge borders on face 3. On the first row the edge names its own
    // face twice, which marks a border.
    const int below = row > 0 ? second - 2 * (width - 1) : first;
    // The neighbour's first triangle is the next face to be added, so its number is known before
    // it exists.
    const int beside = column + 2 < width ? second + 1 : second;
    if (column == 0) {
        obj.segments.push_back({.p1 = low, .face1 = first, .p2 = high, .face2 = first});
    }
    obj.segments.push_back({.p1 = low, .face1 = first, .p2 = low + 1, .face2 = below});
    obj.segments.push_back({.p1 = low + 1, .face1 = first, .p2 = high, .face2 = second});
    obj.segments.push_back({.p1 = low + 1, .face1 = second, .p2 = high + 1, .face2 = beside});
    if (row + 2 == height) {
        obj.segments.push_back({.p1 = high, .face1 = second, .p2 = high + 1, .face2 = second});
    }
}

void drapeTexture(obj3dDef& obj, int width, int height, const rasterDef& texture) {
    obj.textures = {newMidmap(texture)};
    // Dividing by the number of samples, not of cells, keeps the last column inside the picture:
    // 64 texels over 4 columns give 0, 16, 32 and 48.
    const float uStep = static_cast<float>(texture.width) / static_cast<float>(width);
    const float vStep = static_cast<float>(texture.height) / static_cast<float>(height);
    for (face3dDef& face : obj.faces) {
        face.textureNumber = 0;
        face.drawFunc = drawMode::textureFlat;
        for (const int vertex : face.vertexIndexes) {
            const int column = vertex % width;
            const int row = vertex / width;
            face.texturePos.push_back(
                {toInt(static_cast<float>(column) * uStep), toInt(static_cast<float>(row) * vStep)});
        }
    }
}

} // namespace

obj3dPtr build3dHighField(int width, int height, std::span<const float> samples, float scale,
                          const rasterDef* texture, buildFault* fault) {
    // The product is taken in 64 bits, so that large sizes cannot wrap around to match the sample
    // count.
    if (width < 2 || height < 2 || std::ssize(samples) != std::int64_t{width} * height) {
        return refuseBuild(fault, buildFault::noFaces);
    }
    obj3dPtr obj = newSizedObj3d(countOf(samples), heightMeshFaceCount(width, height));
    if (!obj) {
        return refuseBuild(fault, buildFault::tooLarge);
    }
    addSamples(*obj, width, height, samples, scale);
    // Three edges for each cell, plus the border edges at the first column and last row. A 3 x 3
    // field has 12 + 4 = 16.
    obj->segments.reserve(3 * (width - 1) * (height - 1) + width + height - 2);
    for (int row = 0; row + 1 < height; ++row) {
        for (int column = 0; column + 1 < width; ++column) {
            addCell(*obj, width, height, column, row);
        }
    }
    if (texture != nullptr && !texture->empty()) {
        drapeTexture(*obj, width, height, *texture);
    }
    // `finishObj3d` is not used here because the edges are already in place.
    initObj3dNormal(*obj);
    initObj3dBoundingSphere(*obj);
    return obj;
}

obj3dPtr build3dHighFieldFromRaster(const rasterDef& heights, float scale, const rasterDef* texture) {
    std::vector<float> samples(heights.pixels.size());
    // The signed cast comes before the one to float, so that negative heights stay negative.
    std::ranges::transform(heights.pixels, samples.begin(), [](rgbValue pixel) {
        return static_cast<float>(static_cast<std::int32_t>(pixel));
    });
    return build3dHighField(heights.width, heights.height, samples, scale, texture);
}

} // namespace vandrel
