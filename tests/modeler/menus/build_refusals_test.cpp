#include "modeler/menus/build_refusals.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

// A builder that gives no mesh and names no cause must not be told in the words of one.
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
}

} // namespace
} // namespace vandrel
