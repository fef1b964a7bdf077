/*
 * Edits the settings of a ray tracing scene in a modal dialog that works on its own copies. The
 * values go from the scene into the widgets, are checked when Ok is pressed, and are written back
 * only if that check succeeded. A refused value brings the user back to the open dialog, and
 * cancelling leaves the scene alone.
 */
#include "toolwindows/ray_tracing/ray_dialog.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "base/image_files/image_files.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/radio.h"

namespace vandrel {
namespace {

constexpr int defaultWidth = 320;
constexpr int defaultHeight = 200;
constexpr numberRuleDef widthRule = rangeRule("The width", 10, maxImageSide);
constexpr numberRuleDef heightRule = rangeRule("The height", 10, maxImageSide);

inputObjDef field(std::string label, int x, int y, const std::string& text) {
    return labelledInput(std::move(label), x, y, inputLine(x, y + 15, 70, text));
}

// The callbacks capture `this`, so a dialog must stay where it was built: a copied or moved one
// would have buttons that still act on the old object.
struct rayDialogDef {
    rgbValue backgroundColor = 0;
    rasterPtr backgroundRaster;
    bool accepted = false;

    groupObjDef imageGroup = {{.y = 10, .x = 5, .width = 100, .height = 120}, "Image"};
    groupObjDef traceGroup = {{.y = 10, .x = 140, .width = 140, .height = 120}, "Trace param."};
    groupObjDef backgroundGroup = {{.y = 10, .x = 290, .width = 140, .height = 120}, "Background param."};
    buttonObjDef configure = {.head = {.y = 90, .x = 310, .width = 70, .height = buttonHeight},
                              .label = "Cfg",
                              .callback = [this] { askBackground(); }};
    optionObjDef background = {.head = {.y = 20, .x = 300, .width = 120, .height = 50},
                               .labels = {"Fixed color", "Raster"}};
    inputObjDef width = field("Width :", 15, 20, numberText(defaultWidth));
    inputObjDef height = field("Height :", 15, 70, numberText(defaultHeight));
    inputObjDef focal = field("Field of view :", 150, 20, "");
    inputObjDef depth = field("Recursion level :", 150, 70, "");
    buttonObjDef ok = {.head = {.y = 170, .x = 10, .width = 70, .height = buttonHeight},
                       .label = "Ok",
                       .callback = [this] { return accept(); }};
    buttonObjDef cancel = cancelButton({.y = 170, .x = 90, .width = 70, .height = buttonHeight});

    // Text that breaks the rule gives 0. accept() tests both sides first, so moveInto() gets the
    // real numbers.
    [[nodiscard]] static int typedSize(const inputObjDef& side, const numberRuleDef& rule) {
        return checkedInt(side.text, rule).value_or(0);
    }

    // The selected index is cast straight to the enum, and fillFrom() casts the other way, so the
    // order of the labels must match the values of `backgroundKind`.
    [[nodiscard]] backgroundKind mode() const { return static_cast<backgroundKind>(background.selected); }

    void askBackground() {
        if (mode() == backgroundKind::fixedColor) {
            backgroundColor = colorSelectWinOpen(backgroundColor);
        } else if (const auto name = askFile("*.tga")) {
            fileReasonDef why;
            // A failed load leaves the raster null, and accept() then refuses the raster mode
            // until another is loaded. Cancelling the file selector does not get here and keeps
            // the earlier raster.
            backgroundRaster = loadRaster(*name, &why);
            if (!backgroundRaster) {
                warnLoadingFailed("Ray tracing", *name, why);
            }
        }
    }

    // Each failed check returns `proceed`, which keeps the dialog open with what was typed.
    // `accepted` is set after the last check, so it tells Ok apart from any other way of closing.
    loopAction accept() {
        if (mode() == backgroundKind::raster && !backgroundRaster) {
            displayWarningMsg("Ray tracing", "background raster not defined");
            return loopAction::proceed;
        }
        // The order matters: the combined size is tested only once each side has passed its own
        // rule, so it is not computed from the 0 that typedSize() gives for bad text.
        if (!numberAccepted("Ray tracing", width.text, widthRule, true) ||
            !numberAccepted("Ray tracing", height.text, heightRule, true) ||
            !imageSizeAccepted("Ray tracing", typedSize(width, widthRule), typedSize(height, heightRule))) {
            return loopAction::proceed;
        }
        // The image plane lies this far before the eye: at 0 or behind it no ray meets the scene ahead.
        if (!numberAccepted("Ray tracing", focal.text, positiveRule("The field of view"), false)) {
            return loopAction::proceed;
        }
        accepted = true;
        return loopAction::stop;
    }

    // Width and height are not taken from the scene and start at 320 by 200.
    void fillFrom(const rayTraceSceneDef& scene) {
        focal.setFloat(scene.focal);
        depth.setInt(scene.maxDepth);
        background.selected = static_cast<int>(scene.backgroundMode);
        backgroundColor = scene.backgroundColor;
        // mode() reads the selection set just above, so that assignment has to come first. The
        // raster is duplicated because the dialog may replace its own while the scene must survive
        // a cancel.
        if (mode() == backgroundKind::raster) {
            backgroundRaster = dupRaster(scene.backgroundRaster);
        }
    }

    // Call this once, after accept() has succeeded: it relies on the checked sizes and gives the
    // background raster away.
    void moveInto(rayTraceSceneDef& scene) {
        scene.output = newRaster(typedSize(width, widthRule), typedSize(height, heightRule));
        scene.focal = focal.floatValue();
        scene.maxDepth = depth.intValue();
        scene.backgroundMode = mode();
        scene.backgroundColor = backgroundColor;
        scene.backgroundRaster = std::move(backgroundRaster);
    }
};

} // namespace

bool rayWinOpen(rayTraceSceneDef& scene) {
    rayDialogDef dialog;
    dialog.fillFrom(scene);
    // Declared after the dialog, the window is destroyed before the widgets it refers to.
    graphWinDef window;
    addObjects(window, dialog.imageGroup, dialog.traceGroup, dialog.backgroundGroup, dialog.configure,
               dialog.background, dialog.width, dialog.height, dialog.focal, dialog.depth, dialog.ok,
               dialog.cancel);
    runDialog(window, "Ray Tracing", 500, 200);
    if (dialog.accepted) {
        dialog.moveInto(scene);
    }
    return dialog.accepted;
}

} // namespace vandrel
