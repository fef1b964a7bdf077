/*
 * Drives the main window through its menus, shortcuts and dialogs, and checks the document, the
 * files, the log and the exact words of warnings. The fixture finds menu entries by the start of
 * their label and types file names into the dialogs that follow, in a scratch folder that the
 * tests fill with small model files. Many tests run a table of cases in one window, so each round
 * has to end with its dialogs closed. Edits are judged by volume, extent or counts, and objects
 * are looked up again after an undo or a load, which replace them.
 */
#include "base/core/limits.h"
#include "base/image_files/image_files.h"
#include "document/editing/object_ops.h"
#include "document/files/document_file.h"
#include "document/files/object_file.h"
#include "editview/projection.h"
#include "gui/graphics/draw.h"
#include "gui/widgets/button.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/select_list.h"
#include "modeler/menus/document_commands.h"
#include "support/document/sample_document.h"
#include "support/formats/model_files.h"
#include "support/modeler/toolbox_fixture.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"
#include "support/toolwindows/dialog_steps.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

// Adds menu handling, undo and log access to the toolbox fixture, which supplies the GUI, the
// document and the folder.
struct menus : toolboxFixture {
    /// Chooses the entry whose label starts so.
    void choose(std::string_view menu, std::string_view start) {
        const auto& items = gui.labelled<menuObjDef>(menu).items;
        // The first label that fits wins, so a start shared by several entries picks the topmost
        // one. "Scale x" and "Scale ..." are therefore spelled far enough to differ.
        const auto item =
            std::ranges::find_if(items, [&](const auto& entry) { return entry.label.starts_with(start); });
        // A failed assertion returns from this helper only. The test itself runs on, with the
        // failure recorded.
        ASSERT_TRUE(item != items.end()) << start;
        chooseMenuItem(gui, menu, item->label);
    }

    void chooseWithFile(std::string_view start, const std::string& file) {
        choose("File", start);
        // The return character confirms the dialog, so no click on Ok follows.
        gui.fillInput(0, file + "\r");
    }

    void undoAll() {
        choose("Edit", "Undo");
        auto& list = gui.nth<selectObjDef>();
        // Clicks the last entry of the undo list, 4 pixels above its lower edge. The height comes
        // from the number of entries, so it works for a list of any length that is shown in full.
        gui.click(pointDef{list.head.x + 20, list.head.y + countOf(list.texts) * lineHeight - 4});
        gui.clickButton("Ok");
    }

    void dismissWarning(std::string_view title) {
        // Checks the title before the click, since Ok would otherwise press the button of whatever
        // window is open.
        ASSERT_EQ(gui.title(), title);
        gui.clickButton("Ok");
    }

    // New and imported objects are put at the front of the list. The reference ends with the
    // object, so it must be fetched again after an undo, New or a load.
    editObj3dDef& newest() { return document.objects.front().data; }
    // Uses the path of the scratch folder and not the current folder, which a test may change.
    [[nodiscard]] std::string log() const { return fileContents(folder.path("vandrel.log")); }
};

TEST_F(menus, AFreshDocumentSavesIn100BytesAndQuitEndsTheProgram) {
    chooseWithFile("Save as", "empty.3de");
    EXPECT_EQ(fileContents("empty.3de").size(), 100U);
    choose("File", "Quit");
    EXPECT_TRUE(gui.finished());
    // The pattern covers the whole log: start, one save and end, with nothing else in between.
    // Only the times and the path are left open.
    EXPECT_THAT(log(), testing::MatchesRegex("###Vandrel start at: [^\n]*\n+save to file : [^\n]*\n"
                                             "###Vandrel end at: [^\n]*\n+"));
}

TEST_F(menus, ACubeIsAddedLoggedAndUndone) {
    press("Add a cube");
    answerDialog(gui, {"2", "3", "4"});
    EXPECT_EQ(newest().record.name, "Box 000");
    // Steps of 2, 3 and 4 give 3 * 4 * 5 = 60 grid points, of which 1 * 2 * 3 = 6 are inside, so
    // 54 remain. The faces are 2 * (6 + 12 + 8) = 52. More vertices would mean that neighbouring
    // sides do not share their edges.
    EXPECT_EQ(newest().mesh.nbVertex(), 54);
    EXPECT_EQ(newest().mesh.nbFace(), 52);
    EXPECT_THAT(log(), HasSubstr("object: add cube :  (2, 3, 4)\n"));
    undoAll();
    EXPECT_TRUE(document.objects.empty());
}

TEST_F(menus, AFaceIsPickedAndExtrudedInTheStartUpView) {
    editObj3dDef& cube = addCube();
    const viewProjection projection(win3d().views.front());
    const pointDef centre = projection.toScreen({}).pixel;
    const pointDef corner = projection.toScreen({10, 10, 10}).pixel;
    // Pins the start-up view to the pixel: the corner at (10, 10, 10) appears 18 pixels left of
    // and above the middle. The click below relies on the middle of the cube being at centre.
    EXPECT_EQ((std::array{centre.x, centre.y, corner.x, corner.y}), (std::array{496, 274, 478, 256}));

    gui.key(keys::function(6));
    gui.click(centre);
    press("Extrude");
    // The drag of 100 pixels pulls the 20 by 20 face out by 5 units, which adds 400 * 5 = 2000 to
    // the 8000 of the cube.
    gui.drag({300, 100}, {400, 100});
    EXPECT_TRUE(isClosedSolid(cube.mesh));
    EXPECT_NEAR(meshVolume(cube.mesh), 10000, 0.01);
    EXPECT_EQ(document.selection.size(), 5);
    undoAll();
    // Read through newest(), as undo has replaced the object that cube refers to.
    EXPECT_NEAR(meshVolume(newest().mesh), 8000, 0.01);
}

TEST_F(menus, TypedAnglesTurnAboutTheAxesThatTheyName) {
    addCube();
    choose("Edit", "Scale x");
    answerDialog(gui, {"1", "2", "3"});
    choose("Edit", "Rotate");
    answerDialog(gui, {"90"});
    const extent3dDef extent = obj3dExtent(newest().mesh);
    // Scaling makes the sides 20, 40 and 60. The quarter turn about x, the first field, swaps the
    // last two, so a turn about another axis would give a different extent.
    EXPECT_TRUE(isNear(extent.max - extent.min, {20, 60, 40}, 0.05F));
}

