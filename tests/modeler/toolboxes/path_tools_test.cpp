/*
 * Follows the tools that start from a path, a set of spheres or a patch until they yield an
 * object: extrusion, lathe, copies along a path or an ellipse, blobs, polygon cuts and patches.
 * These tools keep their unfinished state in the document, in path2d, path3d, ghost, blobTool and
 * patchTool, and the tests set it or read it directly between the presses. Much of the checking
 * concerns refused input: the exact warning, whether the dialog stays open for another answer, and
 * that the unfinished work is still there afterwards.
 */
#include "document/editing/object_ops.h"
#include "document/model/ghost.h"
#include "editview/projection.h"
#include "geometry/patches/patch_builders.h"
#include "gui/widgets/labels.h"
#include "modeler/toolboxes/blob_toolbox.h"
#include "modeler/toolboxes/patch_toolbox.h"
#include "modeler/toolboxes/path_requests.h"
#include "support/modeler/toolbox_fixture.h"
#include "support/render3d/mesh_check.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using enum actionCode;

/// Counts of copies of a box of 6 faces that are refused, and what the user is told.
constexpr std::pair<const char*, const char*> refusedCopies[] = {
    {"2", "No copy is made.\n2 copies: 3 or more are made."},
    {"600000", "No copy is made.\n600000 copies count as 8400000 faces: a mesh is at most 8388608 (2^23)."},
};

struct pathTools : toolboxFixture {
    // Starts the given tool with the square as its profile, bypassing the menus; the tests also
    // compare against that profile later.
    void startSquare(actionCode request) {
        change([&] { startPath2d(document, request, squareProfile(), true); });
    }

    // The extrusion takes two confirmations and then a question, which is answered with Yes. Both
    // the first build and the rebuild go through the same steps.
    void extrude() {
        press("Proceed");
        press("Proceed");
        gui.clickButton("Yes");
    }
};

// The square of side 20 extruded by 10 gives 20 * 20 * 10 = 4000. The new profile has 4 corners at
// radius 10, so its area is 2 * 10 * 10 = 200 and the volume becomes 2000.
TEST_F(pathTools, AMovedExtrusionIsRebuiltInPlaceAndUndoGivesTheOldOneBack) {
    startSquare(extrudeProfile);
    extrude();
    editObj3dDef& object = *document.selection.firstObject();
    EXPECT_NEAR(meshVolume(object.mesh), 4000, 0.1);
    change([&] { editObj3dTranslate(object, {30, 0, 0}); });

    select(tools, object);
    press("Edit the last selected object");
    press("Regular polygon");
    answerDialog(gui, {"4", "10"});
    extrude();
    EXPECT_NEAR(meshVolume(object.mesh), 2000, 0.1);
    // The rebuilt object stands where the old one had been moved to, and z = 5 is the middle of
    // its height of 10.
    EXPECT_TRUE(isNear(object.center, {30, 0, 5}));

    undo();
    ASSERT_EQ(document.objects.nbElem(), 1);
    EXPECT_NEAR(meshVolume(object.mesh), 4000, 0.1);
    // The second undo already removes the object, so the move made directly on it above was no
    // step of its own.
    undo();
    EXPECT_EQ(document.objects.nbElem(), 0);
}

TEST_F(pathTools, AnOpenLatheKeepsItsProfileAndStaysOpenWhileItYieldsNothing) {
    // The path returns to its first point, a triangle that the lathe does not accept. Neither the
    // press on Square nor the refused Proceed may alter it, as the comparison below checks.
    const path2dDef profile = {.polygon = {.points = {{0, -10}, {10, -10}, {10, 10}, {0, -10}}}};
    change([&] { startPath2d(document, latheProfile, profile, false); });
    press("Square");
    press("Proceed");
    EXPECT_EQ(readWarning(gui, "Add lath"), "No object can be built from the path as it stands.");
    ASSERT_EQ(document.path2d.polygon, profile.polygon);
    EXPECT_TRUE(document.undoSteps.empty());

    // Moving the last point to the axis opens the path into the outline of a cylinder of radius 10
    // and height 20.
    change([&] { document.path2d.polygon.points[3] = {0, 10}; });
    press("Proceed");
    // The solid has 12 sides: the section is 12 * 0.5 * 10 * 10 * sin(30) = 300, times 20 gives
    // 6000. A true cylinder would have 6283, well outside the tolerance.
    EXPECT_NEAR(meshVolume(document.selection.firstObject()->mesh), 6000, 1);
}

