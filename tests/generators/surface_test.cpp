/*
 * Evaluates text formulas and samples them over a grid to build surfaces. The expression tests fix
 * the precedence, the value of undefined results and the position and wording of each fault. The
 * surface tests then check how ranges become sample counts, how heights are truncated and centred,
 * and which input yields no mesh. The last test sends an equation through its chunk.
 */
#include "base/core/random.h"
#include "generators/surface/equation3d.h"
#include "generators/surface/expression.h"
#include "support/generators/chunk_bytes.h"
#include "support/render3d/mesh_check.h"

namespace vandrel {
namespace {

// Powers group from the left, (2^3)^2 = 64, and a sign binds tighter than a power, so -2^2 is 4.
// "|" and "&" rank equally: (1 | 0) & 0 = 0. Logic cuts its operands to whole numbers, which makes
// 0.5 false. Functions bind before "/", so sqrt 16/4 is 4/4, and angles are in degrees. Undefined
// results such as 1/0 count as 0.
TEST(Expression, WorkedValues) {
    // clang-format off
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 7},      {"(1+2)*3", 9},      {"2^3^2", 64},      {"-2^2", 4},     {"2*-3", -6},
        {"2 - -3", 5},     {"8-2-1", 5},        {"2^-2", 0.25},     {"- - 3", 3},    {"1 < 2 < 3", 1},
        {"3 == 3", 1},     {"3 != 3", 0},       {"3 <= 3", 1},      {"2 >= 3", 0},   {"2+2 > 3", 1},
        {"1 | 0 & 0", 0},  {"0.5 & 1", 0},      {"!0.5", 1},        {"!3", 0},       {"7 % 2.5", 2},
        {"7 % 0.5", 0},    {"-7 % 2", -1},      {"1/0", 0},         {"sqrt -4", 0},  {"sqrt 16/4", 1},
        {"round 2.5", 3},  {"round -2.5", -3},  {"round 2.49", 2},  {"ceil 1.2", 2}, {"floor -1.2", -2},
        {"abs -2", 2},     {"SIN 30+1", 1.5},   {"cos(60)", 0.5},   {"tan 45", 1},   {"asin 1", 90},
        {"acos 0", 90},    {"atan 1", 45},      {"asin 2", 0},      {"log 100", 2},  {"ln e", 1},
        {"log 0", 0},      {"0x1F + 1", 32},    {"0x", 0},          {" \t3 ", 3},    {"1.2.3", 1.2},
        {"pi", 3.141592653589793}, {"rand == rand", 0}, {"round(10^20)", 2147483647}};
    // clang-format on
    vdSrand(1); // "rand == rand" then draws 16807 and 282475249, which differ in their low 16 bits.
    for (const auto& [text, value] : cases) {
        // An empty result becomes NAN, which is near no value, so the check fails instead of
        // throwing.
        EXPECT_NEAR(evaluate(text).value_or(NAN), value, 1e-12) << text;
        EXPECT_FALSE(expressionFault(text)) << text;
    }
    // Names are turned into lower case before the lookup sees them, so "My_X" arrives as "my_x".
    EXPECT_EQ(evaluate("2*My_X", [](std::string_view name) { return name == "my_x" ? 4 : 0; }), 8);
}

