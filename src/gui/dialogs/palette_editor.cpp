/*
 * Edits a working copy of a colour ramp, whose keys each have a colour and a position. The view
 * paints the resulting strip, a swatch for each key and a connector from the swatch to the key's
 * place on the strip; mouse, Tab, buttons and number fields change the copy and then redraw the
 * view. The keys must stay in order of position, and `selected` must be a valid index, since
 * drawing and editing rely on both. Ok moves the copy back to the caller.
 */
#include "gui/dialogs/palette_editor.h"

#include "base/core/numbers.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/paint.h"

namespace vandrel {

namespace {

constexpr graphObjDef rampHead{.y = 10, .x = 5, .width = 518, .height = 90};
constexpr int stripLeft = rampHead.x + 3;
constexpr int stripTop = rampHead.y + 3;
// Two pixels for each of the 256 positions, so table entry x / 2 colours column x and a key at 255
// stands 510 pixels in.
constexpr int stripWidth = 512;
constexpr int stripBottom = stripTop + 32;
constexpr int connectorLevel = stripTop + 43;
constexpr int swatchTop = stripTop + 54;
constexpr int swatchSize = 30;

struct paletteWinDef {
    paletteObjDef ramp;
    std::optional<int> draggedKey;
    userObjDef view{.head = rampHead};
    inputObjDef red =
        labelledInput("red   :", 368, 140, {.head = {.y = 136, .x = 438, .width = 70, .height = 23}});
    inputObjDef green =
        labelledInput("green :", 368, 170, {.head = {.y = 166, .x = 438, .width = 70, .height = 23}});
    inputObjDef blue =
        labelledInput("blue  :", 368, 200, {.head = {.y = 196, .x = 438, .width = 70, .height = 23}});

