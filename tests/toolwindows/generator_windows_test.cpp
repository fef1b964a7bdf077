/*
 * Drives the surface, plant, material, text, terrain and curve windows the way a user would, by
 * typing into numbered fields, pressing labelled buttons and clicking at window positions, and
 * checks what each window hands over. A window opened inside gui.run stays open after that call
 * returns, so its result arrives during a later Ok or Cancel and is kept in a variable that
 * outlives the window. The plant and terrain fixtures clear that variable at each opening, which
 * makes an empty value afterwards mean that nothing was given. Warnings are windows of their own
 * and must be read or answered before the steps go on.
 */
#include "document/editing/builders.h"
#include "document/files/document_file.h"
#include "generators/plant/default_plant.h"
#include "generators/text/text_mesh.h"
#include "geometry/builders/flats.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/radio.h"
#include "gui/widgets/tool_group.h"
#include "platform/utf8.h"
#include "support/base/scratch_dir.h"
#include "support/generators/tiny_font.h"
#include "support/render3d/mesh_check.h"
#include "support/toolwindows/dialog_steps.h"
#include "toolwindows/generators/material_window.h"
#include "toolwindows/generators/plant_window.h"
#include "toolwindows/generators/surface_window.h"
#include "toolwindows/generators/text_window.h"
#include "toolwindows/preview/view3d.h"
#include "toolwindows/terrain/curve_editor.h"
#include "toolwindows/terrain/curve_window.h"
#include "toolwindows/terrain/heightfield_window.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vandrel {
namespace {

constexpr rgbValue yellow = 0xFFFF00;

/// The construction record of the document's one object, after saving and loading.
csg3dDef recordThroughFile(edit3dDef& document) {
    // The folder has to exist before the relative name below is written, and it lives until the
    // record has been copied out of the loaded document.
    const scratchDir folder;
    edit3dDef loaded;
    EXPECT_TRUE(save3dEdit(document, "one.3de") && load3dEdit(loaded, "one.3de"));
    return loaded.objects.front().data.record;
}

TEST(SurfaceWindow, RemembersWhatWasTypedAndRefusesARangeThatIsNoNumber) {
    const equation3dDef given = {.expression = "sin x", .x = {0, 360, 10}, .y = {-5, 5, 0.5}};
    std::optional<equation3dDef> equation;
    guiDriver gui;
    // The pointer is captured by value because this lambda has returned long before the window
    // closes. The assignment to equation happens only then, during the click that ends the window.
    const auto open = [&](const equation3dDef* initial) {
        gui.run([&, initial] { equation = surfaceEquationWinOpen(initial); });
    };
    open(&given);
    gui.fillInput(3, "abc\r");
    gui.clickButton("Cancel");
    EXPECT_FALSE(equation);

    open(nullptr);
    // Opened without an initial equation, the window shows the text left by the cancelled opening,
    // so Cancel discards the result but not what was typed.
    EXPECT_EQ(inputText(gui, 3), "abc");
    // Return in the expression field has the ranges checked too: the "abc" still standing in the x
    // step is what gets refused, and the window stays open.
    gui.fillInput(0, "x*y\r");
    EXPECT_EQ(readWarning(gui, "Surface Equation"), numberRefusal("abc", "The x step must be a number."));
    EXPECT_EQ(gui.title(), "Surface Equation");
    EXPECT_FALSE(equation);
    gui.fillInput(3, "0");
    gui.clickButton("Ok");
    // A step of 0 is a number and passes the window. The y range was not typed in this opening: it
    // is still the one handed to the first.
    EXPECT_EQ(equation, (equation3dDef{.expression = "x*y", .x = {0, 360, 0}, .y = given.y}));

    // An empty expression is the builder's to refuse.
    for (const std::string_view answer : badAnswers) {
        open(nullptr);
        fillEveryInput(gui, answer);
        gui.clickButton("Ok");
        // These three answers are numbers, so Ok closes the window with an equation whose ranges
        // have the same start, end and step, such as -1, -1, -1. The others raise a warning and
        // leave the window open, to be closed by Cancel.
        const bool aNumber = answer == "0" || answer == "-1" || answer == "99999999999";
        EXPECT_EQ(readWarning(gui, "Surface Equation").empty(), aNumber) << answer;
        if (!aNumber) {
            gui.clickButton("Cancel");
        } else {
            EXPECT_FALSE(build3dSurface(equation.value())) << answer;
        }
    }
}

struct PlantWindow : testing::Test {
    /// Opens the window as the program does; what Ok hands over is taken into `plant`.
    void open(const lsystemDef* initial = nullptr) {
        // Without the reset, a plant from an earlier opening could pass for the result of this
        // one.
        plant.reset();
        // Only the pointer is copied, so the definition it points to must live as long as the
        // window is open.
        gui.run([this, initial] {
            plantWinOpen(document, initial, [this](const lsystemDef& given) {
                plant = given;
                return true;
            });
        });
    }

