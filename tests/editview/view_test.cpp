/*
 * Checks the view itself: its matrix, projection, drawing, scrolling, selection keys, tool
 * switching and settings window. Most of it works on a fresh viewRig, changes the view or document
 * directly, then redraws and reads single pixels or counts the pixels of a colour. The view's
 * centre is at window pixel (276, 276). In perspective an offset is scaled by 256 / depth times
 * the zoom, and the expected pixels follow from that.
 */
#include "base/image_files/image_files.h"
#include "editview/view_camera.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/labels.h"
#include "gui/widgets/radio.h"
#include "support/editview/view_rig.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using enum viewDrawType;

TEST(editView, startsLookingFromTheCamera) {
    viewRig rig;
    EXPECT_EQ(rig.at({}), (pointDef{20 + 256, 30 + 246}));
    // The eye is about 150 from the origin, so a point at z = 10 has a depth of about 140: 10 *
    // 256 / 140 = 18.3. It lies to the left and above, as x grows leftward and y upward.
    EXPECT_EQ(rig.at({10, 10, 10}), (pointDef{20 + 256 - 18, 30 + 246 - 18}));
    const matrix3dDef start = rig.view.matrix;
    rig.key('Z');
    EXPECT_EQ(rig.view.matrix.rows, matrix3dDef().rows);
    EXPECT_TRUE(isNear(rig.view.matrix.t, {0, 0, 225.3F}, 0.01F));
    rig.key('x');
    EXPECT_EQ(rig.view.matrix.rows[0], (vector3dDef{0, 1, 0}));
    rig.key('c');
    EXPECT_EQ(rig.view.matrix, start);
    rig.gui.hold({keys::leftShift});
    rig.key('+');
    EXPECT_EQ(rig.view.matrix.t.z, 140);
}

TEST(editView, neverTakesASingularMatrix) {
    viewRig rig;
    // Looking along y, the direction that is normally up on the screen, which can therefore not
    // serve to set the view upright.
    rig.document.camera.direction = {0, -1, 0};
    rig.key('c');
    EXPECT_EQ(rig.view.matrix.rows[1], (vector3dDef{0, 0, -1}));
    const matrix3dDef before = rig.view.matrix;
    // A direction without length gives no view, and neither does 'v' with nothing selected or with
    // vertex 99 of a cube. In each case the old matrix has to stay.
    rig.document.camera.direction = {};
    rig.key('c');
    rig.key('v');
    editObj3dDef& box = rig.add();
    rig.use(actionCode::vertexSelect, selectionKind::vertices, &box, {99});
    rig.key('v');
    EXPECT_EQ(rig.view.matrix, before);
    rig.use(actionCode::faceSelect, selectionKind::faces, &box, {faceToward(box.mesh, {1, 0, 0})});
    rig.key('v');
    // The view now looks against the normal of the face at +x.
    EXPECT_EQ(rig.view.matrix.rows[2], (vector3dDef{-1, 0, 0}));
}

TEST(editView, backProjectionReturnsToThePixel) {
    viewRig rig;
    rig.lookObliquely();
    // The scroll positions are moved off their usual values, so that a projection which forgot
    // them in one direction would miss the pixel.
    rig.view.horizontalScroll = 530;
    rig.view.verticalScroll = 480;
    for (const float zoom : {0.25F, 1.0F, 7.0F}) {
        for (const bool iso : {false, true}) {
            rig.view.zoom = zoom;
            rig.view.iso = iso;
            const viewProjection projection(rig.view);
            const vector3dDef deep = projection.atDepthOf({300, 250}, {3, 4, 5});
            // The oblique view makes sure that the line of sight meets the plane z = 2; value()
            // would throw if there were no such point.
            const vector3dDef flat = projection.onPlane({300, 250}, {.normal = {0, 0, 1}, .D = 2}).value();
            EXPECT_NEAR(projection.depthOf(deep), projection.depthOf({3, 4, 5}), 1e-3);
            EXPECT_NEAR(flat.z, 2, 1e-3);
            for (const vector3dDef point : {deep, flat}) {
                EXPECT_NEAR(projection.offsetFromCentre(point).x, 300 - 276, 0.01);
                EXPECT_NEAR(projection.offsetFromCentre(point).y, 250 - 276, 0.01);
            }
        }
    }
}

