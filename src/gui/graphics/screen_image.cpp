/*
 * Turns rasters, canvases and parts of a window into images in the screen's colours and draws them
 * back. The pixels live in the application's image list, and a screenImage holds just the handle
 * and removes the entry when it is destroyed. Colours are converted once, when an image is made,
 * so putImage has only to copy. Both directions share one pixel format, in which zero means
 * nothing to draw and the top byte marks a drawn pixel.
 */
#include "gui/graphics/screen_image.h"

#include "base/core/limits.h"
#include "gui/graphics/drawing_scope.h"

namespace vandrel {
namespace {

// Set in each drawn pixel, so that black, 0x000000, is stored as 0xFF000000 and can't be taken for
// undrawn.
constexpr std::uint32_t opaque = 0xFF000000;
constexpr std::uint32_t undrawn = 0;

screenImage newImage(screenImageDef image) {
    return screenImage(zirov_app->images.addElem(std::move(image)));
}

template <class Grid, class Convert>
screenImage convertedImage(const Grid& source, Convert convert) {
    screenImageDef image = {.width = source.width, .height = source.height};
    image.pixels.resize(source.pixels.size());
    std::ranges::transform(source.pixels, image.pixels.begin(), convert);
    return newImage(std::move(image));
}

// What a screen of this kind shows for a colour.
rgbValue shownRgb(colorSpace space, rgbValue value) {
    // Converting to the screen's depth and back leaves the colour that the screen can really show,
    // still as plain RGB.
    screenColorMap& map = zirov_app->colorMap;
    switch (space) {
    case colorSpace::indexed8:
        return map.rgbAt(map.indexOf15Bit(rgbTo15Bit(value)));
    case colorSpace::rgb15:
        return rgbFrom15Bit(rgbTo15Bit(value));
    case colorSpace::rgb16:
        return rgbFrom16Bit(rgbTo16Bit(value));
    default:
        return value;
    }
}

// On an indexed screen a cube colour is looked up by its own index, without the detour through 15
// bits.
rgbValue shownCubeColor(colorSpace space, colorIndex color) {
    const screenColorMap& map = zirov_app->colorMap;
    return space == colorSpace::indexed8 ? map.rgbAt(map.indexOfCube(color))
                                         : shownRgb(space, colorToRgb(color));
}

// A changed resizeCount tells that the window was resized after the grab. A window that can no
// longer be found needs no redraw.
void redrawWhenStale(const screenImageDef& image) {
    const zirovWindow* source = zirov_app->findWindow(image.grabbedFrom);
    if (source != nullptr && source->resizeCount != image.resizeCountAtGrab) {
        postRedraw(source->id);
    }
}

} // namespace

screenImage::~screenImage() {
    // A moved-from image has given its handle away, and an image that outlives the application has
    // no list to leave.
    if (id != noListId && zirov_app != nullptr) {
        zirov_app->images.rmElem(id);
    }
}

screenImage rasterToImage(const rasterDef& raster) {
    return rasterToImage(raster, {0, 0, raster.width - 1, raster.height - 1});
}

screenImage rasterToImage(const rasterDef& raster, const pixelRectDef& area) {
    const pixelRectDef part = intersection(area, {0, 0, raster.width - 1, raster.height - 1});
    // Both ends are inclusive: 10 to 19 gives 10, and an empty part such as 5 to 2 gives 0 rather
    // than -2. The difference is taken in 64 bits so that it can't overflow.
    const auto extent = [](int low, int high) {
        return static_cast<int>(std::max<std::int64_t>(std::int64_t{high} - low + 1, 0));
    };
    screenImageDef image = {.width = extent(part.left, part.right), .height = extent(part.top, part.bottom)};
    image.pixels.resize(std::size_t{1} * image.width * image.height);
    const auto convertRows = [&](auto convert) {
        // With no width the rows are skipped, since part.left may then lie outside the raster.
        for (int row = 0; row < image.height && image.width > 0; ++row) {
            std::ranges::transform(raster.row(part.top + row).subspan(part.left, image.width),
                                   image.pixels.begin() + std::ptrdiff_t{row} * image.width, convert);
        }
    };
    // The switch of the screen's kind stays out of the loop over the pixels of the usual one.
    const colorSpace space = zirov_app->input.screen().space;
    if (space == colorSpace::rgb32) {
        convertRows([](rgbValue value) { return value == transparentRgb ? undrawn : opaque | value; });
    } else {
        convertRows([space](rgbValue value) {
            return value == transparentRgb ? undrawn : opaque | shownRgb(space, value);
        });
    }
    return newImage(std::move(image));
}

screenImage canvasToImage(const canvasDef& canvas) {
    const colorSpace space = zirov_app->input.screen().space;
    // The colour of each index is worked out once, so a pixel costs just a table lookup.
    std::array<std::uint32_t, 256> shown{};
    for (int index = 0; index < countOf(shown); ++index) {
        shown[index] = opaque | shownCubeColor(space, index < cubeColorCount ? index : colors::white);
    }
    return convertedImage(canvas, [&shown](colorIndex index) { return shown[index]; });
}

screenImage makeEmptyImage(colorIndex color, int width, int height) {
    const rasterPtr raster = newRaster(width, height, colorToRgb(color));
    // Going through rasterToImage fits the colour to the screen. Without a raster the result is an
    // empty image.
    return raster ? rasterToImage(*raster) : screenImage();
}

screenImage getImage(int x1, int y1, int x2, int y2) {
    // Checked in 64 bits before the int arithmetic below, which far apart corners could overflow.
    if (!imageSizeFits(std::int64_t{x2} - x1 + 1, std::int64_t{y2} - y1 + 1)) {
        return {};
    }
    const zirovWindow& window = zirov_app->currentWindow();
    const surfaceDef& surface = window.surface->drawn;
    screenImageDef image = {.width = x2 - x1 + 1,
                            .height = y2 - y1 + 1,
                            .grabbedFrom = window.id,
                            .resizeCountAtGrab = window.resizeCount};
    image.pixels.assign(image.width * image.height, undrawn);
    // What lies outside the surface stays undrawn. With x1 at -5, window column 0 lands in image
    // column 5.
    const pixelRectDef area = intersection({x1, y1, x2, y2}, surface.bounds());
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            image.pixels[(y - y1) * image.width + (x - x1)] = opaque | surface.at(x, y);
        }
    }
    return newImage(std::move(image));
}

