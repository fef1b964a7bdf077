/*
 * Runs the terrain window over a stack of heightfields, of which the top one is shown and brushed.
 * Tool commands, the brush and the colour settings change the shared work data, and `update` then
 * takes in the typed sea level, paints the top field anew and refreshes the readings. Painting
 * writes a texture into the field and keeps a screen picture of it, so later redraws need no new
 * painting. Ok finishes the top field and offers it to the caller, whose answer decides whether
 * the window closes.
 */
#include "toolwindows/terrain/heightfield_window.h"

#include "base/core/numbers.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/dialogs/palette_editor.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/graphics/screen_image.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/paint.h"
#include "toolwindows/shared_controls.h"
#include "toolwindows/terrain/terrain_commands.h"

#include <fmt/format.h>

namespace vandrel {

namespace {

constexpr int displaySide = 300;
constexpr int noTool = -1;
constexpr const char* title = "Height field Edit";

/// The most pixels for each sample at which `field` stays smaller than the display; at least 1.
int displayScale(const heightfieldDef& field) {
    // Using one pixel less than the side keeps the map strictly smaller: 100 samples get 299 / 100
    // = 2 pixels each, though 3 would just fill the display. The inner 1 prevents a division by
    // zero, and the outer one serves fields of 300 samples or more.
    return std::max((displaySide - 1) / std::max({field.width, field.height, 1}), 1);
}

inputObjDef setting(std::string prompt, int x, int y, std::string_view text, callbackFunc<> callback = {}) {
    return following(follows::x,
                     underPrompt(std::move(prompt), inputLine(x, y, fieldWidth, text, std::move(callback))));
}

inputObjDef reading(std::string prompt, int x, int y, int width) {
    return following(follows::y, underPrompt(std::move(prompt), displayOnly(inputLine(x, y, width))));
}

// `work` must stay ahead of the widgets, because the sea level line, the palette strip and the
// tools are initialized with its help or refer to it later. The callbacks hold `this`, so the
// struct must not be moved once built.
struct heightfieldWinDef {
    const takeTerrainFunc& take;
    terrainWorkDef work;
    screenImage map; ///< The top heightfield as last painted.

    userObjDef display = {
        .head = {.y = 10, .x = 10, .width = displaySide, .height = displaySide, .resizeFlags = follows::size},
        .draw = [this] { drawDisplay(); },
        .event = [this](const eventDef& event) { brush(event); }};
    std::vector<groupObjDef> frames = {
        {{.y = 10, .x = 330, .width = 276, .height = 260, .resizeFlags = follows::x | follows::width},
         "Display Parameters"},
        {{.y = 200, .x = 340, .width = 256, .height = 65, .resizeFlags = follows::x | follows::width},
         "Texture"},
        {{.y = 320, .x = 10, .width = 260, .height = 140, .resizeFlags = follows::y | follows::height},
         "Size"}};
    inputObjDef seaLevel =
        setting("Sea level :", 340, 60, numberText(work.look.seaLevel), [this] { update(); });
    promptObjDef palettePrompt = following(follows::x, promptAt(340, 100, "Palette :"));
    imageObjDef palette = {{.y = 122, .x = 340, .width = 256, .height = 20, .resizeFlags = follows::x},
                           colorStrip(paletteObjToPalette(work.look.ramp))};
    inputObjDef disturbance = setting("Disturbance :", 350, 230, "2");
    inputObjDef scale = setting("Scale :", 490, 230, "3");
    toolGrpObjDef tools = {
        .head = {.y = 300, .x = 330, .width = 150, .height = 200, .resizeFlags = follows::x},
        .horizontalGap = 2,
        .verticalGap = 2,
        .selected = noTool,
        .tools = commandTools()};
    inputObjDef size = reading("Size :", 20, 350, 240);
    inputObjDef lowest = reading("Min. height :", 20, 410, fieldWidth);
    inputObjDef highest = reading("Max. height :", 160, 410, fieldWidth);
    std::vector<buttonObjDef> buttons = {
        following(follows::x,
                  pushButton(buttonPlace(460, 64, 100), "Sea color...", [this] { askSeaColor(); })),
        following(follows::x, pushButton(buttonPlace(430, 160), "Edit ...", [this] { editRamp(); })),
        following(follows::y, pushButton(buttonPlace(30, 480), "Ok",
                                         [this] { return give() ? loopAction::stop : loopAction::proceed; })),
        following(follows::y, cancelButton(buttonPlace(120, 480)))};

    std::vector<toolGrpItemDef> commandTools() {
        std::vector<toolGrpItemDef> items;
        // The callbacks keep a reference to each command. That holds because the span looks into a
        // constant table that lasts as long as the program.
        for (const terrainCommandDef& command : terrainCommands()) {
            items.push_back(
                {.width = toolSide, .height = toolSide, .label = command.label, .callback = [this, &command] {
                     runCommand(command);
                 }});
        }
        return items;
    }