TEST(Expression, FaultyTexts) {
    // evaluate and expressionFault must agree on every text. Some of these differ only slightly
    // from accepted ones: "0X1F" fails where "0x1F" passes, and a number must start with a digit.
    for (const char* text :
         {"",      "  ", "+3",  "2 3",  "2(3)", "10 sin(3)", "2!3", "()3", "(2+)", "((2)", "2)",
          "3 = 3", ".5", "1e3", "0X1F", "x",    "2+",        "sin", "2#3", "~2",   "\xE9"}) {
        EXPECT_FALSE(evaluate(text)) << text;
        EXPECT_TRUE(expressionFault(text)) << text;
    }
    const auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    EXPECT_EQ(evaluate(nested(256)), 1);
    EXPECT_FALSE(evaluate(nested(257)));
    EXPECT_FALSE(evaluate(std::string(256, '1')));

    const std::string operandExpected = "a number, a name or \"(\" is expected";
    // Positions count from 1, and 0 stands for an empty expression. A missing operand at the end
    // is reported one past the text, so "2+" gives 3. In "1 + ((2)" the inner bracket is closed,
    // so the outer one at 5 is blamed.
    const std::tuple<std::string, int, std::string> faults[] = {
        {"  ", 0, "the expression is empty"},
        {"2 3", 3, "an operator or \")\" is expected"},
        {"2#3", 2, "an operator or \")\" is expected"},
        {"(2+)", 4, operandExpected},
        {"\xE9", 1, operandExpected},
        {"2+", 3, operandExpected},
        {"1 + ((2)", 5, "\"(\" is not closed"},
        {"2)", 2, "\")\" closes no \"(\""},
        {"1 + Ab", 5, "\"ab\" is no known name"},
        {nested(257), 257, "more than 256 operations wait here at once"},
        {"1+" + std::string(256, '1'), 3, "a number is longer than 255 characters"},
    };
    for (const auto& [text, position, reason] : faults) {
        const std::optional<expressionFaultDef> fault = expressionFault(text);
        ASSERT_TRUE(fault) << text;
        EXPECT_EQ(std::pair(fault->position, fault->reason), std::pair(position, reason)) << text;
    }
}

TEST(Surface, SamplesAreTruncatedAndCentred) {
    // x*y runs from -90 to 100 over -10 to 9. The 0.9 is cut off again, and centring subtracts
    // (100 - 90) / 2 = 5, giving -95 to 95. Unlike in evaluate, an unknown name is no fault here.
    const obj3dPtr saddle = build3dSurface({"x*y + unknown + 0.9*(x*y >= 0)"});
    EXPECT_TRUE(isSoundMesh(*saddle));
    EXPECT_EQ(saddle->nbVertex(), 400);
    EXPECT_EQ(saddle->nbFace(), 722);
    EXPECT_EQ(obj3dExtent(*saddle).min, (vector3dDef{-10, -10, -95}));
    EXPECT_EQ(obj3dExtent(*saddle).max, (vector3dDef{9, 9, 95}));

    // A negative step counts by its size, and the end is left out: x takes 0, 0.5, 1 and 1.5. The
    // heights 0 to 6 are centred by 3, so vertex 3, the last of the first row, is at 3.
    const obj3dPtr ramp = build3dSurface({"4*x", {0, 2, -0.5}, {0, 2.5, 0}});
    EXPECT_EQ(ramp->nbVertex(), 4 * 2);
    EXPECT_EQ(ramp->vertices[3].local.z, 3);
    EXPECT_TRUE(isSoundMesh(*build3dSurface({"x^0.5 * 10^y"})));
}

TEST(Surface, FaultyInputBuildsNothing) {
    EXPECT_FALSE(build3dSurface({"x +"}));
    // In turn: room for only one sample, an end before the start, far too many samples, and a
    // start that is no number.
    for (const sampleRangeDef range :
         {sampleRangeDef{0, 1.5, 1}, {10, -10, 1}, {0, 1, 1e-30F}, {NAN, 1, 1}}) {
        EXPECT_FALSE(build3dSurface({"x", range, range}));
    }
}

TEST(Surface, ChunkRoundTrip) {
    const equation3dDef equation = {"sin x", {0, 360, 10}, {-5, 5, 0.5}};
    const std::string bytes = chunkBytes(writeEquation3dChunk, equation);
    EXPECT_EQ(bytes.size(), chunkHeaderSize + 36 + 6);
    EXPECT_EQ(readPayload(readEquation3dChunk, bytes), equation);
    // Without its text the equation still loads, with an empty expression, but one byte less cuts
    // into the ranges and is refused.
    EXPECT_EQ(readPayload(readEquation3dChunk, bytes.substr(0, 36)).value().expression, "");
    EXPECT_FALSE(readPayload(readEquation3dChunk, bytes.substr(0, 35)));
}

} // namespace
} // namespace vandrel
