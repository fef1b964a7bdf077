#include "base/core/numbers.h"
#include "base/draw/raster_draw.h"
#include "base/effects/filters.h"
#include "base/effects/rescale.h"
#include "base/image_files/image_files.h"
#include "base/image_files/palette.h"
#include "bench/support/figures.h"
#include "support/base/pictures.h"
#include "support/base/scratch_dir.h"

#include <limits>
#include <random>

namespace vandrel {
namespace {

constexpr int fewBlocks = 5'000;
constexpr int manyBlocks = 5'000'000;

enum class blockChoice { oldest, newest, scattered };

/// The time to free and allocate again `fewBlocks` blocks, over and over, out of `liveCount`.
double churnSeconds(int liveCount, blockChoice choice) {
    constexpr std::size_t blockSize = 24;
    constexpr int rounds = 200;
    std::vector<void*> blocks(liveCount);
    std::ranges::generate(blocks, [] { return gDebugMalloc(blockSize); });
    if (choice == blockChoice::newest) {
        std::ranges::reverse(blocks);
    } else if (choice == blockChoice::scattered) {
        std::ranges::shuffle(blocks, std::mt19937(1));
    }
    const auto freeAll = [](std::span<void*> some) {
        for (void* block : some) {
            gDebugFree(block);
        }
    };
    const std::span<void*> churned = std::span(blocks).first(fewBlocks);
    const double seconds = bestSeconds([&] {
        for (int round = 0; round < rounds; ++round) {
            freeAll(churned);
            std::ranges::generate(churned, [] { return gDebugMalloc(blockSize); });
        }
    });
    freeAll(blocks);
    return seconds;
}

figureDef churnFigure(const std::string& name, blockChoice choice) {
    return {"memory/" + name + " of 5,000,000 blocks against 5,000", 3, [choice] {
                const double few = churnSeconds(fewBlocks, choice);
                return churnSeconds(manyBlocks, choice) / few;
            }};
}

double pcxAgainstImageMagick() {
    constexpr int leastColors = 500'000;
    const scratchDir folder;
    const rasterPtr photo = photoLike(4096, 4096);
    putFile("photo.ppm", rasterToPpm(*photo));
    bool valid = countOf(countColor(*photo).colors) > leastColors;
    const double ours = bestSeconds([&] { valid = saveRaster(*photo, "ours.pcx") && valid; });
    const double theirs = bestSeconds([] { runTool("convert photo.ppm -colors 256 theirs.pcx"); });
    return valid ? ours / theirs : std::numeric_limits<double>::infinity();
}

/// The cost of `work` on a picture of 4096 pixels a side against one of 1024.
figureDef growthFigure(const std::string& name, rasterPtr (*makePicture)(int side),
                       void (*work)(rasterDef&)) {
    const auto seconds = [=](int side) {
        const rasterPtr picture = makePicture(side);
        return bestSeconds([&] { work(*picture); });
    };
    return {"raster/" + name + " of 16 times the pixels", 24, [=] { return seconds(4096) / seconds(1024); }};
}

rasterPtr squarePhoto(int side) {
    return photoLike(side, side);
}

const figureTable figures = {
    churnFigure("oldest", blockChoice::oldest),
    churnFigure("newest", blockChoice::newest),
    churnFigure("scattered", blockChoice::scattered),
    {"pcx/saving a photograph against ImageMagick", 3, pcxAgainstImageMagick},
    growthFigure("3x3 filter", squarePhoto,
                 [](rasterDef& r) { r = std::move(*filter3x3Raster(r, lowSharpen)); }),
    growthFigure("5x5 filter", squarePhoto,
                 [](rasterDef& r) { r = std::move(*filter5x5Raster(r, highSoften)); }),
    growthFigure("rescaling", squarePhoto,
                 [](rasterDef& r) { std::ignore = zoomRaster(r, r.width * 3 / 4, r.height * 5 / 4); }),
    growthFigure("seed fill", randomMaze, [](rasterDef& r) { fillRaster(r, 0, 0, r.at(0, 0) + 2); }),
};

} // namespace
} // namespace vandrel
