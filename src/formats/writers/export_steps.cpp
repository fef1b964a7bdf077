/*
 * Settles in one place how names are cleaned, how levels and texels are scaled, and which faces
 * count as textured or smooth, so that the parts of a writer agree.
 */
#include "formats/writers/export_steps.h"

#include "render3d/texture/midmap.h"

namespace vandrel {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

} // namespace

std::string withUnderscores(std::string name, std::string_view forbidden) {
    const auto isUnfit = [&](char character) {
        // Without the cast, bytes from 0x80 on would be negative where char is signed and be
        // replaced as control characters.
        const bool isControl = static_cast<unsigned char>(character) < ' ' || character == '\x7F';
        return isControl || forbidden.find(character) != std::string_view::npos;
    };
    std::ranges::replace_if(name, isUnfit, '_');
    return name;
}

std::string identifierFrom(std::string name) {
    const auto isUnfit = [](char character) { return !isLetter(character) && !isDigit(character); };
    std::ranges::replace_if(name, isUnfit, '_');
    // The name "2nd part" becomes _2nd_part, and an empty name becomes _.
    return name.empty() || isDigit(name.front()) ? "_" + name : name;
}

double shareOf(int value) {
    return clampChannel(value) / 255.0;
}

materialKeyDef keyOf(const materialDef& material) {
    return {material.r, material.g, material.b, material.ambient, material.diffuse, material.specular};
}

const midmapDef* writtenTexture(const obj3dDef& obj, const face3dDef& face) {
    // Writers pair texels with corners by index, so their numbers must match.
    return face.texturePos.size() == face.nbPoints() ? obj.textureOf(face) : nullptr;
}

bool hasWrittenNormals(const obj3dDef& obj, const face3dDef& face) {
    // Checked here because writers use these indexes without a further check.
    const auto exists = [&](int normal) { return normal >= 0 && normal < obj.nbNormal(); };
    return face.normalIndexes.size() == face.nbPoints() && std::ranges::all_of(face.normalIndexes, exists);
}

std::array<double, 2> textureShares(texelDef texel, const midmapDef& texture) {
    // Texel rows count from the top, so v is flipped: row 16 of 64 gives 0.75.
    return {static_cast<double>(texel.u) / texture.width(),
            1 - static_cast<double>(texel.v) / texture.height()};
}

} // namespace vandrel