TEST_F(pathTools, AProfileSurvivesItsFileAndUnusableFilesChangeNothing) {
    const auto withFile = [&](const char* row, const char* name) {
        press(row);
        answerDialog(gui, {name});
    };
    startSquare(pyramidProfile);
    const std::pair<const char*, const char*> refusedCounts[] = {
        {"2", "No polygon of 2 vertices is made.\nA polygon has 3 vertices or more."},
        {"8388609",
         "No polygon of 8388609 vertices is made.\n8388609 vertices: a mesh is at most 8388608 (2^23)."},
    };
    // The polygon must still be the square after each refusal. The second count is one above the
    // limit of 8388608.
    for (const auto& [count, words] : refusedCounts) {
        press("Regular polygon");
        answerDialog(gui, {count, "10"});
        EXPECT_EQ(readWarning(gui, "Regular Polygon"), words);
        EXPECT_EQ(document.path2d.polygon, squareProfile().polygon);
    }
    press("Regular polygon");
    answerDialog(gui, {"7", "10"});
    // A copy, because the profile in the document is replaced several times below.
    const polygon2dDef heptagon = document.path2d.polygon;
    ASSERT_EQ(heptagon.nbPoints(), 7);
    // The step between corners is a whole number of degrees: 360 / 7 = 51.43 becomes 51, and 10 *
    // cos(51) = 6.293. The exact angle would give 6.235 and fail.
    EXPECT_NEAR(heptagon.points[1].x, 6.293, 0.01); // At 51 degrees.
    withFile("Save", "seven.p2d");
    // Overwrites the profile, so the heptagon found afterwards can only come from the file.
    press("Square");
    withFile("Load", "seven.p2d");
    EXPECT_EQ(document.path2d.polygon, heptagon);

    // These files are unusable in different ways: too few points, cut after 40 bytes, plain text,
    // and a 3D path under the name of a 2D one. The last shows that the content decides and not
    // the extension.
    ASSERT_TRUE(saveChunkFile("line.p2d", writePolygon2dChunk, polygon2dDef{.points = {{0, 0}, {1, 1}}}));
    putFile("cut.p2d", fileContents("seven.p2d").substr(0, 40));
    putFile("notes.p2d", "a profile, once\n");
    ASSERT_TRUE(
        saveChunkFile("bent.p2d", writePolygon3dChunk, polygon3dDef{.points = {{0, 0, 0}, {1, 1, 1}}}));
    const std::pair<const char*, const char*> unusable[] = {
        {"line.p2d", "The file line.p2d holds 2 points.\nA closed profile needs 3 points or more."},
        {"cut.p2d", "Unable to read the file cut.p2d.\nIt is damaged or cut short at byte 40 of the 72 that "
                    "it should hold."},
        {"missing.p2d", "Unable to read the file missing.p2d.\nThe file does not exist."},
        {"bent.p2d",
         "Unable to read the file bent.p2d.\nIt is not a file of this kind: it looks like a 3D path (.p3d)."},
        {"notes.p2d",
         "Unable to read the file notes.p2d.\nIt is not a file of this kind: it looks like a text file."},
    };
    // Enters a mode other than the one the tool starts in, so that a failed load that resets the
    // mode would be noticed.
    press("Add points");
    for (const auto& [name, words] : unusable) {
        withFile("Load", name);
        EXPECT_EQ(readWarning(gui, "Load polygon2d"), words);
        EXPECT_EQ(document.path2d.polygon, heptagon) << name;
        EXPECT_EQ(document.action, actionCode::path2dAdd) << name;
    }
    withFile("Save", "no/folder.p2d");
    EXPECT_EQ(readWarning(gui, "Save polygon2d"),
              "Unable to open the file no/folder.p2d.\nThe folder does not exist.");
}

