/*
 * Makes small model files in seven formats, so that the readers can be tested on bytes laid out
 * here by hand. Binary files grow from the inside out: number helpers give strings of bytes, and
 * chunk helpers put an id and a length around them. modelFormats pairs each maker with its reader.
 * Except for VRML, the makers take the first three corners of a face, so the mesh must be
 * triangulated first, as triangleCube does.
 */
#include "support/formats/model_files.h"

#include "base/io/byte_writer.h"
#include "formats/readers/dxf_reader.h"
#include "formats/readers/lightwave_reader.h"
#include "formats/readers/quake_reader.h"
#include "formats/readers/raw_reader.h"
#include "formats/readers/studio_reader.h"
#include "formats/readers/vrml_reader.h"
#include "formats/readers/wavefront_reader.h"
#include "geometry/editing/triangulate.h"
#include "support/render3d/sample_meshes.h"

#include <fmt/format.h>

namespace vandrel {
namespace {

// The member function passed as `write` sets both width and byte order, and each value is cast to
// its parameter type. Through a 16-bit writer, -1 becomes 0xFFFF.
template <class Value, class Stored>
std::string stored(std::initializer_list<Value> values, void (byteWriter::*write)(Stored)) {
    byteWriter out;
    for (const Value value : values) {
        (out.*write)(static_cast<Stored>(value));
    }
    return std::string(asText(out.written()));
}

std::string littleInts(std::initializer_list<int> values) {
    return stored(values, &byteWriter::u32Little);
}

std::string padded(std::string text, std::size_t size) {
    // Fills up with zero bytes, and would cut a text longer than `size`.
    text.resize(size);
    return text;
}

std::string numbersOf(vector3dDef v) {
    return fmt::format("{:f} {:f} {:f}", v.x, v.y, v.z);
}

std::string make3ds(const obj3dDef& obj) {
    const std::string material =
        studioChunk(0xAFFF, studioChunk(0xA000, terminated("red")) +
                                studioChunk(0xA010, studioChunk(0x0010, littleFloats({1, 0, 0}))));
    // The face group refers to the material by the name "red". Its words 1 and 0 are a count of
    // one and face number 0, so the other faces have no material.
    return studioFile(
        material + studioObject("cube", obj, studioChunk(0x4130, terminated("red") + littleWords({1, 0}))));
}

std::string makeVrml(const obj3dDef& obj) {
    std::string text = "#VRML V1.0 ascii\nSeparator{Coordinate3{point[";
    for (const point3dDef& vertex : obj.vertices) {
        text += numbersOf(vertex.local) + ",";
    }
    text += "]}IndexedFaceSet{coordIndex[";
    for (const face3dDef& face : obj.faces) {
        // The -1 ends a polygon, so faces may have any number of corners here.
        text += fmt::format("{},-1,", fmt::join(face.vertexIndexes, ","));
    }
    // Drops the comma after the last face. The mesh needs at least one face, or this would remove
    // the opening bracket.
    text.pop_back();
    return text + "]}}";
}

std::string makeLightwave(const obj3dDef& obj) {
    std::string polygons;
    for (const face3dDef& face : obj.faces) {
        // A corner count, three vertex numbers and a surface number that counts from 1, so 1 is
        // the first name in SRFS.
        polygons += bigWords({3, face.vertexIndexes[0], face.vertexIndexes[1], face.vertexIndexes[2], 1});
    }
    // The COLR part has a 16-bit length, unlike the 32-bit one of a chunk. Its words give the
    // length 4 and the bytes 255, 0, 0, 0, which is red.
    return lightwaveFile(lightwavePoints(obj) + lightwaveChunk("SRFS", terminated("red")) +
                         lightwaveChunk("POLS", polygons) +
                         lightwaveChunk("SURF", terminated("red") + "COLR" + bigWords({4, 0xFF00, 0})));
}

std::string makeDxf(const obj3dDef& obj) {
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const face3dDef& face : obj.faces) {
        text += "  0\r\n3DFACE\r\n  8\r\n0\r\n";
        for (int slot = 0; slot < 4; ++slot) {
            // A 3DFACE has four corners, so a triangle repeats its last one: slots 0 to 3 take
            // corners 0, 1, 2, 2.
            const auto [x, y, z] = obj.cornerPosition(face, std::min(slot, 2));
            // The slot is the second digit of the group code: slot 0 writes 10, 20 and 30, slot 3
            // writes 13, 23 and 33.
            text += fmt::format(" 1{0}\r\n{1:f}\r\n 2{0}\r\n{2:f}\r\n 3{0}\r\n{3:f}\r\n", slot, x, y, z);
        }
    }
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

std::string makeWavefront(const obj3dDef& obj) {
    // Each later line begins with its own line break, so the file ends without one.
    std::string text = "# a model";
    for (const point3dDef& vertex : obj.vertices) {
        text += "\nv " + numbersOf(vertex.local);
    }
    for (const face3dDef& face : obj.faces) {
        const cornerArray<int>& corners = face.vertexIndexes;
        // Mixes both ways of counting. The middle corner counts back from the end: with 8
        // vertices, index 7 becomes -1 and index 0 becomes -8. This works because all vertices
        // precede the faces.
        text += fmt::format("\nf {} {} {}", corners[0] + 1, corners[1] - obj.nbVertex(), corners[2] + 1);
    }
    return text;
}

std::string makeRaw(const obj3dDef& obj) {
    std::string text = "cube\n";
    for (const face3dDef& face : obj.faces) {
        for (int corner = 0; corner < 3; ++corner) {
            // Nine numbers to a line; positions are written out, so shared vertices repeat.
            text += numbersOf(obj.cornerPosition(face, corner)) + (corner < 2 ? " " : "\n");
        }
    }
    return text;
}

} // namespace

std::string littleWords(std::initializer_list<int> values) {
    return stored(values, &byteWriter::u16Little);
}

std::string littleFloats(std::initializer_list<float> values) {
    std::string bytes;
    for (const float value : values) {
        // Keeps the bits of the float: 1.0 is 0x3F800000 and is stored as 00 00 80 3F.
        bytes += littleInts({std::bit_cast<int>(value)});
    }
    return bytes;
}

std::string bigWords(std::initializer_list<int> values) {
    return stored(values, &byteWriter::u16);
}

std::string terminated(const std::string& text) {
    return text + '\0';
}

std::string studioChunk(int id, const std::string& body) {
    // The length covers the header too, two bytes of id and four of length, so a body of 4 bytes
    // states 10.
    return littleWords({id}) + littleInts({countOf(body) + 6}) + body;
}

std::string studioObject(const std::string& name, const obj3dDef& triangles, const std::string& inFaces,
                         const std::string& afterFaces) {
    std::string points = littleWords({triangles.nbVertex()});
    for (const point3dDef& vertex : triangles.vertices) {
        points += littleFloats({vertex.local.x, vertex.local.y, vertex.local.z});
    }
    std::string faces = littleWords({triangles.nbFace()});
    // The flags run from 0 to 7 and start again, so eight faces show every setting of the three
    // low bits.
    for (int flags = 0; const face3dDef& face : triangles.faces) {
        faces +=
            littleWords({face.vertexIndexes[0], face.vertexIndexes[1], face.vertexIndexes[2], flags++ % 8});
    }
    // `inFaces` must be inside chunk 0x4120 so that its length covers them; `afterFaces` are its
    // siblings within 0x4100.
    const std::string mesh = studioChunk(0x4110, points) + studioChunk(0x4120, faces + inFaces) + afterFaces;
    return studioChunk(0x4000, terminated(name) + studioChunk(0x4100, mesh));
}

std::string studioFile(const std::string& materialsAndObjects) {
    return studioChunk(0x4D4D, studioChunk(0x3D3D, materialsAndObjects));
}

std::string lightwaveChunk(const std::string& id, const std::string& body) {
    // The stated length leaves out the padding: a body of 5 bytes states 5 but takes 6, so the
    // next chunk starts at an even offset.
    return id + stored({body.size()}, &byteWriter::u32) + padded(body, body.size() + body.size() % 2);
}

std::string lightwavePoints(const obj3dDef& obj) {
    std::string points;
    for (const point3dDef& vertex : obj.vertices) {
        points += stored({vertex.local.x, vertex.local.y, vertex.local.z}, &byteWriter::f32);
    }
    return lightwaveChunk("PNTS", points);
}

std::string lightwaveFile(const std::string& chunks) {
    return lightwaveChunk("FORM", "LWOB" + chunks);
}

std::string quakeFile(const obj3dDef& triangles) {
    const std::string skin = padded("players\\skin.pcx", 64);
    const std::string texels = littleWords({0, 0, 1, 2, 2, 4});
    std::string faces;
    for (const face3dDef& face : triangles.faces) {
        // Vertices and texels are both reversed, so each vertex keeps its texel: the first corner
        // still goes with texel 0.
        faces += littleWords({face.vertexIndexes[2], face.vertexIndexes[1], face.vertexIndexes[0], 2, 1, 0});
    }
    const auto [low, high] = obj3dExtent(triangles);
    // Maps the extent onto a byte: on an axis from -10 to 10, -10 is stored as 0 and 10 as 255.
    // The mesh must have some extent on every axis, since the scale divides below.
    const vector3dDef scale = (high - low) / 255;
    std::string frame = littleFloats({scale.x, scale.y, scale.z, low.x, low.y, low.z}) + padded("stand", 16);
    for (const point3dDef& vertex : triangles.vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            frame += static_cast<char>(toInt(std::round((vertex.local[axis] - low[axis]) / scale[axis])));
        }
        // Three position bytes are followed by the number of a normal, here 0.
        frame += '\0';
    }
    // The header is the four letters and 16 integers of four bytes, 4 + 64 = 68. The offsets below
    // must follow the order in which the parts are joined.
    const int skinAt = 68;
    const int texelsAt = skinAt + countOf(skin);
    const int facesAt = texelsAt + countOf(texels);
    const int frameAt = facesAt + countOf(faces);
    const int end = frameAt + countOf(frame);
    // The last two offsets are equal because the command list, whose count is 0, is empty.
    return "IDP2" +
           littleInts({8, 8, 8, countOf(frame), 1, triangles.nbVertex(), 3, triangles.nbFace(), 0, 1}) +
           littleInts({skinAt, texelsAt, facesAt, frameAt, end, end}) + skin + texels + faces + frame;
}

std::span<const modelFormatDef> modelFormats() {
    // Static, because the returned span refers to the array after the call.
    static const modelFormatDef formats[] = {
        {.suffix = ".3ds", .make = make3ds, .read = load3dsFile},
        {.suffix = ".wrl", .make = makeVrml, .read = loadVrml3dObjects},
        {.suffix = ".lwo", .make = makeLightwave, .read = loadLwo3dObject},
        {.suffix = ".md2", .make = quakeFile, .read = loadMd23dObject},
        {.suffix = ".dxf", .make = makeDxf, .read = loadDxf3dObjects},
        {.suffix = ".obj", .make = makeWavefront, .read = loadWObj3dObjects},
        {.suffix = ".raw", .make = makeRaw, .read = loadRaw3dObject},
    };
    return formats;
}

obj3dPtr triangleCube() {
    obj3dPtr cube = sampleCube();
    obj3dTriangulate(*cube);
    return cube;
}

} // namespace vandrel
