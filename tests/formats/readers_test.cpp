/*
 * Writes small model files into a scratch folder, imports them through the reader that the path's
 * suffix selects, and checks both the meshes and what the import tells its caller. The test files
 * are mostly built by support functions or written out as text, and then cut, damaged or given
 * wrong lengths. An import answers through three channels: the meshes, the hooks that tell of
 * parts, faces or files left out, and a reason that is looked at when no mesh comes back.
 * Libraries and pictures that a model names must be on disk before the model is imported, and
 * cases reuse file names, so a later write replaces an earlier file. The later Wavefront tests
 * compare the threaded reader with a plain one, under changed threading sizes, refused threads and
 * damaged text.
 */
#include "base/core/worker_threads.h"
#include "base/image_files/image_files.h"
#include "base/io/byte_writer.h"
#include "base/io/file_names.h"
#include "formats/dxf_colors.h"
#include "formats/readers/text_scan.h"
#include "formats/readers/wavefront_reader.h"
#include "render3d/mesh/mesh_repair.h"
#include "render3d/mesh/object_chunk.h"
#include "render3d/scanline/frame.h"
#include "render3d/scanline/lib3d.h"
#include "render3d/scene/camera.h"
#include "render3d/texture/midmap.h"
#include "support/base/damage.h"
#include "support/base/refused_threads.h"
#include "support/base/scratch_dir.h"
#include "support/formats/model_files.h"
#include "support/formats/plain_wavefront_reader.h"
#include "support/formats/wavefront_threading.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <map>

namespace vandrel {
namespace {

using testing::ElementsAre;

// The search result is used as it is, so the path must end in a suffix that modelFormats() lists.
// The rest of the path does not matter, which is why tests ask with made-up names such as "x.3ds".
const modelFormatDef& formatFor(const std::string& path) {
    return *std::ranges::find(modelFormats(), fileSuffix(path), &modelFormatDef::suffix);
}

modelReaderFunc readerFor(const std::string& path) {
    return formatFor(path).read;
}

// The scratch folder is a member and so is built before the constructor's body runs; "models" is
// created after it. Tests put a model there to tell files beside the model from files in the
// current folder.
class readers : public testing::Test {
protected:
    readers() { std::filesystem::create_directory("models"); }

    // Each import goes through the disk: the contents replace any file at that path, and the
    // suffix alone picks the reader. Every mesh that comes back is checked for soundness here, so
    // a test that ignores the result still tests something. The check does not stop the test, and
    // the meshes are returned even when one is unsound.
    static importedMeshesDef importAll(const std::string& path, const std::string& contents,
                                       const importHooksDef& hooks = {}) {
        putFile(path, contents);
        importedMeshesDef meshes = readerFor(path)(path, hooks);
        for (const namedMeshDef& named : meshes) {
            EXPECT_TRUE(isSoundMesh(*named.mesh)) << path;
        }
        return meshes;
    }

    /// Throws, which fails the test, when nothing was read.
    static obj3dDef importOne(const std::string& path, const std::string& contents,
                              const importHooksDef& hooks = {}) {
        // The mesh is copied out, because the list that importAll returned ends with this
        // statement. Meshes after the first are dropped without notice, so a test that expects
        // several must call importAll.
        return *importAll(path, contents, hooks).at(0).mesh;
    }

    scratchDir folder;
};

// Leaves out the material's palette colour and its light terms, so a test that cares for those
// compares the whole material instead.
rgbValue colorOf(const face3dDef& face) {
    return packRgb(face.material.r, face.material.g, face.material.b);
}

// The corners average to the centre: (-1 + 1 + 0) / 3 is 0 and so is (-1 - 1 + 2) / 3. Base 2 and
// height 3 give an area of 3, the number that the area checks below rely on.
obj3dPtr triangleAround(vector3dDef centre) {
    return meshOf(
        {centre + vector3dDef{-1, -1, 0}, centre + vector3dDef{1, -1, 0}, centre + vector3dDef{0, 2, 0}},
        {{0, 1, 2}});
}

// Lets a DXF drawing, which has one group code or value on each line, be written as words in a
// row. No value may hold a space, and two spaces together would give an empty line.
std::string inLines(std::string words) {
    std::ranges::replace(words, ' ', '\n');
    return words;
}

TEST_F(readers, aCubeComesClosedAndRightSideOutFromEveryFormat) {
    for (const modelFormatDef& format : modelFormats()) {
        SCOPED_TRACE(format.suffix);
        const obj3dDef cube = importOne("cube" + format.suffix, format.make(*triangleCube()));
        EXPECT_TRUE(isClosedSolid(cube));
        EXPECT_EQ(cube.nbVertex(), 8);
        // A volume of 8000 is an edge of 20, and half the diagonal of such a cube is 10 times the
        // root of 3, about 17.32, so the radius must pass 17.3. The 8 vertices show that formats
        // which repeat a position for every triangle have the copies merged.
        EXPECT_NEAR(meshVolume(cube), 8000, 0.1);
        EXPECT_GT(cube.bounds.at(0).radius, 17.3);
    }
}

TEST_F(readers, nothingComesOfMissingEmptyOrAlienFiles) {
    for (const modelFormatDef& format : modelFormats()) {
        // The reader is called directly here, as importAll would first create the file that has to
        // be missing.
        EXPECT_TRUE(format.read("missing" + format.suffix, {}).empty());
        // The second text is VRML, but of version 2.0, which the VRML reader does not take either.
        // The third is a Wavefront file whose only face names one vertex twice, so even its own
        // reader finds nothing usable.
        for (const char* contents : {"", "#VRML V2.0 utf8\nShape { }\n", "v 1 2 3\nf 1 1\n"}) {
            EXPECT_TRUE(importAll("model" + format.suffix, contents).empty()) << format.suffix << contents;
        }
    }
}

TEST_F(readers, everyRefusalSaysWhy) {
    const std::string picture = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR";
    for (const modelFormatDef& format : modelFormats()) {
        SCOPED_TRACE(format.suffix);
        fileReasonDef why;
        EXPECT_TRUE(format.read("missing" + format.suffix, {.why = &why}).empty());
        EXPECT_EQ(reasonWords(why), "The file does not exist.");
        EXPECT_TRUE(importAll("picture" + format.suffix, picture, {.why = &why}).empty());
        EXPECT_EQ(reasonWords(why), "It is not a file of this kind: it looks like a PNG image.");
        forEachCut(format.make(*triangleCube()), [&](const std::string& cut) {
            // The reason is cleared before every cut; otherwise one left by an earlier cut would
            // satisfy known(). A cut may still give a mesh, when enough of the model lies before
            // it, and then no reason is asked for.
            why = {};
            if (importAll("cut" + format.suffix, cut, {.why = &why}).empty()) {
                EXPECT_TRUE(why.known()) << cut.size();
            }
        });
    }
}

// A refusal names the full size only where the file's own lengths give it. When the cut falls
// inside the length, or the length is impossible, the expected words name the place alone, so that
// no invented size reaches the user.
TEST_F(readers, aCutFileSaysWhereItBreaksOffAndNoUntrueSize) {
    const std::string whole = formatFor("x.3ds").make(*triangleCube());
    const std::string half = whole.substr(0, whole.size() / 2);
    const std::string lightwave = formatFor("x.lwo").make(*triangleCube());
    const std::string lightwaveHalf = lightwave.substr(0, lightwave.size() / 2);
    // A FORM of the right size whose polygons chunk gives 100 bytes but holds 2.
    const std::string points = lightwavePoints(*triangleCube());
    // The two big-endian words 0 and 100 make one 32-bit length of 100. The size that the file
    // should hold is then 12 bytes of FORM header, the points, 8 bytes of chunk header and the 100
    // bytes promised, as the last case adds up.
    const std::string cutChunk = lightwaveFile(points + "POLS" + bigWords({0, 100}) + std::string(2, '\0'));
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"cut.3ds", half,
         fmt::format("It is damaged or cut short at byte {} of the {} that it should hold.", half.size(),
                     whole.size())},
        {"cut.3ds", whole.substr(0, 4), "It is damaged or cut short at byte 4."},
        // A main chunk whose length is below its own header, where the length lies.
        {"cut.3ds", whole.substr(0, 2) + littleWords({5, 0}) + whole.substr(6),
         "It is damaged or cut short at byte 2."},
        {"cut.3ds", littleWords({0x4D4D, 0, 0}), "It is damaged or cut short at byte 2."},
        {"cut.lwo", lightwave.substr(0, 10), "It is damaged or cut short at byte 10."},
        {"cut.lwo", lightwaveHalf,
         fmt::format("It is damaged or cut short at byte {} of the {} that it should hold.",
                     lightwaveHalf.size(), lightwave.size())},
        {"cut.lwo", cutChunk,
         fmt::format("It is damaged or cut short at byte {} of the {} that it should hold.", cutChunk.size(),
                     12 + points.size() + 8 + 100)},
    };
    for (const auto& [path, cut, words] : cases) {
        fileReasonDef why;
        EXPECT_TRUE(importAll(path, cut, {.why = &why}).empty()) << path << cut.size();
        EXPECT_EQ(reasonWords(why), words);
    }
}

TEST_F(readers, aFileWithoutFacesSaysWhatItHolds) {
    // Each suffix here must have its file in the map below, as at() throws for one that is absent.
    // The 8 points are the cube's corners, written without polygons, and the two raw lines hold
    // three numbers each where a triangle takes nine.
    const std::pair<std::string, std::string> cases[] = {
        {"lwo", "It holds no face: it has 8 points but no polygon."},
        {"wrl",
         "It holds no face: it has no IndexedFaceSet with its Coordinate3 in a Separator, the VRML 1.0 "
         "geometry that is read."},
        {"raw", "It holds no face: none of its 2 triangle lines gives a triangle of three usable corners."},
        {"3ds", "It holds no face: it has no object with usable triangles."},
        {"md2", "It is a Quake 2 model of version 7, and only version 8 is read."},
    };
    const obj3dPtr cube = triangleCube();
    const std::map<std::string, std::string> files = {
        {"lwo", lightwaveFile(lightwavePoints(*cube))},
        {"wrl", "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } }\n"},
        {"raw", "1 2 3\n4 5 6\n"},
        {"3ds", studioFile("")},
        {"md2", "IDP2" + littleWords({7, 0})},
    };
    for (const auto& [suffix, words] : cases) {
        fileReasonDef why;
        EXPECT_TRUE(importAll("empty." + suffix, files.at(suffix), {.why = &why}).empty()) << suffix;
        EXPECT_EQ(reasonWords(why), words);
    }
    // The two faces fail for different reasons: the first has a corner at the vertex whose x is
    // not a number, the second names vertex 7 of three. Both count in the sentence, so the number
    // is of faces found, not of faces kept.
    fileReasonDef why;
    EXPECT_TRUE(importAll("out.wrl",
                          "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, nan 1 0 ] }\n"
                          "IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 0, 1, 7, -1 ] } }\n",
                          {.why = &why})
                    .empty());
    EXPECT_EQ(reasonWords(why), "It holds no face: none of its 2 faces has three usable corners.");
}

TEST_F(readers, damagedFilesGiveSoundMeshesOrNone) {
    for (const modelFormatDef& format : modelFormats()) {
        // Nothing is expected of how much survives. The check is the one inside importAll:
        // whatever mesh comes out of a damaged file must be sound, and an empty result passes.
        forEachDamage(format.make(*triangleCube()),
                      [&](const std::string& damaged) { importAll("damaged" + format.suffix, damaged); });
    }
}

TEST_F(readers, facesAtImpossiblePositionsAreDropped) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), 1e30F}) {
        const obj3dPtr source = triangleCube();
        // Only face 0 is moved to the bad vertex, so 11 of the cube's 12 triangles must remain.
        // The old corner stays in use by other faces and keeps its index, as the new vertex is
        // added behind the existing ones.
        source->faces[0].vertexIndexes[0] = source->addVertex({bad, 0, 0});
        for (const modelFormatDef& format : modelFormats()) {
            // The vertices of a Quake frame share its scale, so one impossible position would
            // spoil the others as well and the count of 11 would not hold.
            if (format.suffix != ".md2") {
                EXPECT_EQ(importOne("bad" + format.suffix, format.make(*source)).nbFace(), 11)
                    << format.suffix;
            }
        }
    }
}