TEST(editView, theGridShowsOnlyAlongAnAxis) {
    viewRig rig;
    // One pixel on a grid line and one beside it: a filled area would fail the second check.
    const auto hasGrid = [&] {
        rig.redraw();
        return rig.gui.pixel({276 + 30, 105}) == colorToRgb(colors::grey) &&
               rig.gui.pixel({276 + 35, 105}) == 0;
    };
    EXPECT_TRUE(hasGrid());
    // Lines this close could not be drawn one by one, so such a step must not be used as it
    // stands.
    rig.document.gridStep = {1e-8F, 0, 0};
    EXPECT_TRUE(hasGrid());
    rig.key(keys::left);
    EXPECT_FALSE(hasGrid());
}

TEST(editView, eachDrawTypeShowsItsOwnEdgesAndFaces) {
    viewRig rig;
    rig.add();
    rig.lookObliquely();
    // Set after lookObliquely() and closer than usual, so that the box is drawn large.
    rig.view.matrix.t.z = 40;
    std::map<viewDrawType, int> yellow;
    for (const viewDrawType type : {wireAll, wireVisible, wireHidden, flatShaded, textured, border}) {
        rig.view.drawType = type;
        rig.redraw();
        yellow[type] = rig.countPixels(colors::yellow);
        // The point is on the front face, away from its edges, so it stays black unless the type
        // fills faces. In wireHidden the faces are painted too, and they cover the edges behind
        // them.
        const bool isFilled = rig.gui.pixel(rig.at({3, -5, 10})) != 0;
        EXPECT_EQ(isFilled, type == wireHidden || type == flatShaded || type == textured);
        EXPECT_EQ(rig.countPixels(colors::magenta) > 0, type != flatShaded && type != textured);
    }
    EXPECT_GT(yellow[wireAll], yellow[wireVisible]);
    EXPECT_GT(yellow[wireVisible], yellow[border]);
    EXPECT_GT(yellow[border], 400);
    // Hiding edges by painting over them and leaving out the back faces give about the same
    // picture, but not pixel for pixel.
    EXPECT_NEAR(yellow[wireHidden], yellow[wireVisible], yellow[wireVisible] / 2);
}

TEST(editView, selectedPartsShowOnlyWhereTheyCanBeSeen) {
    viewRig rig;
    editObj3dDef& box = rig.add();
    const auto showsGreen = [&](viewDrawType type) {
        rig.view.drawType = type;
        rig.redraw();
        return rig.countPixels(colors::green) > 0;
    };
    // With side = -1 the selected part is at the back of the box, hidden by it. Only wireAll may
    // show it.
    for (const float side : {1.0F, -1.0F}) {
        for (const selectionKind kind : {selectionKind::faces, selectionKind::vertices}) {
            rig.use(actionCode::faceSelect, kind, &box,
                    {kind == selectionKind::faces ? faceToward(box.mesh, {0, 0, side})
                                                  : vertexAt(box.mesh, {-10, 10, 10 * side})});
            rig.view.matrix.t.z = 50;
            EXPECT_TRUE(showsGreen(wireAll));
            EXPECT_EQ(showsGreen(wireVisible), side > 0);
            EXPECT_EQ(showsGreen(wireHidden), side > 0);
        }
    }
}

