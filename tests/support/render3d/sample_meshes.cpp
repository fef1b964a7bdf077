/*
 * Builds small meshes from bare lists of positions and corners, for tests that need a known shape.
 * The shapes work out their vertices and faces and hand them to meshOf, which fills in the rest.
 * The order of a face's corners decides which way it faces, so it must be kept when a list is
 * edited. Counts asked for are rounded to what the shape can have.
 */
#include "support/render3d/sample_meshes.h"

#include "render3d/texture/midmap.h"

#include <numbers>

namespace vandrel {

obj3dPtr meshOf(const std::vector<vector3dDef>& vertices, const std::vector<cornerArray<int>>& faces) {
    obj3dPtr obj = newObj3d();
    obj->vertices.reserve(vertices.size());
    obj->faces.reserve(faces.size());
    for (const vector3dDef position : vertices) {
        obj->addVertex(position);
    }
    for (const cornerArray<int>& corners : faces) {
        obj->faces.push_back({.vertexIndexes = corners});
    }
    // Both calls read the finished vertices and faces, so they come after the loops.
    initObj3d(*obj);
    initSegObj3d(*obj);
    return obj;
}

obj3dPtr sampleCube(float side) {
    const float h = side / 2;
    return meshOf(
        {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}},
        {{4, 5, 6, 7}, {3, 2, 1, 0}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}});
}

obj3dPtr sampleGrid(int faceCount) {
    // The count is rounded to a square: 10 gives 3 cells a side, so 9 faces and 16 vertices.
    const int cells = std::max(toInt(std::round(std::sqrt(faceCount))), 1);
    std::vector<vector3dDef> vertices;
    std::vector<cornerArray<int>> faces;
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const int here = countOf(vertices);
            vertices.push_back({100.0F * x / cells - 50, 100.0F * y / cells - 50, 0});
            if (x < cells && y < cells) {
                // A row has cells + 1 vertices, so here + cells + 1 is the neighbour in the next
                // row, which is not made yet. With 3 cells the first face is 0, 1, 5, 4.
                faces.push_back({here, here + 1, here + cells + 2, here + cells + 1});
            }
        }
    }
    return meshOf(vertices, faces);
}

obj3dPtr sampleSphere(int triangleCount, float radius) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr int northPole = 0;
    constexpr int southPole = 1;
    // Each ring adds two triangles for each of its 2 * rings steps, so there are 4 * rings * rings
    // in all. A count of 100 gives 5 rings of 10 steps, and 52 vertices with the poles.
    const int rings = std::max(toInt(std::round(std::sqrt(triangleCount / 4.0))), 2);
    const int steps = 2 * rings;
    // Ring vertices start at 2, after the poles. The remainder joins the last step to the first,
    // so the seam shares its vertices and the ball is closed.
    const auto at = [&](int ring, int step) { return 2 + ring * steps + step % steps; };
    std::vector<vector3dDef> vertices = {{0, 0, radius}, {0, 0, -radius}};
    std::vector<cornerArray<int>> faces;
    for (int ring = 0; ring < rings; ++ring) {
        const float down = pi * (ring + 1) / (rings + 1);
        for (int step = 0; step < steps; ++step) {
            const float around = 2 * pi * step / steps;
            vertices.push_back(radius * vector3dDef{std::sin(down) * std::cos(around),
                                                    std::sin(down) * std::sin(around), std::cos(down)});
            // One triangle points up to the ring above and one down to the ring below, with a pole
            // in place of a missing ring. Between two rings they fit together along a shared
            // diagonal.
            faces.push_back(
                {ring == 0 ? northPole : at(ring - 1, step + 1), at(ring, step), at(ring, step + 1)});
            faces.push_back(
                {at(ring, step + 1), at(ring, step), ring + 1 == rings ? southPole : at(ring + 1, step)});
        }
    }
    return meshOf(vertices, faces);
}

rasterDef sampleTexture(rgbValue first, rgbValue second, int side) {
    rasterDef picture = *newRaster(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The first colour fills the quarter at 0, 0 and the one opposite. With an odd side
            // the middle row and column belong to the lower half: 0 to 2 for a side of 5.
            picture.at(x, y) = (2 * x < side) == (2 * y < side) ? first : second;
        }
    }
    return picture;
}

void applySampleTexture(obj3dDef& obj, const rasterDef& picture) {
    const texelDef corners[] = {
        {0, 0}, {picture.width - 1, 0}, {picture.width - 1, picture.height - 1}, {0, picture.height - 1}};
    obj.textures.push_back(newMidmap(picture));
    for (face3dDef& face : obj.faces) {
        face.drawFunc = drawMode::texture;
        // The slot was appended above, so it is the last one.
        face.textureNumber = obj.nbTexture() - 1;
        face.texturePos.clear();
        for (int corner = 0; corner < face.nbPoints(); ++corner) {
            // A triangle takes the first three corners of the picture, and a fifth corner starts
            // again at the first.
            face.texturePos.push_back(corners[corner % 4]);
        }
    }
}

} // namespace vandrel
