/*
 * Writes all meshes into the ENTITIES section of a DXF file, which is text in pairs of lines: a
 * group code, then its value. Each mesh gets a layer, and its faces become 3DFACE entities of four
 * corners on it.
 */
#include "formats/writers/dxf_writer.h"

#include "base/io/files.h"
#include "formats/dxf_colors.h"
#include "formats/writers/export_steps.h"

#include <unordered_map>

namespace vandrel {
namespace {

constexpr std::string_view forbiddenInLayerNames = "<>/\\\":;?*|=`";

void writeEntity(outputFile& out, const obj3dDef& obj, const face3dDef& face, std::string_view head,
                 const std::array<int, 4>& corners) {
    out.write(head);
    for (int slot = 0; slot < countOf(corners); ++slot) {
        const auto [x, y, z] = obj.cornerPosition(face, corners[slot]);
        // The group codes are 10, 20 and 30 plus the slot, so slot 2 has x under 12, y under 22
        // and z under 32.
        out.print("  1{0}\n{1:f}\n  2{0}\n{2:f}\n  3{0}\n{3:f}\n", slot, x, y, z);
    }
}

void writeLayer(outputFile& out, const obj3dDef& obj, const std::string& layer) {
    // Finding a colour's number searches the whole palette.
    std::unordered_map<rgbValue, std::string> headByColor;
    for (const face3dDef& face : obj.faces) {
        const rgbValue color = packRgb(face.material.r, face.material.g, face.material.b);
        std::string& head = headByColor[color];
        // Empty means that the colour is new, as a finished head never is.
        if (head.empty()) {
            head = fmt::format("  0\n3DFACE\n  8\n{}\n  62\n{}\n", layer, dxfRgbToIndex(color));
        }
        if (face.nbPoints() == 4) {
            writeEntity(out, obj, face, head, {0, 1, 2, 3});
            continue;
        }
        // Other faces are fanned out from corner 0, with the third corner repeated to fill the
        // fourth slot. Five corners give {0, 1, 2, 2}, {0, 2, 3, 3} and {0, 3, 4, 4}; fewer than
        // three give nothing.
        for (int corner = 2; corner < face.nbPoints(); ++corner) {
            writeEntity(out, obj, face, head, {0, corner - 1, corner, corner});
        }
    }
}

} // namespace

bool saveDxf3dObjects(const std::string& path, const exportSceneDef& scene, fileReasonDef* why) {
    outputFile out(path);
    out.write("0\nSECTION\n2\nENTITIES\n");
    for (int position = 0; position < countOf(scene.meshes); ++position) {
        const auto& [mesh, name] = scene.meshes[position];
        const bool isNamed = name && !name->empty();
        writeLayer(out, mesh,
                   isNamed ? withUnderscores(*name, forbiddenInLayerNames) : std::to_string(position));
    }
    out.write("0\nENDSEC\n0\nEOF\n");
    return commitFile(out, why);
}

} // namespace vandrel
