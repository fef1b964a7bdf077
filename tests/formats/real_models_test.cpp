// The sample models of the package assimp-testmodels, held against Assimp's reading of them.

#include "base/core/text.h"
#include "support/base/damage.h"
#include "support/base/scratch_dir.h"
#include "support/formats/model_files.h"
#include "support/render3d/mesh_check.h"

#include <map>
#include <set>

namespace vandrel {
namespace {

namespace fs = std::filesystem;

const fs::path modelsFolder = "/usr/share/assimp/models";

/// Outside what we read: they hold only points, lines or polyface meshes, or are in UTF-16.
const std::set<std::string> refused = {"testpoints.obj",  "point_cloud.obj", "testline.obj",
                                       "box_UTF16BE.obj", "wuson.dxf",       "issue_2229.dxf"};

/// Assimp counts their points and lines as faces too.
const std::map<std::string, int> facesOfMixedModels = {{"testmixed.obj", 6}, {"lineTest.dxf", 2}};

const modelFormatDef* formatOf(const fs::path& path) {
    const auto found =
        std::ranges::find(modelFormats(), strToLower(path.extension()), &modelFormatDef::suffix);
    return found != modelFormats().end() ? &*found : nullptr;
}

std::vector<fs::path> modelsIn(const std::string& folder) {
    std::vector<fs::path> models;
    std::copy_if(fs::recursive_directory_iterator(modelsFolder / folder), {}, std::back_inserter(models),
                 [](const fs::path& path) { return formatOf(path) != nullptr; });
    return models;
}

/// None when Assimp cannot read the file.
std::optional<int> assimpFaceCount(const fs::path& path) {
    return parseInt(
        runTool("(assimp info '" + path.string() + "' --raw; true) 2>&1 | sed -n 's/^Faces://p'"));
}

int faceCountOf(const fs::path& path) {
    int count = 0;
    for (const namedMeshDef& named : formatOf(path)->read(path, {})) {
        EXPECT_TRUE(isSoundMesh(*named.mesh));
        count += named.mesh->nbFace();
    }
    return count;
}

class realModels : public testing::TestWithParam<std::string> {};

TEST_P(realModels, haveTheFacesThatAssimpFinds) {
    const std::vector<fs::path> models = modelsIn(GetParam());
    ASSERT_FALSE(models.empty());
    for (const fs::path& path : models) {
        SCOPED_TRACE(path);
        const int count = faceCountOf(path);
        EXPECT_EQ(count == 0, refused.contains(path.filename()));
        if (facesOfMixedModels.contains(path.filename())) {
            EXPECT_EQ(count, facesOfMixedModels.at(path.filename()));
        } else if (count > 0) {
            EXPECT_EQ(count, assimpFaceCount(path).value_or(count));
        }
    }
}

TEST_P(realModels, surviveDamage) {
    const scratchDir folder;
    for (const fs::path& path : modelsIn(GetParam())) {
        SCOPED_TRACE(path);
        const auto read = [&](const std::string& damaged) {
            putFile(path.filename(), damaged);
            faceCountOf(path.filename());
        };
        const std::string whole = fileContents(path);
        const int count = whole.size() > 20'000 ? 2 : 30;
        forEachCut(whole, read, count);
        forEachFlip(whole, read, count);
    }
}

INSTANTIATE_TEST_SUITE_P(formats, realModels, testing::Values("3DS", "OBJ", "LWO/LWOB", "MD2", "DXF", "RAW"));

// The triangle mesh of Box02 is made to run 50 bytes past its object: the boxes around it are read, and the
// import tells that the reading went on past the damage.
TEST(realStudioModels, keepTheObjectsAroundADamagedOne) {
    const fs::path path = modelsFolder / "3DS/test1.3ds";
    if (!fs::exists(path)) {
        GTEST_SKIP() << path << " is missing";
    }
    std::string damaged = fileContents(path);
    ASSERT_EQ(damaged.substr(1663, 6), std::string("\x00\x41\x96\x03\x00\x00", 6));
    damaged[1665] = static_cast<char>(968 & 0xFF);
    const scratchDir folder;
    putFile("damaged.3ds", damaged);
    std::vector<fileReasonDef> told;
    std::vector<std::string> names;
    int faces = 0;
    for (const namedMeshDef& named :
         formatOf("damaged.3ds")->read("damaged.3ds", {.readInPart = [&](const fileReasonDef& why) {
                                           told.push_back(why);
                                       }})) {
        names.push_back(named.name);
        faces += named.mesh->nbFace();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Box10", "Box09", "Box08", "Box07", "Box06", "Box05", "Box04",
                                               "Box01"}));
    EXPECT_EQ(faces, 96);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(reasonWords(told[0]), "It is damaged or cut short at byte 1663.");
    EXPECT_EQ(told[0].reach, damageReach::readPast);
}

// Box01's object is made to run 50 bytes into Box02: its mesh is read, and the walk of the editor chunk,
// which goes on inside Box02, ends there.
TEST(realStudioModels, tellTheReadingEndedWhereAnObjectSwallowsTheNext) {
    const fs::path path = modelsFolder / "3DS/test1.3ds";
    if (!fs::exists(path)) {
        GTEST_SKIP() << path << " is missing";
    }
    std::string damaged = fileContents(path);
    ASSERT_EQ(damaged.substr(721, 6), std::string("\x00\x40\xA2\x03\x00\x00", 6));
    damaged[723] = static_cast<char>(980 & 0xFF);
    const scratchDir folder;
    putFile("damaged.3ds", damaged);
    std::vector<fileReasonDef> told;
    std::vector<std::string> names;
    for (const namedMeshDef& named :
         formatOf("damaged.3ds")->read("damaged.3ds", {.readInPart = [&](const fileReasonDef& why) {
                                           told.push_back(why);
                                       }})) {
        names.push_back(named.name);
    }
    EXPECT_EQ(names, std::vector<std::string>{"Box01"});
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(reasonWords(told[0]), "It is damaged or cut short at byte 1651.");
    EXPECT_EQ(told[0].reach, damageReach::endsThere);
}

TEST(realLightwaveModels, ofTheLaterTypeAreRefused) {
    for (const fs::path& path : modelsIn("LWO/LWO2")) {
        EXPECT_EQ(faceCountOf(path), 0) << path;
    }
}

} // namespace
} // namespace vandrel