TEST_F(pathTools, CopiesStandAtEqualDistancesAlongThePath) {
    // The source stands far up, at z = 70, to show that the copies take their height from the path
    // and not from it.
    addCube({0, 0, 70});
    change([&] {
        startDefaultPath3d(document, objectDuplicate);
        document.path3d.polygon.addPoint({0, 0, 10});
        document.path3d.polygon.addPoint({20, 0, 10});
    });
    // The second count is refused although 600000 * 6 = 3600000 faces would be below the limit:
    // each copy of this box counts as 14, which gives 8400000. The path must stay editable after
    // both refusals.
    for (const auto& [count, words] : refusedCopies) {
        press("Proceed");
        answerDialog(gui, {count});
        EXPECT_EQ(readWarning(gui, "Duplicate"), words);
        EXPECT_EQ(document.objects.nbElem(), 1);
        EXPECT_EQ(document.action, path3dMove);
    }
    press("Proceed");
    answerDialog(gui, {"4"});
    // In list order: the copies from the last to the first, then the source. Neighbouring copies
    // are 10 apart along the path, also around its bend, and each centre lies 10 above its point
    // of the path because the box stands on it.
    const vector3dDef centres[] = {{20, 0, 20}, {10, 0, 20}, {0, 0, 20}, {0, 0, 10}, {0, 0, 70}};
    ASSERT_EQ(document.objects.nbElem(), countOf(centres));
    const vector3dDef* expected = centres;
    for (const auto& [object, id] : document.objects) {
        EXPECT_TRUE(isNear(object.center, *expected++));
    }
}

TEST_F(pathTools, ARefusedCountOnTheEllipseKeepsTheGuide) {
    addCube();
    change([&] {
        // Puts the guide ellipse and its mode in place directly, so the test begins at the point
        // where the number of copies is asked for.
        document.ghost = ellipseDrawObj3d();
        document.action = ghostEllipse;
    });
    for (const auto& [count, words] : refusedCopies) {
        press("Proceed");
        answerDialog(gui, {count});
        EXPECT_EQ(readWarning(gui, "Duplicate"), words);
        EXPECT_TRUE(document.ghost);
        EXPECT_EQ(document.action, ghostEllipse);
    }
    press("Proceed");
    answerDialog(gui, {"5"});
    // The source and its 5 copies. Only now may the guide disappear.
    EXPECT_EQ(document.objects.nbElem(), 6);
    EXPECT_FALSE(document.ghost);
    EXPECT_EQ(document.action, objectDuplicate);
}

TEST_F(pathTools, ABlobOutlivesItsPathsAndUnusableSteps) {
    change([&] { startBlobTool(document, {.threshold = 0.7F}); });
    press("Add a blob spline");
    // Cancelling the path must lead back to the blob and not end the whole tool.
    press("Cancel");
    ASSERT_EQ(document.action, blobSelect);
    press("Add a blob spline");
    press("Proceed");
    answerDialog(gui, {"2.5", "2.5"});
    // The reference is used up to the end of the blob part, so the tool has to keep the same blob
    // through adding, deleting and refused builds.
    const blobDef& blob = *document.blobTool.blob;
    ASSERT_EQ(blob.count(), 6);

    // Spheres 1 and 3 go, so 0, 2, 4 and 5 remain. The third one left is the former number 4,
    // which lies at z = 8.
    change([&] {
        document.selection.add({.index = 1});
        document.selection.add({.index = 3});
    });
    press("Delete selected blobs");
    ASSERT_EQ(blob.count(), 4);
    EXPECT_TRUE(isNear(blob.components[2].centre, {0, 0, 8}));

    press("Compute the blob object");
    // A step of 0 is refused while the dialog stays open, so the next answer goes into the same
    // dialog. The step of 0.001 is a valid number whose build is refused, after which the row has
    // to be pressed again.
    answerDialog(gui, {"0"});
    EXPECT_EQ(readWarning(gui, "Blob"),
              "\"0\" is not accepted.\nThe grid step must be a number greater than 0.");
    answerDialog(gui, {"0.001"});
    EXPECT_EQ(readWarning(gui, "Blob"), "No object can be built from these values.\nA grid step of 0.001 "
                                        "needs more than the 67108864 points that a grid may have.");
    press("Compute the blob object");
    // The message must repeat the step with the digits that were typed, not a rounded form of it.
    answerDialog(gui, {"0.001234567"});
    EXPECT_THAT(readWarning(gui, "Blob"), testing::HasSubstr("\nA grid step of 0.001234567 needs more"));
    EXPECT_EQ(document.objects.nbElem(), 0);
    EXPECT_EQ(document.action, blobSelect);
    EXPECT_THAT(fileContents(folder.path("vandrel.log")), testing::Not(testing::HasSubstr("blob: create")));
    press("Compute the blob object");
    answerDialog(gui, {"1"});
    editObj3dDef& object = *document.selection.firstObject();
    // Kept as a number, since the mesh of this same object is replaced by the finer one below.
    const int coarseFaces = object.mesh.nbFace();

    select(tools, object);
    press("Edit the last selected object");
    press("Compute the blob object");
    answerDialog(gui, {"0.5"});
    EXPECT_EQ(document.objects.nbElem(), 1);
    // Halving the step refines the surface, and the object count above shows that the old object
    // was replaced and not joined by a second one.
    EXPECT_GT(object.mesh.nbFace(), coarseFaces);
}