    // Members are destroyed in reverse order: the driver goes first, while the document and the
    // result that the window's callback writes to still exist.
    edit3dDef document;
    std::optional<lsystemDef> plant;
    guiDriver gui;
};

TEST_F(PlantWindow, GivesThePlantLastPreviewedAndReopensItFromAFile) {
    // Ok before Init or Next has grown a plant hands over nothing.
    open();
    answerDialog(gui);
    EXPECT_FALSE(plant);

    open();
    gui.fillInput(1, "45");
    gui.clickButton("Init");
    EXPECT_EQ(gui.nth<view3dDef>().objects.at(0)->nbVertex(), 180);
    // This value is typed after the last preview and is not grown, so the plant handed over keeps
    // the 45, as the reopened window shows further down.
    gui.fillInput(1, "60");
    answerDialog(gui);
    ASSERT_TRUE(modelerNewPlant(document, plant.value()));

    // Kept in a local because the reopened window is given its address, and because open() empties
    // the plant member.
    const lsystemDef stored = recordThroughFile(document).lsystem.value();
    open(&stored);
    EXPECT_EQ(inputText(gui, 1), "45");
    // Init left the stored plant at generation 1, so a single Next makes it 2. The axiom typed
    // just before is taken up by that same press.
    gui.fillInput(0, "FF");
    gui.clickButton("Next");
    answerDialog(gui);
    EXPECT_EQ(plant.value().generations, 2);
    EXPECT_EQ(plant->axiom, "FF");

    // A plant that has been previewed is still dropped by Cancel.
    open(&stored);
    gui.clickButton("Next");
    gui.clickButton("Cancel");
    EXPECT_FALSE(plant);
}

TEST_F(PlantWindow, GrowthStopsAtTheLimitAndSaysWhy) {
    // Each rule multiplies its symbol at every generation. With 20 X for one, generation 4 holds
    // 20^4 = 160,000 of them and generation 5 would hold 3,200,000; the kept column is the last
    // generation that is still allowed.
    const struct {
        lsystemRuleDef rule;
        const char* axiom;
        int kept;
        std::string why;
    } cases[] = {
        {{'X', std::string(20, 'X')}, "FX", 4, "Generation 5 would be too long a string to rewrite."},
        // Leaves of 10,000 faces: 30 of them fit in a mesh, 900 do not.
        {{'L', std::string(30, 'L')},
         "L",
         1,
         "Generation 2 would have too many faces: a mesh is at most 8388608 (2^23)."},
    };
    for (const auto& [rule, axiom, kept, why] : cases) {
        SCOPED_TRACE(axiom);
        lsystemDef runaway = defaultPlant();
        runaway.rules = {rule};
        runaway.axiom = axiom;
        // A grid of 101 x 101 points has 100 x 100 = 10,000 faces. Generation 1 then needs 30 x
        // 10,000 = 300,000 faces, while generation 2 would need 900 x 10,000 = 9,000,000, above
        // the limit of 8,388,608.
        runaway.symbols = {leafSymbol('L', std::move(*build3dGrid(101, 101, false)))};
        open(&runaway);
        for (int press = 0; press < kept; ++press) {
            gui.clickButton("Next");
        }
        // A single window means that none of the allowed generations raised a warning. The next
        // press must add exactly one.
        EXPECT_EQ(gui.windowCount(), 1);
        gui.clickButton("Next");
        ASSERT_EQ(gui.windowCount(), 2);
        EXPECT_EQ(readWarning(gui, "Make plant"),
                  fmt::format("The plant stays at generation {}.\n{}", kept, why));
        EXPECT_EQ(inputText(gui, 4), std::to_string(kept));
        // The refused step leaves the plant of the last good generation in place, and Ok still
        // hands it over.
        answerDialog(gui);
        EXPECT_EQ(plant.value().generations, kept);
    }
}

TEST_F(PlantWindow, TakesANewLeafAndTheBranchSettings) {
    // The only texture in the document, and pure red, so that the texture dialog can be answered
    // without a choice and the result recognised by one pixel.
    document.textures.addElem(newTextureElem("bark", *newRaster(8, 8, 0xFF0000)));
    open();
    gui.clickButton("Edit Leaves");
    // A drag of 30 pixels down the screen moves the leaf's origin to a negative y, since y runs
    // upwards in the leaf's own space.
    gui.drag({261, 201}, {261, 231});
    answerDialog(gui);
    gui.clickButton("Branches");
    gui.clickButton("Texture...");
    answerDialog(gui);
    EXPECT_GE(redOf(gui.pixel({445, 155})), 250);
    // The six answers fill diameter, its variation and random part, then the same three for
    // length. Ok closes the branch dialog only.
    answerDialog(gui, {"2.5", "1", "2", "7", "3", "4"});
    // The plant has to be grown again, because the window hands over the plant last previewed and
    // not the settings as they stand.
    gui.clickButton("Init");
    answerDialog(gui);

    // A copy, since open() below resets the member while the reopened window still needs the
    // definition.
    const lsystemDef first = plant.value();
    EXPECT_TRUE(isNear(first.symbols.at(0).origin, {0, -8, 0}));
    EXPECT_EQ(std::tuple(first.diameter, first.diameterVariation, first.diameterRandom),
              std::tuple(2.5F, 1, 2));
    EXPECT_EQ(std::tuple(first.length, first.lengthVariation, first.lengthRandom), std::tuple(7.0F, 3, 4));
    EXPECT_TRUE(first.texture);

    open(&first);
    gui.clickButton("Branches");
    gui.clickButton("Color...");
    // The first answer closes the colour dialog and the second the branch dialog. Choosing a
    // colour takes the place of the texture, which the last check finds gone.
    answerDialog(gui);
    answerDialog(gui);
    gui.clickButton("Init");
    answerDialog(gui);
    EXPECT_FALSE(plant.value().texture);
}

TEST_F(PlantWindow, SurvivesBadAnswers) {
    open();
    // One window serves all the answers, so damage done by one of them would carry over into the
    // next pass.
    for (const char* answer : badAnswers) {
        gui.clickButton("Branches");
        fillEveryInput(gui, answer);
        answerDialog(gui);
        fillEveryInput(gui, answer);
        gui.clickButton("Init");
        // The bad answer also went into the axiom, so a usable one is put back before Next. Init
        // starts the count again at 1, which is why the field reads 2 on every pass.
        gui.fillInput(0, "F");
        gui.clickButton("Next");
        EXPECT_EQ(inputText(gui, 4), "2") << answer;
    }
}

TEST(MaterialWindow, BarsFillTheFieldsAndEveryOpeningStartsAfresh) {
    std::optional<material3dDef> material;
    guiDriver gui;
    gui.run([&] { material = material3dWinOpen(material3dKind::marble); });
    gui.clickButton("Default");
    EXPECT_EQ(gui.pixel({30, 45}), 0xFFFFFFU);
    // The bars are found by window position, not by label, so these coordinates depend on the
    // layout of the window.
    gui.click({400, 157});
    gui.drag({176, 227}, {460, 227});
    gui.drag({148, 297}, {260, 297});
    answerDialog(gui);
    const grainDef grain = material.value().grain;
    EXPECT_EQ(std::tuple(grain.veins, grain.frequency, grain.amplitude), std::tuple(50, 2.0F, 500.0F));

    gui.run([&] { material = material3dWinOpen(material3dKind::wood); });
    // The white that Default gave the marble is not carried over: the new opening starts with
    // black.
    EXPECT_EQ(gui.pixel({30, 45}), 0U);
    gui.clickButton("Default");
    EXPECT_EQ(gui.pixel({30, 45}), 0xC79600U);
    for (const char* answer : badAnswers) {
        fillEveryInput(gui, answer, true);
    }
    // The variable still holds the marble from the first opening, so finding it empty proves that
    // Cancel returned no material.
    gui.clickButton("Cancel");
    EXPECT_FALSE(material);
}

struct TextWindow : testing::Test {
    TextWindow() {
        // The font is written before the window opens, into the scratch folder that was
        // constructed as the first member.
        putFile("tiny.ttf", tinyFont());
        gui.run([this] { text = ttfTextWinOpen(" A", 1, 0.04F); });
    }

