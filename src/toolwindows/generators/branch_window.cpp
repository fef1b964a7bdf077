/*
 * Shows a modal dialog over one plant description and writes the result straight into it. The two
 * material buttons change the description while the dialog runs and redraw the swatch, whereas the
 * six number fields are read back once runDialog() has returned, however it was left. Colour and
 * texture compete: choosing a colour clears the texture, and a texture that is present decides the
 * swatch.
 */
#include "toolwindows/generators/branch_window.h"

#include "base/core/numbers.h"
#include "base/effects/rescale.h"
#include "gui/dialogs/color_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "render3d/texture/midmap.h"
#include "toolwindows/shared_controls.h"
#include "toolwindows/textures/texture_list_window.h"

namespace vandrel {

namespace {

constexpr int swatchSide = 50;
constexpr int promptRise = 15;

/// The framed fields of the diameter or of the length.
struct measureFieldsDef {
    measureFieldsDef(std::string title, int x, float initialValue, int variationPercent, int randomPercent)
        : frame{{.y = 10, .x = x, .width = 160, .height = 180}, std::move(title)},
          initial(field("Initial :", 40, numberText(initialValue))),
          variation(field("Variation (%) :", 95, numberText(variationPercent))),
          random(field("Random factor (%) :", 150, numberText(randomPercent))) {}

    [[nodiscard]] inputObjDef field(std::string prompt, int y, std::string_view text) const {
        return underPrompt(std::move(prompt), inputLine(frame.head.x + 10, y, fieldWidth, text), promptRise);
    }

    void addTo(graphWinDef& window) { addObjects(window, frame, initial, variation, random); }

    // Must be declared before the inputs: members are initialised in this order, and field() reads
    // frame.head.x to place each of them.
    groupObjDef frame;
    inputObjDef initial;
    inputObjDef variation;
    inputObjDef random;
};

// The colour fills the swatch when there is no texture, and also when zoomRaster() gives null for
// the texture's picture.
rasterDef swatchOf(const lsystemDef& lsystem) {
    const rasterPtr picture =
        lsystem.texture ? zoomRaster(*midmapToRaster(*lsystem.texture), swatchSide, swatchSide) : nullptr;
    return picture ? std::move(*picture) : swatchIcon(swatchSide, swatchSide, lsystem.color);
}

} // namespace

void brancheWinOpen(edit3dDef& document, lsystemDef& lsystem) {
    measureFieldsDef diameter("Diameter", 10, lsystem.diameter, lsystem.diameterVariation,
                              lsystem.diameterRandom);
    measureFieldsDef length("Lenght", 200, lsystem.length, lsystem.lengthVariation, lsystem.lengthRandom);

    imageObjDef swatch = {{.y = 130, .x = 420, .width = swatchSide, .height = swatchSide}, swatchOf(lsystem)};
    // Null is a valid argument: it drops the texture, and swatchOf() then falls back to the
    // colour.
    const auto setTexture = [&](midmapPtr texture) {
        lsystem.texture = std::move(texture);
        swatch.raster = swatchOf(lsystem);
        objDraw(swatch);
    };
    groupObjDef material = {{.y = 10, .x = 390, .width = 110, .height = 180}, "Material"};
    promptObjDef colorPrompt = promptAt(400, 25, "Color :");
    buttonObjDef color = pushButton(buttonPlace(400, 40, 90), "Color...", [&] {
        // The colour has to be stored first, because setTexture() redraws the swatch from
        // lsystem.color.
        lsystem.color = colorSelectWinOpen(lsystem.color);
        setTexture(nullptr);
    });
    promptObjDef texturePrompt = promptAt(400, 80, "Or Texture :");
    // The result replaces the current texture whatever it is, so a null one brings the colour
    // back.
    buttonObjDef texture = pushButton(buttonPlace(400, 95, 90), "Texture...",
                                      [&] { setTexture(textureListWinOpen(document, lsystem.texture)); });
    buttonObjDef ok = closeButton(buttonPlace(10, 210), "Ok");

    graphWinDef window;
    diameter.addTo(window);
    length.addTo(window);
    addObjects(window, material, colorPrompt, color, texturePrompt, texture, swatch, ok);
    runDialog(window, "Branches Cfg", 510, 240);

    lsystem.diameter = diameter.initial.floatValue();
    lsystem.diameterVariation = diameter.variation.intValue();
    lsystem.diameterRandom = diameter.random.intValue();
    lsystem.length = length.initial.floatValue();
    lsystem.lengthVariation = length.variation.intValue();
    lsystem.lengthRandom = length.random.intValue();
}

} // namespace vandrel
