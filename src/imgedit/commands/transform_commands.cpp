/*
 * Each command here works on the editor's current picture. Most build a new raster and hand it to
 * `showRaster`, while the horizontal swap and the ellipse clip change the pixels in place and call
 * `drawRasterRefresh`. The scaling and rotating commands stop before any pixels are made when the
 * size is refused. The callbacks are reached through one constant table, which `transformCommands`
 * hands out.
 */
#include "imgedit/commands/transform_commands.h"

#include "base/effects/deform.h"
#include "base/effects/rescale.h"
#include "base/effects/rotate.h"
#include "base/image/raster_ops.h"
#include "gui/dialogs/prompts.h"
#include "imgedit/windows/controls.h"
#include "imgedit/windows/enlarge_window.h"
#include "imgedit/windows/profile_window.h"

namespace vandrel {
namespace {

/// None when the size is refused, which the user has been told.
std::optional<sizeDef> askNewSize(const rasterDef& picture) {
    const auto [width, height] =
        askInts("New Size", {{"width :", picture.width}, {"height :", picture.height}});
    const sizeDef size = {positiveOr(width, picture.width), positiveOr(height, picture.height)};
    return imageSizeAccepted("New Size", size.width, size.height) ? std::optional(size) : std::nullopt;
}

void scaleCallback(imgeditDef& editor) {
    if (const auto size = askNewSize(editor.picture())) {
        showRaster(editor, scaleRaster(editor.picture(), size->width, size->height));
    }
}

void continuousScaleCallback(imgeditDef& editor) {
    if (const auto size = askNewSize(editor.picture())) {
        showRaster(editor, zoomRaster(editor.picture(), size->width, size->height));
    }
}

void rotateCallback(imgeditDef& editor) {
    constexpr int largestAngle = 90;
    const int degrees = askInt("Rotate", "Rotate angle", 0);
    // 0 and 91 both get the warning and leave the picture alone, while 90 still turns it.
    if (degrees < 1 || degrees > largestAngle) {
        warnRefused("Rotate", fmt::format("The picture is not turned by {} degrees.", degrees),
                    fmt::format("It turns by 1 to {} degrees.", largestAngle));
        return;
    }
    // Turning can change the size, so the result's size is judged before any pixels are made.
    if (const auto [width, height] = rotatedSize(editor.picture(), degrees);
        imageSizeAccepted("Rotate", width, height)) {
        showRaster(editor, rotateRaster(editor.picture(), degrees));
    }
}

void verticalSwapCallback(imgeditDef& editor) {
    showRaster(editor, verticalSwapRaster(editor.picture()));
}

void horizontalSwapCallback(imgeditDef& editor) {
    // A mirror image keeps the size, so each row is reversed where it lies and a refresh is
    // enough.
    for (int y = 0; y < editor.picture().height; ++y) {
        std::ranges::reverse(editor.picture().row(y));
    }
    drawRasterRefresh(editor.widget);
}

/// On black, and never smaller than `picture`. Null when the size is refused.
rasterPtr enlarged(const rasterDef& picture, const enlargementDef& wanted) {
    // Each side is taken on its own: a 100 x 80 picture with a wanted size of 60 x 200 gets a 100
    // x 200 canvas. The spare space computed below is therefore never negative.
    rasterPtr canvas =
        newRaster(std::max(picture.width, wanted.size.width), std::max(picture.height, wanted.size.height));
    if (canvas) {
        // Anchors 0 to 8 count the cells of a 3 x 3 grid row by row. Anchor 5 is column 2, row 1,
        // so with 100 spare columns and 60 spare rows the picture lands at (100, 30).
        const int column = wanted.anchor % 3;
        const int row = wanted.anchor / 3;
        addRaster(*canvas, picture, (canvas->width - picture.width) * column / 2,
                  (canvas->height - picture.height) * row / 2);
    }
    return canvas;
}

void enlargeCallback(imgeditDef& editor) {
    if (const auto wanted = openPosWindow({editor.picture().width, editor.picture().height})) {
        showRaster(editor, enlarged(editor.picture(), *wanted));
    }
}

/// Moves the columns, which the user sees as a horizontal deformation.
void verticalDeformCallback(imgeditDef& editor) {
    if (const auto profile = profilWinOpen()) {
        showRaster(editor, deformVerticalRaster(editor.picture(), *profile));
    }
}

void horizontalDeformCallback(imgeditDef& editor) {
    if (const auto profile = profilWinOpen()) {
        showRaster(editor, deformHorizontalRaster(editor.picture(), *profile));
    }
}

void ellipseClipCallback(imgeditDef& editor) {
    rasterDef& picture = editor.picture();
    ellipseClipRaster(picture, picture.width / 2, picture.height / 2, picture.width / 2, picture.height / 2);
    drawRasterRefresh(editor.widget);
}

// The deform labels follow what the user sees and so are crossed with the names of their
// callbacks. The `{}` entries split the table into groups.
constexpr editorCommandDef commands[] = {
    {"Quick Resize", scaleCallback},
    {"Resize", continuousScaleCallback},
    {"Rotate", rotateCallback},
    {"Vertical Swap", verticalSwapCallback},
    {"Horizontal Swap", horizontalSwapCallback},
    {"Enlarge", enlargeCallback},
    {},
    {"Horizontal deform ...", verticalDeformCallback},
    {"Vertical Deform ...", horizontalDeformCallback},
    {},
    {"Ellipse Clip", ellipseClipCallback},
};

} // namespace

editorCommands transformCommands() {
    return commands;
}

} // namespace vandrel
