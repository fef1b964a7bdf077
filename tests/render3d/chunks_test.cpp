/*
 * Checks the binary form in which vectors, meshes and textures are saved, byte for byte. One pair
 * of helpers runs a writer or a reader on a string, and another spells out the expected bytes by
 * hand, so that a mistake shared by writer and reader still shows. The mesh tests then feed in
 * odd, broken and damaged bytes: the reader may repair a face or refuse the mesh, but what it
 * returns has to be fit for drawing. The last mesh test checks that storedAlike agrees with a
 * comparison of the written bytes.
 */
#include "render3d/math/math_chunks.h"
#include "render3d/mesh/mesh_repair.h"
#include "render3d/mesh/object_chunk.h"
#include "render3d/mesh/shading.h"
#include "render3d/scanline/frame.h"
#include "render3d/scene/camera.h"
#include "render3d/texture/texture_elem.h"
#include "support/base/damage.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

namespace vandrel {
namespace {

using namespace std::string_literals;

template <class Write, class... Values>
std::string stored(Write write, const Values&... values) {
    byteWriter out;
    write(out, values...);
    return {out.written().begin(), out.written().end()};
}

// A chunk that cannot be parsed gives the reader's own empty result, such as a null pointer or an
// empty optional. decltype takes the type without calling read.
template <class Read>
auto restored(Read read, const std::string& bytes) {
    byteReader in(asBytes(bytes));
    std::optional<chunkDef> chunk = readChunk(in);
    return chunk ? read(chunk->payload) : decltype(read(in)){};
}

std::string words(std::initializer_list<std::uint32_t> values) {
    std::string bytes;
    for (const std::uint32_t value : values) {
        // High byte first, whatever the machine: 0x3F800000 becomes 3F 80 00 00. The cast keeps
        // the low 8 bits of the shifted value.
        for (const int shift : {24, 16, 8, 0}) {
            bytes += static_cast<char>(value >> shift);
        }
    }
    return bytes;
}

std::string chunk(const std::string& tag, const std::string& payload) {
    // The length counts the payload alone: three words after "vector3d" give 12. Callers pad
    // shorter tags with spaces to 8 characters.
    return tag + words({static_cast<std::uint32_t>(payload.size())}) + payload;
}

// These are the IEEE 754 single precision bits of 1.0 and 2.0; 0.0 is the word 0.
constexpr std::uint32_t one = 0x3F800000;
constexpr std::uint32_t two = 0x40000000;

std::string triangleCorners() {
    return chunk("vertLst ", words({3, 0, 0, 0, one, 0, 0, 0, one, 0}));
}

obj3dPtr richCube() {
    obj3dPtr cube = sampleCube();
    phongObj3d(*cube, 100);
    // Pushed first, so the empty slot is 0 and the sample texture lands in slot 1; the tests below
    // count on these numbers.
    cube->textures.push_back(nullptr);
    applySampleTexture(*cube, sampleTexture(0xFF0000, 0x0000FF, 4));
    cube->faces[0].drawFunc = drawMode::phong;
    cube->faces[1].material = {1, 2, 3, 255, 0, 0, colors::red};
    return cube;
}

TEST(MathChunks, HaveTheirFixedLayout) {
    const matrix3dDef m = translationMatrix({2, 0, 1});
    // Row by row, with the translation as the fourth number of a row, so 2, 0 and 1 stand at the
    // row ends.
    const std::string matrixBytes = chunk("matrix43", words({one, 0, 0, two, 0, one, 0, 0, 0, 0, one, one}));
    EXPECT_EQ(stored(write3dMatrixChunk, m), matrixBytes);
    EXPECT_EQ(restored(read3dMatrixChunk, matrixBytes), m);
    EXPECT_EQ(stored(write3dVectorChunk, m.t), chunk("vector3d", words({two, 0, one})));
    EXPECT_EQ(restored(read3dVectorChunk, chunk("vector3d", words({two, 0, one}))), m.t);
    EXPECT_FALSE(restored(read3dVectorChunk, chunk("vector3d", words({two, 0}))));
}

TEST(ObjectChunk, HasItsFixedLayout) {
    const obj3dPtr obj = meshOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    applySampleTexture(*obj);
    obj->faces[0].normalIndexes = {0, 0, obj->addNormal({0, 0, 1})};
    obj->bounds = {{.center = {{1, 0, 0}}, .radius = 2}};
    // A face begins with its drawing mode, its number of corners and their vertices. The rest
    // follows as chunks; the texture one starts with the slot, 0, and then has a u and v for a
    // corner, so the last corner is at 15, 15.
    const std::string face = words({2, 3, 0, 1, 2}) + chunk("plane3d ", words({0, 0, one, 0})) +
                             chunk("material", words({180, 70, 0, 255, 255, 255})) +
                             chunk("normIdx ", words({0, 0, 0})) +
                             chunk("textuPos", words({0, 0, 0, 15, 0, 15, 15}));
    // The texture is stored by name here, with its closing zero counted, 5 bytes for "wall"; the s
    // suffix keeps that zero in the literal. An edge is vertex, face, vertex, face, and a border
    // edge names its face twice: 1, 0, 2, 0 joins vertices 1 and 2 beside face 0.
    const std::string bytes =
        chunk("object3d", triangleCorners() + chunk("faceLst ", words({1}) + chunk("face3d  ", face)) +
                              chunk("normLst ", words({1, 0, 0, one})) +
                              chunk("edgeLst ", words({3, 1, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0})) +
                              chunk("midmpStr", words({1}) + chunk("string  ", "wall\0"s)) +
                              chunk("bound3d ", words({1, one, 0, 0, two})));
    EXPECT_EQ(stored(writeNamed3dObjectChunk, *obj, textureNamesDef{"wall"}), bytes);

    // Filled by the reader with the names it meets, which is what lets the second writing give the
    // same bytes.
    textureNamesDef names;
    const obj3dPtr back = restored([&](byteReader& in) { return readNamed3dObjectChunk(in, names); }, bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nbTexture(), 1);
    EXPECT_EQ(stored(writeNamed3dObjectChunk, *back, names), bytes);
}

TEST(ObjectChunk, KeepsImagesAndEmptySlots) {
    const obj3dPtr cube = richCube();
    const std::string bytes = stored(write3dObjectChunk, *cube);
    const obj3dPtr back = restored(read3dObjectChunk, bytes);
    ASSERT_TRUE(back);
    // Dropping the empty slot would shift the one after it, and faces find their texture by slot
    // number.
    EXPECT_EQ(back->textures[0], nullptr);
    EXPECT_EQ(back->textures[1]->levels, cube->textures[1]->levels);
    EXPECT_EQ(back->faces[1].material, cube->faces[1].material);
    EXPECT_EQ(stored(write3dObjectChunk, *back), bytes);
}

TEST(ObjectChunk, RepairsOddFacesAndRefusesBrokenStructure) {
    const auto withFaces = [](std::uint32_t count, const std::string& faces, const std::string& rest = {}) {
        return restored(read3dObjectChunk, chunk("object3d", rest + triangleCorners() +
                                                                 chunk("faceLst ", words({count}) + faces)));
    };
    const std::string plain = chunk("face3d  ", words({0, 3, 0, 1, 2}));
    // Each face asks for something that is not there: an unknown drawing mode 99, mode 1 without
    // normals, normal 5 in a mesh that has none, and texture slot 4 in a mesh without textures.
    // They fall back to flat drawing.
    const std::string oddFaces[] = {
        words({99, 3, 0, 1, 2}),
        words({1, 3, 0, 1, 2}),
        words({1, 3, 0, 1, 2}) + chunk("normIdx ", words({0, 0, 5})),
        words({2, 3, 0, 1, 2}) + chunk("textuPos", words({4, 0, 0, 0, 0, 0, 0})),
    };
    for (const std::string& face : oddFaces) {
        // Two entries are announced and one is an unknown chunk, which is passed over, so one face
        // is left.
        const obj3dPtr obj = withFaces(2, chunk("unknown ", "") + chunk("face3d  ", face));
        ASSERT_TRUE(obj);
        ASSERT_EQ(obj->nbFace(), 1);
        EXPECT_EQ(obj->faces[0].drawFunc, drawMode::flat);
        EXPECT_TRUE(isSoundMesh(*obj));
    }
    EXPECT_EQ(withFaces(1, plain, chunk("bound3d ", words({4}) + std::string(64, '\0')))->nbBound(), 3);

    // These are refused outright: vertex 3 in a mesh that has 0 to 2, a face count far beyond the
    // bytes that follow, and an edge naming face 1 when face 0 is the sole one.
    EXPECT_FALSE(withFaces(1, chunk("face3d  ", words({0, 3, 0, 1, 3}))));
    EXPECT_FALSE(withFaces(0x7FFFFFFF, plain));
    EXPECT_FALSE(withFaces(1, plain, chunk("edgeLst ", words({1, 0, 0, 1, 1}))));
}

// A damaged file may hold a face that meets one vertex twice in a row. The repeats become one corner and
// the edges that named them are found afresh; what is left of the face stays, down to a single corner.
TEST(ObjectChunk, MergesNeighbouringCornersAtOneVertex) {
    struct caseDef {
        std::initializer_list<std::uint32_t> corners;
        cornerArray<int> merged;
        cornerArray<int> mergedNormals;
    };
    // A corner gives way to the next one round the face at the same vertex, and its normal goes
    // with it: {0, 1, 1, 2} loses corner 1 and keeps normals 0, 2 and 3. The last corner is
    // followed by the first, so {2, 0, 1, 2} loses corner 3. Where the whole face sits on one
    // vertex, the first corner stays.
    const caseDef cases[] = {
        {.corners = {0, 1, 1, 2}, .merged = {0, 1, 2}, .mergedNormals = {0, 2, 3}},
        {.corners = {2, 0, 1, 2}, .merged = {2, 0, 1}, .mergedNormals = {0, 1, 2}},
        {.corners = {1, 1, 1, 1}, .merged = {1}, .mergedNormals = {0}},
        {.corners = {1, 2, 2, 1}, .merged = {1, 2}, .mergedNormals = {0, 2}},
    };
    for (const caseDef& test : cases) {
        // The normal indexes are the corner numbers 0 to 3, so what is left of them tells which
        // corners stayed.
        const std::string face = words({1, 4}) + words(test.corners) + chunk("normIdx ", words({0, 1, 2, 3}));
        const std::string plain = words({0, 3, 0, 1, 2});
        const obj3dPtr obj = restored(
            read3dObjectChunk,
            chunk("object3d",
                  triangleCorners() +
                      chunk("faceLst ", words({2}) + chunk("face3d  ", face) + chunk("face3d  ", plain)) +
                      chunk("normLst ", words({4}) + std::string(48, '\0')) +
                      chunk("edgeLst ", words({4, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 2, 0, 2, 0, 0, 0}))));
        ASSERT_TRUE(obj);
        EXPECT_TRUE(isSoundMesh(*obj));
        ASSERT_EQ(obj->nbFace(), 2);
        EXPECT_EQ(obj->faces[0].vertexIndexes, test.merged);
        EXPECT_EQ(obj->faces[0].normalIndexes, test.mergedNormals);
    }
}

TEST(ObjectChunk, WhateverSurvivesDamageCanBeDrawn) {
    const canvasPtr canvas = newCanvas(40, 30);
    lib3dInit(canvas.get());
    lib3dSetWorldToView(lookAlong({15, 15, 40}, {0, 0, -1}));
    lib3dAddLight({.position = {{0, 0, 100}}});
    int survivors = 0;
    forEachDamage(stored(write3dObjectChunk, *richCube()), [&](const std::string& bytes) {
        if (const obj3dPtr obj = restored(read3dObjectChunk, bytes)) {
            EXPECT_TRUE(meshIndicesFit(*obj));
            // The renderer is given a bare pointer, so the frame is processed while obj still
            // lives.
            lib3dAddObject(obj.get());
            survivors += lib3dProcess();
        }
    });
    // Without this the test would pass even if the reader refused whatever it was given.
    EXPECT_GT(survivors, 0);
}

TEST(ObjectChunk, MeshesAreStoredAlikeExactlyWhenTheirBytesAre) {
    const obj3dPtr cube = richCube();
    // Gives the table a face without a texture, for the edits that put one on or leave stray
    // texels behind.
    cube->faces[2].textureNumber = noTexture;
    cube->faces[2].texturePos.clear();
    const auto drawFrame = [](obj3dDef& obj) {
        const canvasPtr canvas = newCanvas(40, 30);
        lib3dInit(canvas.get());
        lib3dSetWorldToView(lookAlong({15, 15, 40}, {0, 0, -1}));
        lib3dAddLight({.position = {{0, 0, 100}}});
        lib3dAddObject(&obj);
        ASSERT_GT(lib3dProcess(), 0);
    };
    // The flag says whether the edit must change the bytes. A minus zero equals zero as a number
    // but has other bits, so a comparison of values would miss that edit.
    const struct {
        const char* edit;
        bool stored;
        std::function<void(obj3dDef&)> apply;
    } cases[] = {
        {"a vertex moved", true, [](obj3dDef& obj) { obj.vertices[5].local.y += 0.5F; }},
        {"a vertex added", true, [](obj3dDef& obj) { obj.addVertex({}); }},
        {"a zero turned to minus zero", true, [](obj3dDef& obj) { obj.faces[0].normal.local.x = -0.0F; }},
        {"a face's drawing", true, [](obj3dDef& obj) { obj.faces[3].drawFunc = drawMode::edge; }},
        {"a face's corners turned", true,
         [](obj3dDef& obj) {
             cornerArray<int>& corners = obj.faces[3].vertexIndexes;
             std::rotate(corners.begin(), corners.begin() + 1, corners.end());
         }},
        {"a face's normal", true, [](obj3dDef& obj) { obj.faces[4].normal.local.z = 0.5F; }},
        {"a face's D", true, [](obj3dDef& obj) { obj.faces[4].D += 1; }},
        {"ambient", true, [](obj3dDef& obj) { obj.faces[1].material.ambient = 9; }},
        {"diffuse", true, [](obj3dDef& obj) { obj.faces[1].material.diffuse = 9; }},
        {"specular", true, [](obj3dDef& obj) { obj.faces[1].material.specular = 9; }},
        {"red", true, [](obj3dDef& obj) { obj.faces[1].material.r = 9; }},
        {"green", true, [](obj3dDef& obj) { obj.faces[1].material.g = 9; }},
        {"blue", true, [](obj3dDef& obj) { obj.faces[1].material.b = 9; }},
        {"a corner's normal index", true,
         [](obj3dDef& obj) {
             cornerArray<int>& indexes = obj.faces[5].normalIndexes;
             indexes[1] = indexes[0];
         }},
        {"a face made flat", true, [](obj3dDef& obj) { obj.faces[5].normalIndexes.clear(); }},
        {"a face's texture slot", true, [](obj3dDef& obj) { obj.faces[5].textureNumber = 0; }},
        {"a texture taken off", true, [](obj3dDef& obj) { obj.faces[5].textureNumber = noTexture; }},
        {"a texel", true, [](obj3dDef& obj) { obj.faces[5].texturePos[2].u += 1; }},
        {"a texture put on", true,
         [](obj3dDef& obj) {
             obj.faces[2].textureNumber = 1;
             obj.faces[2].texturePos = obj.faces[5].texturePos;
         }},
        {"a face removed", true, [](obj3dDef& obj) { obj.faces.pop_back(); }},
        {"a vertex normal", true, [](obj3dDef& obj) { obj.normals[0].local.x += 0.25F; }},
        {"a vertex normal added", true,
         [](obj3dDef& obj) {
             obj.addNormal({0, 0, 1});
         }},
        {"an edge's face", true, [](obj3dDef& obj) { obj.segments[2].face2 = 5; }},
        {"edges dropped", true, [](obj3dDef& obj) { obj.segments.clear(); }},
        {"a bound's centre", true, [](obj3dDef& obj) { obj.bounds[0].center.local.x = 3; }},
        {"a bound's radius", true, [](obj3dDef& obj) { obj.bounds[0].radius *= 2; }},
        {"a frame drawn", false, drawFrame},
        {"world and view places", false,
         [](obj3dDef& obj) {
             obj.vertices[1].world = {1, 2, 3};
             obj.vertices[2].view = {4, 5, 6};
             obj.normals[0].world = {1, 0, 0};
             obj.faces[0].normal.view = {0, 1, 0};
             obj.bounds[0].center.world = {7, 7, 7};
         }},
        {"what the renderer keeps of a face", false,
         [](obj3dDef& obj) {
             face3dDef& face = obj.faces[4];
             face.visible = !face.visible;
             face.shade = 17;
             obj.light = {.direction = {0, 0, 1}, .intensity = 0.5F, .fog = 0.25F};
         }},
        {"the colour index, which is read from red, green and blue", false,
         [](obj3dDef& obj) { obj.faces[1].material.color = colors::white; }},
        {"texels and slot of a face without a texture", false,
         [](obj3dDef& obj) {
             // -2 is no slot either, so the face still counts as untextured and its texels are
             // left out of the bytes.
             obj.faces[2].textureNumber = -2;
             obj.faces[2].texturePos = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
         }},
        {"a texture's image", false, [](obj3dDef& obj) { obj.textures[0] = obj.textures[1]; }},
    };
    // This writer stores textures by name and not by image, so swapping an image changes nothing
    // here.
    const std::string bytes = stored(writeNamed3dObjectChunk, *cube, textureNamesDef{});
    for (const auto& test : cases) {
        SCOPED_TRACE(test.edit);
        obj3dDef edited = *cube;
        test.apply(edited);
        EXPECT_EQ(stored(writeNamed3dObjectChunk, edited, textureNamesDef{}) == bytes, !test.stored);
        // Both orders are asked, since the answer has to agree with the bytes whichever mesh comes
        // first.
        EXPECT_EQ(storedAlike(*cube, edited), !test.stored);
        EXPECT_EQ(storedAlike(edited, *cube), !test.stored);
    }
}

TEST(TextureChunk, TakesItsPiecesInAnyOrderOrMissing) {
    const std::string raster = chunk("raster  ", words({1, 1, 0x00FF00}));
    const std::string name = chunk("string  ", "grass\0"s);
    // The name comes before the raster, with an unknown piece between; the writer puts the raster
    // first, so the order read and the order written differ.
    const auto element =
        restored(readTextureElemChunk, chunk("texture ", name + chunk("unknown ", "x") + raster));
    ASSERT_TRUE(element);
    EXPECT_EQ(stored(writeTextureElemChunk, *element), chunk("texture ", raster + name));
    EXPECT_EQ(stored(writeMidmapChunk, element->midmap.get()), chunk("midmap  ", raster));

    // A missing name reads as an empty one and a missing raster as no picture; a raster of 0 by 0
    // gives no midmap.
    EXPECT_EQ(restored(readTextureElemChunk, chunk("texture ", raster)).value().name, "");
    EXPECT_EQ(restored(readTextureElemChunk, chunk("texture ", name)).value().midmap, nullptr);
    EXPECT_EQ(restored(readMidmapChunk, chunk("midmap  ", chunk("raster  ", words({0, 0})))), nullptr);
}

} // namespace
} // namespace vandrel
