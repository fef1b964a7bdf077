/*
 * Writes the first mesh as a POV-Ray union of triangles, then the lights and, if the scene has
 * one, the camera. Each face is split into triangles that carry its colour and finish themselves.
 * The union is named after the file, not the mesh.
 */
#include "formats/writers/pov_writer.h"

#include "base/io/files.h"
#include "formats/writers/export_steps.h"

#include <filesystem>

namespace vandrel {
namespace {

constexpr float lookAtDistance = 10;

std::string povVector(vector3dDef v) {
    return fmt::format("<{:g}, {:g}, {:g}>", v.x, v.y, v.z);
}

std::string povColor(int r, int g, int b) {
    return fmt::format("color red {:g} green {:g} blue {:g}", shareOf(r), shareOf(g), shareOf(b));
}

// The numbers a, b and c are corners of the face, not vertices of the mesh.
void writeTriangle(outputFile& out, const obj3dDef& obj, const face3dDef& face, int a, int b, int c) {
    const auto vertex = [&](int corner) { return povVector(obj.cornerPosition(face, corner)); };
    const auto normal = [&](int corner) { return povVector(obj.normals[face.normalIndexes[corner]].local); };
    // Only phong faces become smooth. The check must come before normal is called, which indexes
    // the mesh's normals directly.
    if (face.drawFunc == drawMode::phong && hasWrittenNormals(obj, face)) {
        out.print("  smooth_triangle {{\n"
                  "              {}, {},\n"
                  "              {}, {},\n"
                  "               {}, {}\n",
                  vertex(a), normal(a), vertex(b), normal(b), vertex(c), normal(c));
    } else {
        out.print("  triangle {{\n"
                  "              {},\n"
                  "              {},\n"
                  "               {}\n",
                  vertex(a), vertex(b), vertex(c));
    }
    const materialDef& material = face.material;
    out.print("               pigment {{ {}}}\n"
              "               finish {{ ambient {:g} diffuse {:g}}}\n"
              "  }}\n",
              povColor(material.r, material.g, material.b), shareOf(material.ambient),
              shareOf(material.diffuse));
}

void writeObject(outputFile& out, const obj3dDef& obj, const std::string& name) {
    out.print("#declare obj_{} =\n  union {{\n", name);
    for (const face3dDef& face : obj.faces) {
        const int last = face.nbPoints() - 1;
        // Fans out from the last corner: a face of four gives (3, 0, 1) and (3, 1, 2). With fewer
        // than three corners the loop does not run.
        for (int corner = 0; corner + 1 < last; ++corner) {
            writeTriangle(out, obj, face, last, corner, corner + 1);
        }
    }
    // A declaration alone puts nothing into a POV-Ray scene; the object statement does.
    out.print("  }}\n\nobject {{ obj_{}}}\n\n\n", name);
}

} // namespace

bool writePovFile(const std::string& path, const exportSceneDef& scene, fileReasonDef* why) {
    if (scene.meshes.empty()) {
        return false;
    }
    outputFile out(path);
    writeObject(out, scene.meshes.front().mesh, identifierFrom(std::filesystem::path(path).stem()));
    for (const light3dDef& light : scene.lights) {
        out.print("light_source{{ {}\n             {}}}\n", povVector(light.position.local),
                  povColor(light.r, light.g, light.b));
    }
    if (const std::optional<camera3dDef>& camera = scene.camera) {
        // look_at takes a point, not a direction, so one is laid ahead of the camera. From z = -5
        // with the direction (0, 0, 1), it lies at z = 5.
        out.print("camera{{ location {} look_at {} }}\n\n", povVector(camera->position),
                  povVector(camera->position + lookAtDistance * camera->direction));
    }
    return commitFile(out, why);
}

} // namespace vandrel
