/*
 * Checks the operations that edit a document: building objects, undo, grouping, selecting faces,
 * bending through a lattice and posing by bones. Most tests use the Document fixture, whose
 * document owns the objects that the builders return by pointer. A step for undo is recorded
 * before the change or deletion that it reverses, but after an object has been added. Many
 * expected numbers rest on the sample box, a cube of side 20 around the origin, whose volume is
 * 8000 and whose corners lie at 10 and -10.
 */
#include "document/editing/builders.h"
#include "document/editing/groups.h"
#include "document/editing/object_ops.h"
#include "document/editing/selection_geometry.h"
#include "document/editing/undo.h"
#include "generators/plant/default_plant.h"
#include "generators/terrain/heightfield.h"
#include "geometry/curves/even_spacing.h"
#include "geometry/operations/mirror.h"
#include "render3d/mesh/object_chunk.h"
#include "render3d/mesh/shading.h"
#include "support/document/sample_document.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::ElementsAre;

// Gives each test a new, empty document, so object numbers start at 000 and no undo steps are
// carried over from another test.
class Document : public testing::Test {
protected:
    // The three numbers divide the sides into parts and are not lengths: a box built with 2, 2, 2
    // has the same volume of 8000. The reference lasts only as long as the document keeps the
    // object.
    editObj3dDef& addBox() { return *modelerNewCube(document, 1, 1, 1); }
    // The step stores the state at the time of the call, so for a change or a deletion this has to
    // be called first. The action code plays no part in these tests and is the same throughout.
    void record(undoKind kind, const std::string& description = "step") {
        edit3dAddUndo(document, kind, description, actionCode::objectSelect);
    }

    edit3dDef document;
};

TEST_F(Document, BuildersNameInTurnAndRebuildInPlace) {
    editObj3dDef& box = addBox();
    EXPECT_EQ(addBox().record.name, "Box 001");
    // An empty blob builds nothing and uses up no number: the cylinder after it gets 002. The
    // numbers run on across the kinds of object.
    EXPECT_EQ(modelerNewBolb(document, {}, 8), nullptr);
    EXPECT_EQ(modelerNewCylinder(document, 1)->record.name, "Cylinder 002");

    const boneId arm = animate(box);
    editObj3dTranslate(box, {10, 0, 0});
    // A refused rebuild returns null and must leave the box as it was, since the next call
    // rebuilds that same box and expects its name, place and bone to be kept.
    EXPECT_EQ(modelerNewCube(document, 100'000, 100'000, 1, &box), nullptr);
    ASSERT_EQ(modelerNewCube(document, 2, 2, 2, &box), &box);
    EXPECT_EQ(box.record.name, "Box 000");
    EXPECT_TRUE(isNear(box.center, {10, 0, 0}));
    EXPECT_TRUE(isNear(box.skeleton.find(arm)->center, {10, 0, 0}));
    EXPECT_NEAR(meshVolume(box.mesh), 8000, 0.1);
    EXPECT_EQ(document.selection.firstObject(), &box);
}

TEST_F(Document, SizesThatGiveAbsurdVerticesBuildNothing) {
    const std::function<editObj3dDef*(float)> builders[] = {
        [&](float size) {
            heightfieldDef field = newHeightfield(4, 4);
            field.at(1, 2) = size;
            return modelerNewTerrain(document, field, 5);
        },
        [&](float size) {
            document.path2d.polygon = regularPolygon2d(8, size);
            return modelerNewClosedRotate(document);
        },
        [&](float size) {
            document.path2d.polygon = regularPolygon2d(5, size);
            return modelerNewPyramid(document);
        },
    };
    for (const auto& build : builders) {
        // 1e20 is itself a finite float, but its square, 1e40, is beyond the largest one, about
        // 3.4e38. Lengths and normals worked out from such vertices would overflow, so checking
        // the coordinates alone for infinity is not enough.
        for (const float size : {1e20F, 3e38F, std::numeric_limits<float>::infinity()}) {
            EXPECT_EQ(build(size), nullptr) << size;
        }
        EXPECT_NE(build(1e6F), nullptr);
    }
    // One object from each of the three builders at size 1e6; the refused sizes have added
    // nothing.
    EXPECT_EQ(document.objects.nbElem(), 3);
}

