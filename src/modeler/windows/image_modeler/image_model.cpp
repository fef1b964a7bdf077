/*
 * Keeps the marks of several images in step and works out 3D points from the first two. A point
 * has the same index in every image, and edges name points by that index, so adding or deleting a
 * point changes all images, and deleting also renumbers the edges. For the mesh, each mark becomes
 * a line from its image's camera, and the point is put midway between the places where the two
 * lines come closest.
 */
#include "modeler/windows/image_modeler/image_model.h"

#include "geometry/builders/assembly.h"

namespace vandrel {
namespace {

constexpr float focalFactor = 256;

struct sightLineDef {
    vector3dDef origin;
    vector3dDef direction; ///< Of length 1.
};

sightLineDef sightLine(const imgModelerImageDef& image, int point) {
    const camera3dDef& camera = image.camera;
    // At least 1, so that a raster one pixel wide or high doesn't lead to a division by zero.
    const auto halfSide =
        static_cast<float>(std::max(std::min(image.raster->width, image.raster->height) / 2, 1));
    const vector3dDef right = vectorCross(camera.up, camera.direction) / halfSide;
    const vector3dDef up = camera.up / halfSide;
    const auto [x, y] = image.positions[point];
    return {camera.position, vectorNorm(right * static_cast<float>(x) + up * static_cast<float>(y) +
                                        camera.direction * focalFactor)};
}

/// The two origins for parallel lines.
std::pair<vector3dDef, vector3dDef> closestPointsOfLines(const sightLineDef& a, const sightLineDef& b) {
    // Needs directions of length 1. If a starts at (0, 0, 0) along x and b at (5, -2, 1) along y,
    // the cosine is 0, alongA is 5 and alongB is -2, which gives (5, 0, 0) and (5, 0, 1).
    const float cosine = vectorDot(a.direction, b.direction);
    const float denominator = 1 - cosine * cosine;
    if (denominator == 0) {
        return {a.origin, b.origin};
    }
    const float alongA = vectorDot(b.origin - a.origin, a.direction);
    const float alongB = vectorDot(b.origin - a.origin, b.direction);
    return {a.origin + a.direction * ((alongA - cosine * alongB) / denominator),
            b.origin + b.direction * ((cosine * alongA - alongB) / denominator)};
}

} // namespace

void imgModelerAddImage(imgModelerDef& model, rasterPtr raster, std::string name) {
    imgModelerImageDef image = {.name = std::move(name), .raster = std::move(raster)};
    if (!model.images.empty()) {
        // nbPoints counts the first image only, so an image with fewer positions would be read
        // past its end.
        image.positions = model.images.front().positions;
    }
    model.images.push_back(std::move(image));
}

int imgModelerAddPoint(imgModelerDef& model, int image, pointDef position) {
    if (image < 0 || image >= countOf(model.images)) {
        return -1;
    }
    for (imgModelerImageDef& each : model.images) {
        each.positions.push_back(position);
    }
    return model.nbPoints() - 1;
}

// The indexes aren't checked here, though drawing and deleting use them to reach into the
// positions.
int imgModelerAddEdge(imgModelerDef& model, int from, int to) {
    model.edges.push_back({from, to});
    return countOf(model.edges) - 1;
}

// With edges {0, 1}, {1, 2} and {2, 3}, deleting point 1 leaves only {2, 3}. Point 0 has then lost
// its last edge and goes too, and points 2 and 3 become 0 and 1.
void imgModelerDelPoint(imgModelerDef& model, int point) {
    const int oldCount = model.nbPoints();
    if (point < 0 || point >= oldCount) {
        return;
    }
    std::erase_if(model.edges, [point](const auto& ends) { return ends[0] == point || ends[1] == point; });
    std::vector<bool> remains(oldCount);
    for (const auto [from, to] : model.edges) {
        remains[from] = true;
        remains[to] = true;
    }
    std::vector<int> newIndexOf(oldCount);
    int count = 0;
    for (int old = 0; old < oldCount; ++old) {
        if (remains[old]) {
            for (imgModelerImageDef& image : model.images) {
                // count never runs ahead of old, so no position is overwritten before it has been
                // read.
                image.positions[count] = image.positions[old];
            }
            newIndexOf[old] = count++;
        }
    }
    for (imgModelerImageDef& image : model.images) {
        image.positions.resize(count);
    }
    for (auto& ends : model.edges) {
        ends = {newIndexOf[ends[0]], newIndexOf[ends[1]]};
    }
}

obj3dPtr imgModelerTo3dObject(const imgModelerDef& model) {
    if (model.images.size() < 2 || model.nbPoints() < 3) {
        return nullptr;
    }
    obj3dPtr mesh = newObj3d();
    for (int point = 0; point < model.nbPoints(); ++point) {
        const auto [a, b] =
            closestPointsOfLines(sightLine(model.images[0], point), sightLine(model.images[1], point));
        mesh->addVertex((a + b) / 2);
    }
    // The face's normal stays zero, so that the dots show from every side.
    addFlatFace(*mesh, consecutiveCorners(0, model.nbPoints())).drawFunc = drawMode::point;
    initObj3dBoundingSphere(*mesh);
    return mesh;
}

} // namespace vandrel
