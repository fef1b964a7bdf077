/*
 * Turns a line of text into a solid by means of a font file that the user loads, and previews its
 * outlines. Loading a font or entering a text, resolution or scale leads to rebuildPreview(),
 * which derives the outlines again; the preview's draw callback only scales and paints those kept
 * in `outlines`. Ok builds the mesh within its own callback and leaves it in `built`, from where
 * it is handed to the caller. Until loadFont() has set `font`, there is nothing to preview or
 * build.
 */
#include "toolwindows/generators/text_window.h"

#include "base/core/numbers.h"
#include "base/draw/polygon.h"
#include "generators/text/glyph_outlines.h"
#include "generators/text/text_mesh.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "gui/toolkit/modal_dialog.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/radio.h"
#include "platform/utf8.h"
#include "toolwindows/shared_controls.h"

namespace vandrel {

namespace {

inputObjDef field(std::string prompt, int y, int width, std::string_view text, callbackFunc<> callback = {}) {
    return following(follows::y,
                     underPrompt(std::move(prompt), inputLine(10, y, width, text, std::move(callback))));
}

/// The baseline lies a quarter of the box above its bottom.
void drawOutlines(const graphObjDef& box, const polygon2dArrayDef& outlines, float scale) {
    // In a box 100 high the lift is 25, so a point with y = 0 lands 75 below the top. At scale 1,
    // y = 30 lands at 100 - 55 = 45: outlines count upwards, screen rows downwards.
    const int lift = box.height / 4;
    // A large scale can carry outlines past the box, so they are clipped to it. Every path from
    // here must reach endClip().
    clipToBox(box);
    fillBox(box, colors::black);
    setColor(colors::yellow);
    for (const polygon2dDef& outline : outlines) {
        polygonDef pixels;
        for (const point2dDef point : outline.points) {
            // The sums are taken in 64 bits and then cut to the range of the pixel coordinates, so
            // a far point ends at the limit instead of wrapping round to the other side.
            pixels.points.push_back(
                {saturate(std::int64_t{box.x} + toInt(scale * point.x)),
                 saturate(std::int64_t{box.y} + box.height - toInt(scale * point.y + lift))});
        }
        drawPolygon(pixels, 0, 0, putLine);
    }
    endClip();
}

// The order of the members matters. The first three are filled by position in ttfTextWinOpen(),
// and the fields further down take their initial texts from them. The callbacks capture `this`, so
// the object must not be moved while the window runs.
struct ttfTextWinDef {
    std::string_view initialText;
    int resolution = 1; ///< Like `scale`, as last entered with RETURN.
    float scale = 1;
    std::optional<ttfFontDef> font;
    // Kept without the scale, which drawOutlines() applies.
    polygon2dArrayDef outlines;
    bool accepted = false;

    groupObjDef frame = {
        {.y = 120, .x = 280, .width = 130, .height = 130, .resizeFlags = follows::height | follows::y},
        "Font"};
    radioObjDef bold = styleRadio("Bold", 140);
    radioObjDef italic = styleRadio("Italic", 170);
    radioObjDef fixedPitch = styleRadio("Fixed", 200);
    inputObjDef text = field("Text :", 140, 250, initialText, [this] { rebuildPreview(); });
    inputObjDef fileName = field("TTF File :", 200, 180, "", [] { tellToUseLoad(); });
    inputObjDef resolutionField =
        field("Resolution :", 260, 150, numberText(resolution), [this] { takeResolution(); });
    inputObjDef scaleField = field("Scale :", 320, 150, numberText(scale), [this] { takeScale(); });
    inputObjDef blankCharacters =
        following(follows::y, underPrompt("No outline :", displayOnly(inputLine(180, 260, 230))));
    buttonObjDef load =
        following(follows::y, pushButton(buttonPlace(200, 203), "Load...", [this] { loadFont(); }));
    obj3dPtr built;
    buttonObjDef ok =
        following(follows::y, okButton(buttonPlace(10, 360), accepted, [this] { return buildText(); }));
    buttonObjDef cancel = following(follows::y, cancelButton(buttonPlace(100, 360)));
    // A scale of 0 is drawn as 1 so that the preview agrees with the text as built. Events go to
    // typeOverPreview(), which makes typing work while the preview has the focus.
    userObjDef preview = {
        .head = {.y = 10, .x = 10, .width = 400, .height = 100, .resizeFlags = follows::size},
        .draw = [this] { drawOutlines(preview.head, outlines, scale == 0 ? 1 : scale); },
        .event = [this](const eventDef& event) { typeOverPreview(event); }};

