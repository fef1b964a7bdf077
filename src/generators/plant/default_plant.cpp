/*
 * Builds a starting plant from one rule and one leaf, cutting the leaf from a fixed outline and
 * attaching it by its lowest vertex.
 */
#include "generators/plant/default_plant.h"

#include "base/core/random.h"

namespace vandrel {

lsystemSymbolDef leafSymbol(char symbol, obj3dDef object) {
    const auto lowest = std::ranges::min_element(object.vertices, {},
                                                 [](const point3dDef& vertex) { return vertex.local.y; });
    // Copied here because `lowest` points into `object`, which is moved from below; without
    // vertices the origin is zero.
    const vector3dDef origin = lowest == object.vertices.end() ? vector3dDef{} : lowest->local;
    return {
        .symbol = symbol, .object = std::move(object), .origin = origin, .direction = vectorNorm(-origin)};
}

planeShapeDef defaultLeafShape() {
    return {.points = {{0, 5}, {-4, 4}, {-2, -3}, {0, -5}, {2, -3}, {4, 4}, {0, 5}}, .steps = 8};
}

obj3dPtr plantDefaultLeaf() {
    return objPlaneObj3dEdit(defaultLeafShape(), leafGreen, nullptr);
}

lsystemDef defaultPlant() {
    // Each generation turns one F into seven and adds six L: after two there are 49 F and 48 L.
    return {.rules = {{'F', "F[+/FL][-/FL][&/FL][^/FL][</FL][>/FL]"}},
            .symbols = {leafSymbol('L', *plantDefaultLeaf())},
            .seed = static_cast<std::uint32_t>(vdRand()),
            .deltaAngle = 30,
            .length = 10,
            .diameter = 3,
            .diameterVariation = 35,
            .color = 0x7F7F00,
            .axiom = "F"};
}

} // namespace vandrel