    void load(std::string_view path) {
        gui.clickButton("Load...");
        answerDialog(gui, {path});
    }

    scratchDir folder;
    obj3dPtr text;
    guiDriver gui;
};

TEST_F(TextWindow, AFailedLoadKeepsTheFontAndOnlyEnteredNumbersCount) {
    load("tiny.ttf");
    // The yellow pixels measure the drawn outlines; the same count after the failed loads shows
    // that the preview still uses the first font.
    const int outlinePixels = countPixels(gui, yellow);
    EXPECT_GT(outlinePixels, 0);
    putFile("letter.ttf", "Dear reader");
    // The first 100 bytes of a real font, so that the file is recognised as one and fails only for
    // being incomplete.
    putFile("cut.ttf", fileContents("tiny.ttf").substr(0, 100));
    for (const auto& [file, words] :
         {std::pair{"missing.ttf", "The file does not exist."},
          {"letter.ttf", "It is not a file of this kind: it looks like a text file."},
          {"cut.ttf", "It is damaged or cut short."}}) {
        load(file);
        EXPECT_EQ(gui.title(), "Load TTF Font");
        EXPECT_EQ(gui.nth<textObjDef>().text, std::string("Can't load ttf file\n") + file + "\n" + words);
        answerDialog(gui);
    }
    EXPECT_EQ(inputText(gui, 0), "tiny.ttf");
    EXPECT_EQ(countPixels(gui, yellow), outlinePixels);

    gui.click(gui.labelled<radioObjDef>("Italic"));
    EXPECT_TRUE(gui.labelled<radioObjDef>("Italic").state);
    gui.moveTo({50, 50});
    // Typed without choosing a field, the letter lands in the text, which grows from two
    // characters to three. The text is then read back, so the test does not depend on where the
    // letter went.
    gui.type("A");
    gui.fillInput(3, "0.02\r");
    // No Return follows here, unlike the scale above, so the 9 does not count and the expected
    // mesh is built with the original 1.
    gui.fillInput(2, "9");
    const std::string typed = inputText(gui, 1);
    EXPECT_EQ(typed.size(), 3U);
    answerDialog(gui);
    // Built directly from the font file, bypassing the window. Equal input runs through the same
    // calculation, so the volumes can be compared exactly.
    const obj3dPtr expected = ttfGetStringObj3d(readTtfFile("tiny.ttf").value(), decodeUtf8(typed), 1, 0.02F);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->nbVertex(), expected->nbVertex());
    EXPECT_EQ(meshVolume(*text), meshVolume(*expected));
}