TEST_F(readers, repeatedCornersAreMergedAndFacesLeftWithTwoDropped) {
    const obj3dPtr source = triangleCube();
    // Two of the three corners now name one vertex, which leaves two different corners and
    // therefore no face.
    source->faces[0].vertexIndexes[1] = source->faces[0].vertexIndexes[0];
    for (const modelFormatDef& format : modelFormats()) {
        EXPECT_EQ(importOne("flat" + format.suffix, format.make(*source)).nbFace(), 11) << format.suffix;
    }
    // Every one of these lists comes down to three corners. The DXF face has its first two
    // positions alike, the Wavefront and VRML faces also repeat the first corner at the end, where
    // it must merge around the closing edge, and in the LightWave polygon the leading 4 is the
    // corner count and the last 1 the surface.
    const std::pair<const char*, std::string> quadrangles[] = {
        {"q.dxf", inLines("0 SECTION 2 ENTITIES 0 3DFACE 8 0 10 0 20 0 30 0 11 0 21 0 31 0 12 1 22 0 32 0 "
                          "13 0 23 1 33 0 0 ENDSEC 0 EOF")},
        {"q.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 2 3 1 1\n"},
        {"q.wrl", "#VRML V1.0 ascii\nSeparator{Coordinate3{point[0 0 0,1 0 0,0 1 0]}"
                  "IndexedFaceSet{coordIndex[0,1,1,2,0,-1]}}"},
        {"q.lwo", lightwaveFile(lightwavePoints(*triangleAround({})) +
                                lightwaveChunk("POLS", bigWords({4, 0, 0, 1, 2, 1})))},
    };
    for (const auto& [path, contents] : quadrangles) {
        const obj3dDef mesh = importOne(path, contents);
        ASSERT_EQ(mesh.nbFace(), 1) << path;
        // Three of the triangles are half a unit square, with area 0.5. The LightWave one comes
        // from triangleAround and has area 3.
        EXPECT_NEAR(meshArea(mesh), path == std::string("q.lwo") ? 3 : 0.5, 1e-5) << path;
    }
}

TEST_F(readers, sixteenBitIndicesAreUnsigned) {
    const obj3dPtr source = triangleAround({});
    // The 40000 filler vertices push the triangle to indices above 32767. Read as signed 16-bit
    // numbers, 40000 would become -25536 and the face would be lost. The tolerance of 0.05 leaves
    // room for Quake vertices, which keep one byte for each coordinate.
    source->vertices.insert(source->vertices.begin(), 40000, {});
    source->faces[0].vertexIndexes = {40000, 40001, 40002};
    for (const modelFormatDef& format : modelFormats()) {
        EXPECT_NEAR(meshArea(importOne("big" + format.suffix, format.make(*source))), 3, 0.05)
            << format.suffix;
    }
}

TEST_F(readers, studioObjectsComeLastFirstAroundTheirCommonCentre) {
    const std::string longName(300, 'n');
    // Five objects are written but three come back: "dummy" has no vertices and "points" has no
    // faces. The centres (0,0,0), (3,0,0) and (0,6,0) average to (1,2,0), so "a" must end up
    // around (-1,-2,0); the stray point at 99 must not pull that centre.
    const std::string file = studioFile(studioObject("a", *triangleAround({})) + studioObject("dummy", {}) +
                                        studioObject("points", *meshOf({{99, 99, 99}}, {})) +
                                        studioObject("b", *triangleAround({3, 0, 0})) +
                                        studioObject(longName, *triangleAround({0, 6, 0})));
    const importedMeshesDef meshes = importAll("m.3ds", file);
    ASSERT_EQ(meshes.size(), 3U);
    EXPECT_EQ(meshes[0].name, longName);
    EXPECT_EQ(meshes[2].name, "a");
    EXPECT_TRUE(isNear(obj3dBarycentre(*meshes[2].mesh), {-1, -2, 0}));
    // One missing byte makes the outermost chunk longer than the file, and then nothing is
    // imported, although every object but the last is whole.
    EXPECT_TRUE(importAll("m.3ds", file.substr(0, file.size() - 1)).empty());
}

/// `chunk` with the length in its header changed by `change` bytes.
std::string withLengthChanged(std::string chunk, int change) {
    // The length in a chunk's header counts the whole chunk, its 6 header bytes included, so the
    // string's own size is the true value. Only the header changes: with a positive change the
    // chunk claims bytes of whatever follows it. The length goes in low word first, at bytes 2 to
    // 5.
    const int length = countOf(chunk) + change;
    return chunk.replace(2, 4, littleWords({length & 0xFFFF, length >> 16}));
}

// A chunk that runs past the chunk that holds it, or whose length cannot hold its own header, ends the walk
// of that chunk, and the rest of it is not read: the import says where the first such chunk begins.
TEST_F(readers, studioTellsWhereAChunkRunsPastItsParent) {
    const std::string a = studioObject("a", *triangleAround({}));
    const std::string b = studioObject("b", *triangleAround({3, 0, 0}));
    const std::string name = studioChunk(0xA000, terminated("blue"));
    const std::string diffuse = studioChunk(0xA020, studioChunk(0x0011, "\x33\x66\x99"));
    // The last part of the material claims one byte more than the material holds. Name and diffuse
    // colour come before it, so they must survive, which the colour check at the end of the test
    // confirms.
    const std::string material = studioChunk(
        0xAFFF, name + diffuse + withLengthChanged(studioChunk(0xA030, studioChunk(0x0011, "abc")), 1));
    const std::string blue = studioObject("blue", *triangleAround({}),
                                          studioChunk(0x4130, terminated("blue") + littleWords({1, 0})));
    const std::string usual =
        studioChunk(0x4D4D, studioChunk(0x0002, littleWords({3, 0})) +
                                studioChunk(0x3D3D, studioChunk(0x3D3E, littleWords({3, 0})) + a + b) +
                                studioChunk(0xB000, studioChunk(0xB00A, littleWords({5}) + terminated("k"))));
    const struct {
        std::string file;
        std::vector<std::string> names; ///< Last first; none when the file is refused.
        std::optional<std::size_t> damagedAt;
    } cases[] = {
        {withLengthChanged(studioFile(a), -20), {}, 6},
        {studioFile(a + withLengthChanged(b, 20)), {"a"}, 12 + a.size()},
        {studioFile(a + littleWords({0x4000, 5, 0}) + b), {"a"}, 12 + a.size()},
        {studioFile(material + blue), {"blue"}, 18 + name.size() + diffuse.size()},
        {studioFile(a + b) + std::string(16, '\0'), {"b", "a"}, std::nullopt},
        {studioFile(a + b + std::string(5, '\0')), {"b", "a"}, std::nullopt},
        {usual, {"b", "a"}, std::nullopt},
    };
    for (const auto& [file, names, damagedAt] : cases) {
        std::vector<std::string> told;
        fileReasonDef why;
        const importedMeshesDef meshes = importAll(
            "m.3ds", file,
            {.readInPart = [&](const fileReasonDef& whyPart) { told.push_back(reasonWords(whyPart)); },
             .why = &why});
        std::vector<std::string> read;
        for (const namedMeshDef& named : meshes) {
            read.push_back(named.name);
        }
        // The names are compared in order, so this also checks that objects come back last first.
        EXPECT_EQ(read, names) << file.size();
        if (meshes.empty()) { // The refusal says it in place of the import.
            told.push_back(reasonWords(why));
        }
        const std::string damage =
            fmt::format("It is damaged or cut short at byte {}.", damagedAt.value_or(0));
        EXPECT_EQ(told, damagedAt ? std::vector{damage} : std::vector<std::string>{}) << file.size();
    }
    // The material's walk ended at its damaged part, yet the object after it still finds the
    // material by name and takes the colour read before the damage.
    EXPECT_EQ(colorOf(importOne("m.3ds", studioFile(material + blue)).faces.at(0)), 0x336699U);
}

// A reader that passes over a damaged part and reads what follows it tells so, as the faces after the damage
// are imported too; one that reads nothing of the model after the damage tells that the reading ends there.
TEST_F(readers, aDamagedFileTellsWhetherItIsReadPastTheDamage) {
    const obj3dPtr triangle = triangleAround({});
    const std::string a = studioObject("a", *triangle);
    const std::string b = studioObject("b", *triangle);
    const std::string c = studioObject("c", *triangle);
    // The triangle mesh of b, after its object's header and name, runs past the object.
    const std::string meshPastObject = b.substr(0, 8) + withLengthChanged(b.substr(8), 20);
    const std::string keyframer =
        studioChunk(0xB000, studioChunk(0xB00A, littleWords({5}) + terminated("k")));

    const std::string points = lightwavePoints(*triangle);
    const std::string names = lightwaveChunk("SRFS", terminated("ash"));
    const std::string polygons = lightwaveChunk("POLS", bigWords({3, 0, 1, 2, 1}));
    const std::string whole = lightwaveFile(points + names + polygons + polygons);

    const std::string vrml = "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
                             "IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 2, 1";
    const std::string face = "0 3DFACE 8 0 10 0 20 0 30 0 11 1 21 0 31 0 12 0 22 1 32 0 13 0 23 1 33 0 ";
    const struct {
        std::string path, file;
        int faces;
        damageReach reach;
    } cases[] = {
        {"m.3ds", studioFile(a + meshPastObject + c), 2, damageReach::readPast},
        {"m.3ds", studioFile(a + withLengthChanged(b, 20)), 1, damageReach::endsThere},
        {"m.3ds", studioChunk(0x4D4D, studioChunk(0x3D3D, a) + withLengthChanged(keyframer, 20)), 1,
         damageReach::endsThere},
        // A COLR that runs past its SURF, before the polygons.
        {"m.lwo",
         lightwaveFile(points + names +
                       lightwaveChunk("SURF", terminated("ash") + "COLR" + bigWords({10, 0})) + polygons),
         1, damageReach::readPast},
        // A polygon that runs past its POLS.
        {"m.lwo", lightwaveFile(points + names + lightwaveChunk("POLS", bigWords({3, 0, 1})) + polygons), 1,
         damageReach::readPast},
        {"m.lwo", whole.substr(0, whole.size() - 2), 1, damageReach::endsThere},
        // A polygon past its POLS, and then the end of the file cuts the next.
        {"m.lwo",
         lightwaveFile(points + names + lightwaveChunk("POLS", bigWords({3, 0, 1})) + polygons + polygons)
             .substr(0, 12 + points.size() + names.size() + 14 + 2 * polygons.size() - 2),
         1, damageReach::endsThere},
        // What is no chunk, where the FORM gives more.
        {"m.lwo", lightwaveFile(points + names + polygons + std::string(4, '\0') + polygons.substr(4)), 1,
         damageReach::endsThere},
        {"m.wrl", vrml, 1, damageReach::endsThere},
        {"m.dxf", inLines("0 SECTION 2 ENTITIES " + face + face + "0 3DF"), 2, damageReach::endsThere},
    };
    for (const auto& [path, file, faces, reach] : cases) {
        std::vector<damageReach> told;
        const importedMeshesDef meshes = importAll(
            path, file, {.readInPart = [&](const fileReasonDef& why) { told.push_back(why.reach); }});
        int read = 0;
        for (const namedMeshDef& named : meshes) {
            read += named.mesh->nbFace();
        }
        EXPECT_EQ(read, faces) << path << " " << file.size();
        // One told entry is expected in every case, also where the file has two damaged places.
        EXPECT_THAT(told, ElementsAre(reach)) << path << " " << file.size();
    }
}

/// The mesh as a save and a load of its chunk give it back.
obj3dPtr savedAndLoaded(const obj3dDef& mesh) {
    // Runs the same chunk writer and reader on memory instead of a file. value() throws when the
    // header cannot be read back, which fails the calling test before any mesh is looked at.
    byteWriter out;
    write3dObjectChunk(out, mesh);
    byteReader in(out.written());
    chunkDef chunk = readChunk(in).value();
    return read3dObjectChunk(chunk.payload);
}

