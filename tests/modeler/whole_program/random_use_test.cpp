// RANDOM_USE gives the first seed, the number of seeds and the steps of a longer run: "100 50 4000".

#include "document/editing/builders.h"
#include "document/editing/undo.h"
#include "modeler/main_app.h"
#include "modeler/main_window/modeler.h"
#include "support/base/scratch_dir.h"
#include "support/modeler/document_check.h"
#include "support/modeler/random_user.h"
#include "support/render3d/sample_meshes.h"

#include <cstdlib>
#include <iostream>
#include <map>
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

/// The undo steps by their copies, which no other step shares, oldest first.
std::vector<const undoCopyDef*> stepsOf(const edit3dDef& document) {
    std::vector<const undoCopyDef*> steps;
    for (const edit3dUndoDef& step : document.undoSteps) {
        steps.push_back(step.objects.data());
    }
    return steps;
}

/// Whether `after` holds the steps of `before` and one more, the oldest having gone from a full ring.
bool addsOneStep(std::vector<const undoCopyDef*> before, const std::vector<const undoCopyDef*>& after) {
    if (after.empty() || std::ranges::find(before, after.back()) != before.end()) {
        return false;
    }
    if (before.size() == after.size()) {
        before.erase(before.begin());
    }
    return std::ranges::equal(before, std::span(after).first(after.size() - 1));
}

/// Now and then the objects are copied before the user's next command; when that command leaves one new
/// undo step, one Undo must give back objects equal to the copy. Then the user goes on.
class undoCheck {
public:
    undoCheck(guiDriver& driver, unsigned seed) : gui(driver), random(seed) {}

    void beforeStep() {
        if (copy || gui.windowCount() != 1 || random() % 3 != 0) {
            return;
        }
        gui.run([&] {
            edit3dDef& document = modelerDocument();
            edit3dCloseUndo(document);
            // A half-done mesh is not what the steps copy, and ending its tool changes it.
            if (!document.faceEdges && !document.deformNet) {
                copy = storedObjects(document);
                steps = stepsOf(document);
            }
        });
    }

    /// A description of what went wrong, or nothing.
    std::optional<std::string> afterStep() {
        if (!copy || gui.windowCount() != 1) {
            return std::nullopt;
        }
        std::optional<std::string> fault;
        gui.run([&] {
            edit3dDef& document = modelerDocument();
            edit3dCloseUndo(document);
            if (!addsOneStep(steps, stepsOf(document))) {
                return;
            }
            const std::string description = document.undoSteps.back().description;
            runCommand([](edit3dDef& undone) { edit3dUndoSteps(undone, 1); });
            ++reached[description];
            if (storedObjects(document) != *copy) {
                fault = "undoing \"" + description + "\" leaves other objects";
            }
        });
        copy.reset();
        return fault;
    }

    /// How often one Undo was held against a copy, for each step's description.
    std::map<std::string, int> reached;

private:
    guiDriver& gui;
    std::mt19937 random;
    std::optional<std::vector<std::string>> copy;
    std::vector<const undoCopyDef*> steps;
};

/// Where the user begins: the document as the program opens it, or with more in it.
using startDocumentFunc = void (*)(edit3dDef& document);

void useAtRandom(unsigned seed, int steps, bool narrating, std::map<std::string, int>& undoneSteps,
                 startDocumentFunc start) {
    const scratchDir folder;
    guiDriver gui(mainApp);
    if (start != nullptr) {
        gui.run([start] { start(modelerDocument()); });
    }
    randomUser user(gui, seed);
    undoCheck undo(gui, seed);
    for (int step = 0; step < steps; ++step) {
        undo.beforeStep();
        user.step();
        if (narrating) {
            std::cerr << seed << '/' << step << ' ' << user.lastStep() << '\n';
        }
        if (const std::optional<std::string> fault = undo.afterStep()) {
            ADD_FAILURE() << "seed " << seed << ", step " << step << ", " << user.lastStep() << ": "
                          << *fault;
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
    for (const auto& [description, count] : undo.reached) {
        undoneSteps[description] += count;
    }
}

void useAtRandomAsPlanned(startDocumentFunc start) {
    const char* plan = std::getenv("RANDOM_USE");
    unsigned firstSeed = 0;
    unsigned seeds = 0;
    int steps = 0;
    std::istringstream(plan != nullptr ? plan : "1 3 1000") >> firstSeed >> seeds >> steps;
    std::map<std::string, int> undoneSteps;
    for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        const std::size_t inUse = gMemInUse();
        useAtRandom(seed, steps, plan != nullptr, undoneSteps, start);
        EXPECT_EQ(gMemInUse(), inUse) << "seed " << seed << " leaks";
    }
    if (plan != nullptr) {
        std::cerr << "undone at once after " << seeds * steps << " steps:\n";
        for (const auto& [description, count] : undoneSteps) {
            std::cerr << count << ' ' << description << '\n';
        }
    }
}

TEST(randomUse, KeepsTheDocumentSoundAndLeaksNothing) {
    useAtRandomAsPlanned(nullptr);
}

// A document may hold faces of two corners and of one, which every command must take as they are.
TEST(randomUse, KeepsADocumentOfLinesAndPointsSound) {
    useAtRandomAsPlanned([](edit3dDef& document) {
        std::ignore = modelerNewObj3d(document, csgKind::imported, "lines",
                                      meshOf({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 5}},
                                             {{0, 1, 2}, {0, 1}, {2}, {0, 3}, {1}, {3, 2}}));
    });
}

} // namespace
} // namespace vandrel
