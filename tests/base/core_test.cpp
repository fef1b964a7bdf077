/*
 * Pins down the base layer, from the debug memory functions and the containers to typed numbers
 * and worker threads. Memory is checked in two ways: tests of the written report run in a child
 * process that ends before the parent reads mem.dbg, while others compare `gMemInUse` before and
 * after. Several tests of numbers, limits and text loop over a local table of cases, and some
 * thread tests run under staged refusals of new threads.
 */
#include "base/core/fixed.h"
#include "base/core/hash_table.h"
#include "base/core/id_list.h"
#include "base/core/inline_vector.h"
#include "base/core/limits.h"
#include "base/core/random.h"
#include "base/core/text.h"
#include "base/core/worker_threads.h"
#include "base/image/raster.h"
#include "support/base/refused_threads.h"
#include "support/base/scratch_dir.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sanitizer/asan_interface.h>

#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <numeric>
#include <random>
#include <set>
#include <span>
#include <thread>

namespace vandrel {
namespace {

using testing::ElementsAre;

/// Runs `program` in a child process between `gMemInit` and exit, and gives its report.
std::string memoryReportOf(void (*program)()) {
    const scratchDir folder;
    const auto run = [&] {
        gMemInit();
        program();
        // The closing part of the report appears on the way out, and a normal exit runs the
        // handlers that an abrupt end would skip.
        std::exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    return fileContents("mem.dbg");
}

void damageByte(char* byte) {
    // The byte lies outside the memory asked for, so the sanitizer would stop the program at the
    // write, before the memory layer could find the damage.
    ASAN_UNPOISON_MEMORY_REGION(byte, 1);
    *byte = 0;
}

constexpr callSite someCaller = callSite::current();

/// Keeps the leak known to the memory layer only, not to the sanitizer.
void* volatile leakedBlock = nullptr;

// Bytes 0 to 4 were asked for, so byte 5 is the first of the footer. The second free must add
// nothing to the report. The damaged block still counts as freed, which leaves one leak, and the
// peak is 7000000 + 5 = 7000005.
TEST(Memory, ReportsAnOverrunAndALeakOnceEach) {
    const std::string report = memoryReportOf([] {
        leakedBlock = gDebugMalloc(7'000'000, someCaller);
        auto* overrun = static_cast<char*>(gDebugMalloc(5, someCaller));
        damageByte(overrun + 5);
        gDebugFree(overrun);
        gDebugFree(overrun);
    });
    EXPECT_EQ(report, fmt::format("#block footer change. file: {0}, line {1}; size 5\n"
                                  "\n\n###### End, not free memory block #######\n"
                                  "max allocated : 7000005 bytes\n"
                                  "block01: allocated in file: {0}, line {1}; size 7000000\n",
                                  someCaller.file_name(), someCaller.line()));
}

/// Keep the containers known to the memory layer only, not to the sanitizer.
trackedVector<int>* volatile leakedVectors[2] = {};
idList<int>* volatile leakedList = nullptr;
inlineVector<int, 2>* volatile leakedInlineVector = nullptr;
rasterDef* volatile leakedRaster = nullptr;

// Counts the report lines that name this file. A block credited to a container's own source,
// instead of the code that made or grew the container, would be missing from the 6.
TEST(Memory, ABlockOfAContainerIsReportedWhereTheContainerWasMadeOrGrown) {
    const std::string report = memoryReportOf([] {
        leakedVectors[0] = new trackedVector<int>(1000);
        leakedVectors[1] = new trackedVector<int>;
        leakedVectors[1]->push_back(1);
        leakedList = new idList<int>;
        leakedList->addElem(2);
        leakedInlineVector = new inlineVector<int, 2>;
        for (const int value : {1, 2, 3}) {
            leakedInlineVector->push_back(value);
        }
        leakedRaster = newRaster(2, 2).release();
    });
    const std::string here = fmt::format("allocated in file: {}, line", callSite::current().file_name());
    int lines = 0;
    for (std::size_t at = report.find(here); at != std::string::npos; at = report.find(here, at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 6) << report;
}

// "ab" takes 3 bytes with its terminator, hence size 3. Asking for 0 bytes gives null, which the
// free then reports. The pattern ends with the total, so a leak listed after it would fail.
TEST(Memory, ReportsAnUnderrunAndANullAddress) {
    const std::string report = memoryReportOf([] {
        char* text = gDebugStrdup("ab");
        damageByte(text - 1);
        gDebugFree(text);
        gDebugFree(gDebugMalloc(0));
    });
    EXPECT_THAT(report,
                testing::MatchesRegex("#block header change[^\n]*size 3\n#free NULL pointer.*bytes\n"));
}

TEST(Memory, AlignsBlocksAndIgnoresAddressesItDidNotGive) {
    const std::size_t before = gMemInUse();
    auto* block = static_cast<char*>(gDebugMalloc(100));
    EXPECT_EQ(std::bit_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0);
    int local = 0;
    // None of these was given out: one is on the stack, one is misaligned, and one lies 16 bytes
    // into the block, where alignment alone may not betray it.
    gDebugFree(&local);
    gDebugFree(block + 1);
    gDebugFree(block + 16);
    EXPECT_EQ(gMemInUse(), before + 100);
    gDebugFree(block);
    EXPECT_EQ(gMemInUse(), before);
}

/// Fills each block with its own number, in sizes on both sides of every size class.
std::vector<unsigned char*> numberedBlocks(int count) {
    std::vector<unsigned char*> blocks;
    for (int number = 0; number < count; ++number) {
        // Sizes run from 1 to 300 and the byte from 0 to 250, so number 300 gives 1 byte of value
        // 49. A pair of size and byte comes back after 300 * 251 = 75300 blocks.
        const int size = 1 + number % 300;
        blocks.push_back(static_cast<unsigned char*>(gDebugMalloc(size)));
        std::memset(blocks.back(), number % 251, size);
    }
    return blocks;
}

// Repeats the formulas of `numberedBlocks`; the two must stay alike, or intact blocks would look
// damaged.
bool holdsItsNumber(const unsigned char* block, int number) {
    const int size = 1 + number % 300;
    return std::all_of(block, block + size, [&](unsigned char byte) { return byte == number % 251; });
}

TEST(Memory, BlocksKeepTheirBytesThroughScatteredFreesAndReuse) {
    const std::size_t before = gMemInUse();
    constexpr int count = 120'000;
    std::vector<unsigned char*> blocks = numberedBlocks(count);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, std::mt19937(7));
    const auto [freed, kept] = std::pair(std::span(order).first(count / 2), std::span(order).last(count / 2));
    for (const int number : freed) {
        gDebugFree(blocks[number]);
    }
    const std::vector<unsigned char*> again = numberedBlocks(count / 2);

    std::set<const void*> distinct(again.begin(), again.end());
    for (int number = 0; number < count / 2; ++number) {
        EXPECT_TRUE(holdsItsNumber(again[number], number)) << number;
        EXPECT_EQ(std::bit_cast<std::uintptr_t>(again[number]) % alignof(std::max_align_t), 0);
    }
    for (const int number : kept) {
        EXPECT_TRUE(holdsItsNumber(blocks[number], number)) << number;
        distinct.insert(blocks[number]);
    }
    // 60000 new and 60000 kept blocks must make 120000 different addresses; fewer would mean that
    // a block still in use was given out again.
    EXPECT_EQ(distinct.size(), count);
    for (const int number : kept) {
        gDebugFree(blocks[number]);
    }
    for (unsigned char* block : again) {
        gDebugFree(block);
    }
    EXPECT_EQ(gMemInUse(), before);
}

TEST(Memory, AFreedBlockFreedAgainIsIgnoredAfterItsPagesWentBack) {
    const std::size_t before = gMemInUse();
    std::vector<void*> blocks(200'000);
    std::ranges::generate(blocks, [] { return gDebugMalloc(8); });
    for (void* block : blocks) {
        gDebugFree(block);
    }
    // May get an address freed above. Freeing that one again would be a rightful free, so the loop
    // leaves it out; the other stale addresses must change nothing.
    void* kept = gDebugMalloc(8);
    for (void* block : blocks) {
        if (block != kept) {
            gDebugFree(block);
        }
    }
    EXPECT_EQ(gMemInUse(), before + 8);
    gDebugFree(kept);
    EXPECT_EQ(gMemInUse(), before);
}

// The pieces make 20000 to 20003 blocks and free them on the thread that made them. A lost update
// of the shared count would show at the end.
TEST(Memory, ThreadsAllocateAndFreeAtOnce) {
    const std::size_t before = gMemInUse();
    // Where the system refuses threads, the pieces left run one after another here.
    onThreads(4, [](int piece) {
        std::vector<unsigned char*> blocks = numberedBlocks(20'000 + piece);
        for (std::size_t number = 0; number < blocks.size(); ++number) {
            EXPECT_TRUE(holdsItsNumber(blocks[number], static_cast<int>(number)));
            gDebugFree(blocks[number]);
        }
    });
    EXPECT_EQ(gMemInUse(), before);
}

// Four values fit inside the object, so `values` and `small` take no tracked memory. The insertion
// gives 1, 9, 2, 3, 4, one too many, and spills to a block. The inner braces destroy the vectors
// before the last count, where a leaked block would show.
TEST(InlineVector, KeepsItsValuesAcrossSpillingCopyingAndMoving) {
    const std::size_t before = gMemInUse();
    {
        inlineVector<int, 4> values = {1, 2, 3, 4};
        const inlineVector<int, 4> small = values;
        EXPECT_EQ(gMemInUse(), before);
        values.insertAt(1, 9);
        inlineVector<int, 4> copy = values;
        copy.eraseAt(0);
        EXPECT_THAT(copy, ElementsAre(9, 2, 3, 4));
        copy = std::move(values);
        EXPECT_THAT(copy, ElementsAre(1, 9, 2, 3, 4));
        copy = small;
        EXPECT_THAT(copy, ElementsAre(1, 2, 3, 4));
    }
    EXPECT_EQ(gMemInUse(), before);
}

template <class T>
std::vector<T> dataOf(const idList<T>& list) {
    std::vector<T> data;
    for (const listElemDef<T>& elem : list) {
        data.push_back(elem.data);
    }
    return data;
}

// `addElem` puts its element in front, giving 2, 1, and `addList` appends the other list, giving
// 2, 1, 0. The id made in `second` still finds its element in `first`, at position 2.
TEST(IdList, FindsElementsByIdAfterTheyMove) {
    idList<int> first;
    idList<int> second;
    first.addElem(1);
    const listId zero = second.addElem(0);
    first.addElem(2);
    first.addList(second);
    EXPECT_THAT(dataOf(first), ElementsAre(2, 1, 0));
    EXPECT_EQ(first.idElemPos(zero), 2);
    EXPECT_EQ(first.getNthElem(3), nullptr);
    EXPECT_EQ(first.rmNthElem(-1), std::nullopt);
    EXPECT_EQ(first.rmElem(zero), 0);
    EXPECT_EQ(first.rmElem(zero), std::nullopt);
    EXPECT_GT(first.addElem(3), zero);
}

// With `std::minus` the largest come first: 5, then 9 5, then 9 7 5, then 9 9 7 5. The last 9 goes
// behind its equal, to position 1.
TEST(IdList, SortedInsertionGoesAfterEqualElements) {
    idList<int> list;
    listId last = noListId;
    for (const int value : {5, 9, 7, 9}) {
        last = list.insertSortedElem(value, std::minus());
    }
    EXPECT_THAT(dataOf(list), ElementsAre(9, 9, 7, 5));
    EXPECT_EQ(list.idElemPos(last), 1);
}

// `toList` leaves the table filled and goes from bucket 3 down to 1; `concatenate` gives the
// reverse and empties the table. In bucket 1, "d" was added after "ab" and so comes first in
// `concatenate`.
TEST(HashTable, GivesItsElementsBucketByBucket) {
    hashTableDef<std::string> table(4);
    for (const char* text : {"b", "ab", "d", "c"}) { // Buckets 3, 1, 1 and 0.
        table.addElem(text);
    }
    table.delElem("c");
    table.delElem("absent");
    EXPECT_EQ(table.nbElem(), 3);
    EXPECT_THAT(dataOf(table.toList()), ElementsAre("b", "ab", "d"));
    EXPECT_THAT(dataOf(table.concatenate()), ElementsAre("d", "ab", "b"));
    EXPECT_TRUE(table.concatenate().empty());
}

// 4096 stands for 1. Some expected values differ from exact arithmetic: -32 * 8192 / 4096 is -64
// but -128 is wanted, and 4096 / 3 is about 1365 but 1344, or 21 * 64, is wanted. A more precise
// formula would fail here.
TEST(Fixed, KeepsItsCoarseRounding) {
    EXPECT_EQ(floatToFixed(-0.5F), -2048);
    EXPECT_EQ(floatToFixed(1.0F / 8192), 1);
    EXPECT_EQ(fixedMul(32, 8192), 64);
    EXPECT_EQ(fixedMul(-32, 8192), -128);
    EXPECT_EQ(fixedDiv(4096, 3 * 4096), 1344);
    EXPECT_EQ(fixedDiv(4096, 32), 524288);
    EXPECT_EQ(fixedSqrt(16384), 8192);
    EXPECT_EQ(fixedSqrt(1), 64);
}

// 524288 * 4096 is 2^31, one more than INT_MAX, so the conversion stops at INT_MAX. Division by 0
// goes to the limit on the side of the dividend's sign, and NAN becomes 0.
TEST(Fixed, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(floatToFixed(NAN), 0);
    EXPECT_EQ(floatToFixed(524288), INT_MAX);
    EXPECT_EQ(fixedMul(INT_MAX, INT_MIN), INT_MIN);
    EXPECT_EQ(fixedDiv(-1, 0), INT_MIN);
    EXPECT_EQ(fixedDiv(INT_MIN, -1), INT_MAX);
}

// 450 degrees is 90 after a full turn. Rounding can push a cosine just past 1, where an unclamped
// arc cosine would be NAN. The round trip may be off by at most one degree.
TEST(Fixed, AnglesWrapAndCosinesAreClamped) {
    EXPECT_EQ(fixedCos(-180), -4096);
    EXPECT_EQ(floatSin(450), 1);
    EXPECT_EQ(floatArcCos(1.0001F), 0);
    EXPECT_EQ(floatArcCos(-1.0001F), 180);
    EXPECT_EQ(fixedArcCos(0), 90 * fixedOne);
    for (int degrees = 0; degrees <= 180; ++degrees) {
        EXPECT_NEAR(fixedArcCos(fixedCos(degrees)), degrees * fixedOne, fixedOne);
    }
}

// The generator multiplies by 16807 modulo 2^31 - 1. The seed 2^31 is 1 modulo that, so the first
// number is 16807. The loop draws 9998 more, and the last line checks number 10000, the well-known
// check value for seed 1.
TEST(Random, FollowsTheMinimalStandardSequence) {
    vdSrand(0x80000000);
    EXPECT_EQ(vdRand(), 16807);
    for (int drawn = 1; drawn < 9999; ++drawn) {
        vdRand();
    }
    EXPECT_EQ(vdRand(), 1043618065);
}

TEST(Numbers, TypedTextNeverGivesAWildValue) {
    EXPECT_EQ(parseInt(" +12abc"), 12);
    EXPECT_EQ(parseInt("-99999999999"), INT_MIN);
    EXPECT_EQ(parseFloat("\t-.5e1,"), -5);
    for (const char* text : {"", "x", "+-1", "nan", "inf", "1e39", "1e999"}) {
        EXPECT_EQ(parseFloat(text), std::nullopt) << text;
    }
    // 2^14 * 2^13 is exactly the limit of 2^27 pixels. 32768 x 1 is small but has too long a side,
    // and -1 x -1 has a positive product, so the area alone cannot decide.
    EXPECT_TRUE(imageSizeFits(16384, 8192));
    EXPECT_FALSE(imageSizeFits(16384, 8193));
    EXPECT_FALSE(imageSizeFits(32768, 1));
    EXPECT_FALSE(imageSizeFits(-1, -1));
}

// A named rule gives nothing for text that is no number or breaks its bounds, and -0.0 counts as
// 0. The empty rule `{}` falls back to 0 instead, as for "abc" and "1e300".
TEST(Numbers, ARuledFieldTakesOnlyTheNumbersItsRuleNames) {
    const numberRuleDef scale = nonZeroRule("The scale factor");
    const numberRuleDef fieldOfView = rangeRule("The field of view", 1, 179);
    const struct {
        const char* text;
        numberRuleDef rule;
        std::optional<float> expected;
    } cases[] = {
        {"abc", scale, std::nullopt},
        {"", scale, std::nullopt},
        {"nan", scale, std::nullopt},
        {"1e300", scale, std::nullopt},
        {"0", scale, std::nullopt},
        {"-0.0", scale, std::nullopt},
        {" -2.5", scale, -2.5F},
        {"1e-30", scale, 1e-30F},
        {"0", fieldOfView, std::nullopt},
        {"180", fieldOfView, std::nullopt},
        {"179", fieldOfView, 179},
        {"abc", {}, 0},
        {"1e300", {}, 0},
        {"0", positiveRule("The step"), std::nullopt},
        {"-1", positiveRule("The step"), std::nullopt},
    };
    for (const auto& [text, rule, expected] : cases) {
        EXPECT_EQ(checkedFloat(text, rule), expected) << text << " " << (rule.what ? rule.what : "");
    }
    EXPECT_EQ(checkedInt("99999999999", rangeRule("The count", 1, 1000)), std::nullopt);
    EXPECT_EQ(checkedInt("1000", rangeRule("The count", 1, 1000)), 1000);
    EXPECT_EQ(checkedInt("x", {}), 0);

    EXPECT_EQ(ruleWords(scale, false), "The scale factor must be a number other than 0.");
    EXPECT_EQ(ruleWords(fieldOfView, false), "The field of view must be a number from 1 to 179.");
    EXPECT_EQ(ruleWords(positiveRule("The grid step"), false),
              "The grid step must be a number greater than 0.");
    EXPECT_EQ(ruleWords(rangeRule("The width", 1, 32767), true),
              "The width must be a whole number from 1 to 32767.");
}

// Blanks around the number are fine, other leftovers are not. "1e2" and "2.5" pass as floats but
// do not have the form of a whole number; "-3" has it but lies outside 1 to 1000.
TEST(Numbers, ARuledFieldTakesOnlyTextThatIsWhollyANumber) {
    const numberRuleDef count = rangeRule("The count", 1, 1000);
    const numberRuleDef scale = nonZeroRule("The scale factor");
    const struct {
        const char* text;
        std::optional<int> whole;
        std::optional<float> number;
    } cases[] = {
        {"1e300", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1e2", std::nullopt, 100},
        {"2.5", std::nullopt, 2.5F},
        {"0x10", std::nullopt, std::nullopt},
        {"7 7", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {" +12\t", 12, 12},
        {"\t-3 ", std::nullopt, -3},
        {"40", 40, 40},
    };
    for (const auto& [text, whole, number] : cases) {
        EXPECT_EQ(checkedInt(text, count), whole) << text;
        EXPECT_EQ(checkedFloat(text, scale), number) << text;
    }
    // Fields without a rule read what the text starts with, as they always did.
    EXPECT_EQ(checkedInt("12abc", {}), 12);
    EXPECT_EQ(checkedInt("1e300", {}), 1);
    EXPECT_EQ(checkedFloat("2.5cm", {}), 2.5F);
}

// By default 6 digits are written, so 123456.79 becomes 123457. `readBackDigits` keeps the digits
// that reading back needs, and writes a plain exponent, 1e-5 instead of 1e-05.
TEST(Numbers, ANumberIsWrittenInTheDigitsOfItsTextAndMinus0As0) {
    const struct {
        std::string written;
        const char* expected;
    } cases[] = {
        // As "%g" writes it, in fields and readouts.
        {numberText(2.5), "2.5"},
        {numberText(1.0 / 3), "0.333333"},
        {numberText(123456.79F), "123457"},
        {numberText(1e6), "1e+06"},
        {numberText(1e-5), "1e-05"},
        {numberText(0.1F), "0.1"},
        {numberText(-0.0), "0"},
        {numberText(-0.0F), "0"},
        {numberText(-1e-7F), "-1e-07"},
        {numberText(1.0 / 3, 4), "0.3333"},
        {numberText(-0.0, 4), "0"},
        {numberText(-7), "-7"},
        // As a user types it, in words that name a bound.
        {numberText(8388608.0, readBackDigits), "8388608"},
        {numberText(2147483647.0, readBackDigits), "2147483647"},
        {numberText(-2147483648.0, readBackDigits), "-2147483648"},
        {numberText(1e15, readBackDigits), "1e15"},
        {numberText(1e6, readBackDigits), "1000000"},
        {numberText(-120000000.0, readBackDigits), "-1.2e8"},
        {numberText(0.0, readBackDigits), "0"},
        {numberText(-0.0, readBackDigits), "0"},
        {numberText(-0.0F, readBackDigits), "0"},
        {numberText(1e-5, readBackDigits), "1e-5"},
        {numberText(0.25, readBackDigits), "0.25"},
        {numberText(0.1F, readBackDigits), "0.1"},
        {numberText(0.001F, readBackDigits), "0.001"},
        {numberText(std::numeric_limits<float>::max(), readBackDigits), "3.4028235e38"},
        {numberText(-std::numeric_limits<float>::max(), readBackDigits), "-3.4028235e38"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
    // What is written reads back as the same number.
    for (const float value : {std::numeric_limits<float>::max(), 1e-7F, 0.1F, 123456.79F}) {
        EXPECT_EQ(checkedFloat(numberText(value, readBackDigits), {.what = "The value"}), value);
    }
}

// Accepted text gives an empty string. A refusal has a line on the text and a line on what the
// field takes. The second names the range of the type where the rule would not explain the
// refusal: 1e300 is other than 0, so the threshold shows the float range, while a width from 2 to
// 32767 explains itself. 1e-50 is not 0 as typed but becomes 0 as a float.
TEST(Numbers, ARefusalSaysWhatIsWrongWithTheTextAndWhatTheFieldTakes) {
    constexpr numberRuleDef factor = {.what = "The scale factor"};
    constexpr numberRuleDef threshold = nonZeroRule("The threshold");
    constexpr numberRuleDef step = positiveRule("The grid step");
    constexpr numberRuleDef width = rangeRule("The width", 2, 32767);
    constexpr numberRuleDef faces = rangeRule("The count", 1, 8388608);
    constexpr numberRuleDef anyWhole = {.what = "The seed"};
    // Has no lower bound, so -5 passes. -99999999999 fails because it does not fit an int, hence
    // the -2147483648 in its message.
    constexpr numberRuleDef side = atMostRule("The width", 32767);
    const std::string floatRange = "must be a number from -3.4028235e38 to 3.4028235e38.";
    const struct {
        const char* text;
        numberRuleDef rule;
        bool whole;
        std::string expected;
    } cases[] = {
        {"0", factor, false, ""},
        {"1e-400", factor, false, ""},
        {"3.4028235e38", factor, false, ""},
        {"abc", factor, false, "\"abc\" is not accepted.\nThe scale factor must be a number."},
        {" ", factor, false, "The field is empty.\nThe scale factor must be a number."},
        {"1e300", factor, false, "\"1e300\" is too large a number.\nThe scale factor " + floatRange},
        {"-1e39", factor, false,
         "\"-1e39\" is beyond the range of the field.\nThe scale factor " + floatRange},
        {"1e400", threshold, false, "\"1e400\" is too large a number.\nThe threshold " + floatRange},
        {"0", threshold, false, "\"0\" is not accepted.\nThe threshold must be a number other than 0."},
        {"1e-50", threshold, false,
         "\"1e-50\" is too close to 0 for the field.\nThe threshold must be a number other than 0."},
        {"1e300", step, false,
         "\"1e300\" is too large a number.\nThe grid step must be a number of at most 3.4028235e38."},
        {"-1e300", step, false,
         "\"-1e300\" is not accepted.\nThe grid step must be a number greater than 0."},
        {"1e300", width, true,
         "\"1e300\" is not accepted.\nThe width must be a whole number from 2 to 32767."},
        {"99999999999", width, true,
         "\"99999999999\" is not accepted.\nThe width must be a whole number from 2 to 32767."},
        {"0", faces, false, "\"0\" is not accepted.\nThe count must be a number from 1 to 8388608."},
        {"99999999999", anyWhole, true,
         "\"99999999999\" is too large a number.\nThe seed must be a whole number from -2147483648 to "
         "2147483647."},
        {"2147483647", anyWhole, true, ""},
        {"-5", side, true, ""},
        {"40000", side, true,
         "\"40000\" is not accepted.\nThe width must be a whole number of at most 32767."},
        {"-99999999999", side, true,
         "\"-99999999999\" is beyond the range of the field.\nThe width must be a whole number from "
         "-2147483648 to 32767."},
    };
    for (const auto& [text, rule, whole, expected] : cases) {
        EXPECT_EQ(ruleRefusal(text, rule, whole), expected) << text << " " << rule.what;
    }
}

// An empty string means that the size fits. Sides are judged apart from the area, as 32768 x 1 has
// few pixels; 16384 x 8193 is 134234112, one row of 16384 over the limit.
TEST(Limits, ARefusedSizeNamesTheLimitItPasses) {
    const struct {
        std::string words;
        const char* expected;
    } cases[] = {
        {imageSizeRefusal(16384, 8192), ""},
        {imageSizeRefusal(32768, 1), "32768 x 1 pixels: a side is at most 32767 pixels."},
        {imageSizeRefusal(16384, 8193), "16384 x 8193 pixels: a picture is at most 134217728 (2^27) pixels."},
        {imageSizeRefusal(-1, 5), "-1 x 5 pixels: a side cannot be negative."},
        {meshSizeRefusal(8388608), ""},
        {meshSizeRefusal(8388609, "vertices"), "8388609 vertices: a mesh is at most 8388608 (2^23)."},
        {coordinateRefusal(), "A vertex would lie further than 1e15 from the origin."},
    };
    for (const auto& [words, expected] : cases) {
        EXPECT_EQ(words, expected);
    }
}

// A match holds its start and the place after its end; `{}` means no match, while the empty
// pattern matches at 0. A ? takes exactly one character. A + takes as many repeats as it can and
// gives none back, so in "a+ab" it eats both a of "aab" and the next a is missing. Right after ?
// the + stands for itself, so "?+" finds "1+".
TEST(Text, SearchesWithWildcardsAndGreedyRepeats) {
    const struct {
        const char* text;
        const char* pattern;
        std::optional<searchResultDef> match;
    } cases[] = {
        {"xaab", "ab", {{2, 4}}},
        {"abxc", "a?c", {}},
        {"xabcx", "a?c", {{1, 4}}},
        {"a looop!", "lo+p", {{2, 7}}},
        {"aab", "a+ab", {}},
        {"ab", "", {{0, 0}}},
        {"", "a", {}},
        {"aa1+", "?+", {{2, 4}}},
    };
    for (const auto& [text, pattern, match] : cases) {
        EXPECT_EQ(searchString(text, pattern), match) << pattern << " in " << text;
    }
    EXPECT_EQ(strToLower("@AZ[\xC9"), "@az[\xC9");
}

// Piece 0 runs on the calling thread, so 6 pieces ask for 5 threads. The caller also runs the
// pieces whose threads were refused, which makes its share 1 plus the number refused, up to 6.
TEST(WorkerThreads, EveryPieceRunsOnceWhateverThreadsTheSystemRefuses) {
    constexpr int pieceCount = 6;
    for (const auto& [starts, name] : everyRefusal()) {
        const refusedThreads refusal(starts);
        std::array<std::atomic<int>, pieceCount> runs{};
        std::array<std::thread::id, pieceCount> runners{};
        onThreads(pieceCount, [&](int piece) {
            ++runs[piece];
            runners[piece] = std::this_thread::get_id();
        });
        EXPECT_EQ(refusal.asked(), pieceCount - 1) << name;
        EXPECT_EQ(refusal.refused() > 0, starts != refusedStarts::none) << name;
        int onCaller = 0;
        for (int piece = 0; piece < pieceCount; ++piece) {
            EXPECT_EQ(runs[piece], 1) << name << ", piece " << piece;
            onCaller += runners[piece] == std::this_thread::get_id() ? 1 : 0;
        }
        EXPECT_EQ(runners[0], std::this_thread::get_id()) << name;
        EXPECT_EQ(onCaller, 1 + refusal.refused()) << name;
    }
}

TEST(WorkerThreads, TheStartRuleMayChangeWhileOtherWorkStartsThreads) {
    std::atomic<bool> isChanging = true;
    std::atomic<int> runs = 0;
    workerThreads other;
    if (!other.start([&] {
            while (isChanging) {
                // The three pieces have ended when the call returns, so `runs` stays a multiple of
                // 3 unless a piece was lost or run twice.
                onThreads(3, [&](int /*piece*/) { ++runs; });
            }
        })) {
        GTEST_SKIP() << "the system gives no thread";
    }
    while (runs < 300) {
        const refusedThreads refusal(refusedStarts::everySecond);
    }
    // Must come before the join, as the other thread loops until it sees this.
    isChanging = false;
    other.join();
    EXPECT_EQ(runs % 3, 0);
}

// Piece 0 fails on the caller, pieces 1 and 4 on a thread where one is given. With no refusal the
// other 4 of the 5 pieces still end. With all refused they run in order, so a failure of piece 1
// leaves 1 ended.
TEST(WorkerThreads, AFailureOfAnyPieceReachesTheCallerAsItself) {
    for (const auto& [starts, name] : everyRefusal()) {
        for (const int failing : {0, 1, 4}) {
            const refusedThreads refusal(starts);
            std::atomic<int> ended = 0;
            const auto work = [&](int piece) {
                if (piece == failing) {
                    throw std::bad_alloc();
                }
                ++ended;
            };
            EXPECT_THROW(onThreads(5, work), std::bad_alloc) << name << ", piece " << failing;
            // The others have ended by then, and where this thread had them all, those after the failure
            // were never begun.
            if (starts == refusedStarts::none) {
                EXPECT_EQ(ended, 4) << name << ", piece " << failing;
            } else if (starts == refusedStarts::all) {
                EXPECT_EQ(ended, failing) << name << ", piece " << failing;
            }
        }
    }
    workerThreads workers;
    ASSERT_TRUE(workers.start([] { throw std::length_error("too long"); }));
    ASSERT_TRUE(workers.start([] {}));
    // The join hands the failure to the caller once and forgets it, so the second join has nothing
    // left to throw.
    EXPECT_THROW(workers.join(), std::length_error);
    EXPECT_NO_THROW(workers.join());
}

} // namespace
} // namespace vandrel
