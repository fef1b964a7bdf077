/*
 * Counts the colours of a picture, reduces them to a palette of a given size and maps pixels to
 * palette entries. `countColor` gathers the distinct values, `makePalette` merges the rare ones
 * into their neighbours, and `indexedPixels` finds the entry for each pixel. Two helpers keep this
 * fast: `entryTable` remembers a number per pixel value, and `colorGrid` answers nearest-colour
 * searches without visiting the whole palette. Ties go to the lowest entry throughout, so the grid
 * agrees with the plain search in `getBestColorIndex`.
 */
#include "base/image_files/palette.h"

#include "base/core/numbers.h"

#include <map>
#include <unordered_map>

namespace vandrel {
namespace {

constexpr int noEntry = -1;

// At most 3 * 255 * 255 = 195075, well within an `int`. The top byte of a value plays no part.
int squaredDistance(rgbValue a, rgbValue b) {
    const int red = redOf(a) - redOf(b);
    const int green = greenOf(a) - greenOf(b);
    const int blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}

void sortPalette(paletteDef& palette) {
    // Stable, so equal counts keep their earlier order.
    std::ranges::stable_sort(palette.colors, std::greater(), &paletteColorDef::count);
}

/// A number for each pixel value, `noEntry` at first. The values that differ only in the two lowest bits of
/// each channel share a block, so the neighbouring pixels of a photograph mostly stay in the cache.
class entryTable {
public:
    // The reference is good only until the next call, which may grow `entries` and move it.
    int& operator[](rgbValue color) {
        // The block table covers 24 bits, so values with a top byte go to the map.
        if (topByteOf(color) != 0) {
            return others.try_emplace(color, noEntry).first->second;
        }
        // For red 130, green 7, blue 9 the quarters are 32, 1 and 2, which gives block 32 * 4096 +
        // 64 + 2 = 131138. The remainders 2, 3 and 1 then give place 2 * 16 + 3 * 4 + 1 = 45 in
        // it.
        int& start = blockStarts[redOf(color) / 4 << 12 | greenOf(color) / 4 << 6 | blueOf(color) / 4];
        // A block gets its 64 places on first use, so memory follows the colours that occur.
        if (start == noEntry) {
            start = countOf(entries);
            entries.resize(start + blockSize, noEntry);
        }
        return entries[start + redOf(color) % 4 * 16 + greenOf(color) % 4 * 4 + blueOf(color) % 4];
    }

private:
    static constexpr int blockSize = 64;

    std::vector<int> blockStarts = std::vector<int>((1 << 24) / blockSize, noEntry);
    std::vector<int> entries;
    std::unordered_map<rgbValue, int> others;
};

/// The entries of a palette that are still in use, in a grid over the colour space. The cells double their
/// side whenever they have become mostly empty, so a search looks at few cells and few entries.
class colorGrid {
public:
    explicit colorGrid(const paletteDef& palette) {
        std::vector<memberDef> all;
        for (const paletteColorDef& entry : palette.colors) {
            all.push_back({.color = entry.color, .entry = countOf(all)});
        }
        arrange(all);
    }

    // The entry must still be in use and filed under this very colour. The last member of its cell
    // takes its place, and the shorter count hides the freed slot.
    void remove(rgbValue color, int entry) {
        cellDef& cell = cells[cellIndex(color)];
        const auto inCell = std::span(members).subspan(cell.first, cell.count--);
        *std::ranges::find(inCell, entry, &memberDef::entry) = inCell.back();
        // `members` keeps its size from the last arrangement. After one of 800 members, the next
        // comes when 99 are left.
        if (--inUse < countOf(members) / 8) {
            arrange(membersInUse());
        }
    }

    /// The first of the nearest entries in use.
    [[nodiscard]] int nearest(rgbValue color) const {
        matchDef best = {std::numeric_limits<int>::max(), 0};
        // Starts at half a cell and doubles. A member not yet tried differs by at least `reach` +
        // 1 in some channel, so a best below the square of that is final: at reach 4, anything
        // under 25. An equal distance is not enough, as a lower entry might tie from outside.
        // Beyond 255 the whole space has been searched, and an empty grid gives 0.
        for (int reach = std::max((1 << shift) / 2, 1);; reach *= 2) {
            searchWithin(color, reach, best);
            if (best.first < (reach + 1) * (reach + 1) || reach > 255) {
                return best.second;
            }
        }
    }

private:
    struct memberDef {
        rgbValue color = 0;
        int entry = 0;
    };

    struct cellDef {
        int first = 0;
        int count = 0;
    };

    /// Squared distance, then entry.
    using matchDef = std::pair<int, int>;

    // Each channel keeps 8 - `shift` bits, so a shift of 1 makes 2^21 cells and a shift of 8 a
    // single one.
    [[nodiscard]] int cellIndex(int red, int green, int blue) const {
        return (red << (8 - shift) | green) << (8 - shift) | blue;
    }
    [[nodiscard]] int cellIndex(rgbValue color) const {
        return cellIndex(redOf(color) >> shift, greenOf(color) >> shift, blueOf(color) >> shift);
    }
    [[nodiscard]] int cellCount() const { return 1 << 3 * (8 - shift); }

    [[nodiscard]] std::span<const memberDef> membersOf(cellDef cell) const {
        return std::span(members).subspan(cell.first, cell.count);
    }

    // Goes cell by cell because `members` still holds stale slots behind the cells that have
    // shrunk. The result is a copy, as `arrange` overwrites `members`.
    [[nodiscard]] std::vector<memberDef> membersInUse() const {
        std::vector<memberDef> all;
        for (const cellDef cell : cells) {
            std::ranges::copy(membersOf(cell), std::back_inserter(all));
        }
        return all;
    }

