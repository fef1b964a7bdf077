/*
 * Throws repeatable random input at whole ranges of tools and checks that nothing breaks, without
 * saying what each tool should produce. For each action code, furnish() fills a fresh document,
 * then actAtRandom() presses, moves, releases and types at places chosen by randomPlace(). After
 * every round the meshes must be sound, the view matrix finite and the window outside the view
 * unchanged. All choices come from one generator per range, so an extra draw anywhere alters
 * everything after it.
 */
#include "document/editing/face_edges_tool.h"
#include "geometry/builders/solids.h"
#include "geometry/patches/patch_builders.h"
#include "geometry/patches/patch_meshes.h"
#include "support/editview/view_rig.h"

#include <gtest/gtest.h>

#include <random>

namespace vandrel {
namespace {

// Both ends belong to the range, so a single tool has first equal to last. The value of first also
// seeds the generator and names the test case.
struct toolRangeDef {
    int first = 0;
    int last = 0;
    selectionKind kind = selectionKind::objects;
};

using enum selectionKind;

// Each first must occur once, because the test names are built from it and have to be unique.
constexpr toolRangeDef toolRanges[] = {
    {0, 5, objects},      {10, 13, vertices},      {26, 31, blobComponents}, {32, 41, faces},
    {48, 59, vertices},   {74, 74, faces},         {80, 82, objects},        {96, 96, objects},
    {106, 107, vertices}, {112, 114, objects},     {120, 122, objects},      {128, 128, objects},
    {144, 145, objects},  {176, 177, patchPoints}, {191, 197, vertices},     {512, 518, bones},
    {519, 519, vertices}, {528, 529, bones},       {544, 544, bones},
};

/// Gives every tool something to work on, and a selection with elements that name nothing.
void furnish(viewRig& rig, actionCode action, selectionKind kind) {
    edit3dDef& document = rig.document;
    editObj3dDef& hollow = rig.add(newObj3d());
    editObj3dDef& object = rig.add(build3dCylinder(1, 6));
    object.skeleton = newBone3d(object.mesh);
    const boneId bone = addBone3d(object.skeleton, object.skeleton.rootId(), {}, {10, 10, 10}, "arm");
    object.skeleton.find(bone)->jointType = jointKind::rotation;
    // The keyframe is made from the skeleton as it is now, so the arm has to be added before this.
    document.animation = {.object = &object, .workingKeyframe = newKeyframe(object.skeleton)};
    document.camera = {.position = {10, -10, 10}, .direction = {0, 1, 0}};
    document.grabRadius = 15;
    document.pickedPlane = {.normal = {0, 0, 1}};
    // The repeated point gives the path a side of no length.
    document.path2d = {.polygon = {{{0, 0}, {10, 10}, {10, 10}, {-10, 10}}}, .isSpline = true};
    document.path3d = {.polygon = {{{}, {.local = {10, 10, 10}}}}};
    document.blobTool.blob = {.threshold = 1, .components = {{.radius = 10, .strength = 2}}};
    document.ghost = ellipseDrawObj3d();
    document.deformNet = ed3ddrawDeformInit(std::vector{&object}, {2, 1, 1});
    document.patchTool.patch = patch3dCube(20, {});
    // The mesh and the net are both derived from the patch, so it has to be set before them. The 2
    // passed here matches the steps stored below.
    document.patchTool.mesh = patch3dToObj3d(*document.patchTool.patch, 2);
    document.patchTool.net = patch3dWrapToObj3d(*document.patchTool.patch);
    document.patchTool.steps = 2;
    if (isBetween(action, actionCode::faceEdgeAdd, actionCode::faceEdgeRegular)) {
        document.faceEdges = {
            .object = &object, .face = faceToward(object.mesh, {0, 0, 1}), .savedMesh = object.mesh};
    }
    // Starts the selection with element 0 of an object that was given no geometry.
    rig.use(action, kind, &hollow, {0});
    // Blob components and patch points belong to the document's own tools, so their selection
    // entries carry no object.
    editObj3dDef* owner = kind == blobComponents || kind == patchPoints ? nullptr : &object;
    for (const int index :
         kind == objects ? std::vector{0} : std::vector{900, 0, 1, kind == bones ? bone : 2}) {
        document.selection.add({.object = owner, .index = index});
    }
}

/// Mostly where the tools have their handles.
pointDef randomPlace(const viewRig& rig, std::mt19937& random) {
    std::vector<vector3dDef> handles = {{}, {10, 10, 10}, {10, -10, 10}, {10, 10, 0}, {5, 0, 0}};
    if (!rig.document.objects.empty()) {
        // Taking points[0], points[1] and a remainder by the size requires at least two vertices
        // in the first object of the list.
        const auto& points = rig.document.objects.begin()->data.mesh.vertices;
        handles.insert(handles.end(),
                       {points[0].local, points[1].local, points[random() % points.size()].local});
    }
    const pointDef anywhere = {static_cast<int>(random() % 160), static_cast<int>(random() % 180)};
    const pointDef handle = rig.at(handles[random() % handles.size()]);
    // Two times in three a handle is used, provided that it falls inside the view. Otherwise the
    // place can be anywhere in the corner of the window, including the frame and the controls
    // round the view.
    return random() % 3 != 0 && rig.view.head.contains(handle.x, handle.y) ? handle : anywhere;
}

void actAtRandom(viewRig& rig, std::mt19937& random) {
    constexpr keyCode someKeys[] = {keys::enter, 'n', 'a', 'i', 'r',        'v',
                                    'c',         'w', 'x', '+', keys::left, keys::up};
    // Presses Ok until the main window is alone, so a message raised by an Ok is closed too. It
    // runs after the press as well, since a dialog left open would take the moves and the release.
    const auto dismissDialogs = [&] {
        while (rig.gui.windowCount() > 1) {
            rig.gui.clickButton("Ok");
        }
    };
    rig.gui.hold({random() % 4 == 0 ? keys::leftShift : keys::leftOption});
    rig.gui.press(randomPlace(rig, random));
    dismissDialogs();
    for (auto moves = random() % 3; moves > 0; --moves) {
        rig.gui.moveTo(randomPlace(rig, random));
    }
    rig.gui.release(randomPlace(rig, random));
    dismissDialogs();
    if (random() % 3 == 0) {
        rig.key(someKeys[random() % std::size(someKeys)]);
        dismissDialogs();
    }
}

rasterDef surroundings(const viewRig& rig) {
    rasterDef picture = rig.gui.pixels();
    const graphObjDef& head = rig.view.head;
    // The last row and column are blanked too, hence the <= and the + 1.
    for (int y = head.y; y <= head.y + head.height; ++y) {
        std::fill_n(&picture.at(head.x, y), head.width + 1, 0);
    }
    return picture;
}

struct randomUse : testing::TestWithParam<toolRangeDef> {};

TEST_P(randomUse, leavesTheDocumentSoundAndTheWindowClean) {
    viewRig rig(120, 120);
    const rasterDef before = surroundings(rig);
    const matrix3dDef startMatrix = rig.view.matrix;
    std::mt19937 random(GetParam().first);
    for (int code = GetParam().first; code <= GetParam().last; ++code) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(testing::Message() << "action " << code << ", round " << round);
            const auto action = static_cast<actionCode>(code);
            // Round 0 keeps this empty document, to try each tool with nothing to work on. Rounds
            // 1 to 3 are furnished, and only round 2 of them is a parallel view.
            rig.document = {};
            rig.view.matrix = startMatrix;
            rig.view.iso = round % 2 == 0;
            rig.view.drawType = static_cast<viewDrawType>(random() % drawTypeList.size());
            if (round > 0) {
                furnish(rig, action, GetParam().kind);
            }
            for (int step = 0; step < 8; ++step) {
                // Set again before every step, because a finished drag, a key or a click may have
                // switched to another tool.
                rig.document.action = action;
                actAtRandom(rig, random);
                ASSERT_EQ(rig.reported.find("nan"), std::string::npos);
            }
            // Edges still being drawn may leave a face with a loose end, so they are finished
            // before the meshes are judged.
            ed3ddrawFaceProceed(rig.document);
            for (auto& [object, id] : rig.document.objects) {
                ASSERT_TRUE(isSoundMesh(object.mesh));
            }
            ASSERT_TRUE(isFinite(rig.view.matrix.t));
            // Compared inside ASSERT_TRUE, which reports only the expression and does not print
            // two whole pictures.
            ASSERT_TRUE(surroundings(rig) == before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(editView, randomUse, testing::ValuesIn(toolRanges),
                         [](const auto& range) { return "from" + std::to_string(range.param.first); });

} // namespace
} // namespace vandrel