TEST_F(TextWindow, TypedCharactersFindTheirGlyphsAndThoseWithoutOutlinesAreNamed) {
    std::string font = tinyFont();
    // The last 256 bytes of the font map a character code to a glyph number, so changing one byte
    // gives that character another glyph.
    const std::size_t byteMap = font.size() - 256;
    font[byteMap + 0x8E] = 2; // "é" in the font's Macintosh codes, drawn as "A"
    font[byteMap + 'B'] = 1;  // a composite
    putFile("accents.ttf", font);
    load("accents.ttf");
    gui.fillInput(1, "A\r");
    const int outlinePixels = countPixels(gui, yellow);
    gui.fillInput(1, "é\r");
    EXPECT_EQ(countPixels(gui, yellow), outlinePixels);
    EXPECT_EQ(inputText(gui, 4), "");
    gui.fillInput(1, "é BüB\r");
    // Characters without an outline are listed once each, in order of first appearance: B occurs
    // twice in the text but once here. The space is not reported as missing.
    EXPECT_EQ(inputText(gui, 4), "B ü");
    // Two backspaces remove the B and the "ü". The latter takes two bytes in UTF-8, so whole
    // characters are deleted, not bytes.
    gui.type("\b\b");
    EXPECT_EQ(inputText(gui, 1), "é B");
}

