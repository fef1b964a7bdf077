#pragma once

#include "gui/graphics/screen_image.h"
#include "gui/toolkit/graph_obj.h"
#include "render3d/mesh/obj3d.h"
#include "render3d/texture/midmap.h"

namespace vandrel {

/// A GUI object that shows a texture under the outlines of the faces that are mapped into it.
struct textureMappingDef {
    graphObjDef head;
    const obj3dDef* mesh = nullptr;
    midmapPtr texture; ///< Never null.
    std::vector<int> faces;
    screenImage image; ///< The scaled texture. The owner drops it when the texture changes.
};

void textureMappingDraw(textureMappingDef& mapping);

/// Paints the outlines into a raster of the texture's size.
void textureMappingDrawOnRaster(const textureMappingDef& mapping, rasterDef& raster);

template <>
inline constexpr objectKindDef<textureMappingDef> objectKind<textureMappingDef> = {textureMappingDraw};

} // namespace vandrel