    rgbValue& selectedColor() { return ramp.keys[ramp.selected].color; }
};

int lastKey(const paletteObjDef& ramp) {
    return countOf(ramp.keys) - 1;
}

int keyX(const paletteObjDef& ramp, int key) {
    return stripLeft + 2 * ramp.keys[key].position;
}

// Spreads the swatches evenly. There must be at least two keys, as the step divides by `lastKey`.
// With 4 keys the step is (512 - 120) / 3 + 30 = 160, so the offsets are 0, 160 and 320; the last
// is set to 482, not 480, so that it ends flush with the strip.
graphObjDef swatchBox(const paletteObjDef& ramp, int key) {
    const int step = (stripWidth - countOf(ramp.keys) * swatchSize) / lastKey(ramp) + swatchSize;
    const int offset = key == lastKey(ramp) ? stripWidth - swatchSize : key * step;
    return {.y = swatchTop, .x = stripLeft + offset, .width = swatchSize, .height = swatchSize};
}

// Runs up from the swatch, across at `connectorLevel` and up to the key's place on the strip.
// Drawing the same path in `faceColor` erases it, which `dragKey` relies on.
void drawConnector(const paletteObjDef& ramp, int key, colorIndex color) {
    const int swatchMiddle = swatchBox(ramp, key).x + swatchSize / 2;
    setColor(color);
    putLine(swatchMiddle, swatchTop, swatchMiddle, connectorLevel);
    putLine(swatchMiddle, connectorLevel, keyX(ramp, key), connectorLevel);
    putLine(keyX(ramp, key), connectorLevel, keyX(ramp, key), stripBottom);
}

void drawStrip(const paletteObjDef& ramp) {
    const colorTableDef table = paletteObjToPalette(ramp);
    const rasterPtr strip = newRaster(stripWidth, stripBottom - stripTop);
    for (int y = 0; y < strip->height; ++y) {
        for (int x = 0; x < strip->width; ++x) {
            strip->at(x, y) = table[x / 2];
        }
    }
    drawRaster(*strip, stripLeft, stripTop);
}

void paletteEditDraw(paletteWinDef& editor) {
    const paletteObjDef& ramp = editor.ramp;
    fillBox(rampHead, faceColor);
    sunkenFrame(rampHead);
    drawStrip(ramp);
    for (int key = 0; key <= lastKey(ramp); ++key) {
        // These buttons are painted directly and added to no window, so `clickSwatch` has to find
        // their clicks.
        buttonObjDef swatch{.head = swatchBox(ramp, key),
                            .icon = swatchIcon(25, 25, ramp.keys[key].color),
                            .pressed = key == ramp.selected};
        buttonDraw(swatch);
        drawConnector(ramp, key, colors::black);
    }
    // Each redraw of the view refreshes the fields too, so code that changes the selection or its
    // colour need only redraw the view.
    editor.red.setInt(redOf(editor.selectedColor()));
    editor.green.setInt(greenOf(editor.selectedColor()));
    editor.blue.setInt(blueOf(editor.selectedColor()));
}

/// The inner key whose connector meets the strip at the pointer.
std::optional<int> keyToDrag(const paletteObjDef& ramp, const eventDef& press) {
    const bool underStrip = press.y > stripBottom && press.y < stripBottom + 5;
    // The first and the last key are left out, so they cannot be moved. The search runs from the
    // right: for keys at 10 and 11, drawn at x = 28 and 30, a press at 29 takes the right one.
    for (int key = lastKey(ramp) - 1; underStrip && key > 0; --key) {
        if (std::abs(press.x - keyX(ramp, key)) <= 1) {
            return key;
        }
    }
    return std::nullopt;
}

void dragKey(paletteObjDef& ramp, int key, int pointerX) {
    const int lowest = ramp.keys[key - 1].position + 1;
    const int highest = ramp.keys[key + 1].position - 1;
    // std::clamp needs its lower bound not to exceed the upper one. Where the neighbours leave no
    // free position, the key stays where it is.
    if (lowest <= highest) {
        // The old connector must be erased before the position changes, since its path is worked
        // out from the position. The strip itself is redrawn only on release.
        drawConnector(ramp, key, faceColor);
        ramp.keys[key].position = std::clamp((pointerX - stripLeft) / 2, lowest, highest);
        drawConnector(ramp, key, colors::black);
    }
}

void clickSwatch(paletteWinDef& editor, const eventDef& release) {
    for (int key = 0; key <= lastKey(editor.ramp); ++key) {
        if (swatchBox(editor.ramp, key).contains(release.x, release.y)) {
            // The first click on a swatch selects it; a click on the one already selected opens
            // the colour dialog.
            if (std::exchange(editor.ramp.selected, key) == key) {
                editor.selectedColor() = colorSelectWinOpen(editor.selectedColor());
            }
            objDraw(editor.view);
            return;
        }
    }
}

void paletteEditEvent(paletteWinDef& editor, const eventDef& event) {
    if (event.type == eventType::key && event.key == keys::tab) {
        editor.ramp.selected = (editor.ramp.selected + 1) % countOf(editor.ramp.keys);
        objDraw(editor.view);
    } else if (event.type == eventType::press) {
        editor.draggedKey = keyToDrag(editor.ramp, event);
    } else if (event.type == eventType::move && editor.draggedKey) {
        dragKey(editor.ramp, *editor.draggedKey, event.x);
    } else if (event.type == eventType::release) {
        if (const std::optional<int> key = std::exchange(editor.draggedKey, std::nullopt)) {
            dragKey(editor.ramp, *key, event.x);
            objDraw(editor.view);
        }
        clickSwatch(editor, event);
    }
}

/// Halfway to the next key, or from the last key back to the one before; nothing when there is no room.
void addKey(paletteObjDef& ramp) {
    const bool fromLast = ramp.selected == lastKey(ramp);
    const int left = fromLast ? ramp.selected - 1 : ramp.selected;
    const int low = ramp.keys[left].position;
    const int high = ramp.keys[left + 1].position;
    // A gap of 2 is the least that has a position strictly between: 10 and 12 give 11, but 10 and
    // 11 would give 10 again. From the first of two keys at 0 and 255, the new one goes to 127.
    if (high - low >= 2) {
        const paletteKeyDef key{.color = ramp.keys[ramp.selected].color,
                                .position = static_cast<std::uint8_t>((low + high) / 2)};
        ramp.keys.insert(ramp.keys.begin() + left + 1, key);
        ramp.selected = fromLast ? left : left + 1;
    }
}

// Both ends stay, so a ramp never drops below two keys here. After the erase `selected` names the
// key that followed, which exists because the last one is not deleted.
void deleteKey(paletteObjDef& ramp) {
    if (ramp.selected > 0 && ramp.selected < lastKey(ramp)) {
        ramp.keys.erase(ramp.keys.begin() + ramp.selected);
    }
}

void saveRamp(const paletteObjDef& ramp) {
    const std::optional<std::string> path = askFile("*.pal");
    if (fileReasonDef why; path && !saveChunkFile(*path, writePaletteObjChunk, ramp, &why)) {
        warnSavingFailed("Save Palette", *path, why);
    }
}

void loadRamp(paletteObjDef& ramp) {
    const std::optional<std::string> path = askFile("*.pal");
    if (!path) {
        return;
    }
    fileReasonDef why;
    if (std::optional<paletteObjDef> loaded =
            loadChunkFile(*path, paletteObjTag, readPaletteObjChunk, &why)) {
        ramp = std::move(*loaded);
    } else {
        warnLoadingFailed("Load Palette", *path, why);
    }
}

// The end colour serves as a mask on a grey level, so each of its channels should be 0x00 or 0xFF:
// 0xFF0000 keeps the red part and drops green and blue.
rasterDef presetIcon(rgbValue endColor) {
    rasterDef icon = swatchIcon(64, 16, 0);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            icon.at(x, y) = packRgb(4 * x - 1, 4 * x - 1, 4 * x - 1) & endColor;
        }
    }
    return icon;
}