TEST_F(readers, greyFacesTakeTheNearestCubeColourThatASaveAndLoadKeep) {
    // The byte 0x60 is 96, or 0.3765 of 255, the number in the Wavefront library. On a scale where
    // 5 stands for 255 it is 1.88, so the nearest cube level is 2. The DXF file reaches the same
    // level from colour 250, 0x545454: 84 comes to 1.65.
    const std::string grey = "\x60\x60\x60";
    putFile("grey.mtl", "newmtl grey\nKd 0.3765 0.3765 0.3765\n");
    const std::pair<const char*, std::string> files[] = {
        {"g.3ds", studioFile(studioChunk(0xAFFF, studioChunk(0xA000, terminated("grey")) +
                                                     studioChunk(0xA010, studioChunk(0x0011, grey)) +
                                                     studioChunk(0xA020, studioChunk(0x0011, grey))) +
                             studioObject("g", *triangleAround({}),
                                          studioChunk(0x4130, terminated("grey") + littleWords({1, 0}))))},
        {"g.obj", "mtllib grey.mtl\nusemtl grey\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"g.lwo",
         lightwaveFile(lightwavePoints(*triangleAround({})) + lightwaveChunk("SRFS", terminated("ash")) +
                       lightwaveChunk("POLS", bigWords({3, 0, 1, 2, 1})) +
                       lightwaveChunk("SURF", terminated("ash") + "COLR" + bigWords({4, 0x6060, 0x6000})))},
        {"g.dxf", inLines("0 SECTION 2 ENTITIES 0 3DFACE 62 250 11 1 22 1 0 ENDSEC 0 EOF")},
    };
    for (const auto& [path, contents] : files) {
        const obj3dDef mesh = importOne(path, contents);
        EXPECT_EQ(mesh.faces[0].material.color, cubeColor(2, 2, 2)) << path;
        EXPECT_EQ(savedAndLoaded(mesh)->faces[0].material, mesh.faces[0].material) << path;
    }
}

/// The mean of each channel over the pixels of `mesh`, drawn flat and lit from the eye, as the edit view's
/// "flat shaded" with "ligth at user" draws it.
std::array<double, 3> meanFlatShade(obj3dDef& mesh) {
    // The light stands at the eye, so a face looks brighter the more it faces the viewer, and no
    // visible side is left without light. Both models are drawn from this one position, which
    // makes their means comparable.
    const vector3dDef eye = {50, 70, 90};
    const canvasPtr canvas = newCanvas(200, 200, colors::none);
    // These calls share state inside lib3d, so their order matters: init sets the canvas, then
    // view, light and object are added, then the drawing runs, and the cleaning ends it so that
    // the next call starts afresh. The object is passed by address, so the mesh must live until
    // then.
    lib3dInit(canvas.get());
    lib3dSetWorldToView(lookAlong(eye, vectorNorm(-eye)));
    lib3dAddLight({.position = {.local = eye}});
    lib3dAddObject(&mesh);
    lib3dProcessFlat();
    lib3dClean();
    std::array<double, 3> sum{};
    int drawn = 0;
    // The canvas starts filled with colors::none, so a pixel of any other value was drawn by the
    // mesh. The background stays out of the mean, which would otherwise depend on how much of the
    // canvas the model covers.
    for (const colorIndex pixel : canvas->pixels) {
        if (pixel != colors::none) {
            const rgbValue color = colorToRgb(pixel);
            sum[0] += redOf(color);
            sum[1] += greenOf(color);
            sum[2] += blueOf(color);
            ++drawn;
        }
    }
    // Makes sure that the mean rests on a real picture. Without a drawn pixel the division below
    // would give no number at all.
    EXPECT_GT(drawn, 2000);
    for (double& channel : sum) {
        channel /= static_cast<double>(drawn);
    }
    return sum;
}

TEST_F(readers, greyStudioModelsLookAsGreyAsTheirWavefrontTwins) {
    // As modellers write it: the ambient colour is the shadow's, black, and the diffuse colour is the grey.
    const std::string material =
        studioChunk(0xAFFF, studioChunk(0xA000, terminated("rock")) +
                                studioChunk(0xA010, studioChunk(0x0011, std::string(3, '\0'))) +
                                studioChunk(0xA020, studioChunk(0x0011, "\xC8\xC8\xC8")) +
                                studioChunk(0xA030, studioChunk(0x0011, std::string(3, '\0'))));
    // The material group holds the material's name, a count of 12 and then the indices 0 to 11, so
    // that every triangle of the cube takes the grey.
    std::string group = terminated("rock") + littleWords({12});
    for (int face = 0; face < 12; ++face) {
        group += littleWords({face});
    }
    const obj3dPtr cube = triangleCube();
    obj3dDef studio =
        importOne("rock.3ds", studioFile(material + studioObject("rock", *cube, studioChunk(0x4130, group))));
    // 0.785 of 255 is 200.2, which matches the byte 0xC8, or 200, of the 3D Studio material.
    putFile("rock.mtl", "newmtl rock\nKd 0.785 0.785 0.785\n");
    obj3dDef wavefront =
        importOne("rock.obj", "mtllib rock.mtl\nusemtl rock\n" + formatFor("rock.obj").make(*cube));
    const std::array<double, 3> studioShade = meanFlatShade(studio);
    const std::array<double, 3> wavefrontShade = meanFlatShade(wavefront);
    for (int channel = 0; channel < 3; ++channel) {
        // The first check compares each channel with red, so a tint fails it; the second allows a
        // tenth of difference from the Wavefront twin. The last check is needed because two nearly
        // black pictures would pass both.
        EXPECT_NEAR(studioShade[channel], studioShade[0], 1) << channel;
        EXPECT_NEAR(studioShade[channel], wavefrontShade[channel], 0.1 * wavefrontShade[channel]) << channel;
    }
    EXPECT_GT(wavefrontShade[0], 120);
}

TEST_F(readers, studioMaterialsGiveColoursTexelsAndOneBackFace) {
    const std::string material = studioChunk(
        0xAFFF,
        studioChunk(0xA000, terminated("skin")) + studioChunk(0xA010, studioChunk(0x0011, "\x0A\x14\x3C")) +
            studioChunk(0xA020, studioChunk(0x0010, littleFloats({9, -1, 0}))) + studioChunk(0xA081, "") +
            studioChunk(0xA200, studioChunk(0xA300, terminated("wood.tga"))));
    // The group names two faces, 0 and 7, but the object has one, so index 7 must be passed over.
    // The "mapped" object carries the group twice and must still get a single back face.
    const std::string group = studioChunk(0x4130, terminated("skin") + littleWords({2, 0, 7}));
    const std::string mapping = studioChunk(0x4140, littleWords({3}) + littleFloats({0, 0, 1, 0, 0.5, 1}));
    const std::string file = studioFile(material + studioObject("bare", *triangleAround({}), group) +
                                        studioObject("mapped", *triangleAround({}), group + group, mapping));
    // No picture exists yet, so the import goes through without a texture. It has to run before
    // the picture is written.
    EXPECT_EQ(importOne("m.3ds", file).faces[0].textureNumber, noTexture);

    ASSERT_TRUE(writeTgaFile(sampleTexture(), "models/wood.tga"));
    testing::MockFunction<std::optional<std::string>(const std::string&, const fileReasonDef&)> search;
    // One call is allowed for the whole loop. For "m.3ds" the picture is not in the current
    // folder, so the hook is asked and points to it; for "models/m.3ds" it lies beside the model
    // and is found without asking.
    EXPECT_CALL(search, Call("wood.tga", testing::_)).WillOnce(testing::Return("models/wood.tga"));
    for (const char* path : {"m.3ds", "models/m.3ds"}) {
        const importedMeshesDef meshes = importAll(path, file, {.findTexture = search.AsStdFunction()});
        const trackedVector<face3dDef>& faces = meshes.at(0).mesh->faces;
        ASSERT_EQ(faces.size(), 2U);
        EXPECT_EQ(faces[0].material, (materialDef{180, 70, 0, 255, 0, 0, cubeColor(5, 0, 0)}));
        // The first row of the picture is at the top, while a v of 0 is at the bottom: (0,0)
        // becomes (0,15), (1,0) becomes (15,15), and (0.5,1) becomes (7,0), with 7.5 cut to 7. The
        // back face has corners and texels in reverse, so its first texel is the front's last.
        EXPECT_THAT(faces[0].texturePos, ElementsAre(texelDef{0, 15}, texelDef{15, 15}, texelDef{7, 0}));
        EXPECT_THAT(faces[1].vertexIndexes, ElementsAre(2, 1, 0));
        EXPECT_EQ(faces[1].texturePos[0], (texelDef{7, 0}));
        // Objects come back last first, so the second mesh is "bare". It has the same material but
        // no texture coordinates, and falls back to flat drawing.
        EXPECT_EQ(meshes.at(1).mesh->faces[0].drawFunc, drawMode::flat);
    }
}

// A face that is left out gets no back face, so that a two-sided one is told once.
TEST_F(readers, studioTellsATwoSidedFaceLeftOutOnce) {
    // The second face names vertex 9 of three. The good face gives a front and a back, hence 2
    // faces, while the bad one counts once and not once for each side.
    const obj3dDef pane = {.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}},
                           .faces = {{.vertexIndexes = {0, 1, 2}}, {.vertexIndexes = {0, 1, 9}}}};
    const std::string material =
        studioChunk(0xAFFF, studioChunk(0xA000, terminated("both")) + studioChunk(0xA081, ""));
    const std::string group = studioChunk(0x4130, terminated("both") + littleWords({2, 0, 1}));
    int told = 0;
    const obj3dDef mesh = importOne("m.3ds", studioFile(material + studioObject("pane", pane, group)),
                                    {.facesDropped = [&](int count) { told += count; }});
    EXPECT_EQ(mesh.nbFace(), 2);
    EXPECT_EQ(told, 1);
}

/// A 3D Studio file of two objects in two materials, both textured with the image named `texture`.
std::string studioTwiceTextured(const std::string& texture) {
    std::string file;
    // Both materials are written before the objects that use them. They have different names but
    // the same picture name, so a reader that asked once for each material would ask twice.
    for (const char* name : {"oak", "elm"}) {
        file += studioChunk(0xAFFF, studioChunk(0xA000, terminated(name)) +
                                        studioChunk(0xA200, studioChunk(0xA300, terminated(texture))));
    }
    const std::string mapping = studioChunk(0x4140, littleWords({3}) + littleFloats({0, 0, 1, 0, 0.5, 1}));
    for (const char* name : {"oak", "elm"}) {
        const std::string group = studioChunk(0x4130, terminated(name) + littleWords({1, 0}));
        file += studioObject(name, *triangleAround({}), group, mapping);
    }
    return studioFile(file);
}

TEST_F(readers, studioTexturesAreFoundHereOrBesideTheModelInAnyCaseAndAskedForOncePerName) {
    const std::string file = studioTwiceTextured("IMAGE1.TGA");
    std::filesystem::create_directory("elsewhere");
    const struct {
        std::vector<std::pair<std::string, int>> images; ///< Where each lies, and the size of its side.
        int side;                                        ///< Of the texture that the faces get; 0 for none.
        int asked;
    } cases[] = {
        {{{"models/IMAGE1.TGA", 8}}, 8, 0},
        {{{"models/image1.tga", 8}}, 8, 0},
        {{{"Image1.TGA", 4}}, 4, 0},
        {{{"models/Image1.tga", 8}, {"IMAGE1.TGA", 4}}, 4, 0},
        {{{"models/IMAGE1.TGA", 8}, {"image1.tga", 4}}, 8, 0},
        {{{"elsewhere/IMAGE1.TGA", 4}}, 0, 1},
        {{}, 0, 1},
    };
    for (const auto& [images, side, asked] : cases) {
        SCOPED_TRACE(images.empty() ? "none" : images.front().first);
        for (const auto& [path, size] : images) {
            ASSERT_TRUE(writeTgaFile(sampleTexture(0xFF0000, 0x0000FF, size), path));
        }
        int questions = 0;
        const auto search = [&](const std::string& name, const fileReasonDef& why) {
            EXPECT_EQ(name, "IMAGE1.TGA");
            EXPECT_EQ(why.fault, fileFault::missing);
            ++questions;
            // The hook answers with nothing, and that answer has to hold for the second material
            // too, as one question is expected for the whole import.
            return std::optional<std::string>();
        };
        const importedMeshesDef meshes = importAll("models/m.3ds", file, {.findTexture = search});
        ASSERT_EQ(meshes.size(), 2U);
        for (const namedMeshDef& named : meshes) {
            const obj3dDef& mesh = *named.mesh;
            EXPECT_EQ(mesh.textures.empty() ? 0 : mesh.textures.at(0)->width(), side) << named.name;
        }
        EXPECT_EQ(questions, asked);
        // The pictures are removed after every case, or one left over would be found by the next.
        for (const auto& [path, size] : images) {
            std::filesystem::remove(path);
        }
    }
}

