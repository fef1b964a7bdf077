/*
 * Lets the user tune a wood or a marble and turns the result into voxels. The widgets themselves
 * hold the state: material() reads the ramp and the three fields, and update() draws the strip and
 * the sample from that. A scroll bar acts only by writing its value into its field through
 * enter(), which then updates; a number typed into a field does not move its bar. The pictures
 * start empty, so update() runs once before the dialog opens.
 */
#include "toolwindows/generators/material_window.h"

#include "base/core/numbers.h"
#include "gui/dialogs/palette_editor.h"
#include "gui/toolkit/modal_dialog.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {

namespace {

constexpr int sampleSide = 100;

paletteObjDef woodPalette() {
    return {.keys = {{0xC79600, 0}, {0x8F5F00, 200}, {0x794200, 255}}};
}

paletteObjDef marblePalette() {
    return {.keys = {{0xFFFFFF, 0}, {0xFFE5FF, 180}, {0xB993BD, 220}, {0x5F0094, 255}}};
}

/// 1 to 50.
int veinsAt(int position) {
    // Integer division rounds down, so position 0 gives 1 and only the very end of the bar,
    // scrollRange, reaches 49 + 1 = 50.
    return position * 49 / scrollRange + 1;
}

/// 1 to 11.
float frequencyAt(int position) {
    return static_cast<float>(position) * 10 / scrollRange + 1;
}

/// 0 to 1 on the first stretch of the bar, then on to 500.
float amplitudeAt(int position) {
    constexpr int fineStretch = 50;
    // Position 25 gives 0.5 and position 50 gives 1. The second formula also starts from 1 at
    // position 50, so the two stretches meet without a jump, and it ends at 499 + 1 = 500.
    return position <= fineStretch
               ? static_cast<float>(position) / fineStretch
               : static_cast<float>(position - fineStretch) * 499 / (scrollRange - fineStretch) + 1;
}

// The callbacks capture `this`, so an object must stay where it was built for as long as its
// window runs; copying or moving it would leave them pointing at the old one.
struct material3dWinDef {
    material3dKind kind;
    paletteObjDef ramp;
    bool accepted = false;

    groupObjDef frame = {{.y = 15, .x = 5, .width = 310, .height = 90}, "Palette"};
    imageObjDef strip = {{.y = 35, .x = 30, .width = 256, .height = 20}};
    promptObjDef samplePrompt = promptAt(350, 10, "sample :");
    imageObjDef sample = {{.y = 30, .x = 350, .width = sampleSide, .height = sampleSide}};
    inputObjDef frequency =
        labelledInput("Frequency :", 20, 120, inputLine(140, 117, fieldWidth, "1.0", [this] { update(); }));
    scrollObjDef frequencyBar =
        horizontalBar(140, 150, 300, 0, [this] { enter(frequency, frequencyAt(frequencyBar.position)); });
    inputObjDef amplitude = labelledInput("Noise Amplitude :", 15, 190,
                                          inputLine(140, 187, fieldWidth, "1.0", [this] { update(); }));
    scrollObjDef amplitudeBar =
        horizontalBar(140, 220, 300, 100, [this] { enter(amplitude, amplitudeAt(amplitudeBar.position)); });
    inputObjDef veins =
        labelledInput("Nb. Veins :", 15, 260, displayOnly(inputLine(140, 257, fieldWidth, "1")));
    scrollObjDef veinsBar =
        horizontalBar(140, 290, 100, 0, [this] { enter(veins, veinsAt(veinsBar.position)); });
    std::vector<buttonObjDef> buttons = {
        pushButton(buttonPlace(15, 70), "Edit", [this] { editRamp(); }),
        pushButton(buttonPlace(105, 70), "Default", [this] { takeDefaultRamp(); }),
        pushButton(buttonPlace(190, 70, 50), "Load"),
        pushButton(buttonPlace(250, 70, 50), "Save"),
        okButton({.y = 280, .x = 300, .width = 70, .height = 30}, accepted),
        cancelButton({.y = 280, .x = 390, .width = 70, .height = 30})};

    [[nodiscard]] material3dDef material() const {
        return {.kind = kind,
                .table = paletteObjToPalette(ramp),
                .grain = {veins.intValue(), frequency.floatValue(), amplitude.floatValue()}};
    }

    void update() {
        const material3dDef shown = material();
        strip.raster = colorStrip(shown.table);
        // A volume one voxel deep is a flat picture: 100 x 100 x 1 gives 10000 voxels, one for
        // each pixel of the sample.
        sample.raster = {sampleSide, sampleSide, shown.volume(sampleSide, 1).voxels};
        objDraw(strip);
        objDraw(sample);
    }

    void enter(inputObjDef& field, double value) {
        field.setText(numberText(value));
        update();
    }

    void editRamp() {
        paletteEdit(ramp);
        update();
    }

    void takeDefaultRamp() {
        ramp = kind == material3dKind::marble ? marblePalette() : woodPalette();
        update();
    }
};

} // namespace

texture3dDef material3dDef::volume(int size, int depth) const {
    // Both generators take the same arguments, so the kind only selects which function is called.
    return (kind == material3dKind::marble ? perlinMarble : perlinWood)(size, depth, table, grain);
}

std::optional<material3dDef> material3dWinOpen(material3dKind kind) {
    material3dWinDef win{kind};
    win.update();

    graphWinDef window;
    addObjects(window, win.frame, win.strip, win.samplePrompt, win.sample, win.frequency, win.frequencyBar,
               win.amplitude, win.amplitudeBar, win.veins, win.veinsBar);
    addEach(window, win.buttons);
    runDialog(window, "3d Material", 470, 315);
    // The fields are read once more here, so the result holds what they contain at closing, even
    // if no update() followed the last key.
    return win.accepted ? std::optional(win.material()) : std::nullopt;
}

} // namespace vandrel