TEST_F(menus, ATransformThatWouldPutVerticesBeyondReachIsRefusedAndTheDocumentStillSaves) {
    const editObj3dDef& cube = addCube();
    const std::vector<point3dDef> before(cube.mesh.vertices.begin(), cube.mesh.vertices.end());
    // The typed numbers fit a float, so the fields accept them and the refusal has to come from
    // the result. A corner at 10 times 1e38 overflows, while an offset of 3e38 stays finite but
    // lies far beyond 1e15.
    const struct {
        std::string_view entry;
        std::vector<std::string_view> answers;
        std::string_view title;
    } cases[] = {
        {"Scale x, y, z", {"1e38", "1", "1"}, "Scale"},
        {"Scale ...", {"3e38"}, "Scale"},
        {"Move", {"0", "3e38", "0"}, "Translate"},
    };
    for (const auto& [entry, answers, title] : cases) {
        choose("Edit", entry);
        for (int field = 0; field < countOf(answers); ++field) {
            gui.fillInput(field, std::string(answers[field]));
        }
        gui.clickButton("Ok");
        EXPECT_THAT(readWarning(gui, title),
                    HasSubstr("A vertex would lie further than 1e15 from the origin."))
            << entry;
        // Compares each vertex with the copy made at the start, so a transform that stops halfway
        // would show.
        EXPECT_TRUE(
            std::ranges::equal(cube.mesh.vertices, before, {}, &point3dDef::local, &point3dDef::local))
            << entry;
    }
    // A refused command must leave no undo step, or the user could undo something that did not
    // happen.
    EXPECT_TRUE(document.undoSteps.empty());
    chooseWithFile("Save as", "kept.3de");
    EXPECT_EQ(documentBytes(document), fileContents("kept.3de"));
}

TEST_F(menus, AScaleFactorOf0FlattensTheSelectionAndUndoGivesItBack) {
    // Away from the origin, so that flattening toward the centre of the object can be told from
    // flattening toward 0.
    const vector3dDef centre = {3, -4, 5};
    addCube(centre);
    // Undo puts back a copy of the object, so each look finds the object afresh.
    const auto positions = [&] {
        std::vector<vector3dDef> stored;
        std::ranges::transform(newest().mesh.vertices, std::back_inserter(stored), &point3dDef::local);
        for (const face3dDef& face : newest().mesh.faces) {
            stored.push_back(face.normal.local);
            // The plane offset is stored as the x of a vector, with y and z at 0, so that one list
            // holds vertices, normals and offsets.
            stored.push_back({face.D});
        }
        return stored;
    };
    const std::vector<vector3dDef> before = positions();
    // The vector marks the axes to be flattened with 1. A single factor of 0 flattens the three
    // axes together, which leaves each vertex at the centre.
    const struct {
        std::string_view entry;
        std::vector<std::string_view> answers;
        vector3dDef flattened;
    } cases[] = {
        {"Scale x, y, z", {"1", "1", "0"}, {0, 0, 1}},
        {"Scale x, y, z", {"0", "2", "1"}, {1, 0, 0}},
        {"Scale ...", {"0"}, {1, 1, 1}},
    };
    for (const auto& [entry, answers, flattened] : cases) {
        SCOPED_TRACE(entry);
        SCOPED_TRACE(answers.front());
        choose("Edit", entry);
        for (int field = 0; field < countOf(answers); ++field) {
            gui.fillInput(field, std::string(answers[field]));
        }
        gui.type("\r");
        // Just the main window may be left. A second one would be a warning that refuses the
        // factor 0.
        ASSERT_EQ(gui.windowCount(), 1) << gui.title();
        for (const point3dDef& vertex : newest().mesh.vertices) {
            for (int axis = 0; axis < 3; ++axis) {
                if (flattened[axis] != 0) {
                    EXPECT_EQ(vertex.local[axis], centre[axis]);
                }
            }
        }
        // A flattened mesh must still be sound, although its faces may have lost their area.
        EXPECT_TRUE(isSoundMesh(newest().mesh));
        undoAll();
        const std::vector<vector3dDef> after = positions();
        ASSERT_EQ(after.size(), before.size());
        // Compared byte for byte, which even tells 0 from -0. A factor of 0 has no inverse, so
        // undo has to bring back stored values and cannot scale back. The sizes are asserted equal
        // first, since memcmp reads the same length from both.
        EXPECT_EQ(std::memcmp(after.data(), before.data(), before.size() * sizeof(vector3dDef)), 0);
    }
}