TEST_F(readers, vrmlNodesAreReadToTheirOwnBrace) {
    // A brace in a string or a comment must not close a node. The inner Separator uses the
    // coordinates of the outer one, but the last Separator stands beside it and has none, so its
    // face gives no mesh. Its own node closes first, so "Box" comes before the outer mesh, which
    // has no name and takes one from the file.
    const importedMeshesDef meshes = importAll("m.wrl", R"(#VRML V1.0 ascii
        Separator {
            Info { string "a } b" } # }
            Coordinate3 { point [ 0 0 0, 1 0 0 , 1 1 0, 0 1 0, 5 5 5 ] }
            IndexedFaceSet { coordIndex [ 0, 1 , 2, -1, 2, 3, 0 ] normalIndex [ 4, 4, 4 ] }
            Switch { Material { } }
            DEF Box Separator { IndexedFaceSet { materialIndex [ 1 ] coordIndex [ 0, 1, 9, -1, 0, 1, 2, 3 ] } }
        }
        Separator { IndexedFaceSet { coordIndex [ 0, 1, 2 ] } })");
    ASSERT_EQ(meshes.size(), 2U);
    EXPECT_EQ(meshes[0].name, "Box");
    // Of the two faces in "Box", the first names vertex 9 of five and is dropped. The second has
    // no closing -1, and the end of the list ends it.
    EXPECT_EQ(meshes[0].mesh->nbFace(), 1);
    EXPECT_EQ(meshes[1].name, "m.wrl01");
    const obj3dDef& first = *meshes[1].mesh;
    EXPECT_EQ(first.nbVertex(), 5);
    ASSERT_EQ(first.nbFace(), 2);
    // These are the corners of the second face in the file: the faces of this mesh come back last
    // first, with their corner order kept.
    EXPECT_THAT(first.faces[0].vertexIndexes, ElementsAre(2, 3, 0));
    // With no material in force the VRML defaults apply: ambient 0.2 and diffuse 0.8 of 255 are 51
    // and 204. The Material inside the Switch does not change this.
    EXPECT_EQ(first.faces[0].material, (materialDef{.ambient = 51, .diffuse = 204}));

    std::string deep = "#VRML V1.0 ascii\n";
    // The nesting is deep enough that a reader taking a stack frame for each level could run out
    // of stack. The file holds no geometry, so an empty result is the right answer.
    for (int depth = 0; depth < 100'000; ++depth) {
        deep += "Separator{";
    }
    EXPECT_TRUE(importAll("deep.wrl", deep).empty());
}

// A file that ends before its Separator closes gives the faces read until then and says that it is cut short.
TEST_F(readers, vrmlCutShortGivesTheFacesReadAndSaysSo) {
    // The text stops right after the second -1, so two faces are whole whatever tail follows. An
    // unfinished third face is not kept, since its list could go on, and a brace in a comment does
    // not close the Separator. Once the Separator has closed, a second one without a face is not
    // told as a cut.
    const std::string head =
        "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n"
        "IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 2, 3, 0, -1";
    const struct {
        std::string tail;
        bool isCut;
    } cases[] = {
        {"", true},
        {", 0, 1, 3", true},
        {" ] } # }", true},
        {" ] } }", false},
        {" ] } }\nSeparator { Coordinate3 { point [ 0 0 0", false},
    };
    for (const auto& [tail, isCut] : cases) {
        const std::string file = head + tail;
        std::vector<std::string> told;
        const obj3dDef mesh =
            importOne("cut.wrl", file,
                      {.readInPart = [&](const fileReasonDef& why) { told.push_back(reasonWords(why)); }});
        EXPECT_EQ(mesh.nbFace(), 2) << tail;
        if (isCut) {
            EXPECT_THAT(told, ElementsAre(fmt::format("It is damaged or cut short at byte {}.", file.size())))
                << tail;
        } else {
            EXPECT_THAT(told, testing::IsEmpty()) << tail;
        }
    }
    // Cut before any face is whole, it gives none and says why.
    const std::string nothing = head.substr(0, head.find("-1"));
    fileReasonDef why;
    EXPECT_TRUE(importAll("cut.wrl", nothing, {.why = &why}).empty());
    EXPECT_EQ(reasonWords(why), fmt::format("It is damaged or cut short at byte {}.", nothing.size()));
}

TEST_F(readers, lightwaveKeepsItsPlaceAfterDetailsAndOddChunks) {
    // The first polygon has surface -2: the sign announces detail polygons, one here, which must
    // be stepped over to reach the next polygon. Its surface is then number 2. The third polygon
    // names surface 9, which does not exist, and the last one names point 99 and is dropped, so
    // three faces remain.
    const std::string polygons = bigWords({3, 0, 1, 2, -2, 1, 3, 2, 1, 0, 1}) + bigWords({4, 0, 1, 2, 3, 1}) +
                                 bigWords({3, 0, 1, 2, 9}) + bigWords({3, 0, 1, 99, 1});
    const std::string green = "COLR" + bigWords({4, 0x00FF, 0});
    const std::string file =
        lightwaveFile(lightwaveChunk("XTRA", "odd") + lightwavePoints(*sampleCube()) +
                      lightwaveChunk("SRFS", terminated(terminated("ab")) + terminated("abc")) +
                      lightwaveChunk("POLS", polygons) + lightwaveChunk("SURF", terminated("who") + green) +
                      lightwaveChunk("SURF", terminated("abc") + "FLAG" + bigWords({2, 0}) + green));
    std::vector<std::int64_t> left;
    const obj3dDef mesh =
        importOne("m.lwo", file,
                  {.progress = [&](std::int64_t done, std::int64_t total) { left.push_back(total - done); }});
    ASSERT_EQ(mesh.nbFace(), 3);
    // Surface 2 is "abc", whose COLR comes after a FLAG part that must be skipped. Surface 1 has
    // no SURF of its own, as "who" is not in the name list, so its face stays white, like the one
    // with the unknown surface.
    EXPECT_EQ(colorOf(mesh.faces[0]), 0x00FF00U);
    EXPECT_EQ(colorOf(mesh.faces[1]), 0xFFFFFFU);
    EXPECT_EQ(colorOf(mesh.faces[2]), 0xFFFFFFU);
    EXPECT_THAT(mesh.faces[1].vertexIndexes, ElementsAre(0, 1, 2, 3));
    // Progress comes once for each of the six chunks, the unknown one included, and ends with
    // nothing left.
    ASSERT_EQ(left.size(), 6U);
    EXPECT_EQ(left.back(), 0);
}

/// `file` with the size in its FORM header replaced.
std::string withFormSize(std::string file, std::uint32_t size) {
    // The size is a big-endian 32-bit number at byte 4 and counts what follows its own field, so
    // the true value is the file's size less 8. Only these four bytes change, and the contents
    // stay as long as they were.
    return file.replace(4, 4, bigWords({static_cast<int>(size >> 16), static_cast<int>(size & 0xFFFF)}));
}

/// What a LightWave import gives, the colour of each face, and the words that it tells: those of
/// `readInPart`, or of its refusal.
struct lightwaveReadDef {
    std::vector<rgbValue> colors;
    std::vector<std::string> told;
};

// Imports without importAll, but checks soundness as it does. Tellings of parts come first in the
// list and a refusal after them, so a test can compare the whole list and notice a second,
// unwanted message.
lightwaveReadDef readLightwave(const std::string& file, const progressFunc& progress = progressEmpty) {
    lightwaveReadDef read;
    fileReasonDef why;
    const auto tell = [&](const fileReasonDef& part) { read.told.push_back(reasonWords(part)); };
    putFile("m.lwo", file);
    const importedMeshesDef meshes =
        readerFor("m.lwo")("m.lwo", {.progress = progress, .readInPart = tell, .why = &why});
    for (const namedMeshDef& named : meshes) {
        EXPECT_TRUE(isSoundMesh(*named.mesh));
        std::ranges::transform(named.mesh->faces, std::back_inserter(read.colors), colorOf);
    }
    if (meshes.empty()) {
        read.told.push_back(reasonWords(why));
    }
    return read;
}

// What follows the last chunk, such as the padding that a transfer adds, is no part of the object, and the
// FORM size only measures the progress: the chunks run to the end of the file. Past the end of the FORM, a
// chunk is read only for what the FORM did not give, and what else lies there is passed over as padding is.
TEST_F(readers, lightwaveReadsItsChunksToTheEndOfTheFile) {
    const std::string whole = formatFor("x.lwo").make(*triangleCube());
    const std::string padding(16, '\x1A');
    // Each with the number of chunks read in it.
    std::vector<std::pair<std::string, int>> files = {
        {withFormSize(whole, 0), 4},
        {withFormSize(whole + padding, 0), 4},
        {withFormSize(whole, whole.find("POLS") - 8), 4},
        {withFormSize(whole, whole.find("SURF") - 6), 4},
        // Text that begins with the name of a chunk.
        {whole + "PNTS: 4 points, 2 polygons\n", 4},
        {whole + "SURFACE Red, made by hand", 4},
        {whole + "SRFS Red", 4},
        {whole + lightwavePoints(*meshOf({{0, 0, 0}}, {})), 4},
        {whole + lightwaveChunk("SRFS", terminated("blue")), 4},
        {whole + lightwaveChunk("POLS", bigWords({3, 0, 1, 2, 1})), 4},
        {whole + lightwaveChunk("SURF", terminated("red") + "COLR" + bigWords({4, 0x00FF, 0})), 4},
    };
    // A FORM of points and polygons, with the colour and then the names of its surface after it.
    const auto chunkAt = [&](const char* id) {
        const std::size_t at = whole.find(id);
        // A chunk is 8 bytes of header plus the length, which is stored as a big-endian number 4
        // bytes after the start of the id.
        return whole.substr(at, 8 + byteReader(asBytes(whole).subspan(at + 4)).u32());
    };
    const std::string pointsAndPolygons = chunkAt("PNTS") + chunkAt("POLS");
    files.emplace_back(withFormSize(lightwaveFile(pointsAndPolygons + chunkAt("SURF") + chunkAt("SRFS")),
                                    4 + pointsAndPolygons.size()),
                       4);
    for (const std::string& after :
         {std::string(1, '\0'), std::string(7, '\0'), std::string("\r\n"), padding}) {
        files.emplace_back(whole + after, 4);
        // Padding that the FORM counts is no damage either.
        files.emplace_back(withFormSize(whole + after, whole.size() + after.size() - 8), 4);
    }
    for (const auto& [file, chunks] : files) {
        const std::uint32_t formSize = byteReader(asBytes(file).subspan(4)).u32();
        SCOPED_TRACE(fmt::format("{} bytes, FORM {}", file.size(), formSize));
        int calls = 0;
        const lightwaveReadDef read = readLightwave(file, [&](std::int64_t done, std::int64_t total) {
            EXPECT_EQ(total, formSize);
            EXPECT_LE(done, total);
            ++calls;
        });
        EXPECT_THAT(read.told, testing::IsEmpty());
        EXPECT_EQ(read.colors, std::vector<rgbValue>(12, 0xFF0000));
        // A size of 0 leaves nothing to measure progress against, so no call is expected.
        // Otherwise there is one for each chunk read, and chunks past the FORM must not push the
        // progress above its total.
        EXPECT_EQ(calls, formSize == 0 ? 0 : chunks);
    }
}

