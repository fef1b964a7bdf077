#include "document/editing/builders.h"
#include "document/files/construction_chunk.h"
#include "document/files/document_file.h"
#include "document/files/object_file.h"
#include "generators/terrain/terrain_texture.h"
#include "generators/volume_texture/bake.h"
#include "support/base/damage.h"
#include "support/base/scratch_dir.h"
#include "support/document/sample_document.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <csignal>
#include <map>

namespace vandrel {
namespace {

using namespace std::string_literals;

bool loadBytes(edit3dDef& document, const std::string& bytes) {
    byteReader in(asBytes(bytes));
    std::optional<chunkDef> chunk = readChunk(in);
    return chunk && chunk->is(edit3dTag) && read3dEditChunk(chunk->payload, document);
}

/// Counts the chunks by tag without the program's reader. False when the lengths do not add up.
bool tally(std::string_view bytes, std::map<std::string, int>& counts) {
    // The containers, each with the bytes that stand before its chunks.
    static const std::map<std::string, std::size_t> containers = {
        {"edit3d  ", 0}, {"edtobj3d", 0},  {"csg3d   ", 4}, {"object3d", 0}, {"faceLst ", 4}, {"midmpStr", 4},
        {"texture ", 0}, {"bone3d  ", 16}, {"sequencs", 4}, {"sequence", 8}, {"keyframe", 4}, {"csgmerge", 4},
    };
    while (bytes.size() >= 12) {
        const std::string tag(bytes.substr(0, 8));
        std::size_t length = 0;
        for (const unsigned char byte : bytes.substr(8, 4)) {
            length = length * 256 + byte;
        }
        ++counts[tag];
        if (12 + length > bytes.size() ||
            (containers.contains(tag) &&
             !tally(bytes.substr(12, length).substr(containers.at(tag)), counts))) {
            return false;
        }
        bytes.remove_prefix(12 + length);
    }
    return bytes.empty();
}

/// Every level of every texture slot, by object name: all that a renderer can see of the textures.
std::map<std::string, std::vector<trackedVector<canvasDef>>> texturesByObject(const edit3dDef& document) {
    std::map<std::string, std::vector<trackedVector<canvasDef>>> textures;
    for (const auto& [object, id] : document.objects) {
        for (const midmapPtr& slot : object.mesh.textures) {
            textures[object.record.name].push_back(slot ? slot->levels : trackedVector<canvasDef>());
        }
    }
    return textures;
}

TEST(DocumentFile, TheStartDocumentIsAHundredKnownBytes) {
    edit3dDef document;
    const std::string zero(4, '\0');
    EXPECT_EQ(documentBytes(document), "edit3d  \0\0\0\x58light3d \0\0\0\x1C"s + zero + zero +
                                           "\x43\x48\0\0\x3F\x80\0\0"s + "\0\0\0\xFF\0\0\0\xFF\0\0\0\xFF"s +
                                           "camera3d\0\0\0\x24"s + zero + zero + "\x43\x16\0\0"s + zero +
                                           zero + "\xBF\x80\0\0"s + zero + zero + zero);
}

TEST(DocumentFile, EverythingComesBackWithTheOrderFlipped) {
    const scratchDir folder;
    edit3dDef document;
    fillWithEverything(document);
    ASSERT_TRUE(save3dEdit(document, "all.3de"));
    const std::string first = fileContents("all.3de");
    std::map<std::string, int> counts;
    ASSERT_TRUE(tally(first, counts));
    EXPECT_EQ(counts["edtobj3d"], 15);
    EXPECT_EQ(counts["csg3d   "], 19);
    EXPECT_EQ(counts["joint3d "], 4);

    edit3dDef loaded;
    ASSERT_TRUE(load3dEdit(loaded, "all.3de"));
    EXPECT_EQ(loaded.objects.front().data.record.name, "Box 000");
    EXPECT_EQ(loaded.lights.front().r, 10);
    for (const auto& [object, id] : loaded.objects) {
        EXPECT_TRUE(isSoundMesh(object.mesh)) << object.record.name;
    }
    ASSERT_TRUE(loadBytes(loaded, documentBytes(loaded)));
    EXPECT_TRUE(documentBytes(loaded) == first);
}

TEST(DocumentFile, DamageIsRefusedWholeOrRepaired) {
    edit3dDef source;
    fillWithEverything(source);
    const std::string whole = documentBytes(source);
    edit3dDef document;
    const auto load = [&](const std::string& damaged) {
        edit3dClear(document);
        modelerNewCube(document, 1, 1, 1);
        const std::string before = documentBytes(document);
        if (!loadBytes(document, damaged)) {
            EXPECT_TRUE(documentBytes(document) == before);
            return false;
        }
        for (auto& [object, id] : document.objects) {
            bone3dNormalizeWeights(object.mesh, object.skeleton);
        }
        EXPECT_TRUE(loadBytes(document, documentBytes(document)));
        return true;
    };
    forEachCut(whole, [&](const std::string& cut) { EXPECT_FALSE(load(cut)); });
    forEachFlip(whole, load);
}

TEST(DocumentFile, EndlessNestingIsRefused) {
    byteWriter out;
    std::vector<std::size_t> starts;
    for (int depth = 0; depth < 5000; ++depth) {
        starts.push_back(beginChunk(out, csg3dTag));
        out.i32(35);
    }
    std::ranges::for_each(starts, [&](std::size_t start) { endChunk(out, start); });
    byteReader in(out.written());
    EXPECT_FALSE(readCsg3dChunk(readChunk(in)->payload));
}

TEST(DocumentFile, AFailedSaveLeavesTheOldFile) {
    const scratchDir folder;
    edit3dDef document;
    ASSERT_TRUE(save3dEdit(document, "work.3de"));
    const std::string old = fileContents("work.3de");
    editObj3dDef& sphere = *modelerNewSphere(document);
    {
        const fileSizeLimit fullDisk(1000);
        EXPECT_FALSE(save3dEdit(document, "work.3de"));
    }
    const int face = std::exchange(sphere.mesh.segments[0].face1, sphere.mesh.nbFace());
    EXPECT_FALSE(save3dEdit(document, "work.3de"));
    sphere.mesh.segments[0].face1 = face;
    sphere.mesh.vertices[0].local.x = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(save3dEdit(document, "work.3de"));
    EXPECT_EQ(fileContents("work.3de"), old);
}

TEST(DocumentFile, BeingKilledWhileSavingLeavesTheOldFile) {
    const scratchDir folder;
    edit3dDef document;
    ASSERT_TRUE(save3dEdit(document, "work.3de"));
    const std::string old = fileContents("work.3de");
    modelerNewSphere(document);
    const auto dieAtByte1000 = [&] {
        const fileSizeLimit limit(1000);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        std::ignore = save3dEdit(document, "work.3de");
    };
    EXPECT_EXIT(dieAtByte1000(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(fileContents("work.3de"), old);
}

TEST(DocumentFile, TexturesOfOneNameAndUnlistedOnesSurvive) {
    edit3dDef document;
    for (const rgbValue color : {0xFF0000, 0x00FF00}) {
        obj3dPtr mesh = sampleCube();
        applySampleTexture(*mesh, sampleTexture(color));
        modelerNewObj3d(document, csgKind::imported, "twin", std::move(mesh)).record.name +=
            std::to_string(color);
    }
    const heightfieldDef field = finishedTerrain(newHeightfield(4, 4), {}, 4);
    modelerNewTerrain(document, field, 5, modelerNewTerrain(document, field, 5));
    texture3dObj(modelerNewCube(document, 1, 1, 1)->mesh, perlinMarble(16, 16, paletteObjToPalette({}), {}));

    edit3dDef loaded;
    ASSERT_TRUE(loadBytes(loaded, documentBytes(document)));
    EXPECT_EQ(texturesByObject(loaded).size(), 4U);
    EXPECT_TRUE(texturesByObject(loaded) == texturesByObject(document));
}

TEST(DocumentFile, AnUnlistedTextureOfTwoObjectsIsListedOnce) {
    edit3dDef document;
    editObj3dDef& baked = *modelerNewCube(document, 1, 1, 1);
    applySampleTexture(baked.mesh);
    const editObj3dDef& copy = edit3dAddObject(document, dupEditObj3d(baked));
    ASSERT_EQ(copy.mesh.textures[0], baked.mesh.textures[0]);

    edit3dDef loaded;
    ASSERT_TRUE(loadBytes(loaded, documentBytes(document)));
    EXPECT_EQ(document.textures.nbElem(), 1);
    ASSERT_EQ(loaded.textures.nbElem(), 1);
    for (const auto& [object, id] : loaded.objects) {
        EXPECT_EQ(object.mesh.textures[0], loaded.textures.front().data.midmap);
    }
}

TEST(DocumentFile, APosedObjectIsStoredAtRest) {
    edit3dDef document;
    editObj3dDef& box = *modelerNewCube(document, 1, 1, 1);
    animate(box);
    const std::string atRest = documentBytes(document);
    editObj3dPose(box, box.sequences[0].keyframes[1]);
    EXPECT_TRUE(documentBytes(document) == atRest);
    EXPECT_TRUE(box.isPosed());
}

TEST(ObjectFile, KeepsMeshAndImagesAndSurvivesDamage) {
    const scratchDir folder;
    const obj3dPtr cube = sampleCube();
    applySampleTexture(*cube);
    cube->textures.emplace_back();
    ASSERT_TRUE(save3dObject("cube.3do", *cube));
    const obj3dPtr loaded = load3dObject("cube.3do");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->segments, cube->segments);
    EXPECT_EQ(*midmapToRaster(*loaded->textures[0]), sampleTexture());
    EXPECT_EQ(loaded->textures[1], nullptr);

    for (const std::string& whole : {fileContents("cube.3do"), legacyObjectBytes(2)}) {
        forEachCut(whole, [](const std::string& cut) { EXPECT_FALSE(decode3dObject(asBytes(cut))); });
        forEachFlip(whole,
                    [](const std::string& damaged) { static_cast<void>(decode3dObject(asBytes(damaged))); });
    }
}

TEST(ObjectFile, ReadsTheSequentialForms) {
    for (const auto& [version, ambient, specular, mode] : {std::tuple{0, 180, 5, drawMode::flat},
                                                           {1, 100, 85, drawMode::phong},
                                                           {2, 100, 9, drawMode::phong}}) {
        const obj3dPtr mesh = decode3dObject(asBytes(legacyObjectBytes(version)));
        ASSERT_TRUE(mesh) << version;
        EXPECT_TRUE(isSoundMesh(*mesh));
        EXPECT_EQ(mesh->vertices[2].local, (vector3dDef{0, -0.5F, 0}));
        EXPECT_EQ(mesh->faces[0].material,
                  (materialDef{ambient, 70, specular, 255, 102, 50, cubeColor(5, 2, 0)}));
        EXPECT_EQ(mesh->faces[0].drawFunc, mode);
        EXPECT_EQ(mesh->nbBound(), 1);
    }
}

} // namespace
} // namespace vandrel
