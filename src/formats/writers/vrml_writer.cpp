/*
 * Writes each mesh as a Transform node of a VRML world, with z negated and positions divided by
 * 100. In each node a first shape without faces defines the lists of points, normals and texture
 * points; then one shape for each look takes them up with USE and adds only indexes. The defining
 * shape must come first, because USE needs an earlier DEF and because writing it fills
 * firstTexCoord, from which the texture indexes are counted.
 */
#include "formats/writers/vrml_writer.h"

#include "base/io/files.h"
#include "formats/writers/export_steps.h"

#include <map>

namespace vandrel {
namespace {

constexpr float unitsPerMetre = 100;

// Goes out through write, not print, so its braces are not doubled. The text starts right at the
// opening bracket because a VRML file must begin with its #VRML line.
constexpr std::string_view worldHead = R"(#VRML V2.0 utf8

# Expoted by Vandrel
DEF DirLigth DirectionalLight {
  color 1 1 1
  direction 0 -1 0
  intensity 1
  on TRUE
}

DEF NavInfo NavigationInfo {
  headlight TRUE
  speed 1
  type "EXAMINE"
}

)";

constexpr std::string_view listEnd = "          ]\n        }\n";
constexpr std::string_view shapeEnd = "      }\n    }\n";

/// The faces of a mesh that look alike.
struct shapeDef {
    // Taken from the first face. The others match it in what keyOf compares, but may differ in the
    // rest.
    materialDef material;
    // Also noTexture for faces that have a number but are written untextured.
    int textureNumber = noTexture;
    bool hasNormals = false;
    std::vector<int> faces;
};

struct vrmlMeshDef {
    const obj3dDef& obj;
    std::string name;
    // Empty until writeDefiningShape fills it, and left empty for a mesh without textures.
    std::vector<int> firstTexCoord; ///< By face.
};

/// In the order of their first faces.
std::vector<shapeDef> shapesOf(const obj3dDef& obj) {
    std::vector<shapeDef> shapes;
    std::map<std::tuple<materialKeyDef, int, bool>, int> shapeByLook;
    for (int index = 0; index < obj.nbFace(); ++index) {
        const face3dDef& face = obj.faces[index];
        const int texture = writtenTexture(obj, face) != nullptr ? face.textureNumber : noTexture;
        const bool hasNormals = hasWrittenNormals(obj, face);
        // Offers the index that a new shape would get; for a known look the old entry stays and
        // its index is used. Faces that are red, blue and red give two shapes, with faces 0 and 2
        // in the first and face 1 in the second.
        const auto [entry, isNew] =
            shapeByLook.try_emplace({keyOf(face.material), texture, hasNormals}, countOf(shapes));
        if (isNew) {
            shapes.push_back({.material = face.material, .textureNumber = texture, .hasNormals = hasNormals});
        }
        shapes[entry->second].faces.push_back(index);
    }
    return shapes;
}

void writeVector(outputFile& out, vector3dDef v, bool isLast) {
    // Positions and normals both pass through here, so they are mirrored alike. The mirroring also
    // turns the winding of the faces round, which writeIndexes makes up for.
    out.print("          {:g} {:g} {:g}{}\n", v.x, v.y, -v.z, isLast ? "" : ",");
}

void writeCoordinates(outputFile& out, const vrmlMeshDef& mesh) {
    out.print("        coord DEF {}-COORD Coordinate {{ point [\n", mesh.name);
    for (const point3dDef& vertex : mesh.obj.vertices) {
        // Comparing addresses finds the last vertex, which works only while the loop variable is a
        // reference into the vector.
        writeVector(out, vertex.local / unitsPerMetre, &vertex == &mesh.obj.vertices.back());
    }
    out.write(listEnd);
}

void writeNormals(outputFile& out, const vrmlMeshDef& mesh) {
    out.print("        normal DEF {}-NORM Normal {{ vector [\n", mesh.name);
    // The face normals come first, which moves the mesh's own normals back by the number of faces;
    // writeShape adds that number to each normal index. None of them is the last entry, as this is
    // called only for a mesh that has normals of its own.
    for (const face3dDef& face : mesh.obj.faces) {
        writeVector(out, face.normal.local, false);
    }
    for (const point3dDef& normal : mesh.obj.normals) {
        writeVector(out, normal.local, &normal == &mesh.obj.normals.back());
    }
    out.write(listEnd);
}

/// Gives the number of each face's first point.
std::vector<int> writeTexCoords(outputFile& out, const vrmlMeshDef& mesh) {
    out.print("        texCoord DEF {}-TEXCOORD TextureCoordinate {{ point [\n", mesh.name);
    std::vector<int> firstPoints;
    int written = 0;
    for (const face3dDef& face : mesh.obj.faces) {
        // Untextured faces get an entry too, so that the result can be indexed by face. A textured
        // face of four corners, an untextured one and a textured one of three give 0, 4 and 4.
        firstPoints.push_back(written);
        if (const midmapDef* texture = writtenTexture(mesh.obj, face)) {
            for (const texelDef texel : face.texturePos) {
                out.print("          {:g},\n", fmt::join(textureShares(texel, *texture), " "));
            }
            // Equals the number of texels just written, since writtenTexture gives null where
            // texels and corners differ in number.
            written += face.nbPoints();
        }
    }
    out.write(listEnd);
    return firstPoints;
}

/// A shape without faces, which names the arrays that the others share.
void writeDefiningShape(outputFile& out, vrmlMeshDef& mesh) {
    out.print("    Shape {{\n"
              "      geometry DEF {}-FACES IndexedFaceSet {{\n"
              "        ccw TRUE\n",
              mesh.name);
    writeCoordinates(out, mesh);
    if (mesh.obj.nbNormal() > 0) {
        writeNormals(out, mesh);
    }
    if (mesh.obj.nbTexture() > 0) {
        mesh.firstTexCoord = writeTexCoords(out, mesh);
    }
    out.write(shapeEnd);
}

void writeAppearance(outputFile& out, const vrmlMeshDef& mesh, const shapeDef& shape) {
    const materialDef& material = shape.material;
    out.print("      appearance Appearance {{\n"
              "        material Material {{\n"
              "          diffuseColor {:g} {:g} {:g}\n"
              "          ambientIntensity {:g}\n"
              "          specularColor 1 1 1\n"
              "          shininess {:g}\n"
              "        }}\n",
              shareOf(material.r), shareOf(material.g), shareOf(material.b), shareOf(material.ambient),
              shareOf(material.specular));
    if (shape.textureNumber != noTexture) {
        // Mesh cube with texture 2 refers to cube-2.jpg.
        out.print("        texture ImageTexture {{\n"
                  "          url \"{}-{}.jpg\"\n"
                  "        }}\n",
                  mesh.name, shape.textureNumber);
    }
    out.write("      }\n");
}

/// Lists `indexAt(face, corner)` with the corners reversed, which undoes the mirroring of z.
template <class IndexAt>
void writeIndexes(outputFile& out, const obj3dDef& obj, const shapeDef& shape, std::string_view field,
                  IndexAt indexAt) {
    out.print("        {} [\n", field);
    for (const int face : shape.faces) {
        out.write("          ");
        // Corners 0, 1, 2 are listed as 2, 1, 0, and -1 ends the face. VRML matches the lists of a
        // shape entry by entry, so all of them must be written through this function to stay in
        // step.
        for (int corner = obj.faces[face].nbPoints() - 1; corner >= 0; --corner) {
            out.print("{}, ", indexAt(face, corner));
        }
        out.write("-1,\n");
    }
    out.write("        ]\n");
}

void writeShape(outputFile& out, const vrmlMeshDef& mesh, const shapeDef& shape) {
    const obj3dDef& obj = mesh.obj;
    const bool hasTexture = shape.textureNumber != noTexture;
    out.write("    Shape {\n");
    writeAppearance(out, mesh, shape);
    out.print("      geometry DEF {0}-FACES IndexedFaceSet {{\n"
              "        ccw TRUE\n"
              "        coord USE {0}-COORD\n",
              mesh.name);
    if (shape.hasNormals) {
        out.print("        normal USE {}-NORM\n", mesh.name);
    }
    if (hasTexture) {
        out.print("        texCoord USE {}-TEXCOORD\n", mesh.name);
    }
    writeIndexes(out, obj, shape, "coordIndex",
                 [&](int face, int corner) { return obj.faces[face].vertexIndexes[corner]; });
    if (shape.hasNormals) {
        writeIndexes(out, obj, shape, "normalIndex", [&](int face, int corner) {
            // Skips the face normals at the front of the list: in a mesh of 12 faces, normal 3 is
            // entry 15.
            return obj.nbFace() + obj.faces[face].normalIndexes[corner];
        });
    }
    if (hasTexture) {
        // Texture points are not shared between faces, so a corner's point is found by counting on
        // from the first one of its face.
        writeIndexes(out, obj, shape, "texCoordIndex",
                     [&](int face, int corner) { return mesh.firstTexCoord[face] + corner; });
    }
    out.write(shapeEnd);
}

// Takes the mesh by value because writeDefiningShape stores the texture point numbers in it, which
// the shapes after it read.
void writeTransform(outputFile& out, vrmlMeshDef mesh) {
    out.print("DEF {} Transform {{\n  children [\n", mesh.name);
    writeDefiningShape(out, mesh);
    for (const shapeDef& shape : shapesOf(mesh.obj)) {
        writeShape(out, mesh, shape);
    }
    out.write("  ]\n}\n\n");
}

} // namespace

bool saveVrml3dObjects(const std::string& path, const exportSceneDef& scene, fileReasonDef* why) {
    outputFile out(path);
    out.write(worldHead);
    for (int position = 0; position < countOf(scene.meshes); ++position) {
        const auto& [mesh, name] = scene.meshes[position];
        // The name becomes part of node names and image names, so it is made an identifier first.
        // Without a name, the mesh at position 3 is called obj_03.
        writeTransform(
            out, {.obj = mesh, .name = identifierFrom(name.value_or(fmt::format("obj_{:02}", position)))});
    }
    // The writes before this are not checked one by one; the result is that of commitFile. A scene
    // without meshes still gives a world, with only the head in it.
    return commitFile(out, why);
}

} // namespace vandrel