// The user is told the cause that each refusal gives, so each must be its own.
TEST_F(Document, GeneratorsThatBuildNothingNameTheirOwnCause) {
    // Changes the default plant just in its axiom, rules and generations, so that these alone
    // decide the outcome.
    const auto plant = [](const char* axiom, lsystemRuleDef rule, int generations) {
        lsystemDef lsystem = defaultPlant();
        lsystem.axiom = axiom;
        lsystem.rules = {std::move(rule)};
        lsystem.generations = generations;
        return lsystem;
    };
    const auto blob = [](std::initializer_list<float> radii) {
        blobDef spheres = {.threshold = 0.7F};
        float x = 0;
        for (const float radius : radii) {
            // x grows before it is used, so the centres lie at 20, 40 and so on along the x axis.
            // The strength of 2 is well above the threshold of 0.7.
            blobAddComponent(spheres, {.centre = {x += 20, 0, 0}, .radius = radius, .strength = 2});
        }
        return spheres;
    };
    heightfieldDef far = newHeightfield(4, 4);
    far.at(1, 2) = 1e30F;
    // 4096 branches fit in a mesh on a few sides, but not on as many as the finest curve resolution.
    document.curveResolution = 2896;
    // The blobs of the "too coarse" cases meet a grid step of 8. A sphere of radius 3 is 6 across
    // and fits between two grid points; one of radius 4.5 is 9 across, wider than a step, and
    // still gives no surface. Both must be told apart from blobs that have no surface at any step.
    const struct {
        const char* what;
        std::function<editObj3dDef*(buildFault*)> build;
        buildFault cause;
    } cases[] = {
        {"a terrain of one column",
         [&](buildFault* fault) {
             // Faces lie between neighbouring columns, so one column has samples but nothing to
             // span.
             return modelerNewTerrain(document, newHeightfield(1, 4), 5, nullptr, fault);
         },
         buildFault::noFaces},
        {"a terrain of 2 x 4194306 samples",
         [&](buildFault* fault) {
             return modelerNewTerrain(document, newHeightfield(2, 4'194'306), 5, nullptr, fault);
         },
         buildFault::tooLarge},
        {"a terrain beyond reach",
         [&](buildFault* fault) { return modelerNewTerrain(document, far, 5, nullptr, fault); },
         buildFault::beyondReach},
        {"a plant whose string is rewritten to nothing",
         [&](buildFault* fault) {
             // One generation replaces the only F by nothing, so the string is empty when it comes
             // to drawing.
             return modelerNewPlant(document, plant("F", {'F', ""}, 1), nullptr, fault);
         },
         buildFault::noFaces},
        {"a plant of no branch",
         [&](buildFault* fault) {
             // This string is not empty, but "+" draws no branch, and with 0 generations the rule
             // is not applied.
             return modelerNewPlant(document, plant("+", {'F', "FF"}, 0), nullptr, fault);
         },
         buildFault::noFaces},
        {"a plant of too many faces",
         [&](buildFault* fault) {
             // Each generation doubles the F's, so 12 of them give 2^12 = 4096.
             return modelerNewPlant(document, plant("F", {'F', "FF"}, 12), nullptr, fault);
         },
         buildFault::tooLarge},
        {"a blob of spheres of radius 0",
         [&](buildFault* fault) {
             return modelerNewBolb(document, blob({0, 0}), 8, nullptr, fault);
         },
         buildFault::noFaces},
        {"a blob whose strength stays under its threshold",
         [&](buildFault* fault) {
             // Radius and grid step are those of the last case, which fails with gridTooLarge. The
             // threshold of 3 is above the strength of 2, so there is no surface on any grid, and
             // that cause has to be found first: a coarser grid would not help.
             blobDef faint = blob({16});
             faint.threshold = 3;
             return modelerNewBolb(document, faint, 0.001F, nullptr, fault);
         },
         buildFault::noFaces},
        {"a blob narrower than its grid step",
         [&](buildFault* fault) { return modelerNewBolb(document, blob({3}), 8, nullptr, fault); },
         buildFault::tooCoarse},
        {"a blob that its grid steps over",
         [&](buildFault* fault) { return modelerNewBolb(document, blob({4.5F}), 8, nullptr, fault); },
         buildFault::tooCoarse},
        {"a blob of a sphere of radius below 0",
         [&](buildFault* fault) { return modelerNewBolb(document, blob({-3}), 0.1F, nullptr, fault); },
         buildFault::negativeSize},
        {"a blob on too fine a grid",
         [&](buildFault* fault) { return modelerNewBolb(document, blob({16}), 0.001F, nullptr, fault); },
         buildFault::gridTooLarge},
    };
    for (const auto& [what, build, cause] : cases) {
        SCOPED_TRACE(what);
        buildFault fault{};
        EXPECT_EQ(build(&fault), nullptr);
        EXPECT_EQ(fault, cause);
    }
    // A refused build must not leave a half-made object in the document.
    EXPECT_TRUE(document.objects.empty());
}

