#include "geometry/builders/plane_shape.h"

#include "geometry/builders/flats.h"
#include "geometry/curves/float_spline.h"
#include "render3d/texture/midmap.h"

namespace vandrel {
namespace {

int centredTexel(float units, int size) {
    return std::clamp(saturate(std::int64_t{toInt(units * texelsPerShapeUnit)} + size / 2), 0, size - 1);
}

void applyTexture(obj3dDef& obj, const midmapPtr& texture) {
    obj.textures = {texture};
    for (face3dDef& face : obj.faces) {
        face.textureNumber = 0;
        face.drawFunc = drawMode::texture;
        for (const int vertex : face.vertexIndexes) {
            const vector3dDef point = obj.vertices[vertex].local;
            face.texturePos.push_back(
                {centredTexel(point.x, texture->width()), centredTexel(-point.y, texture->height())});
        }
    }
}

} // namespace

polygon2dDef planeShapeOutline(const planeShapeDef& shape) {
    polygon2dDef outline;
    for (int segment = 0; segment < shape.nbSegments(); ++segment) {
        std::array<point2dDef, 4> controls;
        std::copy_n(shape.points.begin() + 3 * segment, controls.size(), controls.begin());
        const polygon2dDef curve = bezierSpline2d(controls, shape.steps);
        if (!curve.points.empty()) {
            outline.points.insert(outline.points.end(), curve.points.begin(), curve.points.end() - 1);
        }
    }
    return outline;
}

obj3dPtr objPlaneObj3dEdit(const planeShapeDef& shape, rgbValue color, const midmapPtr& texture) {
    obj3dPtr obj = build3dBifacesPoly(planeShapeOutline(shape));
    if (!obj) {
        return nullptr;
    }
    for (face3dDef& face : obj->faces) {
        face.material = {
            .r = redOf(color), .g = greenOf(color), .b = blueOf(color), .color = rgbToColor(color)};
    }
    if (texture) {
        applyTexture(*obj, texture);
    }
    return obj;
}

} // namespace vandrel