TEST_F(TextWindow, GivesNothingWithoutAFontAndSaysWhatIsMissing) {
    const int windows = gui.windowCount();
    // Checks that exactly one warning stands above the text window, then reads and closes it.
    const auto warning = [&] {
        EXPECT_EQ(gui.windowCount(), windows + 1);
        return readWarning(gui, "True Type Font");
    };
    answerDialog(gui);
    EXPECT_EQ(warning(), "No text can be built without a font.\nPress \"Load...\" to load a font first.");
    // Entering a name is not the same as loading: even the name of an existing font file only
    // raises a warning.
    gui.fillInput(0, "tiny.ttf\r");
    EXPECT_EQ(warning(), "A name typed here loads no font.\nPress \"Load...\" to choose the font file.");
    load("tiny.ttf");
    gui.fillInput(1, "  ");
    answerDialog(gui);
    EXPECT_EQ(warning(),
              "No object can be built from this text.\nNone of its characters has an outline in this "
              "font.");
    // The refusals have left the text window open, so there is still a Cancel button to press.
    ASSERT_EQ(gui.windowCount(), windows);
    gui.clickButton("Cancel");
    EXPECT_FALSE(text);
}

TEST_F(TextWindow, SurvivesBadAnswersAndKeepsOutlinesInThePreview) {
    load("tiny.ttf");
    const int windows = gui.windowCount();
    for (const char* answer : badAnswers) {
        gui.fillInput(2, std::string(answer) + "\r");
        gui.fillInput(3, std::string(answer) + "\r");
        // Some of the answers are accepted and raise nothing, so a warning is closed only if one
        // has appeared.
        if (gui.windowCount() > windows) {
            answerDialog(gui);
        }
        const rasterDef window = gui.pixels();
        // Yellow in this row of the window would mean outlines drawn beyond the edge of the
        // preview, which an extreme scale could cause.
        EXPECT_EQ(std::ranges::count(window.row(5), yellow), 0) << answer;
    }
    answerDialog(gui);
    EXPECT_TRUE(text);
}

TEST_F(TextWindow, AScaleBelow0OrNoNumberIsRefusedAndTheEnteredOneHolds) {
    load("tiny.ttf");
    const int windows = gui.windowCount();
    const ttfFontDef font = readTtfFile("tiny.ttf").value();
    const std::string accepts = "The scale must be a number of at least 0.";
    // The built column is the scale the mesh is expected to have. A refused entry falls back to
    // 0.04, spaces around a number are ignored, and 0 is accepted but builds at scale 1.
    const struct {
        const char* typed;
        std::string words; ///< Empty where the scale is taken.
        float built;
    } cases[] = {
        {"-0.04", numberRefusal("-0.04", accepts), 0.04F},
        {"abc", numberRefusal("abc", accepts), 0.04F},
        {"", numberRefusal("", accepts), 0.04F},
        {"1e300", tooLargeRefusal("1e300", "The scale", "of at most 3.4028235e38"), 0.04F},
        {"0.02x", numberRefusal("0.02x", accepts), 0.04F},
        {"0", "", 1},
        {" 0.02 ", "", 0.02F},
    };
    for (const auto& [typed, words, built] : cases) {
        SCOPED_TRACE(typed);
        // Enters a known good scale first, so that a refusal has a definite value to return to.
        gui.fillInput(3, "0.04\r");
        gui.fillInput(3, std::string(typed) + "\r");
        if (!words.empty()) {
            ASSERT_EQ(gui.windowCount(), windows + 1);
            EXPECT_EQ(gui.nth<textObjDef>().text, words);
            answerDialog(gui);
            EXPECT_EQ(inputText(gui, 3), "0.04");
        }
        ASSERT_EQ(gui.windowCount(), windows);
        answerDialog(gui);
        ASSERT_TRUE(text);
        EXPECT_EQ(meshVolume(*text), meshVolume(*ttfGetStringObj3d(font, decodeUtf8(" A"), 1, built)));
        EXPECT_GT(meshVolume(*text), 0);
        // Ok has closed the window, so the next case needs a new one, with its font loaded again.
        gui.run([this] { text = ttfTextWinOpen(" A", 1, 0.04F); });
        load("tiny.ttf");
    }
}

