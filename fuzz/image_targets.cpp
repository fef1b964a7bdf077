/*
 * Tries the picture decoders on bytes in memory. A target pairs a decoder with command line
 * converters, which make its seeds from one small picture, and checks that an accepted picture has
 * as many pixels as its size says. Seeds are made only when asked for, so listing the targets runs
 * no converter.
 */
#include "base/core/numbers.h"
#include "base/image_files/bmp.h"
#include "base/image_files/gif.h"
#include "base/image_files/jpeg.h"
#include "base/image_files/pcx.h"
#include "base/image_files/tga.h"
#include "fuzz/targets.h"
#include "support/base/pictures.h"
#include "support/base/scratch_dir.h"

namespace vandrel {
namespace {

/// `converters` are commands that turn a PPM picture into the format, in each of its variants.
fuzzTargetDef imageTarget(std::string name, rasterPtr (*decode)(byteSpan),
                          const std::vector<std::string>& converters) {
    // The commands are copied in, as this function outlives the call that makes it. The picture
    // must be on disk before the first converter reads it.
    const auto seeds = [converters] {
        putFile("seed.ppm", rasterToPpm(*photoLike(9, 7)));
        std::vector<std::string> files;
        for (const std::string& converter : converters) {
            files.push_back(runTool(converter + " < seed.ppm 2> /dev/null"));
        }
        return files;
    };
    const auto read = [decode](byteSpan bytes) {
        const rasterPtr raster = decode(bytes);
        // A null raster is a refusal and passes. An accepted one must not be empty: 9 by 7 needs
        // exactly 63 pixels.
        if (raster && (raster->empty() || countOf(raster->pixels) != raster->width * raster->height)) {
            std::abort();
        }
    };
    return {.name = std::move(name), .seeds = seeds, .read = read};
}

} // namespace

std::vector<fuzzTargetDef> imageTargets() {
    return {
        imageTarget("gif", decodeGif, {"pamtogif", "pamtogif -interlace -comment=seed"}),
        imageTarget("pcx", decodePcx, {"ppmtopcx -8bit", "ppmtopcx -24bit"}),
        imageTarget("tga", decodeTga,
                    {"pamtotga -cmap", "pamtotga -rgb", "pamtotga -cmap -norle", "pamtotga -rgb -norle"}),
        imageTarget("bmp", decodeBmp, {"ppmtobmp -bpp=8", "ppmtobmp -bpp=24"}),
        imageTarget("jpeg", decodeJpeg, {"pnmtojpeg", "pnmtojpeg -greyscale -progressive"}),
    };
}

} // namespace vandrel