    /// It only shows the font's style: a click is taken back at once.
    radioObjDef styleRadio(std::string label, int y) {
        return {.head = {.y = y, .x = 300, .width = 100, .height = 20, .resizeFlags = follows::y},
                .label = std::move(label),
                .callback = [this] { showStyle(); }};
    }

    // Sets each state from the font instead of toggling it, so the same method serves after a load
    // and after a click. Without a font all three are off.
    void showStyle() {
        bold.state = font && font->bold;
        italic.state = font && font->italic;
        fixedPitch.state = font && font->fixed;
        for (radioObjDef* radio : {&bold, &italic, &fixedPitch}) {
            objDraw(*radio);
        }
    }

    void rebuildPreview() {
        if (font) {
            const std::u32string characters = decodeUtf8(text.text);
            outlines = ttfGetStringPolygons(*font, characters, resolution);
            objDraw(preview);
            std::string blank;
            for (const char32_t character : ttfCharsWithoutOutline(*font, characters)) {
                // The separator goes before each character but the first, so two characters
                // without an outline, A and B, give "A B".
                blank += (blank.empty() ? "" : " ") + encodeUtf8({&character, 1});
            }
            blankCharacters.setText(blank);
        }
    }

    void typeOverPreview(const eventDef& event) {
        if (event.type == eventType::key) {
            objEvent(text, event);
            // The preview follows every key typed over it, without waiting for RETURN in the text
            // field.
            rebuildPreview();
        }
    }

    void takeResolution() {
        resolution = resolutionField.intValue();
        // Writes the number back as it was understood, so the field shows the resolution in use.
        resolutionField.setInt(resolution);
        rebuildPreview();
    }

    void takeScale() {
        // Below 0 the text comes out inside out; 0 is taken as 1 when the text is built.
        constexpr numberRuleDef scaleRule = {.what = "The scale", .low = 0};
        if (!numberAccepted("True Type Font", scaleField.text, scaleRule, false)) {
            // A refused entry gives way to the scale still in force, and the preview is left
            // alone.
            scaleField.setFloat(scale);
            return;
        }
        scale = scaleField.floatValue();
        scaleField.setFloat(scale);
        rebuildPreview();
    }

    static void tellToUseLoad() {
        warnRefused("True Type Font", "A name typed here loads no font.",
                    "Press \"Load...\" to choose the font file.");
    }

    /// Whether the text object was built; if not, the user is told why.
    bool buildText() {
        if (!font) {
            warnRefused("True Type Font", "No text can be built without a font.",
                        "Press \"Load...\" to load a font first.");
            return false;
        }
        // Takes the text as it stands in its field, but resolution and scale as last entered; a
        // number typed without RETURN does not count.
        built = ttfGetStringObj3d(*font, decodeUtf8(text.text), resolution, scale);
        if (!built) {
            warnRefused("True Type Font", "No object can be built from this text.",
                        "None of its characters has an outline in this font.");
            return false;
        }
        return true;
    }

    void loadFont() {
        const std::optional<std::string> path = askFile("*.ttf");
        if (!path) {
            return;
        }
        fileReasonDef why;
        // Read into a local first, so a file that fails to load leaves the current font, its name
        // and the preview as they were.
        std::optional<ttfFontDef> loaded = readTtfFile(*path, &why);
        if (!loaded) {
            warnFileFailed("Load TTF Font", "Can't load ttf file", *path, why);
            return;
        }
        font = std::move(loaded);
        fileName.setText(*path);
        // Both calls read `font`, so they must follow its replacement.
        showStyle();
        rebuildPreview();
    }
};

} // namespace

obj3dPtr ttfTextWinOpen(std::string_view text, int resolution, float scale) {
    ttfTextWinDef win{text, resolution, scale};
    graphWinDef window;
    addObjects(window, win.frame, win.bold, win.italic, win.fixedPitch, win.load, win.fileName, win.text,
               win.resolutionField, win.scaleField, win.blankCharacters, win.ok, win.cancel, win.preview);
    runDialog(window, "True Type Font", 420, 390);
    return win.accepted ? std::move(win.built) : nullptr;
}

} // namespace vandrel