    void arrange(const std::vector<memberDef>& all) {
        inUse = countOf(all);
        // Cells only ever grow. 256 entries allow up to 1024 cells, so the side stops at 32 values
        // with 512 cells.
        while (shift < 8 && cellCount() > 4 * inUse) {
            ++shift;
        }
        cells.assign(cellCount(), {});
        for (const memberDef member : all) {
            ++cells[cellIndex(member.color)].count;
        }
        // Turns counts into start positions: 2, 0 and 3 become 0, 2 and 2. The counts return to
        // zero so that the loop below can use them as fill positions.
        for (int next = 0; cellDef & cell : cells) {
            cell.first = next;
            next += std::exchange(cell.count, 0);
        }
        members.resize(inUse);
        for (const memberDef member : all) {
            cellDef& cell = cells[cellIndex(member.color)];
            members[cell.first + cell.count++] = member;
        }
    }

    /// Tries at least every member whose channels all lie within `reach` of the colour's.
    void searchWithin(rgbValue color, int reach, matchDef& best) const {
        // Clamping keeps the corners inside the table for colours near the edge of the space.
        const auto cornerCell = [&](int offset) {
            return rgbDef{clampChannel(redOf(color) + offset) >> shift,
                          clampChannel(greenOf(color) + offset) >> shift,
                          clampChannel(blueOf(color) + offset) >> shift};
        };
        const rgbDef low = cornerCell(-reach);
        const rgbDef high = cornerCell(reach);
        for (int red = low.r; red <= high.r; ++red) {
            for (int green = low.g; green <= high.g; ++green) {
                for (int blue = low.b; blue <= high.b; ++blue) {
                    for (const memberDef member : membersOf(cells[cellIndex(red, green, blue)])) {
                        // Pairs compare by distance and then by entry, so the order in which cells
                        // and members are visited does not matter.
                        best = std::min(best, {squaredDistance(color, member.color), member.entry});
                    }
                }
            }
        }
    }

    int shift = 1; ///< A cell is 2^shift values a side.
    int inUse = 0;
    std::vector<cellDef> cells;
    std::vector<memberDef> members;
};

// Merging adds counts but does not blend: the surviving entry keeps its own colour, and the total
// count stays the same. Nothing happens when there are already `size` colours or fewer.
void mergeRareColors(paletteDef& palette, int size) {
    auto& colors = palette.colors;
    // An entry that has grown since it was filed moves on when its turn comes.
    std::map<int, std::vector<int>> entriesByCount;
    for (int entry = 0; entry < countOf(colors); ++entry) {
        entriesByCount[colors[entry].count].push_back(entry);
    }
    colorGrid grid(palette);
    for (int surplus = countOf(colors) - size; surplus > 0;) {
        auto rarest = entriesByCount.extract(entriesByCount.begin());
        // Entries that moved on were appended out of order; sorting makes equal counts merge
        // lowest entry first.
        std::ranges::sort(rarest.mapped());
        for (const int entry : rarest.mapped()) {
            // With counts 5, 3, 1, 1 and a size of 2, entry 2 may join entry 3, which then has 2
            // pixels. It is refiled under 2 and is the next to be merged.
            if (colors[entry].count != rarest.key()) {
                entriesByCount[colors[entry].count].push_back(entry);
            } else if (surplus-- > 0) {
                // Must come before the search, or the colour would find itself as its own nearest.
                grid.remove(colors[entry].color, entry);
                colors[grid.nearest(colors[entry].color)].count += std::exchange(colors[entry].count, 0);
            }
        }
    }
    // Left to the end because the grid and the map refer to entries by index.
    std::erase_if(colors, [](const paletteColorDef& entry) { return entry.count == 0; });
}

} // namespace

paletteDef countColor(const rasterDef& raster) {
    paletteDef palette;
    entryTable entryOf;
    for (const rgbValue pixel : raster.pixels) {
        int& entry = entryOf[pixel];
        if (entry == noEntry) {
            entry = countOf(palette.colors);
            palette.colors.push_back({.color = pixel});
        }
        ++palette.colors[entry].count;
    }
    sortPalette(palette);
    return palette;
}

paletteDef makePalette(const rasterDef& raster, int size) {
    paletteDef palette = countColor(raster);
    mergeRareColors(palette, size);
    // Padding comes after the merge, so the black fillers do not attract any pixels there. Their
    // count of 0 sorts them last.
    palette.colors.resize(size);
    sortPalette(palette);
    return palette;
}

// The pointer leads into `palette` and lasts only while its colours are left unchanged.
const paletteColorDef* foundColor(const paletteDef& palette, rgbValue color) {
    const auto found = std::ranges::find(palette.colors, color, &paletteColorDef::color);
    return found == palette.colors.end() ? nullptr : &*found;
}

// A result of 0 may mean the first entry or a missing colour; `foundColor` tells them apart.
int getColorIndex(const paletteDef& palette, rgbValue color) {
    const paletteColorDef* found = foundColor(palette, color);
    return found == nullptr ? 0 : static_cast<int>(found - palette.colors.data());
}

// An empty palette gives 0, which is then no valid index.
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

trackedVector<std::uint8_t> indexedPixels(const rasterDef& raster, const paletteDef& palette) {
    const colorGrid grid(palette);
    entryTable entryOf;
    trackedVector<std::uint8_t> indices(raster.pixels.size());
    std::ranges::transform(raster.pixels, indices.begin(), [&](rgbValue pixel) {
        int& entry = entryOf[pixel];
        // The grid is searched once for each distinct value; repeated pixels take the remembered
        // answer.
        if (entry == noEntry) {
            entry = grid.nearest(pixel);
        }
        return entry;
    });
    return indices;
}

} // namespace vandrel
