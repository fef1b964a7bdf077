// The windows whose results keep no record of their own, from the menu entry to the file and back.

#include "document/files/document_file.h"
#include "support/generators/tiny_font.h"
#include "support/modeler/toolbox_fixture.h"
#include "support/toolwindows/dialog_steps.h"

namespace vandrel {
namespace {

struct generatorCommands : toolboxFixture {
    // The front of the list counts as the newest, so the list must not be empty.
    const obj3dDef& newestMesh() { return document.objects.front().data.mesh; }

    /// Every face must come back with its corners, its texels and the picture that it shows.
    void expectTheNewestMeshToSurviveAFile() {
        edit3dDef loaded;
        ASSERT_TRUE(save3dEdit(document, "made.3de") && load3dEdit(loaded, "made.3de"));
        // The document must hold exactly one object when this is called, so a leftover from a
        // cancelled or refused window fails here too.
        ASSERT_EQ(loaded.objects.nbElem(), 1);
        const obj3dDef& made = newestMesh();
        const obj3dDef& read = loaded.objects.front().data.mesh;
        ASSERT_EQ(read.nbVertex(), made.nbVertex());
        ASSERT_EQ(read.nbFace(), made.nbFace());
        for (int index = 0; index < made.nbFace(); ++index) {
            const face3dDef& face = made.faces[index];
            ASSERT_EQ(read.faces[index].vertexIndexes, face.vertexIndexes);
            ASSERT_EQ(read.faces[index].texturePos, face.texturePos);
            if (const midmapDef* texture = made.textureOf(face)) {
                const midmapDef* readTexture = read.textureOf(read.faces[index]);
                ASSERT_NE(readTexture, nullptr);
                // The loaded document has textures of its own, so pixels are compared and not
                // pointers.
                ASSERT_EQ(readTexture->levels[0].pixels, texture->levels[0].pixels);
            }
        }
    }
};

TEST_F(generatorCommands, AFaultyEquationWarnsAndASoundOneIsSaved) {
    chooseMenuItem(gui, "Object", "Mathematical surface ...");
    // "x +" lacks its right operand, so a warning opens in place of a surface, and the next answer
    // closes it.
    answerDialog(gui, {"x +"});
    EXPECT_EQ(gui.title(), "Evalaute expression");
    answerDialog(gui);
    chooseMenuItem(gui, "Object", "Mathematical surface ...");
    gui.fillInput(0, "x*y");
    gui.clickButton("Cancel");
    ASSERT_TRUE(document.objects.empty());

    chooseMenuItem(gui, "Object", "Mathematical surface ...");
    answerDialog(gui);
    // 20 samples a side give 19 x 19 squares of two triangles each: 2 x 19 x 19 = 722.
    EXPECT_EQ(newestMesh().nbFace(), 722);
    expectTheNewestMeshToSurviveAFile();
}

TEST_F(generatorCommands, RangesThatGiveNoSurfaceAreToldAsSuch) {
    const std::string tooFew = "a surface needs 2 or more on each axis.";
    // Each entry lists start, end and step for x, then the same for y. The number of samples is
    // the span over the step, rounded down, so 0 to 1.5 by 1 gives 1. The saturated count is
    // 2147483647, and 2 x 2147483646 x 19 = 81604378548 faces, a number too large for 32 bits. The
    // negative step of the last entry gives as many samples as the positive one.
    const struct {
        std::initializer_list<std::string_view> ranges;
        std::string why;
    } cases[] = {
        {{"5", "5", "1", "-10", "10", "1"}, "The ranges give 0 x 20 samples: " + tooFew},
        // The count of x samples saturates.
        {{"0", "1e30", "1", "-10", "10", "1"}, "81604378548 faces: a mesh is at most 8388608 (2^23)."},
        {{"-10", "10", "1", "5", "-5", "1"}, "The ranges give 20 x 0 samples: " + tooFew},
        {{"0", "1.5", "1", "-10", "10", "1"}, "The ranges give 1 x 20 samples: " + tooFew},
        // 2560 samples a side: 2 x 2559 x 2559 triangles.
        {{"-10", "10", "0.0078125", "-10", "10", "-0.0078125"},
         "13096962 faces: a mesh is at most 8388608 (2^23)."},
    };
    for (const auto& [ranges, why] : cases) {
        SCOPED_TRACE(why);
        chooseMenuItem(gui, "Object", "Mathematical surface ...");
        // Field 0 holds the equation, so the six range values go to fields 1 to 6.
        for (int field = 1; const std::string_view range : ranges) {
            gui.fillInput(field++, range);
        }
        answerDialog(gui, {"x*y"});
        EXPECT_EQ(readWarning(gui, "Add surface"), "No surface is made from these ranges.\n" + why);
        EXPECT_EQ(gui.windowCount(), 1);
    }
    EXPECT_TRUE(document.objects.empty());
}

TEST_F(generatorCommands, ATextIsSaved) {
    putFile("tiny.ttf", tinyFont());
    // Cancel goes first: the assertion at the start of the second round then shows that it added
    // nothing, and Ok leaves the one object that the file check needs.
    for (const char* button : {"Cancel", "Ok"}) {
        ASSERT_TRUE(document.objects.empty());
        chooseMenuItem(gui, "Object", "Text ...");
        gui.clickButton("Load...");
        answerDialog(gui, {"tiny.ttf"});
        gui.fillInput(1, "A");
        gui.clickButton(button);
    }
    expectTheNewestMeshToSurviveAFile();
}

TEST_F(generatorCommands, ATextScaledBeyondReachAddsNothingAndTheDocumentStillSaves) {
    putFile("tiny.ttf", tinyFont());
    const auto typeText = [&](const std::string& scale) {
        chooseMenuItem(gui, "Object", "Text ...");
        gui.clickButton("Load...");
        answerDialog(gui, {"tiny.ttf"});
        gui.fillInput(1, "A");
        gui.fillInput(3, scale + "\r");
        gui.clickButton("Ok");
    };
    // Both values fit in a float, whose limit is about 3.4e38; what is refused is how far the
    // scaled vertices would lie from the origin.
    for (const char* scale : {"3e38", "1e20"}) {
        typeText(scale);
        EXPECT_EQ(readWarning(gui, "Add text"),
                  "No object can be built from these values.\nA vertex would lie further than 1e15 from the "
                  "origin.")
            << scale;
        EXPECT_TRUE(document.objects.empty()) << scale;
    }
    typeText("0.04");
    ASSERT_EQ(document.objects.nbElem(), 1);
    expectTheNewestMeshToSurviveAFile();
}

TEST_F(generatorCommands, ATexturedPolygonKeepsItsTextureThroughADecimation) {
    document.textures.addElem(newTextureElem("bark", *newRaster(128, 128, 0xFF00FF)));
    chooseMenuItem(gui, "Object", "Textured polygon ...");
    clickTool(gui, 4);
    gui.clickButton("Texture");
    // The first answer is for the window that the Texture button opened, the second for the
    // polygon window itself.
    answerDialog(gui);
    answerDialog(gui);
    expectTheNewestMeshToSurviveAFile();

    chooseMenuItem(gui, "Effect", "Decimation ...");
    gui.fillInput(2, "12\r");
    answerDialog(gui);
    EXPECT_EQ(newestMesh().nbVertex(), 12);
    chooseMenuItem(gui, "Options", "Texture List ...");
    // The refusal depends on the decimated faces still showing bark; had they lost it, no face
    // would hold the texture back.
    gui.clickButton("Del");
    EXPECT_EQ(readWarning(gui, "Delete Texture"),
              "The texture bark is kept.\nFaces of the document show it.");
    // The list window is still open here and must go on showing bark in its own colour.
    EXPECT_EQ(gui.pixel({30, 30}), 0xFF00FFU);
    answerDialog(gui);
    EXPECT_NE(newestMesh().textureOf(newestMesh().faces.front()), nullptr);
    expectTheNewestMeshToSurviveAFile();
}

} // namespace
} // namespace vandrel