TEST_F(Document, BlobPathRunsFromOneRadiusToTheOther) {
    polygon3dDef path;
    for (int point = 0; point <= 24; ++point) {
        path.addPoint({100.0F * point / 24, 0, 0});
    }
    // Repeats the last point, which makes a segment of length 0. Dividing by that length would
    // spoil the radii at the end of the path.
    path.addPoint({100, 0, 0});
    const blobDef& blob = document.blobTool.blob.emplace();
    modelerAddBolbPath(document, path, 0, 2);
    // A radius above 0 but so small that spheres spaced by it would never get to the end of the
    // path. It adds nothing, just like the radius of 0 before it.
    modelerAddBolbPath(document, path, 1e-20F, 2);
    EXPECT_EQ(blob.count(), 0);
    modelerAddBolbPath(document, path, 5, 2);
    EXPECT_EQ(blob.components.front().radius, 5);
    // The last sphere need not fall exactly on the end of the path, so its radius is only near 2.
    EXPECT_NEAR(blob.components.back().radius, 2, 0.1);
}

TEST_F(Document, UndoFollowsAnObjectThroughItsDeletion) {
    editObj3dDef& box = addBox();
    record(undoKind::added);
    // Recorded before the move, so that it stores the box while it is still at the origin.
    record(undoKind::changed);
    editObj3dTranslate(box, {5, 0, 0});
    record(undoKind::deleted);
    delSelected3dObj(document);
    // Takes back the deletion and then the move, although the deletion destroyed the object that
    // the move was recorded for. The earlier step has to find the restored one.
    edit3dUndoSteps(document, 2);
    // Looked up through the selection, because `box` refers to the object that was deleted.
    EXPECT_TRUE(isNear(document.selection.firstObject()->center, {}));
    // Only one step is left, and asking for more is allowed. Undoing the addition removes the
    // object, which the selection must then let go of too.
    edit3dUndoSteps(document, 5);
    EXPECT_TRUE(document.objects.empty());
    EXPECT_TRUE(document.selection.empty());
}

TEST_F(Document, UndoKeepsFiveStepsAndNeverDoublesAnObject) {
    editObj3dDef& kept = addBox();
    for (const char* description : {"1", "2", "3", "4", "5", "6"}) {
        addBox();
        record(undoKind::deleted, description);
        delSelected3dObj(document);
    }
    // Deleting with faces selected deletes nothing, so it leaves no step that could double the object.
    document.selection.selectOnly({.object = &kept});
    document.selection.kind = selectionKind::faces;
    record(undoKind::deleted, "deletes nothing");
    delSelected3dObj(document);
    // Newest first. Step "1" has been pushed out by the sixth, and the deletion that deleted
    // nothing is not listed.
    EXPECT_THAT(edit3dUndoDescriptions(document), ElementsAre("6", "5", "4", "3", "2"));
    edit3dUndoSteps(document, 5);
    // Five boxes have come back beside `kept`, which is there just once.
    EXPECT_EQ(document.objects.nbElem(), 6);
}

