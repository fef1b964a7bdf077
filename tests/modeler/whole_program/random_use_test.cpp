// RANDOM_USE gives the first seed, the number of seeds and the steps of a longer run: "100 50 4000".

#include "document/editing/builders.h"
#include "modeler/main_app.h"
#include "modeler/main_window/modeler.h"
#include "support/base/scratch_dir.h"
#include "support/modeler/document_check.h"
#include "support/modeler/random_user.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace vandrel {
namespace {

/// Keeps the scene worth working on, and small enough to stay quick.
void tendScene(edit3dDef& document) {
    constexpr int mostFaces = 4000;
    int faces = 0;
    for (const auto& [object, id] : document.objects) {
        faces += object.mesh.nbFace();
    }
    if (document.action == actionCode::objectSelect && (faces == 0 || faces > mostFaces)) {
        runCommand([](edit3dDef& scene) {
            edit3dClear(scene);
            modelerNewCube(scene, 1, 1, 1);
        });
    }
}

void useAtRandom(unsigned seed, int steps, bool narrating) {
    const scratchDir folder;
    guiDriver gui(mainApp);
    randomUser user(gui, seed);
    for (int step = 0; step < steps; ++step) {
        user.step();
        if (narrating) {
            std::cerr << seed << '/' << step << ' ' << user.lastStep() << '\n';
        }
        if (gui.windowCount() == 1) {
            testing::AssertionResult sound = testing::AssertionSuccess();
            gui.run([&] {
                sound = isSoundDocument(modelerDocument());
                tendScene(modelerDocument());
            });
            ASSERT_TRUE(sound) << "seed " << seed << ", step " << step << ", " << user.lastStep();
        }
    }
}

TEST(randomUse, KeepsTheDocumentSoundAndLeaksNothing) {
    const char* plan = std::getenv("RANDOM_USE");
    unsigned firstSeed = 0;
    unsigned seeds = 0;
    int steps = 0;
    std::istringstream(plan != nullptr ? plan : "1 3 1000") >> firstSeed >> seeds >> steps;
    for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        const std::size_t inUse = gMemInUse();
        useAtRandom(seed, steps, plan != nullptr);
        EXPECT_EQ(gMemInUse(), inUse) << "seed " << seed << " leaks";
    }
}

} // namespace
} // namespace vandrel