struct TerrainWindow : testing::Test {
    /// Opens the window as the program does; what Ok hands over is taken into `terrain`.
    void open(const heightfieldDef* initial = nullptr) {
        // Cleared so that a terrain from an earlier opening is not taken for a result of this one.
        terrain.reset();
        gui.run([this, initial] {
            heightfieldWinOpen(initial, [this](const heightfieldDef& given) {
                terrain = given;
                return true;
            });
        });
    }

    // For tools that open a dialog. Fields beyond the given answers keep what they show, so an
    // empty list accepts the defaults.
    void command(std::string_view tool, std::initializer_list<std::string_view> answers) {
        clickTool(gui, tool);
        answerDialog(gui, answers);
    }

    /// The size, the lowest and the highest height.
    std::string readings() { return inputText(gui, 3) + ", " + inputText(gui, 4) + ", " + inputText(gui, 5); }

    std::optional<heightfieldDef> terrain;
    guiDriver gui;
};

TEST_F(TerrainWindow, MakesATerrainThatIsReopenedFromAFile) {
    open();
    command("new", {});
    command("set", {"-5", "20", "10", "7"});
    clickTool(gui, "ero");
    // The "ero" tool asks nothing, so this answers the terrain window itself: 4 goes into its
    // first field and Ok hands over the terrain, in which no height lies below 4.
    answerDialog(gui, {"4"});
    EXPECT_EQ(heightfieldExtent(terrain.value()).lowest, 4);
    EXPECT_EQ(terrain->texture.value().width, 192);

    edit3dDef document;
    const obj3dDef& mesh = modelerNewTerrain(document, *terrain, 5)->mesh;
    // The default field is 64 x 64 samples: 64 x 64 = 4096 vertices, and 63 x 63 squares of two
    // triangles each make 7938 faces.
    EXPECT_EQ(std::pair(mesh.nbVertex(), mesh.nbFace()), std::pair(4096, 7938));
    const heightfieldDef stored = recordThroughFile(document).heightfield.value();
    open(&stored);
    EXPECT_EQ(inputText(gui, 0), "4");
    EXPECT_GT(countPixels(gui, 0x0000FF), 0);
    answerDialog(gui);
    // Saving, loading and reopening must bring back the very same heights when nothing is changed
    // in between.
    EXPECT_EQ(terrain.value().samples, stored.samples);

    open(&stored);
    gui.clickButton("Cancel");
    EXPECT_FALSE(terrain);
}

TEST_F(TerrainWindow, CommandsWorkOnTheStack) {
    open();
    // With nothing on the stack the tool has no operands. It must not stay selected either.
    clickTool(gui, "Add");
    EXPECT_EQ(gui.nth<toolGrpObjDef>().selected, -1);
    command("new", {"8", "4"});
    command("Inc", {"3"});
    // Both entries are 3 here. Scaling changes the top one only, so the readings show 6 and the
    // product below is 3 x 6 = 18.
    clickTool(gui, "Dup");
    command("Scl", {"2"});
    EXPECT_EQ(readings(), "(2) 8 x 4, 6, 6");
    clickTool(gui, "Mul");
    // With a height field already on the stack, "new" asks for no size and takes that of the field
    // there. Swapping then brings the 18 back to the top.
    clickTool(gui, "new");
    clickTool(gui, "Swp");
    EXPECT_EQ(readings(), "(2) 8 x 4, 18, 18");
    // Three entries lie on the stack from here: the flat new one and two of 18. The steps below
    // bring them down to one, of height 18 + 18 + 0 = 36.
    clickTool(gui, "Dup");
    command("addi", {"10"});
    clickTool(gui, "Add");
    command("flt", {});
    EXPECT_EQ(readings(), "(1) 8 x 4, 36, 36");
    clickTool(gui, "Del");
    // The three fields are empty, and only the separators added by readings() remain.
    EXPECT_EQ(readings(), ", , ");
    gui.clickButton("Cancel");
    EXPECT_FALSE(terrain);
}