TEST(editView, onlyTheExistingSelectedVerticesOfTheNewestObjectAreBoxedAsSelected) {
    viewRig rig;
    editObj3dDef& small = rig.add(sampleCube(10));
    editObj3dDef& big = rig.add(sampleCube(20));
    rig.lookObliquely();
    rig.view.drawType = wireAll;
    const int corner = vertexAt(big.mesh, {-10, 10, 10});
    rig.use(actionCode::vertexSelect, selectionKind::vertices, &big, {corner});
    rig.redraw();
    // The green count for one vertex alone, against which the crowded selection is measured.
    const int oneBox = rig.countPixels(colors::green);
    rig.use(actionCode::vertexSelect, selectionKind::vertices, &small, {0, 1});
    // nbVertex() is one past the last index and 100 is far beyond it, so neither names a vertex.
    // The vertices of the small cube are skipped as well, which leaves the corner alone to be
    // marked.
    for (const int index : {big.mesh.nbVertex(), 100, corner}) {
        rig.document.selection.add({.object = &big, .index = index});
    }
    rig.redraw();
    EXPECT_GT(oneBox, 0);
    EXPECT_EQ(rig.countPixels(colors::green), oneBox);
}

TEST(editView, drawingSelectedFacesLeavesEachColourAsALoadGivesIt) {
    viewRig rig;
    editObj3dDef& box = rig.add();
    const materialDef grey = {.r = 96, .g = 96, .b = 96, .color = cubeColor(2, 2, 2)};
    for (face3dDef& face : box.mesh.faces) {
        face.material = grey;
    }
    rig.use(actionCode::faceSelect, selectionKind::faces, &box, {0});
    for (const viewDrawType type : {wireAll, wireVisible, wireHidden, flatShaded, textured, border}) {
        rig.view.drawType = type;
        rig.redraw();
        // Face 0 is selected and face 1 is not. Highlighting may change the colour on the screen,
        // but never the stored material.
        EXPECT_EQ(box.mesh.faces[0].material, grey);
        EXPECT_EQ(box.mesh.faces[1].material, grey);
    }
}

TEST(editView, edgesAreCutAtTheEye) {
    viewRig rig;
    // One corner is about 50 in front of the eye, the other two are behind it. The visible corner
    // is 51 pixels from the centre, and its edges must run outward from there, past 155.
    rig.add(meshOf({{10, 10, 100}, {10, 10, 200}, {10, 12, 200}}, {{0, 1, 2}}));
    rig.view.drawType = wireAll;
    rig.redraw();
    EXPECT_EQ(rig.gui.pixel({276 - 155, 276 - 155}), colorToRgb(colors::yellow));
    // Projected without a cut, the corners behind the eye would land on the opposite side, and the
    // edges would cross the centre and pass through here.
    EXPECT_EQ(rig.gui.pixel({276 + 25, 276 + 25}), 0U);
}

TEST(editView, aViewWithoutRoomDrawsNoScene) {
    viewRig rig(18, 10);
    rig.add();
    rig.view.drawType = flatShaded;
    rig.redraw();
    EXPECT_EQ(rig.countPixels(colors::red), 0);
}

TEST(editView, thePressDecidesWhoOwnsTheDrag) {
    viewRig rig;
    editObj3dDef& box = rig.add();
    rig.use(actionCode::mirrorThickness, selectionKind::vertices, &box, {0});
    // Begins on the vertical scroll bar and ends in the view, so the whole drag scrolls and the
    // tool sees none of it.
    rig.gui.drag({543, 277}, {300, 400});
    EXPECT_GT(rig.view.verticalScroll, 700);
    EXPECT_EQ(rig.document.mirrorTolerance, 0);
    rig.key('w');
    // The reverse: begun in the view, the drag stays with the tool although it ends on the scroll
    // bar. The scroll keeps the 500 that it has after 'w'.
    rig.gui.drag({523, 277}, {543, 400});
    EXPECT_EQ(rig.view.verticalScroll, 500);
    EXPECT_EQ(rig.reported, "plane thickness :\n1");
}

