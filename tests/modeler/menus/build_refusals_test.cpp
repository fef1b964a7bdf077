#include "generators/blob/blob_mesh.h"
#include "modeler/menus/build_refusals.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

// A builder that gives no mesh and names no cause, or a cause that only another builder names, must not be
// told in the words of one.
TEST(buildRefusals, AFaultThatNoBuilderNamedIsToldAsNoCause) {
    // Words of size name the count, so the field is one too large; its samples are not read.
    const heightfieldDef field = {.width = 2, .height = 4'194'306};
    const blobDef blob = {.threshold = 0.7F};
    const std::function<std::string(buildFault)> words[] = {
        [&](buildFault fault) { return terrainRefusal(fault, field); },
        [](buildFault fault) { return plantRefusal(fault, 12); },
        [&](buildFault fault) { return blobRefusal(fault, blob, 8); },
    };
    for (const auto& refusal : words) {
        EXPECT_EQ(refusal(buildFault{}), "");
        for (const buildFault named : {buildFault::tooLarge, buildFault::noFaces, buildFault::beyondReach}) {
            EXPECT_NE(refusal(named), "") << static_cast<int>(named);
        }
    }
    for (const buildFault blobs :
         {buildFault::gridTooLarge, buildFault::tooCoarse, buildFault::negativeSize}) {
        EXPECT_NE(words[2](blobs), "") << static_cast<int>(blobs);
        EXPECT_EQ(words[0](blobs), "") << static_cast<int>(blobs);
        EXPECT_EQ(words[1](blobs), "") << static_cast<int>(blobs);
    }
}

// A size below 0 is named where its field leaves the blob's extent; one that the extent holds is not the
// cause.
TEST(buildRefusals, ASizeBelow0IsNamedWhereItsFieldLeavesTheGrid) {
    const blobDef blob = {.threshold = 0.7F,
                          .components = {{.radius = 16, .strength = 0.5F},
                                         {.centre = {5, 0, 0}, .radius = -2, .strength = 0.1F},
                                         {.centre = {100, 0, 0}, .radius = -5, .strength = 2}}};
    buildFault fault{};
    EXPECT_EQ(blobPolygonize(blob, 1, &fault)->nbFace(), 0);
    EXPECT_EQ(fault, buildFault::negativeSize);
    EXPECT_EQ(blobRefusal(fault, blob, 1),
              "The blob holds a sphere of radius -5, which spans no grid: a radius is 0 or more.");
}

} // namespace
} // namespace vandrel
