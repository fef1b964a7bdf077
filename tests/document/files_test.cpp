/*
 * Checks how edit3d documents and single object3d meshes are written to bytes and read back. Most
 * tests build a document in memory, turn it into bytes with documentBytes or a save into a scratch
 * folder, load those bytes into a second document and compare the two. Others damage the bytes,
 * write chunks by hand or make the save fail, and then check that the target document or the old
 * file is untouched. The helpers stand between the tests and the chunk format: one loads a
 * document from a string, one walks the chunks without the program's reader, and one builds a
 * document whose merge rows the test chooses.
 */
#include "document/editing/builders.h"
#include "document/editing/face_edges_tool.h"
#include "document/editing/groups.h"
#include "document/files/construction_chunk.h"
#include "document/files/document_file.h"
#include "document/files/object_file.h"
#include "generators/terrain/terrain_texture.h"
#include "generators/volume_texture/bake.h"
#include "render3d/mesh/object_chunk.h"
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

// Reads one chunk from the front of the bytes and hands its payload to the document reader. The
// tests run left to right, so the document is not touched when no chunk can be read or its tag is
// not edit3d. Bytes after that first chunk are not looked at here.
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
    // A chunk begins with 12 bytes: 8 of tag, padded with spaces where the name is shorter, and 4
    // of length. The length counts the payload without this header.
    while (bytes.size() >= 12) {
        const std::string tag(bytes.substr(0, 8));
        std::size_t length = 0;
        // The length is big-endian, so the bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258. Taking them as
        // unsigned char keeps a byte above 127 from counting as negative.
        for (const unsigned char byte : bytes.substr(8, 4)) {
            length = length * 256 + byte;
        }
        ++counts[tag];
        // The length is compared with what is left before the payload is cut out, so the nested
        // call gets a whole payload. For a container it steps over the bytes before the first
        // inner chunk, such as 4 in csg3d, and counts into the same map, so the totals span the
        // nesting levels.
        if (12 + length > bytes.size() ||
            (containers.contains(tag) &&
             !tally(bytes.substr(12, length).substr(containers.at(tag)), counts))) {
            return false;
        }
        bytes.remove_prefix(12 + length);
    }
    // Between 1 and 11 bytes left over cannot hold a header, so the lengths did not add up.
    return bytes.empty();
}

/// Every level of every texture slot, by object name: all that a renderer can see of the textures.
std::map<std::string, std::vector<trackedVector<canvasDef>>> texturesByObject(const edit3dDef& document) {
    std::map<std::string, std::vector<trackedVector<canvasDef>>> textures;
    for (const auto& [object, id] : document.objects) {
        for (const midmapPtr& slot : object.mesh.textures) {
            // An empty slot is entered as an empty list of levels, so the later slots keep their
            // positions in the comparison. Objects of one name add to the same entry, so a test
            // that counts entries needs distinct names.
            textures[object.record.name].push_back(slot ? slot->levels : trackedVector<canvasDef>());
        }
    }
    return textures;
}

TEST(DocumentFile, TheStartDocumentIsAHundredKnownBytes) {
    edit3dDef document;
    const std::string zero(4, '\0');
    // The 100 bytes are the 12 of the edit3d header and its payload of 0x58 = 88. That payload is
    // the light, 12 + 28 (0x1C) = 40 bytes, and the camera, 12 + 36 (0x24) = 48. The literals need
    // their s suffix because they hold zero bytes, at which a plain C string would end.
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

    // One load reverses the order of the lists, which is why the entries checked here are at the
    // front. The second round trip below reverses them again, so the bytes must then equal the
    // first save exactly.
    edit3dDef loaded;
    ASSERT_TRUE(load3dEdit(loaded, "all.3de"));
    EXPECT_EQ(loaded.objects.front().data.record.name, "Box 000");
    EXPECT_EQ(loaded.lights.front().r, 10);
    for (const auto& [object, id] : loaded.objects) {
        EXPECT_TRUE(isSoundMesh(object.mesh)) << object.record.name;
    }
    // The argument is a finished string before loadBytes starts, so the document can be replaced
    // by its own bytes.
    ASSERT_TRUE(loadBytes(loaded, documentBytes(loaded)));
    EXPECT_TRUE(documentBytes(loaded) == first);
}