std::vector<buttonObjDef> rampButtons(paletteWinDef& editor) {
    // The returned callback holds its own copy of `change` and refers only to `editor`, so it
    // stays valid after this function returns.
    const auto changing = [&editor](auto change) {
        return [&editor, change] {
            change(editor.ramp);
            objDraw(editor.view);
        };
    };
    const auto command = [&](int x, int y, int width, const char* label, auto change) {
        return buttonObjDef{.head = {.y = y, .x = x, .width = width, .height = buttonHeight},
                            .label = label,
                            .callback = changing(change)};
    };
    const auto preset = [&](int x, int y, rgbValue endColor) {
        buttonObjDef button = command(x, y, 68, "", [endColor](paletteObjDef& ramp) {
            // The whole ramp is replaced, and `selected` with it, as the old index might lie
            // beyond the two new keys.
            ramp = {.keys = {{0, 0}, {endColor, 255}}};
        });
        button.icon = presetIcon(endColor);
        return button;
    };
    return {command(20, 140, 70, "Add", addKey),
            command(100, 140, 70, "Del", deleteKey),
            preset(110, 220, 0xFFFFFF),
            preset(20, 250, 0xFF0000),
            preset(110, 250, 0x00FF00),
            preset(200, 250, 0x0000FF),
            command(200, 320, 90, "Save...", saveRamp),
            command(300, 320, 90, "Load...", loadRamp)};
}

} // namespace

void paletteEdit(paletteObjDef& palette) {
    paletteWinDef editor{.ramp = palette};
    editor.view.draw = [&] { paletteEditDraw(editor); };
    editor.view.event = [&](const eventDef& event) { paletteEditEvent(editor, event); };
    editor.red.callback = editor.green.callback = editor.blue.callback = [&] {
        editor.selectedColor() =
            packRgb(editor.red.intValue(), editor.green.intValue(), editor.blue.intValue());
        objDraw(editor.view);
    };
    std::array<groupObjDef, 3> groups = {{
        {.head = {.y = 120, .x = 10, .width = 280, .height = 60}, .label = "Reference Color"},
        {.head = {.y = 120, .x = 358, .width = 160, .height = 172}, .label = "RGB values"},
        {.head = {.y = 200, .x = 10, .width = 280, .height = 92}, .label = "Set palette"},
    }};
    bool accepted = false;
    std::vector<buttonObjDef> buttons = rampButtons(editor);
    buttons.push_back(okButton({.y = 320, .x = 20, .width = 70, .height = buttonHeight}, accepted));
    buttons.push_back(cancelButton({.y = 320, .x = 100, .width = 70, .height = buttonHeight}));

    graphWinDef window;
    addObject(window, editor.view);
    addEach(window, groups);
    addObjects(window, editor.red, editor.green, editor.blue);
    addEach(window, buttons);
    runDialog(window, "Palette Edit", 528, 350);
    // Until here only the copy in `editor` has changed, so Cancel has nothing to undo in the
    // caller's ramp.
    if (accepted) {
        palette = std::move(editor.ramp);
    }
}

} // namespace vandrel
