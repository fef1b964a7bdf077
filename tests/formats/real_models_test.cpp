// The sample models of the package assimp-testmodels, held against Assimp's reading of them.

#include "base/core/text.h"
#include "support/base/damage.h"
#include "support/base/scratch_dir.h"
#include "support/formats/model_files.h"
#include "support/render3d/mesh_check.h"

#include <fmt/format.h>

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

// A chunk of the sample is made to run 50 bytes further. Where it is Box02's triangle mesh, the boxes around
// Box02 are read and the import tells that the reading went on past the damage. Where it is Box01's object,
// which then swallows the head of Box02, Box01 is read, and the walk of the editor chunk, going on inside
// Box02, ends there.
TEST(realStudioModels, tellWhetherTheReadingWentOnPastADamagedChunk) {
    const fs::path path = modelsFolder / "3DS/test1.3ds";
    if (!fs::exists(path)) {
        GTEST_SKIP() << path << " is missing";
    }
    const struct {
        std::size_t chunkAt;
        std::string header; ///< The chunk's id and length as the sample holds them.
        std::vector<std::string> names;
        int faces;
        std::size_t damagedAt;
        damageReach reach;
    } cases[] = {
        {1663,
         std::string("\x00\x41\x96\x03\x00\x00", 6),
         {"Box10", "Box09", "Box08", "Box07", "Box06", "Box05", "Box04", "Box01"},
         96,
         1663,
         damageReach::readPast},
        {721, std::string("\x00\x40\xA2\x03\x00\x00", 6), {"Box01"}, 12, 1651, damageReach::endsThere},
    };
    const scratchDir folder;
    for (const auto& [chunkAt, header, names, faces, damagedAt, reach] : cases) {
        std::string damaged = fileContents(path);
        ASSERT_EQ(damaged.substr(chunkAt, 6), header);
        damaged[chunkAt + 2] = static_cast<char>(static_cast<std::uint8_t>(damaged[chunkAt + 2]) + 50);
        putFile("damaged.3ds", damaged);
        std::vector<fileReasonDef> told;
        std::vector<std::string> read;
        int facesRead = 0;
        for (const namedMeshDef& named :
             formatOf("damaged.3ds")->read("damaged.3ds", {.readInPart = [&](const fileReasonDef& why) {
                                               told.push_back(why);
                                           }})) {
            read.push_back(named.name);
            facesRead += named.mesh->nbFace();
        }
        EXPECT_EQ(read, names) << chunkAt;
        EXPECT_EQ(facesRead, faces) << chunkAt;
        ASSERT_EQ(told.size(), 1U) << chunkAt;
        EXPECT_EQ(reasonWords(told[0]), fmt::format("It is damaged or cut short at byte {}.", damagedAt));
        EXPECT_EQ(told[0].reach, reach) << chunkAt;
    }
}

TEST(realLightwaveModels, ofTheLaterTypeAreRefused) {
    for (const fs::path& path : modelsIn("LWO/LWO2")) {
        EXPECT_EQ(faceCountOf(path), 0) << path;
    }
}

} // namespace
} // namespace vandrel