TEST(DocumentFile, ALargeDocumentIsSavedAsThePlainWriterWritesIt) {
    const scratchDir folder;
    edit3dDef document;
    fillWithEverything(document);
    // The sphere is there for its size. It takes the file past 2 MiB, which the size check below
    // confirms, so that the comparison covers a large save and not a small one by accident.
    ASSERT_NE(modelerNewObj3d(document, csgKind::imported, "ball", sampleSphere(20'000)), nullptr);
    ASSERT_TRUE(save3dEdit(document, "large.3de"));
    const std::string saved = fileContents("large.3de");
    EXPECT_GT(saved.size(), std::size_t{2} << 20);
    EXPECT_TRUE(saved == documentBytes(document));
}

TEST(DocumentFile, DamageIsRefusedWholeOrRepaired) {
    edit3dDef source;
    fillWithEverything(source);
    const std::string whole = documentBytes(source);
    edit3dDef document;
    // Loads damaged bytes over a document that holds one cube. If they are refused, the cube
    // document must still write the same bytes as before, so a load may not leave half its work
    // behind. If they are accepted, the result must be sound enough to be saved and loaded again.
    // Each run clears the shared document first, so one damaged input cannot influence the next.
    const auto load = [&](const std::string& damaged) {
        edit3dClear(document);
        modelerNewCube(document, 1, 1, 1);
        const std::string before = documentBytes(document);
        if (!loadBytes(document, damaged)) {
            EXPECT_TRUE(documentBytes(document) == before);
            return false;
        }
        // The meshes and skeletons here may come from damaged bytes, so this also makes the weight
        // code work on them before they are saved again.
        for (auto& [object, id] : document.objects) {
            bone3dNormalizeWeights(object.mesh, object.skeleton);
        }
        EXPECT_TRUE(loadBytes(document, documentBytes(document)));
        return true;
    };
    // A document cut short has to be refused. A flipped one may still be valid, for example with
    // another colour, so no outcome is demanded here and the checks inside the lambda cover both.
    forEachCut(whole, [&](const std::string& cut) { EXPECT_FALSE(load(cut)); });
    forEachFlip(whole, load);
}

TEST(DocumentFile, EndlessNestingIsRefused) {
    byteWriter out;
    std::vector<std::size_t> starts;
    // Each level adds a 12-byte header and one 4-byte number, so 5000 levels make just 80,000
    // bytes. A reader that calls itself per level without a limit could use up the stack on such a
    // small input.
    for (int depth = 0; depth < 5000; ++depth) {
        starts.push_back(beginChunk(out, csg3dTag));
        out.i32(35);
    }
    // The chunks are closed after the last number is written, so they all reach to the same end
    // and the order of closing does not matter.
    std::ranges::for_each(starts, [&](std::size_t start) { endChunk(out, start); });
    byteReader in(out.written());
    // The outermost chunk is well formed and its lengths are right, so a refusal here comes from
    // the depth. Its payload still holds 4,999 nested chunks.
    EXPECT_FALSE(readCsg3dChunk(readChunk(in)->payload));
}

TEST(DocumentFile, AFailedSaveLeavesTheOldFile) {
    const scratchDir folder;
    edit3dDef document;
    ASSERT_TRUE(save3dEdit(document, "work.3de"));
    const std::string old = fileContents("work.3de");
    // The start document of 100 bytes would fit under the limit of 1000 used below; the sphere
    // makes the new save too long for it.
    editObj3dDef& sphere = *modelerNewSphere(document);
    {
        // The inner block ends the limit before the next saves, so those have to fail because of
        // the mesh and not for lack of room.
        const fileSizeLimit fullDisk(1000);
        EXPECT_FALSE(save3dEdit(document, "work.3de"));
    }
    // Face numbers run from 0 to nbFace() - 1, so nbFace() names a face just past the end. The old
    // number is kept and put back afterwards, so that the infinite coordinate is the sole reason
    // for the next failure.
    const int face = std::exchange(sphere.mesh.segments[0].face1, sphere.mesh.nbFace());
    EXPECT_FALSE(save3dEdit(document, "work.3de"));
    sphere.mesh.segments[0].face1 = face;
    sphere.mesh.vertices[0].local.x = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(save3dEdit(document, "work.3de"));
    // Compared once, after the three failed saves: had one of them replaced or shortened the file,
    // the bytes would differ.
    EXPECT_EQ(fileContents("work.3de"), old);
}

TEST(DocumentFile, BeingKilledWhileSavingLeavesTheOldFile) {
    const scratchDir folder;
    edit3dDef document;
    ASSERT_TRUE(save3dEdit(document, "work.3de"));
    const std::string old = fileContents("work.3de");
    modelerNewSphere(document);
    // Passing the file size limit raises SIGXFSZ, and the handler turns it into SIGKILL, which a
    // process cannot catch. The save therefore stops in the middle with no destructor or cleanup
    // run, as in a real kill.
    const auto dieAtByte1000 = [&] {
        const fileSizeLimit limit(1000);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        std::ignore = save3dEdit(document, "work.3de");
    };
    // EXPECT_EXIT runs the lambda in a child process, so the limit, the handler and the death stay
    // there. The parent then looks at the file the child left behind.
    EXPECT_EXIT(dieAtByte1000(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(fileContents("work.3de"), old);
}

TEST(DocumentFile, TexturesOfOneNameAndUnlistedOnesSurvive) {
    edit3dDef document;
    for (const rgbValue color : {0xFF0000, 0x00FF00}) {
        obj3dPtr mesh = sampleCube();
        applySampleTexture(*mesh, sampleTexture(color));
        // The colour's decimal value, 16711680 or 65280, is added to the object name so that the
        // two objects get separate entries in texturesByObject. Their images differ as well, so a
        // mix-up of the two textures would show in the comparison.
        modelerNewObj3d(document, csgKind::imported, "twin", std::move(mesh))->record.name +=
            std::to_string(color);
    }
    const heightfieldDef field = finishedTerrain(newHeightfield(4, 4), {}, 4);
    // The inner call runs first, and the terrain it returns is handed to the outer one. The 4
    // names expected below are the two twins, one terrain and the marbled cube.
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
    // A precondition of the test: the duplicate points to the same midmap as the baked cube
    // instead of holding an equal one. Without that, two entries in the list would be right.
    ASSERT_EQ(copy.mesh.textures[0], baked.mesh.textures[0]);

    edit3dDef loaded;
    ASSERT_TRUE(loadBytes(loaded, documentBytes(document)));
    // By now documentBytes has run on the source document, so this looks at its own list as well
    // as at the loaded one. Two objects that share a midmap must give one entry in both.
    EXPECT_EQ(document.textures.nbElem(), 1);
    ASSERT_EQ(loaded.textures.nbElem(), 1);
    for (const auto& [object, id] : loaded.objects) {
        // This compares pointers, not pixels: the loaded objects must share the listed midmap
        // itself, and an equal copy would fail.
        EXPECT_EQ(object.mesh.textures[0], loaded.textures.front().data.midmap);
    }
}

TEST(DocumentFile, SavesBesideAnOpenToolListAnUnlistedTextureOnce) {
    const struct {
        const char* tool;
        void (*open)(edit3dDef&, editObj3dDef&);
        void (*cancel)(edit3dDef&);
    } tools[] = {
        {"lattice",
         [](edit3dDef& document, editObj3dDef& box) {
             // The last handle is moved and the lattice applied, so the box really is deformed and
             // the save has something to undo.
             document.deformNet = ed3ddrawDeformInit(std::array{&box}, {1, 1, 1});
             document.deformNet->handles.back().position.x += 3;
             ed3ddrawDeformUpdate(*document.deformNet);
         },
         [](edit3dDef& document) { ed3ddrawDeformRestore(*document.deformNet); }},
        {"edges on a face",
         [](edit3dDef& document, editObj3dDef& box) {
             // The mesh is copied into savedMesh before the free vertex is added. From here on two
             // meshes hold the texture slot, the box's own and the tool's, and both have to follow
             // when a save lists the texture.
             document.faceEdges = {.object = &box, .face = 0, .savedMesh = box.mesh};
             addFreeVertex(*document.faceEdges, {0, 0, 0});
         },
         ed3ddrawFaceCancel},
    };
    for (const auto& test : tools) {
        SCOPED_TRACE(test.tool);
        edit3dDef document;
        editObj3dDef& box = *modelerNewCube(document, 1, 1, 1);
        applySampleTexture(box.mesh);
        test.open(document, box);
        // A second save shows whether the first one's listing has lasted. If the box went back to
        // an unlisted texture once the tool was redone, this save would list it again and the
        // count below would be 2.
        for (int save = 0; save < 2; ++save) {
            edit3dWithToolsUndone(document, [&] { std::ignore = documentBytes(document); });
        }
        ASSERT_EQ(document.textures.nbElem(), 1);
        const midmapPtr& listed = document.textures.front().data.midmap;
        EXPECT_EQ(box.mesh.textures[0], listed);
        test.cancel(document);
        // Cancelling gives up the tool's changes to the box. The box must still point to the
        // listed midmap afterwards, not to one the tool held from before the saves.
        EXPECT_EQ(box.mesh.textures[0], listed);
    }
}

TEST(DocumentFile, AFaceWithShortListsLoadsFlatAndTheRestStays) {
    for (const bool shortNormals : {true, false}) {
        edit3dDef document;
        editObj3dDef& box = *modelerNewCube(document, 1, 1, 1);
        applySampleTexture(box.mesh);
        // Faces 0 and 1 both get four normals and phong drawing. Below, face 0 then loses the last
        // entry of one list, leaving three for four corners, while face 1 stays complete and shows
        // that the repair touches nothing but the short face.
        box.mesh.normals.resize(4);
        box.mesh.faces[1].normalIndexes = {0, 1, 2, 3};
        box.mesh.faces[1].drawFunc = drawMode::phong;
        box.mesh.faces[0].normalIndexes = {0, 1, 2, 3};
        box.mesh.faces[0].drawFunc = drawMode::phong;
        if (shortNormals) {
            box.mesh.faces[0].normalIndexes.pop_back();
        } else {
            box.mesh.faces[0].texturePos.pop_back();
        }
        edit3dDef loaded;
        ASSERT_TRUE(loadBytes(loaded, documentBytes(document))) << shortNormals;
        const obj3dDef& mesh = loaded.objects.front().data.mesh;
        EXPECT_TRUE(isSoundMesh(mesh));
        // What is lost depends on the short list. Too few normals turn the face flat but leave its
        // texture; too few texture positions take the texture away but leave phong drawing.
        EXPECT_EQ(mesh.faces[0].drawFunc, shortNormals ? drawMode::flat : drawMode::phong);
        EXPECT_EQ(mesh.faces[0].textureNumber == noTexture, !shortNormals);
        EXPECT_EQ(mesh.faces[1].drawFunc, drawMode::phong);
        EXPECT_EQ(mesh.faces[1].texturePos, box.mesh.faces[1].texturePos);
        EXPECT_EQ(mesh.nbVertex(), 8);
    }
}

// A damaged document may hold faces without corners. They go on loading, and the rows of the groups that
// hold them, nested ones too, stop counting them, so that each group still comes apart. A face whose corners
// all meet one vertex stays, as a single corner.
TEST(DocumentFile, FacesWithoutCornersGoAndTheirGroupsStillComeApart) {
    edit3dDef document;
    editObj3dDef& box = *modelerNewCube(document, 1, 1, 1);
    // The references to the box, sphere and cylinder are used after later objects are added, so
    // the document's list must not move its elements.
    editObj3dDef& sphere = *modelerNewSphere(document);
    editObj3dDef& cylinder = *modelerNewCylinder(document, 1);
    editObj3dDef inner = merge3dObjects(std::array{&box, &sphere}, "inner");
    editObj3dDef outer = merge3dObjects(std::array{&inner, &cylinder}, "outer");
    obj3dDef& mesh = outer.mesh;
    const int boxFaces = box.mesh.nbFace();
    const int sphereFaces = sphere.mesh.nbFace();
    // Copied into a variable first, because the next line overwrites the element it was read from.
    const int vertex = mesh.faces[1].vertexIndexes[0];
    std::ranges::fill(mesh.faces[1].vertexIndexes, vertex);
    // A merged mesh holds its members' faces one after another: box, sphere, cylinder. With 6 box
    // faces, index 8 is the sphere's face 2, and the second index is the cylinder's face 3. One
    // face thus goes missing in the nested group and one in the outer group alone.
    for (const int face : {boxFaces + 2, boxFaces + sphereFaces + 3}) {
        mesh.faces[face] = {};
    }
    const int faceCount = mesh.nbFace();
    // The group gets a document of its own, so it is the one object there and front() finds it
    // after loading.
    edit3dDef withGroup;
    edit3dAddObject(withGroup, std::move(outer));

    edit3dDef loaded;
    ASSERT_TRUE(loadBytes(loaded, documentBytes(withGroup)));
    const editObj3dDef& group = loaded.objects.front().data;
    EXPECT_TRUE(isSoundMesh(group.mesh));
    EXPECT_EQ(group.mesh.nbFace(), faceCount - 2);
    // The corners of this face all named one vertex, so a single corner is left. It keeps its
    // number, as the faces that are dropped take no vertices with them.
    EXPECT_EQ(group.mesh.faces[1].vertexIndexes, cornerArray<int>{vertex});
    const std::vector<editObj3dDef> members = unmerge3dObjects(group);
    ASSERT_EQ(members.size(), 2U);
    // The members come out last merged first: the cylinder before the inner group, and the sphere
    // before the box. The cylinder and the sphere are each one face short, and the box has its
    // full count since its collapsed face stayed.
    EXPECT_EQ(members[0].mesh.nbFace(), cylinder.mesh.nbFace() - 1);
    const std::vector<editObj3dDef> innerMembers = unmerge3dObjects(members[1]);
    ASSERT_EQ(innerMembers.size(), 2U);
    EXPECT_EQ(innerMembers[0].mesh.nbFace(), sphereFaces - 1);
    EXPECT_EQ(innerMembers[1].mesh.nbFace(), boxFaces);
}

/// A document of one group, whose mesh is a triangle and a face without corners, with `rows` as its merge
/// rows, written chunk by chunk.
std::string groupDocumentBytes(std::span<const mergeRowDef> rows) {
    obj3dDef mesh;
    for (const vector3dDef corner : {vector3dDef{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) {
        mesh.addVertex(corner);
    }
    mesh.faces.push_back({.vertexIndexes = {0, 1, 2}});
    // The face without corners has index 1, after the triangle, so in a table whose first row
    // counts one face it falls to the second row.
    mesh.faces.emplace_back();
    byteWriter out;
    // The edit3d chunk holds an edtobj3d chunk, and that holds a csg3d chunk, with the kind and
    // the merge rows, followed by the object's mesh. Writing the rows directly lets a test store
    // counts that merging real objects could not give.
    writeChunk(out, edit3dTag, [&] {
        writeChunk(out, "edtobj3d", [&] {
            writeChunk(out, csg3dTag, [&] {
                out.i32(static_cast<int>(csgKind::group));
                writeChunk(out, "csgmerge", [&] {
                    out.i32(countOf(rows));
                    for (const mergeRowDef& row : rows) {
                        writeChunk(out, "csgmrgob", [&] {
                            // The order of the columns is part of the format: vertices, normals,
                            // faces, textures, segments.
                            for (const int count :
                                 {row.nbVertex, row.nbNormal, row.nbFace, row.nbTexture, row.nbSeg}) {
                                out.i32(count);
                            }
                        });
                    }
                });
            });
            writeNamed3dObjectChunk(out, mesh, {});
        });
    });
    return std::string(asText(out.written()));
}

// Loading drops the face without corners and has the rows stop counting it, which sums the rows. Rows that
// no mesh can have, with a count below 0 or more in a column than an int holds, are forgotten as they are
// read: the group keeps its mesh and no longer comes apart, as it would not have before.
TEST(DocumentFile, MergeRowsThatNoMeshCanHaveAreForgottenAndTheMeshStays) {
    // This is 2147483647, so adding 1 to it in the same column already passes the range of an int.
    // Counts that a row does not name are 0.
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        const char* what;
        std::vector<mergeRowDef> rows;
        bool kept;
    } cases[] = {
        {"faces past an int", {{.nbFace = 1}, {.nbFace = most}}, false},
        {"vertices past an int", {{.nbVertex = 3, .nbFace = 2}, {.nbVertex = most}}, false},
        {"edges past an int", {{.nbVertex = 3, .nbFace = 2, .nbSeg = most}, {.nbSeg = 1}}, false},
        {"a count below 0", {{.nbVertex = 3, .nbFace = 2}, {.nbTexture = -1}}, false},
        {"each column at most an int", {{.nbVertex = 3, .nbFace = 1}, {.nbNormal = most, .nbFace = 1}}, true},
    };
    for (const auto& [what, rows, kept] : cases) {
        edit3dDef loaded;
        ASSERT_TRUE(loadBytes(loaded, groupDocumentBytes(rows))) << what;
        const editObj3dDef& group = loaded.objects.front().data;
        EXPECT_EQ(group.mesh.nbFace(), 1) << what;
        EXPECT_EQ(group.mesh.nbVertex(), 3) << what;
        EXPECT_EQ(group.record.kind, csgKind::group) << what;
        ASSERT_EQ(group.record.merge.has_value(), kept) << what;
        if (kept) {
            // The second row counted one face, and that was the one without corners, so it now
            // counts 0 and the first row keeps its triangle.
            EXPECT_EQ((*group.record.merge)[1].nbFace, 0) << what;
        }
        // Even the rows that are kept do not fit this mesh: they count 2147483647 normals where it
        // has none. The group therefore yields no members in this case either.
        EXPECT_TRUE(unmerge3dObjects(group).empty()) << what;
    }
}

/// Numbers that stand out among those of an animated box, each in one place of its file.
struct storedNumberDef {
    const char* where;
    // The test finds the number by its four bytes, so it must occur nowhere else in the file.
    // Multiples of one half at this size are exact in a float, so the stored bits are predictable.
    float value;
    void (*put)(edit3dDef& document, editObj3dDef& box, float value);
};

// The entries with index 1 rely on animate() giving the box at least two bones, two keyframes in
// its first sequence and two joints in the second keyframe.
constexpr storedNumberDef storedNumbers[] = {
    {"light", 1234.5F, [](edit3dDef& document, editObj3dDef&, float v) { document.lights[0].intensity = v; }},
    {"light position", 1235.5F,
     [](edit3dDef& document, editObj3dDef&, float v) { document.lights[0].position.local.y = v; }},
    {"camera", 2345.5F, [](edit3dDef& document, editObj3dDef&, float v) { document.camera.position.x = v; }},
    {"bone", 3456.5F, [](edit3dDef&, editObj3dDef& box, float v) { box.skeleton.bones[1].center.y = v; }},
    {"bone length", 3457.5F,
     [](edit3dDef&, editObj3dDef& box, float v) { box.skeleton.bones[1].length = v; }},
    {"limits", 4567.5F,
     [](edit3dDef&, editObj3dDef& box, float v) { box.skeleton.bones[1].angleLimits[2].max = v; }},
    {"keyframe", 5678.5F,
     [](edit3dDef&, editObj3dDef& box, float v) { box.sequences[0].keyframes[1].matrix.t.x = v; }},
    {"joint", 6789.5F,
     [](edit3dDef&, editObj3dDef& box, float v) {
         box.sequences[0].keyframes[1].joints[1].values.slide = v;
     }},
};

// Looks at the keyframes, bones, lights and camera, which are the places storedNumbers writes to.
// Mesh vertices are not looked at here.
bool holdsOnlyFiniteScene(const edit3dDef& document) {
    const auto finiteKeyframe = [](const keyframeDef& keyframe) {
        const matrix3dDef& m = keyframe.matrix;
        return isFinite(m.rows[0]) && isFinite(m.rows[1]) && isFinite(m.rows[2]) && isFinite(m.t) &&
               std::ranges::all_of(keyframe.joints, [](const joint3dDef& joint) {
                   return std::isfinite(joint.values.slide) && isFinite(joint.values.angles);
               });
    };
    const auto finiteBone = [](const bone3dDef& bone) {
        const auto& [x, y, z] = bone.angleLimits;
        // Adding the limits tests them in one go: an infinity or NaN in one of the terms leaves
        // the sum infinite or NaN, and opposite infinities add up to NaN.
        return isFinite(bone.center) && isFinite(bone.zAxis) && std::isfinite(bone.length) &&
               std::isfinite(bone.slideLimits.max + z.max + x.min + y.min + x.max + y.max + z.min);
    };
    for (const auto& [object, id] : document.objects) {
        for (const sequence3dDef& sequence : object.sequences) {
            if (!std::ranges::all_of(sequence.keyframes, finiteKeyframe)) {
                return false;
            }
        }
        if (!std::ranges::all_of(object.skeleton.bones, finiteBone)) {
            return false;
        }
    }
    const auto finiteLight = [](const light3dDef& light) {
        return isFinite(light.position.local) && std::isfinite(light.intensity);
    };
    return std::ranges::all_of(document.lights, finiteLight) && isFinite(document.camera.position) &&
           isFinite(document.camera.direction) && isFinite(document.camera.up);
}

TEST(DocumentFile, NumbersThatAreNotFiniteAreNeitherLoadedNorSaved) {
    // Gives the four bytes as they stand in the file, highest first. For 1234.5 the bits are
    // 0x449A5000, so the bytes are 44 9A 50 00.
    const auto bigEndian = [](float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        return std::string{char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits)};
    };
    for (const storedNumberDef& number : storedNumbers) {
        edit3dDef document;
        editObj3dDef& box = *modelerNewCube(document, 1, 1, 1);
        animate(box);
        number.put(document, box, number.value);
        std::string bytes = documentBytes(document);
        const std::size_t at = bytes.find(bigEndian(number.value));
        ASSERT_NE(at, std::string::npos) << number.where;
        // Four bytes replace four, so the chunk lengths stay right and the NaN is the one thing
        // wrong with the file.
        bytes.replace(at, 4, bigEndian(std::numeric_limits<float>::quiet_NaN()));

        edit3dDef loaded;
        // The reader may refuse the file or repair the number. If it loads, no such number may
        // have reached the scene.
        if (loadBytes(loaded, bytes)) {
            EXPECT_TRUE(holdsOnlyFiniteScene(loaded)) << number.where;
        }
        // The saving side is tested with infinity, put into the same place of the live document.
        // The writer reports the failure through ok(), which has to be asked after writing.
        number.put(document, box, std::numeric_limits<float>::infinity());
        byteWriter out;
        write3dEditChunk(out, document);
        EXPECT_FALSE(out.ok()) << number.where;
    }
}

TEST(DocumentFile, APosedObjectIsCheckedAtRest) {
    edit3dDef document;
    editObj3dDef& box = *modelerNewCube(document, 1, 1, 1);
    animate(box);
    editObj3dPose(box, box.sequences[0].keyframes[1]);
    // The infinity goes in after the pose, so the posed vertices hold it and the rest shape does
    // not. The writer stores the rest shape, so the save must succeed; the same value in restShape
    // then has to fail it.
    box.mesh.vertices[0].local.x = std::numeric_limits<float>::infinity();
    byteWriter out;
    write3dEditChunk(out, document);
    EXPECT_TRUE(out.ok());
    box.restShape[0].x = std::numeric_limits<float>::infinity();
    byteWriter again;
    write3dEditChunk(again, document);
    EXPECT_FALSE(again.ok());
}

TEST(DocumentFile, APosedObjectIsStoredAtRest) {
    edit3dDef document;
    editObj3dDef& box = *modelerNewCube(document, 1, 1, 1);
    animate(box);
    const std::string atRest = documentBytes(document);
    editObj3dPose(box, box.sequences[0].keyframes[1]);
    // The bytes must match those from before the pose, and the object must still be posed
    // afterwards, so that a save does not disturb what the user sees.
    EXPECT_TRUE(documentBytes(document) == atRest);
    EXPECT_TRUE(box.isPosed());
}

TEST(ObjectFile, KeepsMeshAndImagesAndSurvivesDamage) {
    const scratchDir folder;
    const obj3dPtr cube = sampleCube();
    applySampleTexture(*cube);
    // An empty texture slot has to come back as a null pointer in the same place; dropping it
    // would shift the numbers of later slots.
    cube->textures.emplace_back();
    ASSERT_TRUE(save3dObject("cube.3do", *cube));
    const obj3dPtr loaded = load3dObject("cube.3do");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->segments, cube->segments);
    EXPECT_EQ(*midmapToRaster(*loaded->textures[0]), sampleTexture());
    EXPECT_EQ(loaded->textures[1], nullptr);

    // Both forms of the file go through the same damage, the one just saved and the sequential
    // one. Cuts must be refused. A flip may leave a valid mesh, so its result is dropped and the
    // call just has to come back.
    for (const std::string& whole : {fileContents("cube.3do"), legacyObjectBytes(2)}) {
        forEachCut(whole, [](const std::string& cut) { EXPECT_FALSE(decode3dObject(asBytes(cut))); });
        forEachFlip(whole,
                    [](const std::string& damaged) { static_cast<void>(decode3dObject(asBytes(damaged))); });
    }
}

// Both lists are required; a file that lacks one is damaged, not an empty mesh.
TEST(ObjectFile, AMeshWithoutItsVertexOrFaceListIsRefusedAsDamaged) {
    // Makes a list chunk that holds nothing but a count of 0, 16 bytes in all.
    const auto list = [](chunkTag tag) {
        byteWriter out;
        writeChunk(out, tag, [&] { out.i32(0); });
        return std::string(asText(out.written()));
    };
    const std::string vertices = list("vertLst ");
    const std::string faces = list("faceLst ");
    for (const std::string& payload : {std::string(), vertices, faces}) {
        byteWriter out;
        writeChunk(out, object3dTag, [&] { out.bytes(asBytes(payload)); });
        fileReasonDef why;
        EXPECT_FALSE(decode3dObject(out.written(), &why)) << payload.size();
        EXPECT_EQ(reasonWords(why), "It is damaged or cut short.");
    }
    // With both lists present, though empty, the mesh loads. The faces stand before the vertices
    // here, so the reader may not depend on their order.
    byteWriter out;
    writeChunk(out, object3dTag, [&] { out.bytes(asBytes(faces + vertices)); });
    const obj3dPtr empty = decode3dObject(out.written());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->nbFace(), 0);
}

TEST(ObjectFile, ReadsTheSequentialForms) {
    // The three versions describe the same mesh and differ in the ambient and specular values and
    // the draw mode that come out. Version 1, for example, must give 100, 85 and phong, while the
    // vertex, the colour and the other material values are the same for the three.
    for (const auto& [version, ambient, specular, mode] : {std::tuple{0, 180, 5, drawMode::flat},
                                                           {1, 100, 85, drawMode::phong},
                                                           {2, 100, 9, drawMode::phong}}) {
        const obj3dPtr mesh = decode3dObject(asBytes(legacyObjectBytes(version)));
        ASSERT_TRUE(mesh) << version;
        EXPECT_TRUE(isSoundMesh(*mesh));
        EXPECT_EQ(mesh->vertices[2].local, (vector3dDef{0, -0.5F, 0}));
        EXPECT_EQ(mesh->faces[0].material,
                  (materialDef{ambient, 70, specular, 255, 102, 50, cubeColor(5, 2, 1)}));
        EXPECT_EQ(mesh->faces[0].drawFunc, mode);
        EXPECT_EQ(mesh->nbBound(), 1);
    }
}

} // namespace
} // namespace vandrel