// Damage keeps what is whole before it and goes on with the chunks that follow, so long as the file holds the
// damaged chunk; the first damage is told, and a file without a whole polygon is refused for it.
TEST_F(readers, aDamagedLightwaveChunkIsToldWhereItBreaksOff) {
    const std::string points = lightwavePoints(*triangleAround({}));
    // Offsets below count from here. The 12 is the FORM header and the 8 the header of the chunk
    // after the points. The polygon list of one triangle is 18 bytes in all and the name list 12,
    // of which 4 are its body.
    const std::size_t firstBody = 12 + points.size() + 8; // Of the chunk after the points.
    const std::string polygons = lightwaveChunk("POLS", bigWords({3, 0, 1, 2, 1}));
    const std::string names = lightwaveChunk("SRFS", terminated("ash"));
    const std::string surface = names + polygons;
    const std::string grey =
        lightwaveChunk("SURF", terminated("ash") + "COLR" + bigWords({4, 0x6060, 0x6000}));
    // The FORM ends 2 bytes before its polygons do.
    const std::string pastForm = lightwaveFile(points + polygons);
    const std::string secondCut =
        lightwaveFile(points + names + lightwaveChunk("POLS", bigWords({3, 0, 1, 2, 1, 3, 2, 1, 0})) + grey);
    const std::string cube = formatFor("x.lwo").make(*triangleCube());
    // Its corners are whole, its surface is not.
    const std::string cubeInSecond = cube.substr(0, cube.find("POLS") + 8 + 10 + 8);
    const std::string greyLong = lightwaveChunk(
        "SURF", terminated("ash") + "COLR" + bigWords({4, 0x6060, 0x6000}) + "FLAG" + bigWords({2, 0}));
    // Drops the last 2 bytes, which belong to the FLAG part behind the colour. The colour itself
    // is whole and must be used.
    const std::string greyCut = lightwaveFile(points + surface + greyLong)
                                    .substr(0, 12 + points.size() + surface.size() + greyLong.size() - 2);
    const std::string fourPoints = lightwavePoints(*meshOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {}));
    // Each point takes 12 bytes, so losing 4 costs the last point alone. The triangle uses the
    // first three and is still read, although its points come after it.
    const std::string pointsCut =
        lightwaveFile(surface + fourPoints).substr(0, 12 + surface.size() + fourPoints.size() - 4);
    // These are the two wordings that are expected: with a full size where the file ends before
    // what it promises, and with the place alone where the file is long enough but a length inside
    // it is wrong.
    const auto cutAt = [](std::size_t at, std::size_t whole) {
        return std::vector{
            fmt::format("It is damaged or cut short at byte {} of the {} that it should hold.", at, whole)};
    };
    const auto damagedAt = [](std::size_t at) {
        return std::vector{fmt::format("It is damaged or cut short at byte {}.", at)};
    };
    const struct {
        std::string file;
        int faces;
        rgbValue color; ///< Of every face.
        std::vector<std::string> told;
    } cases[] = {
        {withFormSize(pastForm, pastForm.size() - 10), 1, 0xFFFFFF, {}},
        {lightwaveFile(points + lightwaveChunk("POLS", bigWords({3, 0, 1}))), 0, 0, damagedAt(firstBody + 6)},
        {lightwaveFile(points + lightwaveChunk("POLS", bigWords({3, 0, 1, 2, 1, 3, 0, 1}))), 1, 0xFFFFFF,
         damagedAt(firstBody + 16)},
        // Its detail polygon is cut, but the polygon itself is whole.
        {lightwaveFile(points + lightwaveChunk("POLS", bigWords({3, 0, 1, 2, -1, 1, 3, 0}))), 1, 0xFFFFFF,
         damagedAt(firstBody + 16)},
        // A COLR of 4 bytes that holds 2, or 3, at the end of its SURF.
        {lightwaveFile(points + surface +
                       lightwaveChunk("SURF", terminated("ash") + "COLR" + bigWords({4, 0x6060}))),
         1, 0xFFFFFF, damagedAt(firstBody + 4 + polygons.size() + 8 + 4 + 6)},
        {lightwaveFile(points + surface +
                       lightwaveChunk("SURF", terminated("ash") + "COLR" + bigWords({4, 0x6060}) + "\x60")),
         1, 0xFFFFFF, damagedAt(firstBody + 4 + polygons.size() + 8 + 4 + 6)},
        // A sub-chunk of 10 bytes that holds none, after the COLR.
        {lightwaveFile(points + surface +
                       lightwaveChunk("SURF", terminated("ash") + "COLR" + bigWords({4, 0x6060, 0x6000}) +
                                                  "FLAG" + bigWords({10}))),
         1, 0x606060, damagedAt(firstBody + 4 + polygons.size() + 8 + 4 + 10 + 6)},
        {secondCut, 1, 0x606060, damagedAt(firstBody + 4 + 8 + 18)},
        // Only the first damage is told.
        {withFormSize(secondCut, secondCut.size()), 1, 0x606060, damagedAt(firstBody + 4 + 8 + 18)},
        // A chunk that is not read, and that runs past the end of the file, which holds the FORM whole.
        {lightwaveFile(points + polygons + "XTRA" + bigWords({0, 100}) + "xy"), 1, 0xFFFFFF,
         damagedAt(12 + points.size() + polygons.size())},
        {lightwaveFile(points + surface + "XXXX" + bigWords({0x7FFF, 0xFFF0}) + grey), 1, 0xFFFFFF,
         damagedAt(12 + points.size() + surface.size())},
        {lightwaveFile(points + names + "XXXX" + bigWords({0x7FFF, 0xFFF0}) + polygons + grey), 0, 0,
         damagedAt(12 + points.size() + names.size())},
        // An id that is no chunk's, where the FORM gives more chunks.
        {lightwaveFile(points + polygons + std::string(4, '\0') + grey.substr(4)), 1, 0xFFFFFF,
         damagedAt(12 + points.size() + polygons.size())},
        {lightwaveFile(points + "\r\n\x1A\x1A" + polygons.substr(4)), 0, 0, damagedAt(12 + points.size())},
        {cubeInSecond, 1, 0xFFFFFF, cutAt(cubeInSecond.size(), cube.size())},
        {withFormSize(cube, cube.size()), 12, 0xFF0000, cutAt(cube.size(), cube.size() + 8)},
        {cube.substr(0, 40), 0, 0, cutAt(40, cube.size())},
        // Past a FORM that lacks them, a colour and points that the end of the file cuts after what is whole.
        {withFormSize(greyCut, 4 + points.size() + surface.size()), 1, 0x606060,
         cutAt(greyCut.size(), greyCut.size() + 2)},
        {withFormSize(pointsCut, 4 + surface.size()), 1, 0xFFFFFF,
         cutAt(pointsCut.size(), pointsCut.size() + 4)},
        // A FORM whose size holds none of its chunks, or ends inside one, does not mark where they end.
        {withFormSize(cubeInSecond, 0), 1, 0xFFFFFF, cutAt(cubeInSecond.size(), cube.find("SURF"))},
        {withFormSize(cubeInSecond, cube.find("POLS") - 10), 1, 0xFFFFFF,
         cutAt(cubeInSecond.size(), cube.find("SURF"))},
    };
    for (const auto& [file, faces, color, told] : cases) {
        const lightwaveReadDef read = readLightwave(file);
        EXPECT_EQ(read.told, told) << file.size();
        EXPECT_EQ(read.colors, std::vector<rgbValue>(faces, color));
    }
    fileReasonDef why;
    EXPECT_TRUE(
        importAll("p.lwo", lightwaveFile(lightwavePoints(*meshOf({{0, 0, 0}}, {}))), {.why = &why}).empty());
    EXPECT_EQ(reasonWords(why), "It holds no face: it has 1 point but no polygon.");
}

TEST_F(readers, quakeSkinsAreFoundAndScaled) {
    const std::string file = quakeFile(*triangleCube());
    EXPECT_EQ(importOne("models/m.md2", file).nbTexture(), 0);
    ASSERT_TRUE(writePcxFile(sampleTexture(0, 0, 8), "models/m.pcx"));
    EXPECT_EQ(importOne("models/m.md2", file).faces[0].texturePos[1], (texelDef{1, 2}));
    ASSERT_TRUE(writePcxFile(sampleTexture(0, 0, 16), "models/skin.pcx"));
    // The skin named in the model wins over the picture with the model's own name, as both exist
    // by now. Texels follow the picture's size: (1,2) at a side of 8 becomes (2,4) at 16.
    EXPECT_THAT(importOne("models/m.md2", file).faces[0].texturePos,
                ElementsAre(texelDef{0, 0}, texelDef{2, 4}, texelDef{4, 8}));

    // The version, no vertex, texels past the end, no frame, and a frame past the end.
    for (const auto& [at, value] : {std::pair{4, 7}, {24, 0}, {28, 127}, {40, 0}, {57, 100}}) {
        std::string bad = file;
        bad[at] = static_cast<char>(value);
        EXPECT_TRUE(importAll("bad.md2", bad).empty()) << at;
    }
}

// A corner past the vertices leaves its face out, and one past the texels leaves its face untextured, as the
// other readers have it; the rest of the model is read.
TEST_F(readers, quakeCornersPastTheirCountsLeaveTheirFacesOutOrUntextured) {
    constexpr int vertexCountAt = 24;
    // The file is laid out as a header of 68 bytes, one skin name of 64, three texels of 4 and
    // then 12 triangles of 12 bytes. Each triangle holds three 16-bit vertex indices, 6 bytes,
    // before its texel indices. The frame begins after the triangles with its scale.
    constexpr int firstTexelIndexAt = 68 + 64 + 12 + 6;
    constexpr int scaleAt = 68 + 64 + 12 + 12 * 12;
    const obj3dPtr cube = triangleCube();
    const std::string file = quakeFile(*cube);
    ASSERT_TRUE(writePcxFile(sampleTexture(0, 0, 8), "models/skin.pcx"));
    int told = 0;
    fileReasonDef why;
    const importHooksDef hooks = {.facesDropped = [&](int count) { told += count; }, .why = &why};

    std::string fewerVertices = file;
    fewerVertices[vertexCountAt] = 7;
    // Lowering the count from 8 to 7 takes away vertex 7 alone, so exactly the faces that have it
    // as a corner must go. Their number is taken from the cube and not written down, and the next
    // check makes sure that it is not zero.
    const auto atLastVertex = std::ranges::count_if(
        cube->faces, [](const face3dDef& face) { return std::ranges::max(face.vertexIndexes) == 7; });
    ASSERT_GT(atLastVertex, 0);
    EXPECT_EQ(importOne("models/m.md2", fewerVertices, hooks).nbFace(), 12 - atLastVertex);
    EXPECT_EQ(told, atLastVertex);

    // The hook adds to this counter, so it must go back to 0 before the next import is counted.
    told = 0;
    std::string texelPast = file;
    // The model has three texels, 0 to 2, so 3 is the first index past them. Face 0 must then lose
    // its texture completely, draw mode included, while face 1 keeps its own.
    texelPast[firstTexelIndexAt] = 3;
    const obj3dDef mesh = importOne("models/m.md2", texelPast, hooks);
    ASSERT_EQ(mesh.nbFace(), 12);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(mesh.faces[0].textureNumber, noTexture);
    EXPECT_EQ(mesh.faces[0].drawFunc, drawMode::flat);
    EXPECT_TRUE(mesh.faces[0].texturePos.empty());
    EXPECT_EQ(mesh.faces[1].textureNumber, 0);

    std::string unscaled = file;
    // An infinite scale in one axis reaches every vertex of the frame, so none of the 12 faces is
    // left and the file is refused.
    unscaled.replace(scaleAt, 4, littleFloats({std::numeric_limits<float>::infinity()}));
    EXPECT_TRUE(importAll("models/m.md2", unscaled, hooks).empty());
    EXPECT_EQ(reasonWords(why), "It holds no face: none of its 12 faces has three usable corners.");
}