TEST_F(Document, AStepKeepsAPosedObjectWhenWhatAFileHoldsOfItChanged) {
    // Whether a step is kept depends on the stored form of the object: the rest shape, materials,
    // stored poses, name and corners. The pose shown at the moment and the visibility are not part
    // of it.
    const struct {
        const char* edit;
        bool kept;
        std::function<void(editObj3dDef&)> apply;
    } cases[] = {
        {"nothing", false, [](editObj3dDef&) {}},
        {"another pose", false, [](editObj3dDef& box) { editObj3dPose(box, box.sequences[0].keyframes[0]); }},
        {"hidden", false, [](editObj3dDef& box) { box.visible = false; }},
        {"a vertex at rest", true, [](editObj3dDef& box) { box.restShape[0].x += 1; }},
        {"a face's material", true, [](editObj3dDef& box) { box.mesh.faces[0].material.diffuse = 3; }},
        {"a joint of a stored pose", true,
         [](editObj3dDef& box) { box.sequences[0].keyframes[0].joints.front().values.slide = 5; }},
        {"the name", true, [](editObj3dDef& box) { box.record.name = "renamed"; }},
        {"the corner", true, [](editObj3dDef& box) { box.maxCorner.z += 1; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.edit);
        edit3dClear(document);
        editObj3dDef& box = addBox();
        animate(box);
        // The box is posed before the step is recorded, so its vertices differ from its rest
        // shape. Comparing the vertices as shown would take "another pose" for an edit.
        editObj3dPose(box, box.sequences[0].keyframes[1]);
        // edit3dClear keeps the undo steps, so those of the previous case have to be dropped
        // separately or they would be counted below.
        edit3dUndoEmpty(document);
        const std::string before = documentBytes(document);
        record(undoKind::changed);
        test.apply(box);
        // The step was recorded before the edit, when nobody could tell whether anything would
        // change. It is therefore judged now, when the list is asked for.
        EXPECT_EQ(edit3dUndoDescriptions(document).size(), test.kept ? 1U : 0U);
        // The step is kept exactly when the file would change.
        EXPECT_EQ(documentBytes(document) != before, test.kept);
    }
}

TEST_F(Document, TexturesAndBonesOutliveWhatTheyCameFrom) {
    editObj3dDef& box = addBox();
    applySampleTexture(box.mesh);
    edit3dAdoptTextures(document, box);
    // The mirrored mesh brings the same texture along, so the document must still count one and
    // not two.
    ASSERT_NE(modelerNewObj3d(document, csgKind::imported, "twice", mirorObj3d(box.mesh, {{1, 0, 0}, 20}, 0)),
              nullptr);
    EXPECT_EQ(document.textures.nbElem(), 1);
    // Stores the box with its texture before the bones are added, and is what the undo after
    // edit3dClear brings back.
    record(undoKind::deleted);
    animate(box);
    document.animation.object = &box;
    editObj3dDef copy = dupEditObj3d(box);
    // The copy has a skeleton with an identity of its own, so poses of the original do not fit it.
    // The copied poses have to be tied to the copy's bones, which the last check tries out.
    EXPECT_FALSE(box.sequences[0].keyframes[1].belongsTo(copy.skeleton));

    edit3dClear(document);
    // Clearing destroys the object that the animation pointed at, so the pointer must be reset.
    EXPECT_EQ(document.animation.object, nullptr);
    edit3dUndoSteps(document, 1);
    EXPECT_EQ(*midmapToRaster(*document.objects.front().data.mesh.textures[0]), sampleTexture());
    const vector3dDef corner = {10, 10, 10};
    const auto index =
        std::ranges::find(copy.mesh.vertices, corner, &point3dDef::local) - copy.mesh.vertices.begin();
    // The document's box is gone by now, so the copy has to pose from its own data alone. The arm
    // turns by 90 degrees about z, which takes (10, 10, 10) to (-10, 10, 10).
    editObj3dPose(copy, copy.sequences[0].keyframes[1]);
    EXPECT_TRUE(isNear(copy.mesh.vertices[index].local, {-10, 10, 10}));
}

TEST_F(Document, GroupsComeApartUnlessTheyWereEdited) {
    editObj3dDef& box = addBox();
    editObj3dDef& sphere = *modelerNewSphere(document);
    applySampleTexture(sphere.mesh);
    editObj3dDef group = merge3dObjects(std::array{&box, &sphere}, "group");
    // Moving the group as a whole does not count as an edit. Its members come out carrying the
    // same offset.
    editObj3dTranslate(group, {0, 7, 0});
    const std::vector<editObj3dDef> members = unmerge3dObjects(group);
    ASSERT_EQ(members.size(), 2U);
    // Members come back in the reverse order of the merge, so the first is the sphere.
    for (const auto& [member, source] : {std::pair{&members[0], &sphere}, {&members[1], &box}}) {
        EXPECT_TRUE(isClosedSolid(member->mesh));
        EXPECT_EQ(member->mesh.nbNormal(), source->mesh.nbNormal());
        EXPECT_EQ(member->mesh.textures, source->mesh.textures);
        EXPECT_NEAR(meshVolume(member->mesh), meshVolume(source->mesh), 0.1);
        EXPECT_TRUE(isNear(member->record.matrix.t, {0, 7, 0}));
    }
    // Splitting faces changes which of them belong to which member, so the group cannot be taken
    // apart any more and gives an empty list. A plain object gives the same.
    editObj3dTriangulate(group);
    EXPECT_TRUE(unmerge3dObjects(group).empty());
    EXPECT_TRUE(unmerge3dObjects(box).empty());
}

TEST_F(Document, AnUneditedGroupGivesBackItsMembersAsTheyWereStored) {
    editObj3dDef& box = addBox();
    editObj3dDef& smooth = *modelerNewSphere(document);
    phongObj3d(smooth.mesh, 45);
    editObj3dDef& textured = *modelerNewSphere(document);
    applySampleTexture(textured.mesh);
    editObj3dDef& alsoTextured = *modelerNewCylinder(document, 1);
    applySampleTexture(alsoTextured.mesh, sampleTexture(0x00FF00));
    // Two different textures and an untextured box between them would show a texture handed to the
    // wrong member. The smoothed sphere appears twice, so members may not be told apart by their
    // source.
    const std::array members = {&smooth, &textured, &box, &alsoTextured, &smooth};
    const std::vector<editObj3dDef> parts = unmerge3dObjects(merge3dObjects(members, "group"));
    ASSERT_EQ(parts.size(), members.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Counts back from the end because of the reversed order: with five members, part 0 is
        // compared with member 4.
        const obj3dDef& source = members[members.size() - 1 - index]->mesh;
        EXPECT_TRUE(storedAlike(parts[index].mesh, source)) << index;
        EXPECT_EQ(parts[index].mesh.textures, source.textures) << index;
    }
}

TEST_F(Document, ObjectOperationsKeepEverythingInStep) {
    editObj3dDef& first = addBox();
    editObj3dDef& second = addBox();
    editObj3dStickFace(first, 0, second, 0);
    // Both boxes reach 10 from their centre to a face, so with the faces touching the centres are
    // 10 + 10 = 20 apart along the first one's normal.
    EXPECT_TRUE(isNear(second.center, first.mesh.faces[0].normal.local * 20));

    const boneId arm = animate(first);
    // Mirrors in the plane x = 15, so a centre at 0 goes to 2 * 15 - 0 = 30. The volume is signed
    // and would come out as -8000 if the faces were not turned round again after mirroring.
    obj3dSymetry(first, 0, 15);
    EXPECT_NEAR(meshVolume(first.mesh), 8000, 0.1);
    EXPECT_TRUE(isNear(first.mesh.bounds[0].center.local, {30, 0, 0}, 5));
    EXPECT_TRUE(isNear(first.skeleton.find(arm)->center, {30, 0, 0}));

    editObj3dDef& sphere = *modelerNewSphere(document);
    const vector3dDef normal = sphere.mesh.normals[0].local;
    // The builder has already selected the sphere, so this is a second entry for the same object.
    // The mesh must be inverted once for the object and not once for each entry, as the second
    // time would undo the first.
    document.selection.add({.object = &sphere, .index = 1});
    invert3dFaces(document);
    EXPECT_LT(meshVolume(sphere.mesh), 0);
    EXPECT_EQ(sphere.mesh.normals[0].local, -normal);

    applySampleTexture(sphere.mesh);
    editObj3dPerturb(sphere, 0.5F);
    // Perturbing has to move a vertex for all the faces that share it, or gaps would open between
    // them.
    EXPECT_TRUE(isClosedSolid(sphere.mesh));
    EXPECT_THAT(sphere.mesh.faces, testing::Each(testing::Field(&face3dDef::drawFunc, drawMode::texture)));
}

TEST_F(Document, SelectionIsNewestFirstAndFollowsItsFaces) {
    editObj3dDef& box = addBox();
    editObj3dDef& other = addBox();
    editObj3dTranslate(other, {30, 0, 0});
    selectionDef& selection = document.selection;
    selection.kind = selectionKind::faces;
    selection.selectOnly({&other, 5});
    // Face 4 is switched on and off again, which leaves 5 and 2 of the box, newest first.
    for (const int face : {2, 5, 4, 4}) {
        selection.toggle({&box, face});
    }
    // The centre of the object counts once for each selected face: `other` at 30 once and the box
    // at 0 twice, so (30 + 0 + 0) / 3 = 10. Counting each object once would give 15.
    EXPECT_TRUE(isNear(computeBarycenter(document), {10, 0, 0}));
    // Faces after number 3 move up by 3, so 5 becomes 8 while 2 stays. The selected face 5 of the
    // other object must not move with them.
    selectedFaceUpdate(document, box, 3, 3);
    EXPECT_THAT(selection.indicesOf(&box), ElementsAre(8, 2));
    EXPECT_TRUE(selection.contains(&other, 5));
    // The box really has six faces, numbered 0 to 5, so face 8 does not exist and is dropped.
    dropStaleSelection(document);
    EXPECT_THAT(selection.indicesOf(&box), ElementsAre(2));
}

TEST_F(Document, TheLatticeMovesOnlyWhatItsHandlesReach) {
    editObj3dDef& grid = *modelerNewGrid(document, 11, 11, false);
    const obj3dDef before = grid.mesh;
    // A lattice of about 10^15 handles is refused instead of being allocated.
    EXPECT_FALSE(ed3ddrawDeformInit(std::array{&grid}, {99999, 99999, 99999}));
    // A count of 0 is taken as 1. Lines for 2 x 1 x 1 cells: 2 * 2 * 2 = 8 along x, 1 * 3 * 2 = 6
    // along y and 6 along z, 20 in all.
    EXPECT_EQ(ed3ddrawDeformInit(std::array{&grid}, {2, 0, 1})->lines.size(), 20U);
    deformNetDef net = *ed3ddrawDeformInit(std::array{&grid}, {5, 1, 1});
    net.handles[0].position.z += 4;
    ed3ddrawDeformUpdate(net);
    for (int vertex = 0; vertex < before.nbVertex(); ++vertex) {
        const vector3dDef start = before.vertices[vertex].local;
        // Handle 0 bends only the cells around it. Vertices at x above 0 are out of its reach and
        // stay, and the one exactly at its start follows it by the full 4. Those in between move
        // by some part of that and are not checked.
        if (start.x > 0 || start == net.handles[0].start) {
            EXPECT_TRUE(
                isNear(grid.mesh.vertices[vertex].local, start + vector3dDef{0, 0, start.x > 0 ? 0.0F : 4}));
        }
    }
    ed3ddrawDeformRestore(net);
    // The grid is flat, so a top of 0 shows that the corners were restored along with the
    // vertices.
    EXPECT_EQ(grid.maxCorner.z, 0);
}

TEST(Skeleton, KeepsDepthFirstOrderAndUsableAxes) {
    skeletonDef skeleton = newBone3d(*sampleCube());
    const auto add = [&](boneId parent, const char* name, vector3dDef end) {
        return addBone3d(skeleton, parent, {}, end, name);
    };
    const auto names = [&] {
        std::string all;
        for (const bone3dDef& bone : skeleton.bones) {
            // The axes must be right-handed and of length 1 even for "a1", whose start and end
            // coincide and so give no direction to derive them from.
            EXPECT_TRUE(isNear(vectorNorm(vectorCross(bone.xAxis, bone.yAxis)), bone.zAxis)) << bone.name;
            all += bone.name + " ";
        }
        return all;
    };
    const boneId a = add(skeleton.rootId(), "a", {5, 0, 0});
    add(skeleton.rootId(), "b", {-5, 0, 0});
    add(add(a, "a1", {}), "a11", {0, 1, 0});
    // Added after "b" but stored before it, since the bones under "a" have to stay together behind
    // their parent.
    add(a, "a2", {1, 1, 1});
    EXPECT_EQ(names(), "root a a1 a11 a2 b ");
    EXPECT_FALSE(delBone3d(skeleton, skeleton.rootId()));
    EXPECT_TRUE(delBone3d(skeleton, a));
    // The children of a deleted bone go to its parent and take their own children along. They are
    // placed after "b", the child that the root already has.
    EXPECT_EQ(names(), "root b a1 a11 a2 ");
    // Each number is the position of the parent in the list, with -1 for the root. "a11" still
    // points at "a1", now at position 2.
    EXPECT_THAT(skeleton.parentPositions(), ElementsAre(-1, 0, 0, 2, 0));
}

TEST_F(Document, PosesSlideTurnAndSurviveALostBone) {
    editObj3dDef& box = addBox();
    const boneId arm = animate(box);
    bone3dDef& bone = *box.skeleton.find(arm);
    // The box has no vertex 1000, and posing must pass over such an attachment.
    bone.attachments.push_back({.vertex = 1000});
    const int vertex = bone.attachments.front().vertex;
    const vector3dDef rest = box.mesh.vertices[vertex].local;
    // Placed in the document and not in a local variable, so that deleting the bone further down
    // has to update this pose as well.
    keyframeDef& pose = document.animation.workingKeyframe.emplace(newKeyframe(box.skeleton));
    pose.jointOf(arm)->values = {.slide = 2, .angles = {0, 0, -30.7F}};
    editObj3dPose(box, pose);
    // Angles are cut to whole degrees: -30.7 turns by -30, where rounding would give -31. The
    // slide of 2 has no effect while the joint is one that turns.
    EXPECT_TRUE(isNear(box.mesh.vertices[vertex].local, pointTransform(rest, axeRotate({0, 0, 1}, -30))));
    bone.jointType = jointKind::slide;
    editObj3dPose(box, pose);
    // The same pose on a sliding joint gives the opposite: the angles are ignored and the vertex
    // moves by 2 along z.
    EXPECT_TRUE(isNear(box.mesh.vertices[vertex].local, rest + vector3dDef{0, 0, 2}));

    ASSERT_TRUE(edit3dDelBone(document, box, arm));
    // The joint of the deleted bone is gone and the root's is left. The stored poses must cope in
    // the same way, so keyframe 1 now leaves the vertex at rest.
    EXPECT_EQ(pose.joints.size(), 1U);
    editObj3dPose(box, box.sequences[0].keyframes[1]);
    EXPECT_TRUE(isNear(box.mesh.vertices[vertex].local, rest));
}

TEST_F(Document, BlendsTurnTowardTheOtherPoseAndMatchBonesById) {
    editObj3dDef& box = addBox();
    const boneId arm = animate(box);
    const keyframeDef& a = box.sequences[0].keyframes[0];
    keyframeDef b = box.sequences[0].keyframes[1];
    // With the joints in reverse order, a blend that paired them by position would mix the arm
    // with the root.
    std::ranges::reverse(b.joints);
    EXPECT_EQ(keyframeLerp(a, b, 0.5F, box.skeleton).jointOf(arm)->values.angles.z, 45);
    // The weight belongs to the first pose, so 0 gives the second one entirely. -150 has to be
    // halved to -75, not reached the long way round through 210. At 180 the sine of the angle is
    // 0, so the axis cannot be read from the part of the matrix that depends on it.
    for (const auto& [degrees, weightOfA, expected] :
         {std::tuple{90, 0.5F, 45}, {90, 0, 90}, {-150, 0.5F, -75}, {180, 0, 180}}) {
        const vector3dDef axis = vectorNorm({1, 2, 3});
        b.matrix = axeRotate(axis, degrees);
        EXPECT_TRUE(isNear(keyframeLerp(a, b, weightOfA, box.skeleton).matrix.rows[0],
                           axeRotate(axis, expected).rows[0]));
    }
}

} // namespace
} // namespace vandrel