TEST_F(pathTools, ABlobThatBuildsNothingIsToldItsOwnCause) {
    chooseMenuItem(gui, "Object", "Blob ...");
    const viewProjection projection(win3d().views.front());
    gui.click(projection.centre());
    // The second click leaves a sphere of radius 0, as asserted below, which gives the blob no
    // surface to build.
    gui.click({projection.centre().x + 60, projection.centre().y + 30});
    const blobDef& blob = *document.blobTool.blob;
    ASSERT_EQ(blob.count(), 2);
    ASSERT_EQ(blob.components[1].radius, 0);
    const std::string refused = "No object can be built from these values.\n";
    // Neither step may be blamed: 8 is coarse and 0.001 would need too many points, but the cause
    // lies in the blob, so the words are the same for both.
    for (const char* step : {"8", "0.001"}) {
        press("Compute the blob object");
        answerDialog(gui, {step});
        EXPECT_EQ(readWarning(gui, "Blob"), refused + "The blob has no surface at the threshold 0.7.")
            << step;
    }

    // This blob does have a surface, but a sphere of radius 3 fits between grid points 8 apart.
    // The message must therefore suggest a finer step, and a step of 1 then succeeds.
    change([&] { document.blobTool.blob->components = {{.radius = 3, .strength = 2}}; });
    press("Compute the blob object");
    answerDialog(gui, {"8"});
    EXPECT_EQ(readWarning(gui, "Blob"),
              refused +
                  "A grid step of 8 meets no surface of the blob at the threshold 0.7; a finer one may.");
    EXPECT_EQ(document.objects.nbElem(), 0);
    press("Compute the blob object");
    answerDialog(gui, {"1"});
    EXPECT_EQ(document.objects.nbElem(), 1);
}

TEST_F(pathTools, TypedSpheresThatNeverMeetOrTurnInsideOutAreToldWhyAtEveryStep) {
    chooseMenuItem(gui, "Object", "Blob ...");
    const viewProjection projection(win3d().views.front());
    const pointDef first = projection.centre();
    const pointDef second = {first.x + 60, first.y + 30};
    gui.click(first);
    gui.click(second);
    const blobDef& blob = *document.blobTool.blob;
    ASSERT_EQ(blob.count(), 2);
    press("Set the selected blobs parameters");
    gui.click(first);
    // Both spheres get a strength of 0.5, below the threshold of 0.7, so only together could they
    // reach it. Their radii of 16 + 16 = 32 cannot bridge the distance of 100 set by the second
    // answer.
    answerDialog(gui, {"0", "0", "0", "16", "0.5"});
    gui.click(second);
    answerDialog(gui, {"100", "0", "0", "16", "0.5"});
    ASSERT_EQ(blob.components[1].centre, (vector3dDef{100, 0, 0}));
    const std::string refused = "No object can be built from these values.\n";
    // Asks for the object at the given step and returns the warning, so that the same blob can be
    // tried at several steps.
    const auto refusalAt = [&](const char* step) {
        press("Compute the blob object");
        answerDialog(gui, {step});
        return readWarning(gui, "Blob");
    };
    for (const char* step : {"8", "1", "0.1"}) {
        EXPECT_EQ(refusalAt(step), refused + "The blob has no surface at the threshold 0.7.") << step;
    }

    // The sphere of radius 0 spans no grid either, only its centre.
    gui.click(projection.toScreen({100, 0, 0}).pixel);
    answerDialog(gui, {"100", "0", "0", "0", "0.5"});
    ASSERT_EQ(blob.components[1].radius, 0);
    gui.click(first);
    answerDialog(gui, {"0", "0", "0", "-3", "2"});
    // The negative radius is named at coarse and fine steps alike, whatever grid they would need.
    for (const char* step : {"8", "0.5", "0.1"}) {
        EXPECT_EQ(refusalAt(step),
                  refused +
                      "The blob holds a sphere of radius -3, which spans no grid: a radius is 0 or more.")
            << step;
    }
    EXPECT_EQ(document.objects.nbElem(), 0);
}