TEST(editView, selectsAllAndInverts) {
    viewRig rig;
    editObj3dDef& first = rig.add();
    rig.add();
    // Adding an object selects it alone, so the inverse is the first one.
    rig.key('i');
    EXPECT_EQ(rig.document.selection.objects(), std::vector{&first});
    rig.key('A');
    EXPECT_EQ(rig.document.selection.size(), 2);
    rig.use(actionCode::faceSelect, selectionKind::faces, &first, {1, 4});
    rig.key('I');
    // The inverse comes with the highest index first.
    EXPECT_EQ(rig.selected(), (std::vector{5, 3, 2, 0}));
    rig.use(actionCode::vertexSelect, selectionKind::vertices, &first, {3});
    rig.key('a');
    // Vertex 3 was selected already and must not be counted twice.
    EXPECT_EQ(rig.document.selection.size(), 8);
}

TEST(editView, aSecondaryClickSwitchesToThePartnerTool) {
    viewRig rig;
    // Sets the tool before each click, so no row depends on the one before.
    const auto partnerOf = [&](int code) {
        rig.document.action = static_cast<actionCode>(code);
        rig.gui.click({100, 100}, pointerButton::secondary);
        return static_cast<int>(rig.document.action);
    };
    // With an empty document there is nothing to switch for, and both tools stay.
    EXPECT_EQ(partnerOf(48), 48);
    EXPECT_EQ(partnerOf(176), 176);
    rig.add();
    // A main tool goes to its second, as 48 to 49, and the others go back to their main tool, as
    // 57 to 48. Some, such as 32 and 96, stay as they are.
    for (const auto& [code, partner] : std::map<int, int>{{0, 1},
                                                          {3, 0},
                                                          {12, 13},
                                                          {32, 32},
                                                          {39, 32},
                                                          {48, 49},
                                                          {57, 48},
                                                          {96, 96},
                                                          {114, 112},
                                                          {519, 48}}) {
        EXPECT_EQ(partnerOf(code), partner) << code;
    }
}

TEST(viewConfig, setsFlagsZoomAndBackground) {
    viewRig rig;
    ASSERT_TRUE(saveRaster(*newRaster(100, 100, 0x808080), "back.jpg"));
    putFile("bad.jpg", "not a picture");
    rig.view.zoom = 1.5;
    rig.key('o');
    ASSERT_EQ(rig.gui.title(), "View Config.");
    auto& zoom = rig.gui.nth<comboObjDef>(0);
    EXPECT_EQ(zoom.texts[zoom.selected], "1.5");
    // The zoom starts at 1.5, so getting 1 for "nan" shows that a bad entry falls back to 1 and
    // does not keep the old value.
    for (const auto& [typed, expected] : {std::pair{"nan", 1.0F}, {"-2", 1.0F}, {"2.5", 2.5F}}) {
        // The entry is chosen directly, so its callback has to be run by hand. Entry 13 asks for a
        // number, and afterwards entry 12 is the one selected.
        zoom.selected = 13;
        rig.gui.run([&] { zoom.callback(); });
        rig.answer({typed});
        EXPECT_EQ(rig.view.zoom, expected);
        EXPECT_EQ(zoom.selected, 12);
    }
    // The order matters: the good picture is loaded first, so that the bad one has something it
    // could spoil.
    for (const char* name : {"back.jpg", "bad.jpg"}) {
        rig.gui.clickButton("Back. Image");
        rig.answer({name});
    }
    ASSERT_EQ(rig.gui.title(), "Background image");
    EXPECT_THAT(rig.gui.nth<textObjDef>().text,
                testing::EndsWith("bad.jpg\nIt is not a file of this kind: it looks like a text file."));
    rig.gui.clickButton("Ok");
    // The choice takes effect only with Ok, so the view must still be in perspective after the
    // click.
    rig.gui.click(rig.gui.labelled<radioObjDef>("Iso View"));
    EXPECT_FALSE(rig.view.iso);
    rig.gui.clickButton("Ok");
    EXPECT_TRUE(rig.view.iso);
    // The scene is empty here, so the pixel shows the background: the grey of back.jpg, which
    // outlived the failed load.
    EXPECT_EQ(rig.gui.pixel({276 + 45, 276 + 45}), 0x808080U);
}

} // namespace
} // namespace vandrel