    // Warns the user as a side effect when the stack is empty, so it should be asked only when a
    // field is really wanted.
    [[nodiscard]] bool holdsAField() const {
        if (work.stack.top() == nullptr) {
            warnRefused(title, "There is no height field to give.",
                        "Make one with \"new\", or leave with Cancel.");
        }
        return work.stack.top() != nullptr;
    }

    /// Whether the caller took the top heightfield, with its texture and sea.
    [[nodiscard]] bool give() {
        if (!holdsAField()) {
            return false;
        }
        // Read again here because the line may hold text that has not gone through `update` yet.
        takeSeaLevel();
        return take(finishedTerrain(*work.stack.top(), work.look, scale.intValue(), disturbance.intValue()));
    }

    void takeSeaLevel() { work.look.seaLevel = seaLevel.floatValue(); }

    void drawDisplay() const {
        clipToBox(display.head);
        fillBox(display.head, map ? faceColor : colors::black);
        putImage(map, display.head.x, display.head.y);
        endClip();
    }

    // Paints the top field into its own texture and makes the screen picture from that. With an
    // empty stack `map` stays empty, and the display is filled with black instead of the face
    // colour.
    void paintMap() {
        freeImage(map);
        if (heightfieldDef* top = work.stack.top()) {
            // The scale must be the one that `brush` divides by, or a press would land on another
            // sample than the one shown under the pointer.
            paintTerrain(*top, work.look, displayScale(*top));
            map = top->texture ? rasterToImage(*top->texture) : screenImage();
        }
        objDraw(display);
    }

    // To be called after any change to the stack, the top field or the look. The sea level comes
    // first because the painting reads it from `work.look`.
    void update() {
        takeSeaLevel();
        paintMap();
        if (const heightfieldDef* top = work.stack.top()) {
            const heightRangeDef range = heightfieldExtent(*top);
            // The number in brackets is the count of fields on the stack: two fields with a top of
            // 64 by 64 samples read "(2) 64 x 64".
            size.setText(fmt::format("({}) {} x {}", work.stack.count(), top->width, top->height));
            lowest.setFloat(range.lowest);
            highest.setFloat(range.highest);
        } else {
            for (inputObjDef* field : {&size, &lowest, &highest}) {
                field->setText("");
            }
        }
    }

    void runCommand(const terrainCommandDef& command) {
        // Commands use the top fields without testing for them, so this check is what keeps them
        // from a null field. With too few fields the press does nothing except release the tool.
        if (work.stack.count() >= command.fieldsNeeded) {
            // A command may use the look itself, as the fly-over does, so it has to see the sea
            // level typed last.
            takeSeaLevel();
            command.run(work);
            update();
        }
        tools.selected = noTool;
        objDraw(tools);
    }

    void brush(const eventDef& event) {
        heightfieldDef* top = work.stack.top();
        if (event.type != eventType::press || top == nullptr) {
            return;
        }
        // Turns pixels into samples. A field of 64 by 64 is shown at 4 pixels each, so a press 41
        // pixels right of the display's left edge hits column 10.
        const int pixels = displayScale(*top);
        // False means that no brush has been shaped; the field is then unchanged and needs no
        // painting.
        if (applyTerrainBrush(*top, (event.x - display.head.x) / pixels,
                              (event.y - display.head.y) / pixels)) {
            update();
        }
    }

    void askSeaColor() {
        work.look.seaColor = colorSelectWinOpen(work.look.seaColor);
        update();
    }

    void editRamp() {
        paletteEdit(work.look.ramp);
        // The strip is a picture of the ramp as it was, so it has to be made anew after the edit.
        palette.raster = colorStrip(paletteObjToPalette(work.look.ramp));
        objDraw(palette);
        update();
    }
};

} // namespace

void heightfieldWinOpen(const heightfieldDef* initial, const takeTerrainFunc& take) {
    // Filled before the window struct is built, since the widgets take their first values from the
    // look. The field is pushed as a copy, and `initial` itself is only read.
    terrainWorkDef work;
    if (initial != nullptr) {
        work.stack.push(*initial);
        work.look = terrainLookOf(*initial);
    }
    heightfieldWinDef win{take, std::move(work)};
    // Gives the display its picture before the dialog starts.
    win.paintMap();

    graphWinDef window;
    addEach(window, win.frames);
    addObjects(window, win.display, win.seaLevel, win.palettePrompt, win.palette, win.disturbance, win.scale,
               win.tools, win.size, win.lowest, win.highest);
    addEach(window, win.buttons);
    runDialog(window, title, 615, 530);
}

} // namespace vandrel