TEST_F(pathTools, ABlobPathOfRadiiAbove0IsTakenAndTheDialogStaysOpenOtherwise) {
    change([&] { startBlobTool(document, {.threshold = 0.7F}); });
    const blobDef& blob = *document.blobTool.blob;
    const struct {
        // The lists are views on arrays that live as long as the table, because they are
        // initialised within its declaration. An initializer list kept beyond its array would
        // dangle.
        std::initializer_list<std::string_view> radii;
        std::string words;
    } cases[] = {
        {{"0", "2.5"}, numberRefusal("0", "The start radius must be a number greater than 0.")},
        {{"2.5", "-1"}, numberRefusal("-1", "The end radius must be a number greater than 0.")},
        {{"abc", "2.5"}, numberRefusal("abc", "The start radius must be a number greater than 0.")},
        {{"2.5", ""}, numberRefusal("", "The end radius must be a number greater than 0.")},
        {{"2.5x", "2.5"}, numberRefusal("2.5x", "The start radius must be a number greater than 0.")},
    };
    for (const auto& [radii, words] : cases) {
        SCOPED_TRACE(words);
        press("Add a blob spline");
        press("Proceed");
        // Counted with the dialog open. One window more after the answer means that the warning
        // lies on top of a dialog that is still there.
        const int open = gui.windowCount();
        answerDialog(gui, radii);
        EXPECT_EQ(gui.windowCount(), open + 1);
        EXPECT_EQ(readWarning(gui, "Blob path"), words);
        EXPECT_EQ(blob.count(), 0);
        // The same dialog takes a valid answer without the row being pressed again, which proves
        // that it stayed usable.
        answerDialog(gui, {"2.5", "2.5"});
        EXPECT_EQ(blob.count(), 6);
        // Empties the blob so that the next case can again expect 0 spheres, then 6.
        change([&] { document.blobTool.blob->components.clear(); });
    }
}

TEST_F(pathTools, ABlobThresholdOf0OrNoNumberIsRefusedAndTheDialogStaysOpen) {
    change([&] { startBlobTool(document, {.threshold = 0.7F}); });
    // A reference to the live value, so each comparison below sees what the dialog has just done
    // to it.
    const float& threshold = document.blobTool.blob->threshold;
    const std::string accepts = "The threshold must be a number other than 0.";
    const struct {
        std::string_view typed;
        std::string words;
    } cases[] = {
        {"0", numberRefusal("0", accepts)},
        {"-0.0", numberRefusal("-0.0", accepts)},
        {"abc", numberRefusal("abc", accepts)},
        {"", numberRefusal("", accepts)},
        {"1e-50", "\"1e-50\" is too close to 0 for the field.\n" + accepts},
    };
    for (const auto& [typed, words] : cases) {
        SCOPED_TRACE(typed);
        press("Set the threshold");
        const int open = gui.windowCount();
        EXPECT_EQ(refusalOf(gui, {typed}, "Blob"), words);
        EXPECT_EQ(threshold, 0.7F);
        answerDialog(gui, {"0.7"});
        // The valid answer closes the dialog, one window fewer than with it open; otherwise the
        // next case would press its row beneath a leftover dialog.
        ASSERT_EQ(gui.windowCount(), open - 1);
    }
    // The line break belongs to the search: without it, the entry for a threshold of 0.7 would
    // match as well.
    EXPECT_THAT(fileContents(folder.path("vandrel.log")),
                testing::Not(testing::HasSubstr("threshold = 0\n")));
    press("Set the threshold");
    // Only 0 is excluded; a negative threshold is accepted and stored as typed.
    answerDialog(gui, {"-0.25"});
    EXPECT_EQ(threshold, -0.25F);
}

