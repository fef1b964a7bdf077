/*
 * Holds the commands for settings and information. Some change the document, such as its curve
 * resolution and grid step; others change state outside it, such as the background of the last
 * visible view and the renderer's mipmap flag. The rest open a window or show a result and leave
 * the document to that window.
 */
#include "modeler/menus/option_commands.h"

#include "base/core/limits.h"
#include "base/core/numbers.h"
#include "base/io/operation_log.h"
#include "generators/surface/expression.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/dialogs/prompts.h"
#include "modeler/main_window/main_window.h"
#include "modeler/main_window/modeler.h"
#include "modeler/windows/about_window.h"
#include "modeler/windows/statistics_window.h"
#include "render3d/scanline/lib3d.h"
#include "toolwindows/textures/texture_list_window.h"

namespace vandrel {

// The square is taken in double, because 50000 steps would give 2.5 billion faces, more than an
// int holds. A typed -5 squares to a harmless 25, so it is the lower limit that refuses it.
void resolution3dCallback(edit3dDef& document) {
    constexpr int lowestResolution = 4;
    const int resolution = askInt("New Res", "Number of step per curve :", document.curveResolution);
    const std::string refused =
        fmt::format("The resolution stays {}: {} was refused.", document.curveResolution, resolution);
    // A sphere has the square of it in faces, and splines are sampled at every redraw.
    if (const double sphereFaces = static_cast<double>(resolution) * resolution; !meshSizeFits(sphereFaces)) {
        warnRefused("New Res", refused, "A sphere of it would have " + meshSizeRefusal(sphereFaces));
    } else if (resolution < lowestResolution) {
        warnRefused("New Res", refused, fmt::format("A curve has {} steps or more.", lowestResolution));
    } else {
        document.curveResolution = resolution;
        addModelerLogFile("Change subDiv : {}", resolution);
    }
}

void stat3dCallback(edit3dDef& document) {
    stat3dWinOpen(document.objects);
}

void config3dCallback(edit3dDef& /*document*/) {
    // This refers to the view's own colour, so the assignment below recolours the view. The dialog
    // works in RGB, hence the conversion both ways.
    colorIndex& background = win3d().lastVisibleView().backgroundColor;
    background = rgbToColor(colorSelectWinOpen(colorToRgb(background)));
}

void mipmap3dCallback(edit3dDef& /*document*/) {
    lib3d.mipmap = !lib3d.mipmap;
    addModelerLogFile("midmap set to : {:d}", lib3d.mipmap);
    showStatus(lib3d.mipmap ? "midmap on" : "midmap off");
}

void grid3dCallback(edit3dDef& document) {
    // The prompt starts from the current steps, and the answer is written through this reference
    // into the document.
    vector3dDef& step = document.gridStep;
    const auto [x, y, z] = askFloats("Grid parameters", {{"x :", step.x}, {"y :", step.y}, {"z :", step.z}});
    step = {x, y, z};
    addVectorModelerLogFile("new grid :", step);
}

void viewTextureList3dCallback(edit3dDef& document) {
    textureListWinOpen(document);
}

void evaluateEquation3dCallback(edit3dDef& /*document*/) {
    addModelerLogFile("open calculator");
    const std::string expression = askString("Calculator", "Exp :", "");
    // An expression that cannot be evaluated gives no value, which leads to the error message.
    if (const std::optional<double> value = evaluate(expression)) {
        displayWarningMsg("Calculator", fmt::format("{}\nresult = {}", expression, numberText(*value)));
    } else {
        displayWarningMsg("Error", "Bad equation");
    }
}

void modelerAbout3dCallback(edit3dDef& /*document*/) {
    edit3dAboutWinOpen();
}

} // namespace vandrel
