#include "base/image_files/palette.h"

#include "base/core/numbers.h"

#include <numeric>
#include <queue>
#include <unordered_map>

namespace vandrel {
namespace {

int squaredDistance(rgbValue a, rgbValue b) {
    const int red = redOf(a) - redOf(b);
    const int green = greenOf(a) - greenOf(b);
    const int blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}

void sortPalette(paletteDef& palette) {
    std::ranges::stable_sort(palette.colors, std::greater(), &paletteColorDef::count);
}

/// The entries of a palette that are still in use, in a k-d tree: each range has its node in the middle.
class colorTree {
public:
    explicit colorTree(const paletteDef& palette) : placeOf(palette.colors.size()) {
        for (const paletteColorDef& entry : palette.colors) {
            nodes.push_back({.color = entry.color, .entry = countOf(nodes)});
        }
        build(0, countOf(nodes), 0);
    }

    void remove(int entry) {
        const int place = placeOf[entry];
        nodes[place].inUse = false;
        for (int first = 0, end = countOf(nodes); first <= place && place < end;) {
            const int middle = std::midpoint(first, end);
            --nodes[middle].inUseBelow;
            if (place < middle) {
                end = middle;
            } else {
                first = middle + 1;
            }
        }
    }

    /// The first of the nearest entries in use.
    [[nodiscard]] int nearest(rgbValue color) const {
        matchDef best = {std::numeric_limits<int>::max(), 0};
        search(0, countOf(nodes), 0, color, best);
        return best.second;
    }

private:
    struct nodeDef {
        rgbValue color = 0;
        int entry = 0;
        int inUseBelow = 0; ///< Counts the node itself.
        bool inUse = true;
    };

    /// Squared distance, then entry.
    using matchDef = std::pair<int, int>;

    static int channel(rgbValue color, int depth) { return static_cast<int>(color >> depth % 3 * 8 & 0xFF); }

    void build(int first, int end, int depth) {
        if (first == end) {
            return;
        }
        const int middle = std::midpoint(first, end);
        std::ranges::nth_element(nodes.begin() + first, nodes.begin() + middle, nodes.begin() + end, {},
                                 [&](const nodeDef& node) { return channel(node.color, depth); });
        nodes[middle].inUseBelow = end - first;
        placeOf[nodes[middle].entry] = middle;
        build(first, middle, depth + 1);
        build(middle + 1, end, depth + 1);
    }

    void search(int first, int end, int depth, rgbValue color, matchDef& best) const {
        const int middle = std::midpoint(first, end);
        if (first == end || nodes[middle].inUseBelow == 0) {
            return;
        }
        const nodeDef& node = nodes[middle];
        if (node.inUse) {
            best = std::min(best, {squaredDistance(color, node.color), node.entry});
        }
        const int offset = channel(color, depth) - channel(node.color, depth);
        const bool lowerFirst = offset < 0;
        search(lowerFirst ? first : middle + 1, lowerFirst ? middle : end, depth + 1, color, best);
        if (offset * offset <= best.first) {
            search(lowerFirst ? middle + 1 : first, lowerFirst ? end : middle, depth + 1, color, best);
        }
    }

    std::vector<nodeDef> nodes;
    std::vector<int> placeOf;
};

void mergeRareColors(paletteDef& palette, int size) {
    auto& colors = palette.colors;
    using usageDef = std::pair<int, int>; // Count, then entry.
    std::priority_queue<usageDef, std::vector<usageDef>, std::greater<>> rarest;
    for (int entry = 0; entry < countOf(colors); ++entry) {
        rarest.emplace(colors[entry].count, entry);
    }
    colorTree tree(palette);
    while (countOf(rarest) > size) {
        const auto [count, entry] = rarest.top();
        rarest.pop();
        if (count != colors[entry].count) {
            rarest.emplace(colors[entry].count, entry);
        } else {
            tree.remove(entry);
            colors[tree.nearest(colors[entry].color)].count += std::exchange(colors[entry].count, 0);
        }
    }
    std::erase_if(colors, [](const paletteColorDef& entry) { return entry.count == 0; });
}

} // namespace

paletteDef countColor(const rasterDef& raster) {
    paletteDef palette;
    std::unordered_map<rgbValue, int> entryOf;
    for (const rgbValue pixel : raster.pixels) {
        const auto [found, isNew] = entryOf.try_emplace(pixel, countOf(palette.colors));
        if (isNew) {
            palette.colors.push_back({.color = pixel});
        }
        ++palette.colors[found->second].count;
    }
    sortPalette(palette);
    return palette;
}

paletteDef makePalette(const rasterDef& raster, int size) {
    paletteDef palette = countColor(raster);
    mergeRareColors(palette, size);
    palette.colors.resize(size);
    sortPalette(palette);
    return palette;
}

const paletteColorDef* foundColor(const paletteDef& palette, rgbValue color) {
    const auto found = std::ranges::find(palette.colors, color, &paletteColorDef::color);
    return found == palette.colors.end() ? nullptr : &*found;
}

int getColorIndex(const paletteDef& palette, rgbValue color) {
    const paletteColorDef* found = foundColor(palette, color);
    return found == nullptr ? 0 : static_cast<int>(found - palette.colors.data());
}

int getBestColorIndex(const paletteDef& palette, rgbValue color) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int entry = 0; entry < countOf(palette.colors); ++entry) {
        const int distance = squaredDistance(palette.colors[entry].color, color);
        if (distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace vandrel
