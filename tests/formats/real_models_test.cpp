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

TEST(realLightwaveModels, ofTheLaterTypeAreRefused) {
    for (const fs::path& path : modelsIn("LWO/LWO2")) {
        EXPECT_EQ(faceCountOf(path), 0) << path;
    }
}

} // namespace
} // namespace vandrel