// What a model names and that is not read is told once, with the words that the same path gets as a model.
TEST_F(readers, aNamedFileLeftOutIsToldOnceWithWhy) {
    std::vector<std::string> told;
    const importHooksDef hooks = {
        .fileLeftOut = [&](namedFileKind kind, const std::string& name, const fileReasonDef& why) {
            const char* kindName = kind == namedFileKind::skin              ? "skin"
                                   : kind == namedFileKind::picture         ? "picture"
                                   : kind == namedFileKind::materialLibrary ? "library"
                                                                            : "material";
            told.push_back(fmt::format("{} {}: {}", kindName, name, reasonWords(why)));
        }};
    // Clears the list before each import and returns a copy, so that the expected lines belong to
    // that import alone.
    const auto toldOf = [&](const std::string& path, const std::string& contents) {
        told.clear();
        std::ignore = importAll(path, contents, hooks);
        return told;
    };
    const std::string quake = quakeFile(*triangleCube());
    // By the name that is looked for, which drops the folders of the skin's name in the model.
    EXPECT_THAT(toldOf("models/m.md2", quake), ElementsAre("skin skin.pcx: The file does not exist."));
    putFile("models/skin.pcx", "Dear reader");
    EXPECT_THAT(toldOf("models/m.md2", quake),
                ElementsAre("skin skin.pcx: It is not a file of this kind: it looks like a text file."));
    // The picture of the model's own name serves as well.
    ASSERT_TRUE(writePcxFile(sampleTexture(0, 0, 8), "models/m.pcx"));
    EXPECT_THAT(toldOf("models/m.md2", quake), ElementsAre());

    // Opening a pipe that nobody writes to would wait for ever, and /dev/zero never ends. The
    // reader has to find out what a path is before it reads it, or this test would not finish.
    ASSERT_EQ(mkfifo("pipe.mtl", 0600), 0);
    std::filesystem::create_directory("folder.mtl");
    const std::string triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    // The missing library is named twice and told once, and the reader goes on to the other
    // libraries after each failure.
    EXPECT_THAT(toldOf("m.obj", "mtllib gone.mtl\nmtllib gone.mtl\nmtllib pipe.mtl\nmtllib folder.mtl\n"
                                "mtllib /dev/zero\n" +
                                    triangle),
                ElementsAre("library gone.mtl: The file does not exist.",
                            "library pipe.mtl: The file cannot be read: it is not a plain file.",
                            "library folder.mtl: The file cannot be read: it is a folder.",
                            "library /dev/zero: The file cannot be read: it is not a plain file."));
    ASSERT_EQ(mkfifo("pipe.tga", 0600), 0);
    std::filesystem::create_directory("folder.tga");
    // No face uses either material, and their pictures are told all the same, in the order of the
    // library.
    putFile("m.mtl", "newmtl a\nmap_Kd folder.tga\nnewmtl b\nmap_Kd pipe.tga\n");
    EXPECT_THAT(toldOf("m.obj", "mtllib m.mtl\n" + triangle),
                ElementsAre("picture folder.tga: The file cannot be read: it is a folder.",
                            "picture pipe.tga: The file cannot be read: it is not a plain file."));

    // A material that faces name and that no library holds, once for each name however it is spaced; one
    // that no face takes is not told, nor the default one.
    putFile("red.mtl", "newmtl red\nKd 1 0 0\n");
    // Only a name that is in force when a face comes counts, so "unused" and "late" are not told.
    // The spaces around "gone" do not make it another name, while the space inside "deep red"
    // belongs to the name. An empty name and "mat_default" mean the default material.
    const std::string uses =
        "usemtl unused\nusemtl red\nf 1 2 3\nusemtl  gone \nf 1 2 3\nusemtl red\nf 1 2 3\n"
        "usemtl gone\nf 3 2 1\nusemtl mat_default\nf 1 2 3\nusemtl\nf 1 2 3\n"
        "usemtl deep red\nf 1 2 3\nusemtl late\n";
    EXPECT_THAT(toldOf("m.obj", "mtllib red.mtl\n" + triangle + uses),
                ElementsAre("material gone: ", "material deep red: "));
    EXPECT_THAT(toldOf("m.obj", triangle + uses),
                ElementsAre("material red: ", "material gone: ", "material deep red: "));
    // A library that cannot be loaded is told; the materials that it may have held are not told again.
    EXPECT_THAT(toldOf("m.obj", "mtllib red.mtl\nmtllib lost.mtl\n" + triangle + uses),
                ElementsAre("library lost.mtl: The file does not exist."));
}

