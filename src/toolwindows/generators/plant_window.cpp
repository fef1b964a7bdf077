/*
 * Grows a plant generation by generation in a dialog and offers the accepted one to the caller.
 * The window owns a working copy of the description. Init and Next merge the typed fields into a
 * second copy, build its mesh, and replace working copy, mesh and preview together unless the
 * growth is refused. Leaves and branches change the working copy at once but reach the preview
 * with the next growth. Ok passes the working copy to `take`, without anything typed into the
 * fields since that growth.
 */
#include "toolwindows/generators/plant_window.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "generators/plant/default_plant.h"
#include "generators/plant/plant_mesh.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/text_edit/text_edit.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/state_bar.h"
#include "toolwindows/generators/branch_window.h"
#include "toolwindows/preview/view3d.h"
#include "toolwindows/shape/shape_window.h"
#include "toolwindows/shared_controls.h"

#include <fmt/format.h>

#include <optional>

namespace vandrel {

namespace {

constexpr int previewSides = 6;
constexpr int promptRise = 15;
constexpr const char* turtleLegend = "'F'=Forward, '*'=diam+, '/'=diam-, '+','-'=up/down, "
                                     "'<','>'=turn, '&','^'=plate, '[',']'=pop&push";

inputObjDef field(std::string prompt, int x, int y, int width, std::string_view text) {
    return underPrompt(std::move(prompt), inputLine(x, y, width, text), promptRise);
}

struct plantWinDef {
    edit3dDef& document;
    const takePlantFunc& take;
    // Has to come before the widgets, since their initial texts are read from it while the members
    // are initialised in order.
    lsystemDef lsystem;
    obj3dPtr plant; ///< What the preview shows; null before the first generation.

    inputObjDef axiom = field("Initial String :", 10, 25, 180, lsystem.axiom);
    promptObjDef rulesPrompt = promptAt(10, 65, "Rules :");
    textEditDef rules =
        makeTextEdit({.y = 80, .x = 10, .width = 320, .height = 250}, lsystemRulesToText(lsystem));
    inputObjDef deltaAngle = field("Delta angle :", 360, 25, fieldWidth, numberText(lsystem.deltaAngle));
    inputObjDef angleRandom = field("Ang. Rand. (%):", 360, 80, fieldWidth, numberText(lsystem.angleRandom));
    inputObjDef gravitation = field("Gravitation :", 360, 135, fieldWidth, "0");
    view3dDef preview = {.head = {.y = 10, .x = 470, .width = 320, .height = 200}};
    inputObjDef generation =
        displayOnly(field("# generation :", 470, 235, 70, numberText(lsystem.generations)));
    // Init restarts at generation 1 whatever is shown. Next adds 1 in 64 bits and cuts the sum
    // back to the range of int, so the largest generation stays where it is instead of
    // overflowing. Ok calls `take` only when there is a plant; a false answer keeps the loop
    // running.
    std::vector<buttonObjDef> buttons = {
        pushButton(buttonPlace(10, 340), "Edit"),
        pushButton(buttonPlace(90, 340), "Add"),
        pushButton(buttonPlace(360, 185, 100), "Edit Leaves", [this] { editLeaves(); }),
        pushButton(buttonPlace(360, 215, 100), "Branches", [this] { brancheWinOpen(document, lsystem); }),
        pushButton(buttonPlace(470, 275), "Init", [this] { grow(1); }),
        pushButton(buttonPlace(550, 275), "Next",
                   [this] { grow(saturate(lsystem.generations + std::int64_t{1})); }),
        pushButton(buttonPlace(10, 389), "Ok",
                   [this] { return !plant || take(lsystem) ? loopAction::stop : loopAction::proceed; }),
        cancelButton(buttonPlace(90, 389)),
        pushButton(buttonPlace(190, 389), "Load..."),
        pushButton(buttonPlace(270, 389), "Save..."),
        pushButton(buttonPlace(350, 389), "Import...")};
    stateBarObjDef legend = {.head = {.y = 419, .x = 1, .width = 799, .height = 30}, .text = turtleLegend};

    // Gives a copy, so that a refused growth leaves the working description untouched. The rules
    // are not read back, because their text box is read-only.
    [[nodiscard]] lsystemDef typedLsystem(int generations) const {
        lsystemDef typed = lsystem;
        typed.generations = generations;
        typed.deltaAngle = deltaAngle.floatValue();
        typed.angleRandom = angleRandom.intValue();
        // A stored axiom may be longer than its field can show.
        if (!axiom.text.empty() && axiom.text != inputPart(lsystem.axiom)) {
            // Reached only for a text that is not empty and differs from what the field shows of
            // the stored axiom. An untouched field therefore keeps the whole of a long axiom, and
            // an emptied one keeps the stored axiom as well.
            typed.axiom = axiom.text;
        }
        return typed;
    }

    /// Leaves everything as it is, and tells why, when the plant would be too large.
    void grow(int generations) {
        lsystemDef grown = typedLsystem(generations);
        obj3dPtr mesh = lsystemBuild(grown, previewSides);
        // A missing mesh has three causes. No final string means that it grew too long, and a
        // string with content means too many faces; both are refused. An empty string simply has
        // nothing to draw, so that growth is accepted with a null plant.
        if (const std::optional<std::string> text = lsystemFinalString(grown); !mesh && text != "") {
            warnRefused(
                "Make plant", fmt::format("The plant stays at generation {}.", lsystem.generations),
                text ? fmt::format("Generation {} would have too many faces: {}.", generations,
                                   meshLimitWords())
                     : fmt::format("Generation {} would be too long a string to rewrite.", generations));
            return;
        }
        lsystem = std::move(grown);
        plant = std::move(mesh);
        // The preview holds a bare pointer into `plant`, so it must be renewed after each
        // replacement and before the redraw. A null plant gives an empty list, not a list with a
        // null in it.
        preview.objects.assign(plant ? 1 : 0, plant.get());
        objDraw(preview);
        generation.setInt(generations);
    }

    void editLeaves() {
        const obj3dPtr leaf = editPoly2dObjWinOpen(document, "Leaf");
        if (!leaf) {
            return;
        }
        // The leaf always takes over the first symbol, so a description without symbols is given
        // an 'L' to carry it.
        if (lsystem.symbols.empty()) {
            lsystemAddSymbol(lsystem, {.symbol = 'L'});
        }
        lsystemSymbolDef& first = lsystem.symbols.front();
        // The symbol keeps its character, so rules that use it now produce the new leaf; the rest
        // of its definition is replaced.
        first = leafSymbol(first.symbol, std::move(*leaf));
    }
};

} // namespace

void plantWinOpen(edit3dDef& document, const lsystemDef* initial, const takePlantFunc& take) {
    // The callbacks capture the address of `win`, and it refers to `document` and `take` without
    // owning them, so all three must last until runDialog() returns.
    plantWinDef win{document, take, initial != nullptr ? *initial : defaultPlant()};
    win.rules.state = textEditState::readOnly;
    view3dResetMatrix(win.preview, document.camera.position, document.camera.direction);

    graphWinDef window;
    addObjects(window, win.axiom, win.rulesPrompt, win.rules, win.deltaAngle, win.angleRandom,
               win.gravitation, win.preview, win.generation, win.legend);
    addEach(window, win.buttons);
    runDialog(window, "Make plant", 800, 450);
}

} // namespace vandrel