TEST_F(TerrainWindow, OkWithNoHeightFieldIsRefusedAndTheWindowStaysOpen) {
    open();
    for (const bool afterDeleting : {false, true}) {
        SCOPED_TRACE(afterDeleting);
        // The second pass empties a stack that was in use, which must be refused just like one
        // that was never filled.
        if (afterDeleting) {
            command("new", {"8", "4"});
            clickTool(gui, "Del");
        }
        answerDialog(gui);
        EXPECT_EQ(readWarning(gui, "Height field Edit"),
                  "There is no height field to give.\nMake one with \"new\", or leave with Cancel.");
        EXPECT_EQ(gui.title(), "Height field Edit");
        EXPECT_FALSE(terrain);
    }
    command("new", {"8", "4"});
    answerDialog(gui);
    EXPECT_EQ(terrain.value().width, 8);
}

TEST_F(TerrainWindow, TheBrushRaisesTheSampleUnderThePointerUntilItIsCancelled) {
    open();
    command("new", {});
    clickTool(gui, "Drw");
    // The brush is a curve whose first point is drawn at (283, 201). Dragging it 20 pixels up
    // gives the brush a height of 20 at its centre.
    gui.drag({283, 201}, {290, 181});
    answerDialog(gui);
    // This is sample (10, 15), which fits a map drawn from (10, 10) at 4 pixels a sample: (50 -
    // 10) / 4 = 10 and (70 - 10) / 4 = 15.
    gui.click({50, 70});
    clickTool(gui, "Drw");
    // Cancelling the curve puts the brush away, so the click that follows changes nothing. A brush
    // still active would raise the sample to 40.
    gui.clickButton("Cancel");
    gui.click({50, 70});

    clickTool(gui, "View");
    const rasterDef before = gui.pixels();
    gui.moveTo({100, 100});
    gui.key(keys::pageUp);
    EXPECT_FALSE(gui.pixels() == before);
    // One step back must restore the picture to the pixel, so the two keys are exact opposites.
    gui.key(keys::pageDown);
    EXPECT_TRUE(gui.pixels() == before);
    gui.clickButton("Close");

    answerDialog(gui);
    EXPECT_EQ(terrain.value().at(10, 15), 20);
}

TEST_F(TerrainWindow, ALargeMapStaysInsideItsDisplay) {
    open();
    // Even at one pixel a sample, 400 samples would reach past x = 320, so the map has to be cut
    // or shrunk to its display.
    command("new", {"400", "2"});
    EXPECT_EQ(gui.pixel({305, 10}), 0x0000FFU);
    EXPECT_NE(gui.pixel({320, 10}), 0x0000FFU);
}

TEST_F(TerrainWindow, SurvivesBadAnswers) {
    for (const char* answer : badAnswers) {
        open();
        clickTool(gui, "new");
        // None of the bad answers is a valid size. The dialog refuses each and is then answered
        // with 256 and 2, so the steps below have a field to work on.
        EXPECT_THAT(answerRefusable(gui, {answer, answer}, {"256", "2"}),
                    testing::EndsWith("must be a whole number from 2 to 32767."))
            << answer;
        EXPECT_THAT(inputText(gui, 3), testing::StartsWith("(1) 256 x 2")) << answer;
        command("set", {answer, answer, answer, answer});
        // A second entry, for the tool in the list that combines two.
        clickTool(gui, "Dup");
        for (const char* tool : {"ptb", "Inc", "Scl", "addi"}) {
            clickTool(gui, tool);
            // Whether an answer is refused depends on the tool, so the warning's text is ignored.
            // The 1 closes a dialog that has refused.
            std::ignore = answerRefusable(gui, {answer}, {"1"});
        }
        clickTool(gui, "ero");
        // No dialog is open at this point: the bad answers go into the fields of the terrain
        // window itself, and Ok must still give a textured terrain.
        fillEveryInput(gui, answer, true);
        answerDialog(gui);
        EXPECT_TRUE(terrain.value().texture) << answer;
    }
}