TEST_F(readers, dxfLayersBecomeMeshesInTheirColours) {
    // The 10 7 of the LINE must not slip into the face after it. Corners that are not given count
    // as 0, and -0 must equal 0. In the second face the fourth corner differs from the third in z,
    // so it has four corners; in the last the two are the same, so it has three.
    const std::string entities = "0 SECTION 2 ENTITIES 0 LINE 8 BOX 10 7 "
                                 "0 3DFACE 62 3 8 BOX 11 1 22 1 "
                                 "0 3DFACE 8 BOX 62 256 10 -0 11 1 22 1 23 1 33 1 "
                                 "0 3DFACE 8 0 62 5 11 1 22 1 23 1 0 ENDSEC 0 EOF";
    const importedMeshesDef meshes =
        importAll("m.dxf", inLines("999 hello 70 0 0 SECTION 2 BLOCKS 0 3DFACE 11 5 22 5 0 ENDSEC "
                                   "0 SECTION 2 TABLES 0 TABLE 2 LAYER 0 LAYER 2 0 62 7 0 LAYER 62 2 "
                                   "0 LAYER 2 BOX 62 -1 0 ENDTAB 0 ENDSEC " +
                                   entities));
    ASSERT_EQ(meshes.size(), 2U);
    EXPECT_EQ(meshes[0].name, "0");
    EXPECT_EQ(colorOf(meshes[0].mesh->faces[0]), 0x0000FFU);
    EXPECT_EQ(meshes[0].mesh->faces[0].nbPoints(), 3);
    const obj3dDef& box = *meshes[1].mesh;
    ASSERT_EQ(box.nbFace(), 2);
    EXPECT_THAT(box.faces[0].vertexIndexes, ElementsAre(0, 1, 2));
    EXPECT_THAT(box.faces[1].vertexIndexes, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(colorOf(box.faces[0]), 0xFF0000U);
    EXPECT_EQ(colorOf(box.faces[1]), 0xFF0000U);

    // The same entities without a layer table give one mesh, named after the path without its
    // suffix, although the faces still name their layers.
    const importedMeshesDef plain = importAll("models/plain.dxf", inLines(entities));
    ASSERT_EQ(plain.size(), 1U);
    EXPECT_EQ(plain[0].name, "models/plain");
}

// A drawing that ends inside its entities is cut short: it gives every face whose first three corners are
// whole before the cut, and says where its text ends; with nothing read it is refused for it.
TEST_F(readers, dxfEndingInsideItsEntitiesSaysSo) {
    const std::string face = "0 3DFACE 10 10 20 10 30 0 11 50 21 10 31 0 12 10 22 50 32 0";
    const std::string quad = "0 3DFACE 10 0 20 0 30 0 11 40 21 0 31 0 12 40 22 40 32 0 13 0 23 40 33 5";
    // Cuts the entity just before a group code, so neither the code nor its value is left. Some
    // cases add the code again without a value, which ends the drawing between the two lines of
    // one group.
    const auto upTo = [](const std::string& entity, const std::string& group) {
        return entity.substr(0, entity.find(" " + group + " "));
    };
    const struct {
        std::string entities;
        std::vector<int> corners; ///< Of each face read.
        bool isCut;
    } cases[] = {
        {face + " " + face + " 0 ENDSEC 0 EOF", {3, 3}, false},
        {face + " " + face + " 0 ENDSEC", {3, 3}, false},
        {face + " " + face + " 0 EOF", {3, 3}, false},
        {face + " " + face, {3, 3}, true},
        {face, {3}, true},
        {face + " " + quad, {3, 4}, true},
        // A fourth corner that is not whole is not known: its face is the triangle of the first three.
        {face + " " + upTo(quad, "13"), {3, 3}, true},
        {face + " " + upTo(quad, "33"), {3, 3}, true},
        {face + " " + upTo(quad, "33") + " 33", {3, 3}, true},
        {face + " " + upTo(face, "32") + " 32", {3}, true},
        {face + " " + upTo(face, "21") + " 21", {3}, true},
        {face + " " + upTo(face, "12"), {3}, true},
        {face + " 0 3DF", {3}, true},
        {upTo(face, "21") + " 21", {}, true},
        {"0 LINE 10 0", {}, true},
    };
    for (const auto& [entities, corners, isCut] : cases) {
        const std::string drawing = inLines("0 SECTION 2 ENTITIES " + entities);
        // Blank lines after the text neither make the last entity whole nor move the end of the text.
        for (const std::string& after : {std::string(), std::string("\n"), std::string("\n\r\n\n")}) {
            SCOPED_TRACE(entities + fmt::format(" and {} line ends", after.size()));
            std::vector<std::string> told;
            fileReasonDef why;
            const importedMeshesDef meshes = importAll(
                "cut.dxf", drawing + after,
                {.readInPart = [&](const fileReasonDef& part) { told.push_back(reasonWords(part)); },
                 .why = &why});
            std::vector<int> read;
            for (const namedMeshDef& named : meshes) {
                std::ranges::transform(named.mesh->faces, std::back_inserter(read), &face3dDef::nbPoints);
            }
            EXPECT_EQ(read, corners);
            if (meshes.empty()) {
                told.push_back(reasonWords(why));
            }
            // The place is the end of the text itself, so the line ends added after it must not
            // change the number.
            const std::string cut = fmt::format("It is damaged or cut short at byte {}.", drawing.size());
            EXPECT_EQ(told, isCut ? std::vector{cut} : std::vector<std::string>{});
        }
    }
}

TEST(dxfColors, followThePalette) {
    const std::pair<int, rgbValue> entries[] = {
        {11, 0xFF7F7F},  {12, 0xA50000},  {13, 0xA55252},  {20, 0xFF3F00},  {50, 0xFFFF00}, {130, 0x00FFFF},
        {170, 0x0000FF}, {249, 0x261317}, {250, 0x545454}, {256, 0xFFFFFF}, {-1, 0xFFFFFF}};
    for (const auto& [number, color] : entries) {
        EXPECT_EQ(dxfColor(number), color) << number;
    }
    for (const auto& [color, number] :
         {std::pair{0xFFFFFF, 0}, {0xFF0000, 1}, {0x808080, 251}, {0xB4B4B4, 253}, {0, 18}}) {
        EXPECT_EQ(dxfRgbToIndex(color), number);
    }
}

TEST_F(readers, wavefrontCornersChooseTheDrawMode) {
    ASSERT_TRUE(writeTgaFile(sampleTexture(), "models/old.tga"));
    ASSERT_TRUE(writeTgaFile(*newRaster(64, 32), "models/new.tga"));
    // Several oddities in one library: a colour before any material must be ignored, two spaces in
    // the name must match the single one in the model, "map_" is no keyword that loads a picture,
    // and the last line has no line end. Kd 2 0.5 -1 is held to 255, 128 and 0.
    putFile("models/m.mtl", "Kd 0 0 0\nnewmtl dark  red\n\tKd 2 0.5 -1\nmap_ old.tga\nmap_Kd new.tga");
    const obj3dDef mesh = importOne("models/m.obj", "v 1 2 3\n  v\t1 0 0\r\nv 0 1 0\nvn 0 0 2\n"
                                                    "vt 0 0\nvt 1 0\nvt 0.5 1\n"
                                                    "usemtl dark red\n"
                                                    "f 1/1 2/2 3/3\n"
                                                    "f 1/1/1 2/2/1 3/3/1\n"
                                                    "f 1//1 2//1 3//1\n"
                                                    "f 1/1/1 2 3/3/1\n"
                                                    "usemtl unknown\n"
                                                    "f -3 -2 4\nfoo 1 2 3\nv 5 5 5\nmtllib m.mtl");
    ASSERT_EQ(mesh.nbFace(), 5);
    EXPECT_EQ(mesh.nbTexture(), 1);
    // The model is mirrored in z, so the corners of its faces are turned around to keep their
    // outer side. Normals are mirrored as well and brought to length 1, which makes (0,0,2) into
    // (0,0,-1).
    EXPECT_EQ(mesh.vertices[0].local, (vector3dDef{1, 2, -3}));
    EXPECT_EQ(mesh.normals[0].local, (vector3dDef{0, 0, -1}));
    EXPECT_EQ(mesh.faces[0].material, (materialDef{180, 75, 0, 255, 128, 0, cubeColor(5, 3, 0)}));
    // The texels come in the turned order, the third corner first. On the 64 by 32 picture,
    // (0.5,1) gives (32,0), (1,0) gives (64,32) and (0,0) gives (0,32), since v runs upwards and
    // rows run down.
    EXPECT_THAT(mesh.faces[0].texturePos, ElementsAre(texelDef{32, 0}, texelDef{64, 32}, texelDef{0, 32}));
    // The mode follows from what all corners have in common: coordinates alone, both, normals
    // alone. In the fourth face one corner has neither, so the whole face is flat.
    const drawMode modes[] = {drawMode::textureFlat, drawMode::texturePhong, drawMode::phong, drawMode::flat};
    for (int face = 0; face < countOf(modes); ++face) {
        EXPECT_EQ(mesh.faces[face].drawFunc, modes[face]) << face;
    }
    // At that line three vertices are known, so -3 and -2 are indices 0 and 1. The 4 names a
    // vertex that the file gives only afterwards, so absolute numbers can be checked only once the
    // whole file is read. The list is turned around like the others.
    EXPECT_THAT(mesh.faces[4].vertexIndexes, ElementsAre(3, 1, 0));
    EXPECT_EQ(mesh.faces[4].material, materialDef{.diffuse = 75});
}

// Every reader keeps the one good triangle of a file and tells how many faces it left out, each fault that
// its format can express once: a corner at a vertex that the file lacks, corners at one vertex that leave
// two, and a corner at a vertex too far out or not finite.
TEST_F(readers, everyReaderTellsHowManyFacesItLeftOut) {
    enum class fault { missingVertex, repeatedCorner, farVertex, nanVertex };
    using enum fault;
    const std::map<std::string, std::vector<fault>> faultsOf = {
        {".3ds", {missingVertex, repeatedCorner, farVertex, nanVertex}},
        {".wrl", {missingVertex, repeatedCorner, farVertex, nanVertex}},
        {".lwo", {missingVertex, repeatedCorner, farVertex, nanVertex}},
        // A frame scales all its vertices alike.
        {".md2", {missingVertex, repeatedCorner, farVertex}},
        // Corners are positions, and a number that is not one is no triangle.
        {".dxf", {repeatedCorner, farVertex, nanVertex}},
        {".obj", {missingVertex, repeatedCorner, farVertex, nanVertex}},
        {".raw", {repeatedCorner, farVertex, nanVertex}},
    };
    for (const modelFormatDef& format : modelFormats()) {
        SCOPED_TRACE(format.suffix);
        const std::vector<fault>& faults = faultsOf.at(format.suffix);
        // The good triangle lies in the plane x = 0 and the bad vertices stand out in x alone. A
        // Quake frame has a scale for each axis, so a huge x does not disturb the triangle's y and
        // z.
        obj3dDef model = {.vertices = {{{0, 0, 0}}, {{0, 10, 0}}, {{0, 0, 10}}},
                          .faces = {{.vertexIndexes = {0, 1, 2}}}};
        for (const fault kind : faults) {
            // A vertex is added only when its own fault is chosen, so a format never gets a bad
            // vertex that its list leaves out. The repeated corner is vertex 1, which the face
            // already has.
            const int third = kind == missingVertex ? 99
                              : kind == farVertex   ? model.addVertex({1e20F, 0, 0})
                              : kind == nanVertex
                                  ? model.addVertex({std::numeric_limits<float>::quiet_NaN(), 0, 0})
                                  : 1;
            model.faces.push_back({.vertexIndexes = {0, 1, third}});
        }
        int told = 0;
        const importedMeshesDef meshes = importAll("model" + format.suffix, format.make(model),
                                                   {.facesDropped = [&](int count) { told += count; }});
        ASSERT_EQ(meshes.size(), 1U);
        EXPECT_EQ(meshes[0].mesh->nbFace(), 1);
        // The sum must match the number of faults exactly, so a face counted twice fails as well
        // as one dropped in silence.
        EXPECT_EQ(told, countOf(faults));
    }
}

TEST_F(readers, wavefrontFacesAtVerticesOutsideTheFileAreDroppedAndCounted) {
    // The file has three vertices, counted from 1. So -1 is vertex 3 and good, 0 is no vertex, 4
    // is past the end and -4 counts back before the first. The long numbers exceed 32 bits and
    // must not wrap round to an index that exists. The face after the tested one must still be
    // read.
    for (const auto& [face, kept] : {std::pair{"f 1 2 -1", 3},
                                     {"f 0 1 2", 2},
                                     {"f 1 2 4", 2},
                                     {"f -4 -2 -1", 2},
                                     {"f 1/1 2 99999999999", 2},
                                     {"f 1 2 -99999999999", 2}}) {
        int dropped = 0;
        const obj3dDef mesh =
            importOne("m.obj", std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n") + face + "\nf 3 2 1\n",
                      {.facesDropped = [&](int count) { dropped += count; }});
        EXPECT_EQ(mesh.nbFace(), kept) << face;
        EXPECT_EQ(dropped, 3 - kept) << face;
    }
}

// Neighbouring corners at one vertex become one, in foreign files, the mesh chunk of our own files and the
// repair of a mesh alike. A foreign file loses a face that this leaves with fewer than three corners, and
// tells it; our own keep what is left of it.
TEST_F(readers, everyReadingMergesRepeatedCornersAlike) {
    struct caseDef {
        std::vector<int> corners;
        int keptCorners; ///< 0 when a foreign reader drops the face. Some readers turn the faces around.
        int ownCorners;  ///< What our own files keep.
        double area;     ///< With the plain triangle beside it.
    };
    // The area is that of the plain triangle, 0.5, plus what is left of the face. {3,0,1,2,3}
    // meets itself at the closing edge and becomes the unit square: 1 + 0.5. {0,1,1,0} comes down
    // to two corners, which our own files keep and foreign readers drop.
    const caseDef cases[] = {
        {{2, 2, 2}, 0, 1, 0.5},  {{0, 1, 1, 0}, 0, 2, 0.5},    {{3, 3}, 0, 1, 0.5},
        {{0, 1, 1, 2}, 3, 3, 1}, {{3, 0, 1, 2, 3}, 4, 4, 1.5}, {{0, 0, 2, 3, 3}, 3, 3, 1},
    };
    const std::vector<vector3dDef> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (const caseDef& test : cases) {
        const std::string corners = fmt::format("{}", fmt::join(test.corners, " "));
        SCOPED_TRACE(corners);
        const int faceCount = test.keptCorners == 0 ? 1 : 2;
        const auto expectAnswer = [&](const obj3dDef& mesh, std::string_view path, int keptCorners) {
            SCOPED_TRACE(path);
            EXPECT_TRUE(isSoundMesh(mesh));
            // Corner counts are sorted before they are compared, because some readers give the
            // faces in another order than the file.
            std::vector<int> cornerCounts;
            for (const face3dDef& face : mesh.faces) {
                cornerCounts.push_back(face.nbPoints());
            }
            std::ranges::sort(cornerCounts);
            std::vector<int> expected = keptCorners == 0 ? std::vector{3} : std::vector{3, keptCorners};
            std::ranges::sort(expected);
            EXPECT_EQ(cornerCounts, expected);
            EXPECT_NEAR(meshArea(mesh), test.area, 1e-6);
        };

        std::string wavefront = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3\nf";
        for (const int corner : test.corners) {
            // Wavefront counts vertices from 1, the list here from 0. The VRML text below takes
            // the numbers as they are.
            wavefront += fmt::format(" {}", corner + 1);
        }
        int dropped = 0;
        expectAnswer(importOne("m.obj", wavefront, {.facesDropped = [&](int count) { dropped += count; }}),
                     "OBJ", test.keptCorners);
        expectAnswer(importOne("m.wrl",
                               fmt::format("#VRML V1.0 ascii\nSeparator{{Coordinate3{{point[0 0 0,1 0 0,"
                                           "1 1 0,0 1 0]}}IndexedFaceSet{{coordIndex[0,1,2,-1,{},-1]}}}}",
                                           fmt::join(test.corners, ",")),
                               {.facesDropped = [&](int count) { dropped += count; }}),
                     "VRML", test.keptCorners);
        // Both imports above add to this counter: 2 when the face is dropped by each, and 0 when
        // both keep it.
        EXPECT_EQ(dropped, 2 * (2 - faceCount));

        // The chunk is written while the mesh still has its repeated corners, so that reading it
        // has something to merge. The repair changes the same mesh in place and therefore has to
        // come last.
        const obj3dPtr source = meshOf(square, {{0, 1, 2}, {test.corners.begin(), test.corners.end()}});
        byteWriter out;
        write3dObjectChunk(out, *source);
        byteReader in(out.written());
        std::optional<chunkDef> chunk = readChunk(in);
        ASSERT_TRUE(chunk);
        const obj3dPtr stored = read3dObjectChunk(chunk->payload);
        ASSERT_TRUE(stored);
        expectAnswer(*stored, "our own", test.ownCorners);

        const std::vector<int> left = repairObj3d(*source);
        expectAnswer(*source, "repair", test.ownCorners);
        EXPECT_TRUE(left.empty());
    }
}

TEST_F(readers, wavefrontReadsAsThePlainReadingDoes) {
    ASSERT_TRUE(writeTgaFile(*newRaster(64, 32), "skin.tga"));
    putFile("m.mtl", "newmtl red\nKd 1 0 0\nnewmtl skin\nmap_Kd skin.tga\n");
    const std::string model = "mtllib m.mtl\r\nv 0 0 0\nv 1 0 0\n\tv 0 1 0\nv 1 1 1e2\nvn 0 0 1\nvn 1 0 0\n"
                              "vt 0 0\nvt 1 0\nvt 0.5 1\nusemtl skin\nf 1/1/1 2/2/2 3/3/1\n"
                              "f -4/-3 -3/-2 -1/-1 # a comment\nusemtl red\nf 1//2 2//1 4//2\r\n"
                              "usemtl  skin \nf 4 3 2 1\nf 1/1 2/2 5/3\nusemtl nothing\nf 2 3 4\n"
                              "f +1 2 3\nv 2 2 2\nf 5 1 2";
    // Every damaged text is read twice, once with the usual sizes and once with sizes that put
    // even a few lines on threads. Without the second round a text this short might never reach
    // the threaded way.
    for (const wobjThreadingDef& sizes : {wobjThreadingDef{}, fewLinesOnThreads}) {
        const wobjThreadingFor threading(sizes);
        forEachDamage(model, [&](const std::string& damaged) {
            putFile("m.obj", damaged);
            std::ignore = expectReadsAsPlainly("m.obj");
        });
    }
}

TEST_F(readers, wavefrontNumbersOfEveryFormReadAsThePlainReadingDoes) {
    // These spellings lie at the edges of number reading: more digits than a double holds, values
    // too large or too small for a float, hexadecimal, words, and numbers with something left
    // over. The plain reader decides what is right, so no expected value is written down here.
    std::string_view coordinates = "0.000000 -0.000000 -50.000000 .5 -.5 5. 1e2 1.5e-3 2.E1 0.3 2.675 "
                                   "123456789012345 1234567890123456 9007199254740993 0.1234567890123456789 "
                                   "000000000000001.5 3.4028236e38 1e400 -1e-400 inf nan 0x1p3 1.5.2 1.5abc "
                                   "+1 - . --1";
    // The indices stand around the places where a quick reading of digits could overflow: nine and
    // ten digits, and the largest 32-bit integer and the number after it.
    std::string_view indices = "1 0003 999999999 1000000000 2147483647 2147483648 99999999999 -1 +2 2x 3/ -";
    while (!coordinates.empty()) {
        const std::string_view number = takeWord(coordinates);
        // takeWord shortens the list, which ends the loop. Each number stands once as x, y and z,
        // and the faces use all three vertices, so a difference in any place shows in the mesh.
        putFile("m.obj", fmt::format("v {0} 1 0\nv 0 {0} 1\nv 1 0 {0}\nv 2 2 2\nf 1 2 3\nf 4 1 2\n", number));
        std::ignore = expectReadsAsPlainly("m.obj");
    }
    while (!indices.empty()) {
        const std::string_view number = takeWord(indices);
        putFile("m.obj",
                fmt::format("v 0 0 0\nv 1 0 0\nv 0 1 0\nf {0} 2 3\nf 1 {0}/1 3\nf 1 2 {0}//1\n", number));
        std::ignore = expectReadsAsPlainly("m.obj");
    }
}

constexpr std::size_t largeModelSize = std::size_t{3} << 20;

/// Lines of every kind, in a file large enough to be read in several stretches, with texture coordinates
/// only in the later ones and normals only in the earlier ones. Corners count back from the elements passed
/// in the first few lines, and in a few lines from `countingBack` on.
std::string largeWavefrontModel(std::size_t countingBack) {
    std::string model = "mtllib m.mtl\nusemtl skin\n";
    auto out = std::back_inserter(model);
    for (int row = 1; model.size() < largeModelSize; ++row) {
        fmt::format_to(out, "v {} {}.5 -{}\nv 1 {} 0.25\n", row % 7, row % 13, row, row);
        // Every row adds two vertices, so row 1 starts at vertex 1 and row 2 at vertex 3. Faces
        // that name vertex + 2 or + 3 reach into the next row and often point to lines not yet
        // read.
        const int vertex = 2 * row - 1;
        const bool hasCoords = row > 30000;
        const bool hasNormals = row < 20000;
        if (hasCoords) {
            fmt::format_to(out, "vt 0.{} 1\n", row % 10);
        }
        if (hasNormals && row % 5 == 0) {
            fmt::format_to(out, "vn 0 {} 1\n", row % 3);
        }
        if (row % 97 == 0) {
            model += row % 2 == 0 ? "usemtl red\nusemtl skin\n" : "usemtl red\n";
        }
        // Counting back depends on how many elements came before, which a stretch in the middle of
        // the file cannot know by itself. In row 1 only two vertices exist, so its -3 points
        // before the first one.
        if (row < 100 || (model.size() > countingBack && model.size() < countingBack + 1000)) {
            model += "f -1 -2 -3//-1\n";
        } else if (row % 3 == 0) {
            // Corner 0 appears in every 150th row, where both conditions meet, so that faces to be
            // dropped lie scattered over the file.
            fmt::format_to(out, "f {} {} {} {}\n", row % 50 == 0 ? 0 : vertex, vertex + 1, vertex + 3,
                           vertex + 2);
        } else if (hasCoords) {
            fmt::format_to(out, "f {}/{} {}/{} {}/{}\n", vertex, row / 3, vertex + 1, row / 3, vertex + 2,
                           row / 3 + 1);
        } else if (hasNormals) {
            fmt::format_to(out, "f {}//{} {}//{} {}\n", vertex, row / 5, vertex + 1, row / 5 + 1, vertex + 2);
        } else {
            fmt::format_to(out, "f {} {} {}\n", vertex, vertex + 1, vertex + 2);
        }
    }
    return model;
}

TEST_F(readers, largeWavefrontFilesReadAsThePlainReadingDoes) {
    ASSERT_TRUE(writeTgaFile(*newRaster(64, 32), "skin.tga"));
    putFile("m.mtl", "newmtl red\nKd 1 0 0\nnewmtl skin\nmap_Kd skin.tga\n");
    // The window of counting back is moved to the middle and to the last 1000 bytes. The first
    // value puts it past the end, apart from what the last row may write, so it tests the file
    // almost without late backward corners.
    for (const std::size_t countingBack : {largeModelSize, largeModelSize / 2, largeModelSize - 1000}) {
        putFile("m.obj", largeWavefrontModel(countingBack));
        EXPECT_GT(expectReadsAsPlainly("m.obj"), 0);
    }
}

TEST_F(readers, wavefrontFilesReadAsThePlainReadingDoesWhereThreadsAreRefused) {
    ASSERT_TRUE(writeTgaFile(*newRaster(64, 32), "skin.tga"));
    putFile("m.mtl", "newmtl red\nKd 1 0 0\nnewmtl skin\nmap_Kd skin.tga\n");
    putFile("m.obj", largeWavefrontModel(largeModelSize / 2));
    // Read once before any thread is refused, so that every refusal is compared with the same
    // answer.
    const importedMeshesDef plain = loadWObj3dPlainly("m.obj");
    for (const auto& [starts, name] : everyRefusal()) {
        const refusedThreads refusal(starts);
        SCOPED_TRACE(name);
        expectSameMeshes(loadWObj3dObjects("m.obj"), plain);
        // Makes sure that the reader asked for threads at all. Otherwise the refusal would have
        // had no effect and the comparison would prove nothing about it.
        EXPECT_GT(refusal.asked(), 0);
    }
}

TEST_F(readers, wavefrontSizesMayChangeWhileAFileIsRead) {
    putFile("m.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 1\nf 1 2 3\nf 2 4 3\nf 1 2 4\nf 4 3 1\n");
    const importedMeshesDef plain = loadWObj3dPlainly("m.obj");
    std::atomic<bool> isChanging = true;
    std::atomic<int> reads = 0;
    std::atomic<int> unlike = 0;
    workerThreads reader;
    if (!reader.start([&] {
            while (isChanging) {
                const importedMeshesDef read = loadWObj3dObjects("m.obj");
                // A wrong result is only counted here and checked after the join. The size is
                // tested first, so read[0] is used only when there is a mesh.
                unlike += read.size() != 1 || read[0].mesh->nbFace() != plain[0].mesh->nbFace() ? 1 : 0;
                ++reads;
            }
        })) {
        GTEST_SKIP() << "the system gives no thread";
    }
    // The object puts the small sizes in force and ends at once, so the sizes keep changing while
    // the other thread reads. Fifty reads must finish before this stops.
    while (reads < 50) {
        const wobjThreadingFor threading(fewLinesOnThreads);
    }
    // The flag must fall before the join, as the thread reads until it sees it and the join would
    // otherwise never return.
    isChanging = false;
    reader.join();
    EXPECT_EQ(unlike, 0);
}

TEST_F(readers, wavefrontMaterialsThatNameOneImageShareIt) {
    ASSERT_TRUE(writeTgaFile(sampleTexture(), "atlas.tga"));
    putFile("m.mtl", "newmtl a\nmap_Kd atlas.tga\nnewmtl b\nmap_Kd atlas.tga");
    const obj3dDef mesh = importOne("m.obj", "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3");
    ASSERT_EQ(mesh.nbTexture(), 2);
    // Two texture entries are expected, one for each material, but both must point to the same
    // picture, so that a shared atlas is held in memory once.
    EXPECT_EQ(mesh.textures[0], mesh.textures[1]);
}

TEST_F(readers, aPipeOrDeviceNamedByAModelIsNotRead) {
    ASSERT_EQ(mkfifo("pipe.mtl", 0600), 0);
    EXPECT_EQ(
        importOne("m.obj", "mtllib pipe.mtl\nmtllib /dev/zero\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3").nbFace(),
        1);
}

TEST_F(readers, rawAndWavefrontTwinsAgree) {
    const obj3dPtr source = triangleCube();
    // The shift is different on each axis, so an axis that one of the two readers mirrors or swaps
    // gives another extent. A cube around the origin would look the same afterwards.
    transformObject(*source, translationMatrix({1, 2, 30}));
    std::vector<obj3dDef> twins;
    for (const char* suffix : {".raw", ".obj"}) {
        const std::string path = std::string("twin") + suffix;
        twins.push_back(importOne(path, formatFor(path).make(*source)));
    }
    EXPECT_NEAR(meshVolume(twins[0]), 8000, 0.1);
    EXPECT_NEAR(meshVolume(twins[0]), meshVolume(twins[1]), 0.1);
    EXPECT_TRUE(isNear(obj3dExtent(twins[0]).min, obj3dExtent(twins[1]).min));
    EXPECT_TRUE(isNear(obj3dExtent(twins[0]).max, obj3dExtent(twins[1]).max));
}

TEST_F(readers, rawTrianglesAreLinesOfNineNumbers) {
    // The name in the comment line is not taken: the mesh is named after the file. The second
    // triangle mixes a tab, signs, an exponent and 2000 spaces, so a line of any length must be
    // read whole. Its six corners with the first triangle's make four positions, with -0 equal to
    // 0.
    const importedMeshesDef meshes = importAll("m.raw", "# name\n1 2 3\n.0 0 0 1 0 0 0 1 0\n\t+1 -0 0" +
                                                            std::string(2000, ' ') + "1e0 1 0 0 1 0");
    const obj3dDef& mesh = *meshes.at(0).mesh;
    EXPECT_EQ(meshes[0].name, "m.raw");
    EXPECT_EQ(mesh.nbVertex(), 4);
    ASSERT_EQ(mesh.nbFace(), 2);
    // The last triangle comes first and its corners are turned around: read as 1, 3, 2 in order of
    // appearance, they come back as 2, 3, 1.
    EXPECT_THAT(mesh.faces[0].vertexIndexes, ElementsAre(2, 3, 1));
}

// A line that begins with a number is a triangle's: where it is cut short, or holds a number that no float
// holds, its face is told as left out. Names and comments are no faces, nor is a line that begins with "nan"
// or "inf" unless it goes on as a triangle's, to nine numbers in all: it names the object.
TEST_F(readers, rawTriangleLinesLeftOutAreCounted) {
    const std::string good = "0 0 0 1 0 0 0 1 0\n";
    // There are seven such lines. 1e39 is above the largest float, about 3.4e38, and 1e400 is
    // above a double too. The last line has its nine numbers before the x, so it counts although
    // it begins with "Infinity" and has a word after them.
    const std::string leftOut =
        "0 0 0 1 0 0 0 nan 0\ninf 0 0 1 0 0 0 1 0\n-1e39 0 0 1 0 0 0 1 0\n"
        "0 0 0 1 0 0 0 1\n1 2 3\n0 0 0 1 0 0 0 1e400 0\nInfinity 0 0 1 0 0 0 1e39 0 x\n";
    // The line of "inf" with eight numbers in all and the one of "NaN" whose ninth word is x both
    // stop short of nine, so they are names. An ordinary number at the start, as in "1 2 3" above,
    // is enough to make a line count.
    const std::string others = "# 1 2 3\nInfo 0 0 1 0 0 0 1 0\nnancy\n\nNaN\nInfinity\n  inf\r\n"
                               "nan 1 2 3\ninf 0 0 1 0 0 0 1\nNaN 0 0 1 0 0 0 1 x\n";
    int told = 0;
    const importHooksDef hooks = {.facesDropped = [&](int count) { told += count; }};
    EXPECT_EQ(importOne("m.raw", others + leftOut + good, hooks).nbFace(), 1);
    EXPECT_EQ(told, 7);

    told = 0;
    fileReasonDef why;
    EXPECT_TRUE(
        importAll("none.raw", others + leftOut, {.facesDropped = hooks.facesDropped, .why = &why}).empty());
    EXPECT_EQ(told, 7);
    EXPECT_EQ(reasonWords(why),
              "It holds no face: none of its 7 triangle lines gives a triangle of three usable corners.");
    // With no line counted as a triangle's, the reason changes from a number of bad lines to the
    // absence of any.
    EXPECT_TRUE(importAll("comments.raw", others, {.why = &why}).empty());
    EXPECT_EQ(reasonWords(why), "It holds no face: no line holds the nine numbers of a triangle.");
}

} // namespace
} // namespace vandrel
