/*
 * Lets the user edit a curve in a modal window and gives it back as a polygon. The file-level
 * `profile` holds the points, the mode and whether the handles show, and the buttons work straight
 * on it. Cancel therefore holds back the result but does not undo the edits.
 */
#include "imgedit/windows/profile_window.h"

#include "base/draw/spline.h"
#include "gui/toolkit/modal_dialog.h"
#include "imgedit/icons.h"
#include "imgedit/widgets/spline_edit.h"
#include "imgedit/windows/controls.h"

namespace vandrel {
namespace {

struct presetRowDef {
    int x;
    const iconDef* icon;
    bSplineDef points;
};

// Each preset runs from x = 3 to x = 204, like the starting curve below. The end points are set
// not to move along x, so a new preset should keep these two ends.
constexpr presetRowDef presetRows[] = {
    {.x = 30, .icon = &profilCircle, .points = {{{3, 204}, {3, 3}, {204, 3}, {204, 204}}}},
    {.x = 120, .icon = &profilRight, .points = {{{3, 3}, {153, 3}, {204, 54}, {204, 204}}}},
    {.x = 210, .icon = &profilLeft, .points = {{{3, 204}, {3, 54}, {54, 3}, {204, 3}}}},
};

splineEditDef profile{.head = {.y = 5, .x = 45, .width = 210, .height = 210},
                      .steps = 15,
                      .points = {{3, 50}, {100, 50}, {100, 150}, {204, 150}},
                      .firstFreedom = {.alongX = false},
                      .lastFreedom = {.alongX = false}};

// The callback refers to the row itself, so the row must outlive the button; presetRows lasts as
// long as the program.
buttonObjDef presetButton(const presetRowDef& preset) {
    const auto choose = [&preset] {
        // Replaces the whole list, so points the user has added are dropped and four remain.
        profile.points.assign(preset.points.begin(), preset.points.end());
        objDraw(profile);
    };
    return {.head = buttonPlace(preset.x, 290, 40), .icon = *iconRaster(*preset.icon), .callback = choose};
}

buttonObjDef modeButton(int x, const char* label, splineEditMode mode) {
    return {.head = buttonPlace(x, 230, 50), .label = label, .callback = [mode] { profile.mode = mode; }};
}

void toggleHandles() {
    profile.show = !profile.show;
    objDraw(profile);
}

} // namespace

std::optional<polygonDef> profilWinOpen() {
    bool accepted = false;
    std::vector<buttonObjDef> buttons = {
        modeButton(50, "Add", splineEditMode::insert),
        modeButton(120, "Del", splineEditMode::remove),
        {.head = buttonPlace(190, 230, 50), .label = "Show", .callback = toggleHandles},
        okButton(buttonPlace(20, 350), accepted),
        cancelButton(buttonPlace(110, 350)),
    };
    // The preset buttons are added before the window gets the list, since a growing vector can
    // move its elements.
    std::ranges::transform(presetRows, std::back_inserter(buttons), presetButton);

    graphWinDef window;
    addEach(window, buttons);
    addObject(window, profile);
    runDialog(window, "profil Edit", 300, 380);
    return accepted ? std::optional(splineEditPolygon(profile)) : std::nullopt;
}

} // namespace vandrel