TEST_F(menus, AScaleFactorOffsetOrAngleThatIsNoNumberIsRefusedAndTheDialogStaysOpen) {
    const editObj3dDef& cube = addCube();
    const double volume = meshVolume(cube.mesh);
    // The refused value stands in different fields, to show that each is read with the words of
    // its own command. 1e300 and -1e39 are numbers but exceed a float, which ends near 3.4e38.
    // Angles take whole numbers only, so 45.5 and 1e300 are refused as not accepted and not as too
    // large.
    const struct {
        std::string_view entry;
        std::vector<std::string_view> answers;
        std::string_view title;
        std::string words;
    } cases[] = {
        {"Scale ...", {"abc"}, "Scale", "\"abc\" is not accepted.\nThe scale factor must be a number."},
        {"Scale ...", {""}, "Scale", "The field is empty.\nThe scale factor must be a number."},
        {"Scale ...", {"nan"}, "Scale", "\"nan\" is not accepted.\nThe scale factor must be a number."},
        {"Scale ...", {"1e300"}, "Scale", tooLargeRefusal("1e300", "The scale factor")},
        {"Scale x, y, z",
         {"2", "abc", "2"},
         "Scale parameters",
         "\"abc\" is not accepted.\nA scale factor must be a number."},
        {"Scale x, y, z",
         {"1", "1", "1e300"},
         "Scale parameters",
         tooLargeRefusal("1e300", "A scale factor")},
        {"Scale x, y, z",
         {"-1e39", "1", "1"},
         "Scale parameters",
         "\"-1e39\" is beyond the range of the field.\nA scale factor must be a number " +
             std::string(anyFloat) + "."},
        {"Move ...",
         {"abc", "0", "0"},
         "Translate parameters",
         "\"abc\" is not accepted.\nAn offset must be a number."},
        {"Move ...", {"0", "1e300", "0"}, "Translate parameters", tooLargeRefusal("1e300", "An offset")},
        {"Rotate ...",
         {"0", "0", "abc"},
         "Rotate parameters",
         "\"abc\" is not accepted.\nAn angle must be a whole number."},
        {"Rotate ...",
         {"1e300", "0", "0"},
         "Rotate parameters",
         "\"1e300\" is not accepted.\nAn angle must be a whole number."},
        {"Rotate ...",
         {"45.5", "0", "0"},
         "Rotate parameters",
         "\"45.5\" is not accepted.\nAn angle must be a whole number."},
    };
    for (const auto& [entry, answers, title, words] : cases) {
        SCOPED_TRACE(entry);
        SCOPED_TRACE(answers.back());
        // Taken in each round, because the accepted step at the end of a round may write to the
        // log.
        const std::string logBefore = log();
        choose("Edit", entry);
        // The title of the dialog differs from that of the warning, so it shows below which of
        // them is in front.
        const std::string dialog = gui.title();
        for (int field = 0; field < countOf(answers); ++field) {
            gui.fillInput(field, std::string(answers[field]));
        }
        gui.clickButton("Ok");
        EXPECT_EQ(readWarning(gui, title), words);
        // Reading the warning closes it, and the dialog must be in front again for the user to
        // correct the value.
        EXPECT_EQ(gui.title(), dialog);
        EXPECT_NEAR(meshVolume(cube.mesh), volume, 1e-3);
        // This holds in later rounds too, so the neutral step accepted at the end of a round must
        // leave no undo step either.
        EXPECT_TRUE(document.undoSteps.empty());
        EXPECT_EQ(log(), logBefore);
        // 1 scales by nothing, and 0 moves and turns by nothing: the step that Ok makes changes nothing.
        const std::string unchanged = title.starts_with("Scale") ? "1" : "0";
        for (int field = 0; field < countOf(answers); ++field) {
            gui.fillInput(field, unchanged);
        }
        gui.type("\r");
        // The dialog has to be gone, or the next round would choose its menu entry behind an open
        // window.
        ASSERT_NE(gui.title(), dialog);
    }
    EXPECT_NEAR(meshVolume(cube.mesh), volume, 1e-3);
}

TEST(incrementalNames, CountUpInTwoDigits) {
    // Two digits at the end of the name are counted up, and a name without two gets "00" added:
    // car7 becomes car700. 99 goes on to 100. A dot in the folder name is no extension, so
    // "/a.b/car" is treated as having none and gets ".3de".
    for (const auto& [name, next] : {std::pair{"/a.b/car.3de", "/a.b/car00.3de"},
                                     {"/car00.3de", "/car01.3de"},
                                     {"/car7.3de", "/car700.3de"},
                                     {"/car99.3de", "/car100.3de"},
                                     {"/a.b/car", "/a.b/car00.3de"}}) {
        EXPECT_EQ(nextIncrementalName(name), next);
    }
}

TEST_F(menus, SavingStaysInTheDocumentsFolder) {
    std::filesystem::create_directory("elsewhere");
    chooseWithFile("Save as", "car.3de");
    gui.key(keys::function(4));
    // The second save happens with another current folder. Both numbered files must still land
    // beside car.3de, so the document has to keep its full path and not the bare name typed.
    std::filesystem::current_path("elsewhere");
    gui.key(keys::function(4));
    EXPECT_TRUE(std::filesystem::exists(folder.path("car00.3de")));
    EXPECT_TRUE(std::filesystem::exists(folder.path("car01.3de")));
}

TEST_F(menus, AFailedLoadOrSaveWarnsAndChangesNothing) {
    addCube();
    // This save gives the reference for the end of the test: the document must still have this
    // name and these bytes after four failures.
    chooseWithFile("Save as", "work.3de");
    putFile("letter.3de", "Dear reader");
    chooseWithFile("Load", "letter.3de");
    dismissWarning("Load");
    // The folder does not exist. The name of the document may change only once a save has worked,
    // or the next quick save would go to the wrong place.
    chooseWithFile("Save as", "nowhere/work.3de");
    dismissWarning("Save");
    chooseWithFile("Import from 3ds", "letter.3de");
    dismissWarning("Import");
    chooseWithFile("Export to OBJ", "nowhere/work.obj");
    dismissWarning("Export");
    EXPECT_EQ(document.fileName, folder.path("work.3de"));
    EXPECT_EQ(documentBytes(document), fileContents("work.3de"));
}