TEST_F(pathTools, TheBlobPreviewFollowsPathImportAndDelete) {
    change([&] { startBlobTool(document, {.threshold = 0.7F}); });
    press("Switch between");
    answerDialog(gui, {"-1"});
    EXPECT_EQ(readWarning(gui, "Blob"),
              "\"-1\" is not accepted.\nThe grid step must be a number greater than 0.");
    // The refused step must not turn the preview on. The dialog is still open, so the next answer
    // goes to it.
    EXPECT_FALSE(document.blobTool.preview);
    answerDialog(gui, {"1"});
    // A reference to the pointer and not a copy, so it leads to the current mesh even when a
    // change of the blob puts a new one in its place.
    const obj3dPtr& preview = document.blobTool.preview;
    ASSERT_NE(preview, nullptr);
    press("Add a blob spline");
    press("Proceed");
    answerDialog(gui, {"4", "4"});
    EXPECT_GT(preview->nbFace(), 0);

    putFile("ball.blb", "0.7\n50 0 0 2 5\n");
    press("Import a blob file");
    answerDialog(gui, {"ball.blb"});
    // The imported sphere lies around x = 50. A smallest x above 40 means that the spheres of the
    // path near the origin are gone from the preview.
    EXPECT_GT(obj3dExtent(*preview).min.x, 40);

    change([&] { document.selection.add({.index = 0}); });
    press("Delete selected blobs");
    // With its last sphere deleted the blob has no surface, so the preview must be an empty mesh
    // and not the last one shown.
    EXPECT_EQ(preview->nbFace(), 0);
}

TEST_F(pathTools, AFailedBlobImportSaysWhyAndKeepsTheBlob) {
    change([&] { startBlobTool(document, {.threshold = 0.7F}); });
    putFile("letter.blb", "Dear reader\n");
    for (const auto& [file, words] :
         {std::pair{"absent.blb", "The file does not exist."},
          {"letter.blb", "It is damaged or cut short where the threshold should be."}}) {
        press("Import a blob file");
        answerDialog(gui, {file});
        ASSERT_EQ(gui.title(), "Blob") << file;
        // Each message must name its file and then the cause; what comes before the name is left
        // open.
        EXPECT_THAT(gui.nth<textObjDef>().text, testing::EndsWith(std::string(file) + "\n" + words));
        gui.clickButton("Ok");
    }
    EXPECT_EQ(document.blobTool.blob->threshold, 0.7F);
}

TEST_F(pathTools, APolygonCutStartsOnItsPlaneAndItsProfileSurvivesAFile) {
    editObj3dDef& cube = addCube();
    select(tools, cube);
    press("Cut with a polygon");
    press("Select the (yz) plane");
    press("Save");
    answerDialog(gui, {"cut.p3d"});
    // Spoils one point after saving, so the comparison below passes only if the load really
    // restores it.
    change([&] { document.path3d.polygon.points[2].local = {}; });
    press("Load");
    answerDialog(gui, {"cut.p3d"});
    // The point has x = 0, as it must on the chosen (yz) plane.
    EXPECT_EQ(document.path3d.polygon.points[2].local, (vector3dDef{0, 10, -10}));
    press("Proceed");
    // The cut only projects, so it leaves no step to undo.
    EXPECT_TRUE(document.undoSteps.empty());
    EXPECT_NEAR(meshVolume(cube.mesh), 8000, 0.01);
}