void putImage(const screenImage& image, int x, int y) {
    const screenImageDef* source = zirov_app->images.find(image.handle());
    if (source == nullptr) {
        return;
    }
    redrawWhenStale(*source);
    const drawingScope scope;
    // The far corner is saturated, so an image placed near the largest int can't wrap round to the
    // left.
    const pixelRectDef area = intersection(
        {x, y, saturate(std::int64_t{x} + source->width - 1), saturate(std::int64_t{y} + source->height - 1)},
        scope.clip);
    // An empty width must not reach subspan, where a negative count would become a huge one. With
    // x at -3 and the clip starting at 0, each row starts at its pixel 3.
    for (int row = area.top; row <= area.bottom && area.left <= area.right; ++row) {
        const std::span pixels =
            std::span(source->pixels)
                .subspan((row - y) * source->width + (area.left - x), area.right - area.left + 1);
        std::uint32_t* target = &scope.surface.at(area.left, row);
        std::transform(pixels.begin(), pixels.end(), target, target,
                       [](std::uint32_t pixel, std::uint32_t under) {
                           return pixel == undrawn ? under : pixel & ~opaque;
                       });
    }
}

sizeDef imageSize(const screenImage& image) {
    const screenImageDef* record = zirov_app->images.find(image.handle());
    return record != nullptr ? sizeDef{record->width, record->height} : sizeDef{};
}

} // namespace vandrel
