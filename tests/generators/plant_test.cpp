/*
 * Grows plants from L-systems and checks each stage: rewriting the axiom into a command string,
 * walking that string as a turtle into a tree of segments and leaves, and meshing the tree. The
 * later tests build whole plants, then send one through its chunk and regrow it. The random
 * generator is state shared with the tree builder, so the order of builds, seeding and draws
 * matters wherever a test counts random numbers.
 */
#include "base/core/random.h"
#include "generators/plant/branch_tree.h"
#include "generators/plant/default_plant.h"
#include "generators/plant/lsystem_chunk.h"
#include "generators/plant/plant_mesh.h"
#include "render3d/texture/midmap.h"
#include "support/base/damage.h"
#include "support/generators/chunk_bytes.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

namespace vandrel {
namespace {

// With 0 generations the axiom is drawn as it stands, which gives a lone trunk.
lsystemDef plantAt(int generations) {
    lsystemDef plant = defaultPlant();
    plant.generations = generations;
    return plant;
}

bool haveSameVertices(const obj3dDef& a, const obj3dDef& b) {
    return std::ranges::equal(a.vertices, b.vertices, {}, &point3dDef::local, &point3dDef::local);
}

TEST(Plant, RewritingUsesTheFirstRuleAndStopsAtTheLimit) {
    // One pass rewrites the input once and does not revisit its own output: in "AB+A" each A
    // becomes "AB", the B vanishes and "+" stays, giving "AB+AB".
    lsystemDef system = {.rules = {{'A', "AB"}, {'B', ""}, {'A', "C"}}, .axiom = "B", .generations = 1};
    EXPECT_EQ(lsystemComputeNextGeneration(system, "AB+A"), "AB+AB");
    // The axiom "B" rewrites to an empty string, which leaves nothing to build.
    EXPECT_FALSE(lsystemBuild(system, 6));
    // Only the first rule for A goes, so the second one, hidden until now, takes its place.
    lsystemDelRule(system, 'A');
    EXPECT_EQ(lsystemRulesToText(system), "B->\nA->C\n");

    const std::string second = lsystemFinalString(plantAt(2)).value();
    // Each F yields seven F and six L: 7 * 7 = 49 F, and 6 older L plus 7 * 6 new ones = 48.
    EXPECT_EQ(std::ranges::count(second, 'F'), 49);
    EXPECT_EQ(std::ranges::count(second, 'L'), 48);
    EXPECT_TRUE(lsystemFinalString(plantAt(6)));
    EXPECT_FALSE(lsystemFinalString(plantAt(7)));
    // These two rules keep the string at 1000 characters, so a limit on its length alone would let
    // two billion passes run.
    EXPECT_FALSE(lsystemFinalString(
        {.rules = {{'A', "B"}, {'B', "A"}}, .axiom = std::string(1000, 'A'), .generations = 2'000'000'000}));
    EXPECT_FALSE(lsystemBuild(plantAt(12), 6));
    EXPECT_FALSE(lsystemBuild(plantAt(1), 2'000'000));
}

TEST(Plant, TurtleCommands) {
    lsystemDef system = plantAt(0);
    // Each further F in a row is half as long: 10 + 5 + 2.5 = 17.5. A turn is 30 degrees, so "+F"
    // ends at 10 * cos 30 = 8.66 and 10 * sin 30 = 5.
    system.lengthVariation = 50;
    const std::pair<const char*, vector3dDef> tips[] = {
        {"]F", {0, 10, 0}},      {"FFF", {0, 17.5, 0}},    {"[+F]fF", {0, 10, 0}},  {"|F", {0, -10, 0}},
        {"+F", {0, 8.66, 5}},    {"-F", {0, 8.66, -5}},    {"&F", {-5, 8.66, 0}},   {"^F", {5, 8.66, 0}},
        {"<<<+F", {5, 8.66, 0}}, {">>>+F", {-5, 8.66, 0}}, {"&&&+F", {-8.66, 0, 5}}};
    for (const auto& [text, tip] : tips) {
        EXPECT_TRUE(isNear(lsystemBuildTree(system, text).nodes.back(), tip)) << text;
    }
    lsystemAddSymbol(system, {.symbol = 'F'});
    const lsystemTreeDef tree = lsystemBuildTree(system, "*F////////FL");
    EXPECT_FLOAT_EQ(tree.segments[0].diameter, 4.05);
    EXPECT_FLOAT_EQ(tree.segments[1].diameter, 0.2);
    EXPECT_EQ(tree.leaves.size(), 1) << "a command is never a leaf";
}

TEST(Plant, EachCommandDrawsOneRandomNumberEvenWithoutRandomness) {
    // The tree is built first because the next draw must continue from where the builder left the
    // generator. F, *, /, +, -, <, >, & and ^ take one number each, while |, the brackets and L
    // take none.
    std::ignore = lsystemBuildTree({.seed = 5}, "F*/+-<>&^|[]L");
    const int next = vdRand();
    vdSrand(5);
    for (int command = 0; command < 9; ++command) {
        vdRand();
    }
    EXPECT_EQ(vdRand(), next);
}

TEST(Plant, MeshHasOutwardPrismsAndLeavesOnTheTips) {
    const obj3dPtr trunk = lsystemBuild(plantAt(0), 6);
    EXPECT_EQ(trunk->nbSeg(), 18);
    for (const face3dDef& face : trunk->faces) {
        // The distance from the centre of a hexagon with corner radius 3 to its sides is 3 *
        // sqrt(0.75). An end cap would have another D, so the trunk is open at both ends.
        EXPECT_NEAR(face.D, 3 * std::sqrt(0.75), 1e-3);
        EXPECT_EQ(face.material.color, rgbToColor(0x7F7F00));
    }
    const obj3dPtr bush = lsystemBuild(plantAt(1), 6);
    EXPECT_TRUE(isSoundMesh(*bush));
    ASSERT_EQ(bush->nbVertex(), 180);
    constexpr int firstLeaf = 7 * 12;
    // The leaf is attached at its vertex 8, on the tip of a branch that starts at height 10: 10 +
    // 8.66 = 18.66. Its vertex 0 lies 10 units further along the same direction.
    EXPECT_TRUE(isNear(bush->vertices[firstLeaf + 8].local, {0, 18.66, 5}, 0.01F));
    EXPECT_TRUE(isNear(bush->vertices[firstLeaf].local, {0, 27.32, 10}, 0.01F));
}

TEST(Plant, LeavesBecomeFlatAndKeepTheirOwnTextures) {
    const obj3dPtr shape = sampleCube();
    applySampleTexture(*shape);
    shape->addNormal({0, 0, 1});
    shape->faces[0].normalIndexes = {0, 0, 0, 0};
    shape->faces[0].drawFunc = drawMode::texturePhong;
    lsystemDef system = {.symbols = {leafSymbol('A', *shape), leafSymbol('B', *shape)}, .axiom = "B"};
    // Both symbols share one shape, so only this separate texture shows whether the plant takes it
    // from the symbol that was drawn.
    system.symbols[1].object.textures[0] = newMidmap(sampleTexture());

    const obj3dPtr plant = lsystemBuild(system, 6);
    EXPECT_TRUE(isSoundMesh(*plant));
    EXPECT_EQ(plant->faces[0].drawFunc, drawMode::textureFlat);
    EXPECT_EQ(plant->textureOf(plant->faces[0]), system.symbols[1].object.textures[0].get());
}

TEST(Plant, RegrowsIdenticallyFromItsChunk) {
    lsystemDef plant = plantAt(2);
    plant.angleRandom = 20;
    plant.lengthRandom = 30;
    plant.diameterRandom = 10;
    plant.texture = newMidmap(sampleTexture());
    const std::string bytes = chunkBytes(writeLsystemChunk, plant);
    lsystemDef loaded = readPayload(readLsystemChunk, bytes).value();
    EXPECT_EQ(loaded.texture->levels, plant.texture->levels);
    EXPECT_TRUE(haveSameVertices(*lsystemBuild(loaded, 6), *lsystemBuild(plant, 6)));
    // A changed seed must change the plant, or the equality above would prove nothing about the
    // saved seed.
    ++loaded.seed;
    EXPECT_FALSE(haveSameVertices(*lsystemBuild(loaded, 6), *lsystemBuild(plant, 6)));
}

TEST(Plant, IncompleteChunksLeaveNothingDangling) {
    std::string bytes = chunkBytes(writeLsystemChunk, plantAt(1));
    forEachDamage(bytes, [](const std::string& damaged) {
        if (std::optional<lsystemDef> plant = readPayload(readLsystemChunk, damaged)) {
            // Damage can alter the stored generation count, so it is set to a small one before
            // building.
            plant->generations = 1;
            std::ignore = lsystemBuild(*plant, 3);
        }
    });
    bytes[bytes.find("object3d")] = '?';
    // The search starts at the rule, so that the string hit is the rule's own. The rule then
    // survives with an empty replacement, while the symbol that lost its object is dropped.
    bytes[bytes.find("string  ", bytes.find("lsysrule"))] = '?';
    const lsystemDef plant = readPayload(readLsystemChunk, bytes).value();
    EXPECT_EQ(lsystemRulesToText(plant), "F->\n");
    EXPECT_TRUE(plant.symbols.empty());
}

} // namespace
} // namespace vandrel
