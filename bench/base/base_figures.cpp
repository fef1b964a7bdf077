#include "base/core/numbers.h"
#include "base/draw/raster_draw.h"
#include "base/effects/filters.h"
#include "base/effects/rescale.h"
#include "base/image_files/image_files.h"
#include "base/image_files/palette.h"
#include "bench/support/figures.h"
#include "support/base/pictures.h"
#include "support/base/scratch_dir.h"

#include <fmt/format.h>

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
                return growthRatio([=](int liveCount) { return churnSeconds(liveCount, choice); }, manyBlocks,
                                   fewBlocks);
            }};
}

/// ImageMagick held to one thread, as ours is, bringing `from` down to 256 colours in the PCX file `to`.
double imageMagickPcxSeconds(const std::string& from, const std::string& to) {
    return coldSeconds([&] { runTool(fmt::format("convert -limit thread 1 {} -colors 256 {}", from, to)); });
}

/// Writes the photograph that both sides read, and tells whether it has enough colours to make the
/// choice of 256 a real one.
bool putPhoto() {
    constexpr int leastColors = 500'000;
    const rasterPtr photo = photoLike(4096, 4096);
    return countOf(countColor(*photo).colors) > leastColors && saveRaster(*photo, "photo.tga");
}

/// Both sides read the same TGA photograph and save it as PCX, which brings it down to 256 colours;
/// theirs also starts a process, which the next figure shows to be a small part of its time.
double pcxAgainstImageMagick() {
    const scratchDir folder;
    bool valid = putPhoto();
    const auto ours = [&] {
        return coldSeconds([&] {
            const rasterPtr photo = loadRaster("photo.tga");
            valid = photo && saveRaster(*photo, "ours.pcx") && valid;
        });
    };
    const double ratio = bestRatio(ours, [] { return imageMagickPcxSeconds("photo.tga", "theirs.pcx"); });
    return valid ? ratio : std::numeric_limits<double>::infinity();
}

/// ImageMagick's whole run on a picture of 8 pixels a side, its start and what it costs whatever the size,
/// against its run on the photograph of the figure before.
double imageMagickStartShare() {
    const scratchDir folder;
    const bool valid = putPhoto() && saveRaster(*photoLike(8, 8), "tiny.tga");
    const double share = bestRatio([] { return imageMagickPcxSeconds("tiny.tga", "tiny.pcx"); },
                                   [] { return imageMagickPcxSeconds("photo.tga", "photo.pcx"); });
    return valid ? share : std::numeric_limits<double>::infinity();
}

/// The cost of `work` on a picture of 4096 pixels a side against one of 1024.
figureDef growthFigure(const std::string& name, rasterPtr (*makePicture)(int side),
                       void (*work)(rasterDef&)) {
    const auto seconds = [=](int side) {
        const rasterPtr picture = makePicture(side);
        return bestSeconds([&] { work(*picture); });
    };
    return {"raster/" + name + " of 16 times the pixels", 24,
            [=] { return growthRatio(seconds, 4096, 1024); }};
}

rasterPtr squarePhoto(int side) {
    return photoLike(side, side);
}

const figureTable figures = {
    churnFigure("oldest", blockChoice::oldest),
    churnFigure("newest", blockChoice::newest),
    churnFigure("scattered", blockChoice::scattered),
    {"pcx/reading a TGA photograph and saving it as PCX against ImageMagick", 3, pcxAgainstImageMagick},
    {"pcx/ImageMagick's start-up as a share of its time on the photograph", 0.05, imageMagickStartShare},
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
