/*
 * Writes the first mesh of a scene as C source: arrays of initialised records, and at the end an
 * object record that points to them. One cSourceDef carries the output, the mesh and the
 * identifier prefix through the steps. Their order matters, since C needs a name declared before
 * it is used: the index arrays of the faces come before the face records that name them, the faces
 * before the segments that point into them, and the object last. An array that is left out for
 * being empty must be NULL wherever it would be named.
 */
#include "formats/writers/c_writer.h"

#include "base/io/files.h"
#include "formats/writers/export_steps.h"
#include "render3d/scanline/face_drawers.h"

namespace vandrel {
namespace {

struct cSourceDef {
    outputFile out;
    // Refers to the mesh in the caller's scene, which must outlive this record.
    const obj3dDef& obj;
    // Must be able to start an identifier, as it comes first in the name of each array and of the
    // object.
    std::string prefix;
};

// The # keeps the decimal point in whole numbers. Without it 1 would become 1f, which is no C
// constant.
std::string cFloat(float value) {
    return fmt::format("{:#g}f", value);
}

std::string cPoint(const point3dDef& point) {
    return fmt::format("{{{}, {}, {}}}", cFloat(point.local.x), cFloat(point.local.y), cFloat(point.local.z));
}

std::string cTexel(texelDef texel) {
    return fmt::format("{{{}, {}}}", texel.u, texel.v);
}

// std::to_string is overloaded and cannot be passed as a Format by its bare name; this function
// can.
std::string cInt(int value) {
    return std::to_string(value);
}

template <class Values, class Format>
std::string commaList(const Values& values, Format format) {
    std::string list;
    for (const auto& value : values) {
        // The first value is told by the list still being empty, so format must not give an empty
        // text. The values 3, 5 and 8 become "3, 5, 8".
        list += (list.empty() ? "" : ", ") + format(value);
    }
    return list;
}

std::string_view draw3dFaceFuncName(drawMode mode) {
    const auto row = static_cast<std::size_t>(mode);
    // A mode past the end of the list takes the first name, and so does a negative one, which the
    // cast turns into a huge row.
    return draw3dFaceFuncNameList[row < draw3dFaceFuncNameList.size() ? row : 0];
}

/// An array of `count` records, each initialised by `element(index)`. C has no empty arrays.
template <class Element>
void writeRecords(cSourceDef& source, std::string_view what, std::string_view type, std::string_view name,
                  int count, Element element) {
    if (count > 0) {
        source.out.print("  /* the {} array */\n{} {}{}[{}] =\n{{\n", what, type, source.prefix, name, count);
    }
    for (int index = 0; index < count; ++index) {
        // The last element also closes the array, so a count of 0 writes neither head nor end. The
        // closing brace is an argument, not format text, and so is not doubled.
        source.out.print("  {}{}", element(index), index + 1 < count ? ",\n" : "\n};\n\n");
    }
}

/// One array for each face that has such `values`.
template <class Value, class Format>
void writeCornerArrays(cSourceDef& source, std::string_view what, std::string_view type,
                       std::string_view name, cornerArray<Value> face3dDef::*values, Format format) {
    source.out.print("  /* the {} array of the faces*/\n", what);
    for (int index = 0; index < source.obj.nbFace(); ++index) {
        if (const cornerArray<Value>& corners = source.obj.faces[index].*values; !corners.empty()) {
            // The face's index makes the name unique: with the prefix cube, the vertex indexes of
            // face 7 are cubeVertexIndexes007. cFace builds the same name, so the two must change
            // together.
            source.out.print("{} {}{}{:03}[{}] = {{ {} }};\n", type, source.prefix, name, index,
                             corners.size(), commaList(corners, format));
        }
    }
    source.out.write("\n");
}

std::string cFace(const cSourceDef& source, int index) {
    const face3dDef& face = source.obj.faces[index];
    // Gives NULL under the same condition on which writeCornerArrays writes no array, so that no
    // face names an array that is not there.
    const auto arrayName = [&](std::string_view name, const auto& values) {
        return values.empty() ? "NULL" : fmt::format("{}{}{:03}", source.prefix, name, index);
    };
    const materialDef& material = face.material;
    // The initialiser is positional, so the values must keep the order of the fields in the C
    // record. A face without texture positions is given noTexture whatever its number, as its
    // TexturePos is NULL.
    return fmt::format("{{{}, {}, {}, {}, {}, \n"
                       "   {}, {}, \n"
                       "   FALSE, {{0, 0, 0}}, 0, 0, \n"
                       "   {}, {}, {}, 0, {}, {}, {}, {}, \n"
                       "   &{} }}",
                       face.nbPoints(), arrayName("VertexIndexes", face.vertexIndexes),
                       arrayName("NormalIndexes", face.normalIndexes),
                       face.texturePos.empty() ? noTexture : face.textureNumber,
                       arrayName("TexturePos", face.texturePos), cPoint(face.normal), cFloat(face.D),
                       material.ambient, material.diffuse, material.specular, material.r, material.g,
                       material.b, material.color, draw3dFaceFuncName(face.drawFunc));
}

std::string cSegment(const cSourceDef& source, const segmentDef& edge) {
    // The numbered placeholders let the prefix appear twice. With the prefix cube, points 4 and 5
    // and faces 0 and 2 give {4, cubeFaces + 0, 5, cubeFaces + 2}.
    return fmt::format("{{{1}, {0}Faces + {2}, {3}, {0}Faces + {4}}}", source.prefix, edge.p1, edge.face1,
                       edge.p2, edge.face2);
}

void writeObject(cSourceDef& source) {
    const obj3dDef& obj = source.obj;
    // A count and its pointer are written together, with NULL for a count of 0 because
    // writeRecords declares nothing then.
    const auto writeArrayField = [&](int count, const std::string& name) {
        source.out.print("  {}, {}, \n", count, count > 0 ? source.prefix + name : "NULL");
    };
    source.out.print("  /* the 3D object */\nobj3dDef {}Obj =\n{{\n", source.prefix);
    writeArrayField(obj.nbVertex(), "Vertices");
    writeArrayField(obj.nbNormal(), "Normals");
    writeArrayField(obj.nbFace(), "Faces");
    writeArrayField(obj.nbSeg(), "Segments");
    // No texture array is written, so the count is fixed at 0 and the pointer becomes NULL.
    writeArrayField(0, "Textures");
    if (obj.bounds.empty()) {
        // C sets the members that an initialiser leaves out to zero, so without bounds the centres
        // and radii need no text.
        source.out.write("  0\n");
    } else {
        const auto center = [](const boundingSphereDef& sphere) { return cPoint(sphere.center); };
        const auto radius = [](const boundingSphereDef& sphere) { return cFloat(sphere.radius); };
        source.out.print("  {}, {{ {} }},  {{{}}}\n", obj.nbBound(), commaList(obj.bounds, center),
                         commaList(obj.bounds, radius));
    }
    source.out.write("};\n\n\n");
}

} // namespace

bool save3dObjectInC(const std::string& path, const exportSceneDef& scene, fileReasonDef* why) {
    // Returns before there is an output file and leaves why as the caller set it.
    if (scene.meshes.empty()) {
        return false;
    }
    const obj3dDef& obj = scene.meshes.front().mesh;
    // A mesh without a name gets the prefix _ from identifierFrom, and so arrays such as
    // _Vertices.
    cSourceDef source = {.out = outputFile(path),
                         .obj = obj,
                         .prefix = identifierFrom(scene.meshes.front().name.value_or(""))};
    source.out.write("#include <stdlib.h>\n#include <stdio.h>\n\n\n#include \"3d.h\"\n\n");
    writeRecords(source, "vertex", "point3dDef", "Vertices", obj.nbVertex(),
                 [&](int vertex) { return cPoint(obj.vertices[vertex]); });
    writeRecords(source, "normal", "point3dDef", "Normals", obj.nbNormal(),
                 [&](int normal) { return cPoint(obj.normals[normal]); });
    writeCornerArrays(source, "vertex index", "int", "VertexIndexes", &face3dDef::vertexIndexes, cInt);
    writeCornerArrays(source, "normal index", "int", "NormalIndexes", &face3dDef::normalIndexes, cInt);
    writeCornerArrays(source, "texture pos", "texelDef", "TexturePos", &face3dDef::texturePos, cTexel);
    writeRecords(source, "face", "face3dDef", "Faces", obj.nbFace(),
                 [&](int face) { return cFace(source, face); });
    writeRecords(source, "edge", "segmentDef", "Segments", obj.nbSeg(),
                 [&](int edge) { return cSegment(source, obj.segments[edge]); });
    writeObject(source);
    return commitFile(source.out, why);
}

} // namespace vandrel
