/*
 * Drives the toolbox rows, shortcut keys and menu entries of the modeler through simulated input,
 * and checks the document after each one. A route names a toolbox and the rows pressed from it.
 * Every command starts from a new document with its route replayed, so it does not build on what
 * an earlier command left. Open windows and half-done tools are brought to an end before the
 * check. Panels are explored depth first, and a set of those already seen stops the search from
 * going round in circles.
 */
#include "document/editing/builders.h"
#include "modeler/menus/document_commands.h"
#include "support/document/sample_document.h"
#include "support/modeler/document_check.h"
#include "support/modeler/random_user.h"
#include "support/modeler/toolbox_fixture.h"
#include "support/render3d/sample_meshes.h"
#include "support/toolwindows/dialog_steps.h"

#include <set>

namespace vandrel {
namespace {

constexpr int stopRow = 2;

enum class scene { empty, texturedCube, withoutFaces };

/// A toolbox of the selector, and the rows that lead from it into a sub-mode.
struct routeDef {
    actionCode toolbox;
    std::vector<int> rows;
};

struct sweep : toolboxFixture, testing::WithParamInterface<std::tuple<scene, bool>> {
    void fillScene() {
        if (std::get<scene>(GetParam()) == scene::empty) {
            return;
        }
        editObj3dDef& cube = *modelerNewCube(document, 1, 1, 1);
        if (std::get<scene>(GetParam()) == scene::withoutFaces) {
            cube.mesh = {};
            return;
        }
        applySampleTexture(cube.mesh);
        edit3dAdoptTextures(document, cube);
        animate(cube);
    }

    // Windows are dealt with first; stopRow is pressed only when a single window is left and the
    // view is still busy. Tries 0 to 5 may accept, but from try 6 a dialog is left without
    // accepting, so one that keeps refusing its values can still close before the limit of 20.
    void settle(bool accepting) {
        for (int tries = 0; gui.windowCount() > 1 || win3d().isBusy(); ++tries) {
            ASSERT_LT(tries, 20) << gui.title() << " does not close";
            gui.windowCount() > 1 ? leaveDialog(gui, accepting && tries < 6) : pressRow(stopRow);
        }
    }

    void follow(const routeDef& route) {
        change([&] {
            new3dCallback(document);
            fillScene();
            document.action = route.toolbox;
        });
        for (const int row : route.rows) {
            pressRow(row);
            settle(true);
        }
    }

    // The route's own rows are settled by accepting; the test parameter decides only how the
    // command under test ends.
    void fire(const routeDef& route, const std::string& name, const std::function<void()>& command) {
        follow(route);
        command();
        settle(std::get<bool>(GetParam()));
        ASSERT_TRUE(isSoundDocument(document)) << name << " from action " << static_cast<int>(route.toolbox);
    }

    /// Fires every row of the route's panel, and goes on into each panel not seen before.
    void fireRows(const routeDef& route) {
        follow(route);
        std::vector<std::string> helps;
        std::ranges::transform(win3d().panel.tools, std::back_inserter(helps), &toolGrpItemDef::name);
        if (!panelsSeen.insert(helps).second) {
            return;
        }
        for (int row = 0; row < countOf(helps); ++row) {
            fire(route, helps[row], [&] { pressRow(row); });
            // From {objectSelect}, row 3 gives the route {objectSelect, {3}}. If that row leaves
            // the same panel showing, its names are already in the set and the call returns at
            // once.
            routeDef further = route;
            further.rows.push_back(row);
            fireRows(further);
        }
        for (const keyCode key : {keys::del, keys::copy, keys::cut, keys::paste, keys::function(2),
                                  keys::function(3), keys::function(4), keys::function(5), keys::function(6),
                                  keys::function(7), keys::function(8), keys::function(12)}) {
            fire(route, "key " + std::to_string(key), [&] { gui.key(key); });
        }
    }

    // The row names in their order identify a panel, whichever toolbox led to it.
    std::set<std::vector<std::string>> panelsSeen;
};

TEST_P(sweep, EveryRowAndShortcutLeavesASoundDocument) {
    using enum actionCode;
    for (const actionCode toolbox :
         {objectSelect, faceSelect, vertexSelect, tools, boneSelect, cameraMove, lightMove}) {
        fireRows({toolbox});
    }
}

TEST_P(sweep, EveryMenuEntryLeavesASoundDocument) {
    using enum actionCode;
    for (const actionCode toolbox : {objectSelect, faceSelect, vertexSelect, boneSelect}) {
        for (const menuObjDef& menu : win3d().menus) {
            for (const menuItemDef& item : menu.items) {
                if (!item.label.empty() && item.label != "Quit") {
                    fire({toolbox}, item.label, [&] { chooseMenuItem(gui, menu.label, item.label); });
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(scenes, sweep,
                         testing::Combine(testing::Values(scene::empty, scene::texturedCube,
                                                          scene::withoutFaces),
                                          testing::Bool()));

} // namespace
} // namespace vandrel