TEST_F(TerrainWindow, AScaleFactorOf0OrNoNumberIsRefusedAndTheDialogStaysOpen) {
    open();
    command("new", {"8", "4"});
    command("Inc", {"3"});
    const std::string accepts = "The factor must be a number other than 0.";
    const struct {
        std::string_view typed;
        std::string words;
    } cases[] = {
        {"0", numberRefusal("0", accepts)},
        {"abc", numberRefusal("abc", accepts)},
        {"2x", numberRefusal("2x", accepts)},
        {"1e300", tooLargeRefusal("1e300", "The factor")},
    };
    for (const auto& [typed, words] : cases) {
        SCOPED_TRACE(typed);
        clickTool(gui, "Scl");
        EXPECT_EQ(refusalOf(gui, {typed}, "Height Field Scale"), words);
        EXPECT_EQ(gui.title(), "Height Field Scale");
        // The refused dialog is still open and accepts a factor of 1, which leaves the heights at
        // 3, so each case starts from the same field.
        answerDialog(gui, {"1"});
        EXPECT_EQ(readings(), "(1) 8 x 4, 3, 3");
    }
    command("Scl", {"-2"});
    EXPECT_EQ(readings(), "(1) 8 x 4, -6, -6");
}

TEST(CurveWindow, PointsAreInsertedDraggedWithinLimitsAndDeleted) {
    std::optional<polygon2dDef> profile;
    guiDriver gui;
    gui.run([&] { profile = curveEditWinOpen({{{0, 0}, {100, 0}}}); });
    // Turns curve coordinates into window pixels: the origin is at (283, 201) and y runs upwards,
    // so (30, 9) is the pixel (313, 192).
    const auto pixelOf = [](int x, int y) { return pointDef{283 + x, 201 - y}; };
    gui.click(pixelOf(30, 9), pointerButton::secondary);
    gui.click(pixelOf(60, -9), pointerButton::secondary);
    // The clicks above insert points at x = 30 and x = 60. This one hits the point at 30 and
    // deletes it, leaving 0, 60 and 100.
    gui.click(pixelOf(30, 1), pointerButton::secondary);
    // The first point keeps x = 0 however far it is dragged sideways, and its height stops at 100
    // instead of 150.
    gui.drag(pixelOf(0, 0), pixelOf(20, 150));
    // The last point is held at x = 0 instead of -20. It may pass the point at 60, and its height
    // of -5 is within the limits.
    gui.drag(pixelOf(100, 0), pixelOf(-20, -5));
    answerDialog(gui);
    ASSERT_EQ(profile.value().nbPoints(), 3);
    EXPECT_EQ(profile->points[0], (point2dDef{0, 100}));
    EXPECT_NEAR(profile->points[1].x, 60, 1e-3);
    EXPECT_EQ(profile->points[2], (point2dDef{0, -5}));
}

TEST(CurveWindow, SurvivesAnyZoomAndGridStepAndRemembersThem) {
    guiDriver gui;
    const auto enter = [&](const char* answer) {
        for (const int tool : {1, 3}) {
            clickTool(gui, tool);
            answerDialog(gui, {answer});
        }
    };
    // The expectation is evaluated when the window closes, that is, during the click on Cancel
    // further down.
    gui.run([] { EXPECT_FALSE(curveEditWinOpen()); });
    gui.click({300, 402});
    std::ranges::for_each(badAnswers, enter);
    // The first two values lie close to the ends of the range of a float. The 0 entered after the
    // 4 must not replace it, so 4 is what the next opening shows.
    std::ranges::for_each(std::array{"1e-38", "3e38", "4", "0"}, enter);
    gui.clickButton("Cancel");

    gui.run([] { EXPECT_FALSE(curveEditWinOpen()); });
    curveDisplayDef& display = gui.nth<curveEditDef>().display;
    EXPECT_EQ(std::pair(display.view.zoom, display.gridStep), std::pair(4.0F, 4.0F));
    // Zoom and grid step outlive the window, so they are put back to their defaults for tests that
    // run later in the same process.
    display = {};
}

} // namespace
} // namespace vandrel
