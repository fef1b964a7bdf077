/*
 * Writes lights and cameras as tagged chunks and reads them back. The fields have no tags of their
 * own, so the order in a writer and its reader must stay the same. A read value passes through
 * `checked` and then `isStorable`, and either can turn it into none.
 */
#include "document/files/scene_chunks.h"

#include "render3d/math/math_chunks.h"

namespace vandrel {
namespace {

template <class T>
std::optional<T> ifStorable(std::optional<T> read) {
    return read && isStorable(*read) ? read : std::nullopt;
}

} // namespace

// The colour parts are integers and cannot be infinite or NaN, so they need no test.
bool isStorable(const light3dDef& light) {
    return isFinite(light.position.local) && std::isfinite(light.intensity);
}

bool isStorable(const camera3dDef& camera) {
    return isFinite(camera.position) && isFinite(camera.direction) && isFinite(camera.up);
}

void write3dLightChunk(byteWriter& out, const light3dDef& light) {
    writeChunk(out, light3dTag, [&] {
        writeVector(out, light.position.local);
        out.f32(light.intensity);
        out.i32(light.r);
        out.i32(light.g);
        out.i32(light.b);
    });
}

void write3dCameraChunk(byteWriter& out, const camera3dDef& camera) {
    writeChunk(out, camera3dTag, [&] {
        writeVector(out, camera.position);
        writeVector(out, camera.direction);
        writeVector(out, camera.up);
    });
}

std::optional<light3dDef> read3dLightChunk(byteReader& payload) {
    // Braced initializers are evaluated from left to right, which makes the order of these fields
    // the order of the reads.
    return ifStorable(payload.checked(light3dDef{.position = {.local = readVector(payload)},
                                                 .intensity = payload.f32(),
                                                 .r = payload.i32(),
                                                 .g = payload.i32(),
                                                 .b = payload.i32()}));
}

std::optional<camera3dDef> read3dCameraChunk(byteReader& payload) {
    return ifStorable(payload.checked(camera3dDef{
        .position = readVector(payload), .direction = readVector(payload), .up = readVector(payload)}));
}

} // namespace vandrel