/// Sizes that would put every point of the new shape at its centre, that are no number, or that no float
/// holds.
constexpr const char* pointlikeSizes[] = {"0", "", "abc", "1e300", "nan", "5cm", "-0"};

/// What a size field that takes any number but 0 says of one of the sizes above.
std::string sizeRefusal(std::string_view size, const std::string& what) {
    if (size == "1e300") {
        return tooLargeRefusal(size, what);
    }
    return numberRefusal(size, what + " must be a number other than 0.");
}

TEST_F(pathTools, ARegularPolygonWithoutARadiusIsRefusedAndTheProfileStays) {
    startSquare(pyramidProfile);
    for (const char* radius : pointlikeSizes) {
        SCOPED_TRACE(radius);
        press("Regular polygon");
        EXPECT_EQ(refusalOf(gui, {"6", radius}, "Regular Polygon"), sizeRefusal(radius, "The radius"));
        EXPECT_EQ(document.path2d.polygon, squareProfile().polygon);
        // The dialog is still open after the refusal. Spaces around the number are accepted,
        // unlike the unit in 5cm, and the first corner then lies at the radius along x.
        answerDialog(gui, {"6", " 5 "});
        ASSERT_EQ(document.path2d.polygon.nbPoints(), 6);
        EXPECT_EQ(document.path2d.polygon.points[0], (point2dDef{5, 0}));
        // Brings back the square, which the next size expects to find unchanged after its refusal.
        press("Square");
    }
}

TEST_F(pathTools, APatchWithoutASizeIsRefusedAndTheOldPatchStays) {
    change([&] { startPatchTool(document, patch3dCube(10, {})); });
    const patchToolDef& tool = document.patchTool;
    const struct {
        // Rows are pressed by position here. The vertex counts are those of nets of 4 x 4 points:
        // 16 for a single patch, and for the cube 8 corners, 12 * 2 on the edges and 6 * 4 inside
        // the sides, 56 in all.
        int row;
        const char* title;
        const char* what;
        int netVertices;
    } fields[] = {
        {4, "Patch size", "The size", 16},
        {5, "Patch Cube", "The cube size", 56},
    };
    for (const auto& field : fields) {
        for (const char* size : pointlikeSizes) {
            SCOPED_TRACE(std::string(field.title) + " " + size);
            // Measured anew for each size, because the valid answer at the end of the round before
            // has replaced the patch.
            const double volume = meshVolume(*tool.mesh);
            const int vertices = tool.net->nbVertex();
            pressRow(field.row);
            answerDialog(gui, {size});
            EXPECT_EQ(readWarning(gui, field.title), sizeRefusal(size, field.what));
            EXPECT_EQ(meshVolume(*tool.mesh), volume);
            EXPECT_EQ(tool.net->nbVertex(), vertices);
            answerDialog(gui, {"20"});
            EXPECT_EQ(tool.net->nbVertex(), field.netVertices);
        }
    }
}

TEST_F(pathTools, ThePatchIsShownAsItIsAfterContinuityAndReplacement) {
    editObj3dDef& cube = addCube();
    change([&] { startPatchTool(document, patch3dCube(10, {})); });
    const patchToolDef& tool = document.patchTool;
    const double flatVolume = meshVolume(*tool.mesh);
    change([&] { document.selection.selectOnly({.object = &cube}); });
    // The selection names an object and no point of the net, so the continuity command has nothing
    // to work on and must not open its dialog.
    pressRow(3);
    ASSERT_EQ(gui.windowCount(), 1);
    // Selects a net point shared along the first joint, where continuity can be applied; the
    // change must then show in the volume of the displayed mesh.
    change([&] { document.selection.selectOnly({.index = tool.patch->joints[0].shared[1]}); });
    pressRow(3);
    gui.clickButton("C2");
    EXPECT_GT(std::abs(meshVolume(*tool.mesh) - flatVolume), 1);

    pressRow(4);
    answerDialog(gui);
    EXPECT_EQ(tool.net->nbVertex(), 16);
    // The selected index belonged to the old net. Kept after the replacement, it could name a
    // different point or none among the 16 new ones.
    EXPECT_TRUE(document.selection.empty());
}

} // namespace
} // namespace vandrel