TEST_F(menus, AFailedLoadOrSaveSaysWhy) {
    addCube();
    chooseWithFile("Save as", "work.3de");
    const std::string whole = fileContents("work.3de");
    // Half of the file still has the part that tells its full length, so the message can name both
    // numbers. The first 10 bytes do not reach that far, and the message for headless.3de gives
    // the position alone.
    putFile("cut.3de", whole.substr(0, whole.size() / 2));
    putFile("headless.3de", whole.substr(0, 10));
    putFile("letter.3de", "Dear reader");
    ASSERT_TRUE(save3dObject("box.3do", newest().mesh));
    // Valid lines and points but no face, so the refusal has to count what it found instead of
    // calling the file damaged.
    putFile("lines.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nl 1 2\nl 2 3\np 1\n");
    // The suffix s keeps the zero bytes, at the first of which a plain literal would end.
    putFile("later.lwo", "FORM\0\0\0\4LWO2"s);
    putFile("picture.lwo", "FORM\0\0\0\4ILBM"s);
    putFile("world.wrl", "#VRML V2.0 utf8\nShape { geometry Box {} }\n");
    putFile("plan.dxf",
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n0\nLINE\n8\n0\n0\nCIRCLE\n8\n0\n0\nENDSEC\n0\nEOF\n");
    // Each row is a command, a file, the title of the warning and the reason expected in its last
    // lines. "/proc" exists on Linux but takes no new file, so that row reaches the failure of the
    // write itself, unlike the folder "nowhere".
    const struct {
        std::string command, file, title, words;
    } cases[] = {
        {"Load", "absent.3de", "Load", "The file does not exist."},
        {"Load", "letter.3de", "Load", "It is not a file of this kind: it looks like a text file."},
        {"Load", "cut.3de", "Load",
         fmt::format("It is damaged or cut short at byte {} of the {} that it should hold.", whole.size() / 2,
                     whole.size())},
        {"Load", "headless.3de", "Load", "It is damaged or cut short at byte 10."},
        {"Load", "box.3do", "Load", "It is not a file of this kind: it looks like a 3D object (.3do)."},
        {"Import from 3do", "work.3de", "Import",
         "It is not a file of this kind: it looks like a 3D document (.3de)."},
        // A name that the first line happens to hold is still shown on its own.
        {"Import from 3ds", "a", "Import", "The file does not exist."},
        {"Save as", "nowhere/work.3de", "Save", "The folder does not exist."},
        {"Save as", "/proc/work.3de", "Save", "Writing failed: no such file or directory."},
        {"Import from 3ds", "letter.3de", "Import",
         "It is not a file of this kind: it looks like a text file."},
        {"Import from Vrml", "world.wrl", "Import", "It is VRML 2.0, and only VRML 1.0 is read."},
        {"Import from LightWave", "later.lwo", "Import",
         "It is LightWave LWO2, and only LightWave LWOB is read."},
        {"Import from LightWave", "picture.lwo", "Import",
         "It is not a file of this kind: it looks like an IFF picture."},
        {"Import from WaveFront", "lines.obj", "Import",
         "It holds no face: it has 3 vertices, 2 lines and 1 point, and only faces (\"f\") are read."},
        {"Import from AutoCAD", "plan.dxf", "Import",
         "It holds no face: it has no 3DFACE entity, the only kind that is read, and holds 1 CIRCLE, 2 "
         "LINE."},
        {"Export to OBJ", "nowhere/work.obj", "Export", "The folder does not exist."},
    };
    for (const auto& [command, file, title, words] : cases) {
        chooseWithFile(command, file);
        ASSERT_EQ(gui.title(), title) << file;
        // Load and Import share one opening line, and Save and Export the other.
        const std::string first =
            title == "Load" || title == "Import" ? "Loading failed :" : "Saving failed :";
        const std::string shown = gui.nth<textObjDef>().text;
        EXPECT_THAT(shown, testing::StartsWith(first + "\n")) << file;
        // The file name stands on a line of its own, directly before the reason.
        EXPECT_THAT(shown, testing::EndsWith(file + "\n" + words)) << file;
        gui.clickButton("Ok");
    }
    // None of the failed loads, imports or saves may rename the document.
    EXPECT_EQ(document.fileName, folder.path("work.3de"));
}

TEST_F(menus, AStudioTextureChosenInItsPlaceSaysWhyItCannotBeReadOnceForTwoMaterials) {
    std::string materials;
    std::string groups;
    // Two materials name the same picture. The groups give face 0 to the first and face 1 to the
    // second, told apart by whether groups is still empty.
    for (const char* name : {"skin", "bark"}) {
        materials +=
            studioChunk(0xAFFF, studioChunk(0xA000, terminated(name)) +
                                    studioChunk(0xA200, studioChunk(0xA300, terminated("wood.tga"))));
        groups += studioChunk(0x4130, terminated(name) + littleWords({1, groups.empty() ? 0 : 1}));
    }
    putFile("skinned.3ds", studioFile(materials + studioObject("box", *triangleCube(), groups)));
    putFile("letter.tga", "Dear reader");
    chooseWithFile("Import from 3ds", "skinned.3ds");
    EXPECT_EQ(readWarning(gui, "3ds load"), "Can't found the texture file : wood.tga\n Search for the file.");
    // The replacement is a text file under a picture's name, so it is found but cannot be read,
    // and a second warning says why.
    gui.fillInput(0, "letter.tga\r");
    EXPECT_EQ(readWarning(gui, "3ds load"),
              "Loading failed :\nletter.tga\nIt is not a file of this kind: it looks like a text file.");
    // Back at the main window, which shows that the second material did not ask for wood.tga
    // again. The object is still imported, with an empty texture.
    EXPECT_EQ(gui.title(), "3D Modeler");
    ASSERT_EQ(document.objects.nbElem(), 1);
    EXPECT_EQ(newest().mesh.textureOf(newest().mesh.faces[0]), nullptr);
}

TEST_F(menus, AStudioTextureThatIsMissingOrOfAKindNotReadIsAskedForWithWhy) {
    std::string materials;
    std::string groups;
    // Three ways to fail: no such file, a kind of picture that is not read, and a folder with the
    // name of a picture. Each adds its own reason to the question, apart from the plain missing
    // file.
    for (const auto& [name, texture] :
         {std::pair{"skin", "wood.tga"}, {"bark", "MAPS\\BARK.PNG"}, {"moss", "moss.tga"}}) {
        materials += studioChunk(0xAFFF, studioChunk(0xA000, terminated(name)) +
                                             studioChunk(0xA200, studioChunk(0xA300, terminated(texture))));
        groups += studioChunk(0x4130, terminated(name) + littleWords({1, groups.empty() ? 0 : 1}));
    }
    putFile("skinned.3ds", studioFile(materials + studioObject("box", *triangleCube(), groups)));
    std::filesystem::create_directory("maps");
    // Stored in lower case while the model says MAPS\BARK.PNG. The file is there, so what is
    // reported is its extension.
    putFile("maps/bark.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s);
    std::filesystem::create_directory("moss.tga");
    chooseWithFile("Import from 3ds", "skinned.3ds");
    for (const char* words : {"Can't found the texture file : wood.tga\n Search for the file.",
                              "Can't found the texture file : MAPS\\BARK.PNG\n Search for the file.\n"
                              "The name must end in .pcx, .gif, .bmp, .tga or .jpg.",
                              "Can't found the texture file : moss.tga\n Search for the file.\n"
                              "The file cannot be read: it is a folder."}) {
        EXPECT_EQ(readWarning(gui, "3ds load"), words);
        // Cancelling one question goes on to the next texture, and the object is imported in the
        // end.
        gui.clickButton("Cancel");
    }
    EXPECT_EQ(gui.title(), "3D Modeler");
    ASSERT_EQ(document.objects.nbElem(), 1);
}

TEST_F(menus, AWavefrontImportNamesThePicturesThatItCannotLoadOnce) {
    std::filesystem::create_directory("maps");
    putFile("maps/bark.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s);
    // The library says skin.TGA, so this picture is found only if upper and lower case are treated
    // alike. It must not be counted among the failures.
    ASSERT_TRUE(writeTgaFile(sampleTexture(), "Skin.TGA"));
    putFile("m.mtl", "newmtl a\nmap_Kd wood.tga\nnewmtl b\nmap_Kd maps\\bark.png\nnewmtl c\nmap_ wood.tga\n"
                     "newmtl d\nmap_Kd skin.TGA\n");
    putFile("m.obj", "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nusemtl d\nf 1/1 2/1 3/1\n");
    chooseWithFile("Import from WaveFront", "m.obj");
    // wood.tga stands in the library twice but is listed once, so the count is 2.
    EXPECT_EQ(readWarning(gui, "Import"),
              "Materials are left untextured, as\n2 pictures cannot be loaded :\n"
              "wood.tga\nThe file does not exist.\n"
              "maps\\bark.png\nThe name must end in .pcx, .gif, .bmp, .tga or .jpg.");
    EXPECT_EQ(gui.title(), "3D Modeler");
    // The face uses material d, whose picture was loaded: failures of other materials do not cost
    // it its texture.
    EXPECT_NE(newest().mesh.textureOf(newest().mesh.faces[0]), nullptr);
}

TEST_F(menus, AQuakeImportNamesTheSkinThatItLooksFor) {
    putFile("m.md2", quakeFile(*triangleCube()));
    chooseWithFile("Import from Quake", "m.md2");
    EXPECT_EQ(
        readWarning(gui, "Import"),
        "The model is left untextured, as\n1 skin cannot be loaded :\nskin.pcx\nThe file does not exist.");
    EXPECT_EQ(gui.title(), "3D Modeler");
    // A cube of 6 sides in triangles has 12 faces. The lack of a skin does not stop the import.
    EXPECT_EQ(newest().mesh.nbFace(), 12);
}

TEST_F(menus, AWavefrontImportNamesTheMaterialLibrariesThatItCannotLoad) {
    putFile("red.mtl", "newmtl red\nKd 1 0 0\n");
    putFile("m.obj", "mtllib red.mtl\nmtllib gone.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n");
    chooseWithFile("Import from WaveFront", "m.obj");
    EXPECT_EQ(readWarning(gui, "Import"),
              "Faces take the default material, as\n1 material library cannot be loaded :\n"
              "gone.mtl\nThe file does not exist.");
    EXPECT_EQ(gui.title(), "3D Modeler");
    // The library that was found is still used, so the face is red although the warning speaks of
    // default materials.
    EXPECT_EQ(newest().mesh.faces[0].material.r, 255);
}

TEST_F(menus, AWavefrontImportNamesTheMaterialsThatNoLibraryHolds) {
    putFile("red.mtl", "newmtl red\nKd 1 0 0\n");
    // blue is used by two faces and named once. The list follows the order of first use, blue
    // before green.
    putFile("m.obj", "mtllib red.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\nusemtl blue\nf 3 2 1\n"
                     "usemtl green\nf 1 3 2\nusemtl blue\nf 2 1 3\n");
    chooseWithFile("Import from WaveFront", "m.obj");
    EXPECT_EQ(readWarning(gui, "Import"),
              "Faces take the default material, as\n2 materials cannot be found :\nblue\ngreen");
    EXPECT_EQ(gui.title(), "3D Modeler");
    ASSERT_EQ(newest().mesh.nbFace(), 4);
    // Face 1 uses blue, which no library holds, so it has the default colour and not the red of
    // the face before it.
    EXPECT_EQ(newest().mesh.faces[1].material.g, 255);
}

TEST_F(menus, AVrmlImportCutShortKeepsTheFacesReadAndSaysSo) {
    // Breaks off right after the -1 that ends the second face, so both faces are complete and the
    // closing brackets are what is lacking. The damage is therefore reported at the very end,
    // file.size().
    const std::string file =
        "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n"
        "IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 2, 3, 0, -1";
    putFile("cut.wrl", file);
    chooseWithFile("Import from Vrml", "cut.wrl");
    EXPECT_EQ(readWarning(gui, "Import"),
              fmt::format("Imported the 2 faces read before\nthe file breaks off :\ncut.wrl\n"
                          "It is damaged or cut short at byte {}.",
                          file.size()));
    EXPECT_EQ(gui.title(), "3D Modeler");
    EXPECT_EQ(newest().mesh.nbFace(), 2);
}

// A reader that passes over a damaged part and reads on imports faces from before and after it, and says so;
// one whose reading ends at the damage imports only those before it.
TEST_F(menus, AnImportSaysWhetherItReadPastTheDamage) {
    const obj3dPtr triangle = meshOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    const std::string a = studioObject("a", *triangle);
    // The triangle mesh of b runs 20 bytes past its object.
    std::string b = studioObject("b", *triangle);
    // The object of b starts with a header of 6 bytes and the name "b" with its zero, 8 bytes in
    // all, and the rest is the mesh. Its true length is thus countOf(b) - 8, and 20 more reach
    // past the object.
    const int meshLength = countOf(b) - 8 + 20;
    // The length follows the 2 bytes of the chunk's id, at offset 8 + 2 = 10. It is written as two
    // words of 16 bits, the low one first.
    b.replace(10, 4, littleWords({meshLength & 0xFFFF, meshLength >> 16}));
    // The damaged object lies between two good ones, so reading past it gives the faces of a and
    // c, 2 in all.
    const std::string studio = studioFile(a + b + studioObject("c", *triangle));

    const std::string points = lightwavePoints(*triangle);
    const std::string names = lightwaveChunk("SRFS", terminated("ash"));
    // A COLR of 10 bytes in a SURF that holds 4 of them, before the polygons.
    const std::string surface = lightwaveChunk("SURF", terminated("ash") + "COLR" + bigWords({10, 0x6060}));
    const std::string pastSurface =
        lightwaveFile(points + names + surface + lightwaveChunk("POLS", bigWords({3, 0, 1, 2, 1})));
    // Each polygon is five words: the corner count 3, three vertices and the surface 1.
    const std::string whole =
        lightwaveFile(points + names + lightwaveChunk("POLS", bigWords({3, 0, 1, 2, 1, 3, 2, 1, 0, 1})));
    // Two bytes less take away the surface of the second polygon, so one face is left and the
    // reading ends there.
    const std::string cut = whole.substr(0, whole.size() - 2);

    const std::string readPast = "read before\nand after the damaged part,\nwhich is left out :\n";
    // The expected positions follow from the layout. For past.3ds they are 12 bytes before the
    // first object, then a, then the 8 bytes that precede the mesh in b. For past.lwo it is the
    // first byte after COLR and its length of 2 bytes.
    const struct {
        std::string command, path, file;
        int faces;
        std::string words;
    } cases[] = {
        {"Import from 3ds", "past.3ds", studio, 2,
         fmt::format("Imported the 2 faces {}past.3ds\nIt is damaged or cut short at byte {}.", readPast,
                     12 + a.size() + 8)},
        {"Import from LightWave", "past.lwo", pastSurface, 1,
         fmt::format("Imported the 1 face {}past.lwo\nIt is damaged or cut short at byte {}.", readPast,
                     pastSurface.find("COLR") + 6)},
        {"Import from LightWave", "cut.lwo", cut, 1,
         fmt::format("Imported the 1 face read before\nthe file breaks off :\ncut.lwo\n"
                     "It is damaged or cut short at byte {} of the {} that it should hold.",
                     cut.size(), whole.size())},
    };
    for (const auto& [command, path, file, faces, words] : cases) {
        putFile(path, file);
        chooseWithFile(command, path);
        EXPECT_EQ(readWarning(gui, "Import"), words) << path;
        EXPECT_EQ(gui.title(), "3D Modeler") << path;
        // Summed over the objects of the document, since one file may bring in several.
        std::int64_t imported = 0;
        for (const auto& object : document.objects) {
            imported += object.data.mesh.nbFace();
        }
        EXPECT_EQ(imported, faces) << path;
        // Empties the document, so that the next sum does not include these faces.
        choose("File", "New");
    }
}
TEST_F(menus, AFaultySurfaceWarnsOnceAndAGoodOneIsAdded) {
    const auto makeSurface = [&](const std::string& expression) {
        choose("Object", "Mathematical surface");
        gui.fillInput(0, expression + "\r");
    };
    // Positions count characters from 1: in "x y" the y is at 3, and in "10*(x + y" the open
    // bracket is at 4. An expression that stops too early is reported at its end, without a
    // number.
    const std::pair<const char*, const char*> faulty[] = {
        {"", "The expression is empty."},
        {"x +", "At the end: a number, a name or \"(\" is expected."},
        {"x y", "At character 3: an operator or \")\" is expected."},
        {"10*(x + y", "At character 4: \"(\" is not closed."},
        {"x*y)", "At character 4: \")\" closes no \"(\"."},
        // No name or number holds a character beyond ASCII, so reading stops at the first one.
        {"x + \xC3\xA9", "At character 5: a number, a name or \"(\" is expected."},
    };
    for (const auto& [expression, words] : faulty) {
        makeSurface(expression);
        // Reading the warning closes it, and the next line shows that no second one was behind it.
        EXPECT_EQ(readWarning(gui, "Evalaute expression"), "Error !\n"s + words);
        EXPECT_EQ(gui.title(), "3D Modeler");
        EXPECT_TRUE(document.objects.empty());
    }
    // A good expression after six bad ones shows that no error is carried over from them.
    makeSurface("x*y");
    ASSERT_FALSE(document.objects.empty());
    EXPECT_EQ(newest().mesh.nbFace(), 722);
}

TEST_F(menus, ARefusedCurveResolutionSaysWhyAndStays) {
    const int kept = document.curveResolution;
    // Below 4 is refused, and text that is no number is read as 0 and refused in the same way.
    // 2897 is the first value too large for a sphere: 2897 * 2897 = 8392609 exceeds 8388608, while
    // 2896 * 2896 = 8386816 does not.
    const std::pair<const char*, std::string> cases[] = {
        {"3", fmt::format("The resolution stays {}: 3 was refused.\nA curve has 4 steps or more.", kept)},
        {"abc", fmt::format("The resolution stays {}: 0 was refused.\nA curve has 4 steps or more.", kept)},
        {"2897", fmt::format("The resolution stays {}: 2897 was refused.\nA sphere of it would have 8392609 "
                             "faces: a mesh is at most 8388608 (2^23).",
                             kept)},
    };
    for (const auto& [typed, words] : cases) {
        choose("Options", "Spline Resolution");
        gui.fillInput(0, std::string(typed) + "\r");
        EXPECT_EQ(readWarning(gui, "New Res"), words);
        // Checked after each refusal, as the message promises that the old value stays.
        EXPECT_EQ(document.curveResolution, kept);
    }
}

TEST_F(menus, ATerrainOfHeightsBeyondReachIsRefusedWithItsWindowKept) {
    choose("Object", "Height field ...");
    clickTool(gui, "new");
    answerDialog(gui, {"8", "4"});
    // Works on a copy of the field, so that a good one is left to build from after the refusal.
    clickTool(gui, "Dup");
    clickTool(gui, "set");
    answerDialog(gui, {"0", "1e30", "10", "7"});
    answerDialog(gui);
    EXPECT_EQ(readWarning(gui, "Add hieghfield"),
              "No object can be built from these values.\n" + coordinateRefusal());
    EXPECT_TRUE(document.objects.empty());
    EXPECT_TRUE(document.undoSteps.empty());
    ASSERT_EQ(gui.title(), "Height field Edit");
    // The window must still hold the second field, with its size, for the user to correct.
    EXPECT_EQ(inputText(gui, 3), "(2) 8 x 4");
    clickTool(gui, "Del");
    answerDialog(gui);
    EXPECT_EQ(gui.windowCount(), 1);
    ASSERT_EQ(document.objects.nbElem(), 1);
    // Deleting the bad copy leaves the good field. 8 by 4 samples span 7 by 3 cells of two
    // triangles each, 42 faces.
    EXPECT_EQ(newest().mesh.nbFace(), 2 * 7 * 3);
    // One step for the object that was built. The refused attempt has added none.
    EXPECT_EQ(document.undoSteps.size(), 1U);
}

TEST_F(menus, APlantWithoutFacesIsRefusedAsSuchWithItsWindowKept) {
    choose("Object", "Plant ...");
    // This text alone yields a plant without a single face, which is told as such and not as a bad
    // value.
    gui.fillInput(0, "+");
    gui.clickButton("Init");
    answerDialog(gui);
    EXPECT_EQ(readWarning(gui, "Add plant"),
              "No object can be built from these values.\nThe plant has no faces to build.");
    ASSERT_EQ(gui.title(), "Make plant");
    // The typed text is still there after the refusal, so the user can go on from it.
    EXPECT_EQ(inputText(gui, 0), "+");
    gui.clickButton("Cancel");
    EXPECT_EQ(gui.windowCount(), 1);
    EXPECT_TRUE(document.objects.empty());
    EXPECT_TRUE(document.undoSteps.empty());
}

TEST_F(menus, AMarbledAnimatedObjectSurvivesSaveNewAndLoad) {
    animate(addCube());
    // The effect gives the faces a texture. Together with the bones and the sequence, the file
    // then has to carry three kinds of data besides the mesh.
    choose("Effect", "Marble");
    gui.clickButton("Ok");
    chooseWithFile("Save as", "statue.3de");
    // Empties the document first, so that what is checked after the load can have come from the
    // file alone.
    choose("File", "New");
    EXPECT_EQ(document.fileName, "");
    chooseWithFile("Load", "statue.3de");
    EXPECT_EQ(newest().skeleton.nbBones(), 2);
    EXPECT_EQ(newest().sequences.size(), 1U);
    for (const face3dDef& face : newest().mesh.faces) {
        EXPECT_NE(newest().mesh.textureOf(face), nullptr);
    }
}

// Faces of two corners and of one, as a document may hold them, come back as they were stored, with
// neighbouring corners at one vertex merged. They are drawn in every way, traced and saved again.
TEST_F(menus, FacesOfOneAndTwoCornersComeBackFromADocument) {
    edit3dDef stored;
    ASSERT_TRUE(modelerNewObj3d(stored, csgKind::imported, "lines",
                                meshOf({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 5}},
                                       {{0, 1, 2}, {0, 1, 1}, {2}, {0, 3}, {1, 1, 1}})));
    ASSERT_TRUE(save3dEdit(stored, "lines.3de"));
    // What is expected back: {0, 1, 1} is merged to {0, 1} and {1, 1, 1} to {1}. The faces keep
    // their number and order.
    const std::vector<cornerArray<int>> kept = {{0, 1, 2}, {0, 1}, {2}, {0, 3}, {1}};
    const auto cornersOf = [](const obj3dDef& mesh) {
        std::vector<cornerArray<int>> corners;
        for (const face3dDef& face : mesh.faces) {
            corners.push_back(face.vertexIndexes);
        }
        return corners;
    };

    chooseWithFile("Load", "lines.3de");
    ASSERT_EQ(document.objects.nbElem(), 1);
    EXPECT_EQ(cornersOf(newest().mesh), kept);
    EXPECT_TRUE(isSoundMesh(newest().mesh));
    choose("Views", "4 views");
    // Runs through the whole list of draw types, with four views each time. No result is compared:
    // the faces of one and two corners just have to be drawn.
    for (int type = 0; type < countOf(drawTypeList); ++type) {
        change([&] {
            for (ed3dDrawDef& view : win3d().views) {
                view.drawType = static_cast<viewDrawType>(type);
            }
        });
    }
    // Selects the four faces of fewer than three distinct corners. Inverting {0, 1} gives {1, 0}.
    select(actionCode::faceSelect, newest(), {1, 2, 3, 4});
    choose("Edit", "Invert faces");
    EXPECT_EQ(newest().mesh.faces[1].vertexIndexes, (cornerArray<int>{1, 0}));
    // Undone, because the exports and the save below are compared with the stored corners.
    undo();
    choose("Effect", "Ray Tracing");
    answerDialog(gui, {"64", "48", "1"});
    gui.clickButton("Ok");
    EXPECT_EQ(gui.title(), "3D Modeler");
    for (const auto& [entry, file] : {std::pair{"Export to OBJ", "lines.obj"},
                                      {"Export to DXF", "lines.dxf"},
                                      {"Export to VRML", "lines.wrl"},
                                      {"Export to POV", "lines.pov"},
                                      {"Export to 3do", "lines.3do"},
                                      {"Export to text", "lines.3dt"}}) {
        chooseWithFile(entry, file);
        // The main title shows that no warning opened, so these formats take such faces without
        // refusing the object.
        EXPECT_EQ(gui.title(), "3D Modeler") << file;
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }

    chooseWithFile("Save as", "again.3de");
    edit3dDef again;
    ASSERT_TRUE(load3dEdit(again, "again.3de"));
    EXPECT_EQ(cornersOf(again.objects.front().data.mesh), kept);
    chooseWithFile("Import from 3do", "lines.3do");
    EXPECT_EQ(cornersOf(newest().mesh), kept);
}

TEST_F(menus, ACopyKeepsItsTextureAcrossNew) {
    editObj3dDef& cube = addCube();
    // Puts the mesh's texture into the document's own list as well, as the commands of the modeler
    // would leave it.
    change([&] {
        applySampleTexture(cube.mesh);
        edit3dAdoptTextures(document, cube);
    });
    gui.key(keys::copy);
    // Drops the document that held the texture. The copy has to keep it alive for the paste.
    choose("File", "New");
    gui.key(keys::paste);
    // The round trip through a file shows that the paste gave the texture back to the document,
    // and not just to the mesh.
    chooseWithFile("Save as", "pasted.3de");
    chooseWithFile("Load", "pasted.3de");
    EXPECT_NE(newest().mesh.textureOf(newest().mesh.faces[0]), nullptr);
}

TEST_F(menus, ExportsComeBackThroughTheImports) {
    for (const auto& [exported, imported, file] :
         {std::tuple{"Export to OBJ", "Import from WaveFront", "a.obj"},
          {"Export to DXF", "Import from AutoCAD", "a.dxf"},
          {"Export to 3do", "Import from 3do", "a.3do"}}) {
        addCube();
        chooseWithFile(exported, file);
        // Without this the exported cube would still be there, and a failed import could pass
        // unnoticed.
        choose("File", "New");
        chooseWithFile(imported, file);
        // The sign matters too: a cube that came back inside out would have a volume of -8000.
        EXPECT_NEAR(meshVolume(newest().mesh), 8000, 0.1) << file;
        choose("File", "New");
    }
}

TEST_F(menus, AnImportSaysHowManyFacesItLeftOut) {
    // One good face and three to leave out: vertex 7 does not exist, {2, 2, 3, 3} has two distinct
    // corners, and vertex 4 lies at 1e20, beyond the reach of 1e15. The VRML file has the same
    // faces, with vertices counted from 0.
    putFile("a.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1e20 0 0\nf 1 2 3\nf 1 2 7\nf 2 2 3 3\nf 1 2 4\n");
    putFile("a.wrl",
            "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0, 1e20 0 0 ] }\n"
            "IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 0, 1, 7, -1, 1, 1, 2, 2, -1, 0, 1, 3, -1 ] } }\n");
    for (const auto& [command, file] :
         {std::pair{"Import from WaveFront", "a.obj"}, {"Import from Vrml", "a.wrl"}}) {
        chooseWithFile(command, file);
        EXPECT_EQ(
            readWarning(gui, "Import"),
            "Left out 3 faces at vertices\nthat the file lacks, that are\nnot finite or lie too far out,\n"
            "or with fewer than three corners :\n" +
                std::string(file))
            << file;
        EXPECT_EQ(newest().mesh.nbFace(), 1) << file;
    }
}

TEST_F(menus, AnImportedGreyModelLoadsBackUnchanged) {
    const std::string grey = studioChunk(0x0011, "\x60\x60\x60");
    const std::string material = studioChunk(
        0xAFFF, studioChunk(0xA000, "grey\0"s) + studioChunk(0xA010, grey) + studioChunk(0xA020, grey));
    putFile("grey.3ds",
            studioFile(material + studioObject("rock", *triangleCube(),
                                               studioChunk(0x4130, "grey\0"s + littleWords({1, 0})))));
    chooseWithFile("Import from 3ds", "grey.3ds");
    // A copy, because New and the load replace the object whose faces these are.
    const trackedVector<face3dDef> imported = newest().mesh.faces;
    chooseWithFile("Save as", "grey.3de");
    choose("File", "New");
    chooseWithFile("Load", "grey.3de");
    ASSERT_EQ(newest().mesh.faces.size(), imported.size());
    for (int face = 0; face < countOf(imported); ++face) {
        // Compares whole materials, so rounding of the grey on the way through either file would
        // show.
        EXPECT_EQ(newest().mesh.faces[face].material, imported[face].material) << face;
    }
}

TEST_F(menus, CommandsOnSelectedFacesTouchTheObjectOnce) {
    editObj3dDef& cube = addCube();
    select(actionCode::faceSelect, cube, {0, 1});
    choose("Edit", "Invert faces");
    // Two faces of one object are selected, and the object is inverted once. Inverting it for each
    // selected face would turn it back to +8000.
    EXPECT_NEAR(meshVolume(cube.mesh), -8000, 0.1);

    // Selects again, so that the delete does not depend on what the command before left selected.
    // Only faces go, and the object must stay.
    select(actionCode::faceSelect, cube, {0, 1});
    gui.key(keys::del);
    EXPECT_EQ(document.objects.nbElem(), 1);
    EXPECT_EQ(document.undoSteps.size(), 1U);
}

TEST_F(menus, UndoBringsBackTheMeshBeforeDecimation) {
    press("Add a sphere");
    // Counted before the effect, so the test does not depend on the number of vertices that a
    // sphere has.
    const int vertices = newest().mesh.nbVertex();
    choose("Effect", "Decimation");
    // The third field is the number of vertices to keep, which the mesh must then meet exactly.
    gui.fillInput(2, "20\r");
    gui.clickButton("Ok");
    EXPECT_EQ(newest().mesh.nbVertex(), 20);
    undo();
    EXPECT_EQ(newest().mesh.nbVertex(), vertices);
}

TEST_F(menus, AShortcutEndsTheOpenToolAsItsCancelDoes) {
    editObj3dDef& cube = addCube();
    gui.key(keys::function(8));
    press("Deform tool");
    answerDialog(gui);
    change([&] {
        // Pulls one handle of the net outward by 9, and the update carries this over to the mesh.
        // The volume has to grow, or the restored 8000 below would prove nothing.
        document.deformNet->handles[0].position.x -= 9;
        ed3ddrawDeformUpdate(*document.deformNet);
    });
    EXPECT_GT(meshVolume(cube.mesh), 8001);
    // F6 chooses face selection. The open deform tool has to drop its net and give back the old
    // shape first, and the new action must still take effect.
    gui.key(keys::function(6));
    EXPECT_FALSE(document.deformNet);
    EXPECT_NEAR(meshVolume(cube.mesh), 8000, 0.01);
    EXPECT_EQ(document.action, actionCode::faceSelect);
}

TEST_F(menus, FourCopiesStandOnTheEllipse) {
    addCube({0, 0, 30});
    press("Duplicate");
    gui.click(gui.nth<buttonObjDef>(0));
    press("Proceed");
    answerDialog(gui, {"4"});
    // Each stands with the middle of its bottom on the guide, and its top outward.
    std::vector<vector3dDef> centres;
    for (const auto& [object, id] : document.objects) {
        centres.push_back(obj3dBarycentre(object.mesh));
    }
    // A copy stands with its bottom on the guide, so its centre is 10, half its side, further out.
    // Centres at 20 thus mean a guide at 10 from the origin. The order in which the copies are
    // made is left open.
    for (const vector3dDef expected : {vector3dDef{20, 0, 0}, {-20, 0, 0}, {0, 20, 0}, {0, -20, 0}}) {
        EXPECT_TRUE(std::ranges::any_of(centres, [&](vector3dDef at) -> bool {
            return isNear(at, expected, 0.05F);
        })) << expected;
    }
}

TEST_F(menus, TheViewsFillTheSameAreaWhetherChosenBeforeOrAfterAResize) {
    // Gives the rectangle of the last visible view, which depends on both the layout and the size
    // of the window.
    const auto place = [] {
        const graphObjDef& head = win3d().lastVisibleView().head;
        return std::array{head.x, head.y, head.width, head.height};
    };
    for (const char* layout : {"4 views", "1 view"}) {
        // Back to the starting size, since the round before left the window enlarged.
        gui.resize(mainWindowWidth, mainWindowHeight);
        choose("Views", layout);
        gui.resize(1560, 1120);
        const auto chosenBefore = place();
        // Switches to another layout and back, so that the views are placed anew at the enlarged
        // size. The result must equal what the resize alone made of them.
        choose("Views", "2 vertical");
        choose("Views", layout);
        EXPECT_EQ(place(), chosenBefore) << layout;
        // The right edge, x plus width, lies 20 pixels inside the window of 1560. Without this,
        // two equally wrong places would still compare as equal.
        EXPECT_EQ(chosenBefore[0] + chosenBefore[2], 1540);
    }
}

} // namespace
} // namespace vandrel
