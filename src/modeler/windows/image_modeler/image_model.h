#pragma once

#include "base/draw/polygon.h"
#include "base/image/raster.h"
#include "render3d/mesh/obj3d.h"
#include "render3d/scene/camera.h"

#include <string>

namespace vandrel {

struct imgModelerImageDef {
    std::string name;
    rasterPtr raster; ///< Never null.
    camera3dDef camera = {.position = {-100, 0, 0}, .direction = {1, 0, 0}, .up = {0, 1, 0}};
    std::vector<pointDef> positions; ///< The pixel of each point of the model.
};

/// Photographs of one thing, with the same points marked in all of them.
struct imgModelerDef {
    std::vector<imgModelerImageDef> images;
    std::vector<std::array<int, 2>> edges;

    [[nodiscard]] int nbPoints() const { return images.empty() ? 0 : countOf(images.front().positions); }
};

/// The points start where the first image has them.
void imgModelerAddImage(imgModelerDef& model, rasterPtr raster, std::string name);

/// Marks a new point at `position` in every image. Gives its index, or -1 when there is no such image.
int imgModelerAddPoint(imgModelerDef& model, int image, pointDef position);

/// An edge may join a point to itself. Gives its index.
int imgModelerAddEdge(imgModelerDef& model, int from, int to);

/// Removes the point with its edges, and every point that is then without an edge.
void imgModelerDelPoint(imgModelerDef& model, int point);

/// The points, each where its rays through the first two images come closest, as the corners of one face that
/// is drawn as dots. Null with fewer than 2 images or 3 points.
[[nodiscard]] obj3dPtr imgModelerTo3dObject(const imgModelerDef& model);

} // namespace vandrel
