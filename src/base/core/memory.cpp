#include "base/core/memory.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace vandrel {
namespace {

constexpr int outOfMemoryStatus = 2;
constexpr std::array<std::uint8_t, 4> guard = {0x35, 0x69, 0xAC, 0x35};

constexpr std::size_t blockAlignment = alignof(std::max_align_t);

/// Stands directly before the caller's bytes.
struct alignas(blockAlignment) memBlockDef {
    std::size_t size = 0;
    callSite where;
    std::array<std::uint8_t, 12> padding{};
    std::array<std::uint8_t, 4> leadingGuard = guard;

    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(this + 1); }
};
static_assert(offsetof(memBlockDef, leadingGuard) + guard.size() == sizeof(memBlockDef));

constexpr std::size_t hugePageSize = std::size_t{2} << 20;

/// One bit for each aligned address of a region of address space.
constexpr std::size_t regionBytes = std::size_t{1} << 20;
constexpr std::size_t regionBits = regionBytes / blockAlignment;
using regionBitsDef = std::bitset<regionBits>;

/// A huge page of small blocks of one size. Random frees among millions of blocks then miss the cache but
/// not the address translation, and the bits of its two regions lie in the same page.
struct slabDef {
    std::array<regionBitsDef, hugePageSize / regionBytes> bits{};
    slabDef* next = nullptr; ///< Among the slabs of its size with room.
    slabDef* previous = nullptr;
    void* freeSlots = nullptr; ///< Linked through their first word.
    std::size_t slotSize = 0;
    std::size_t fresh = 0; ///< The offset of the first slot never handed out.
    std::size_t live = 0;
    bool hasRoom = false;
};

/// Larger blocks come from the system allocator.
constexpr std::size_t largestSlot = 256;
constexpr std::size_t slotSizeCount = largestSlot / blockAlignment;
constexpr std::size_t firstSlotOffset =
    (sizeof(slabDef) + blockAlignment - 1) / blockAlignment * blockAlignment;

/// The address sanitizer's own allocator finds more misuse than any pool.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool poolSmallBlocks = false;
#elif defined(__has_feature)
constexpr bool poolSmallBlocks = !__has_feature(address_sanitizer);
#else
constexpr bool poolSmallBlocks = true;
#endif

/// The addresses handed out, as one bit for each aligned address: small enough to stay in the cache with
/// millions of blocks. A region that a slab covers keeps its bits in the slab.
class addressSet {
public:
    struct heldDef {
        bool held = false;
        slabDef* slab = nullptr;
    };

    void insert(const void* address) {
        regionDef& region = regionOf(address);
        if (region.bits == nullptr) {
            region.bits = newBits();
        }
        region.bits->set(bitOf(address));
    }

    /// Whether `address` was handed out, and the slab that holds it, if any.
    heldDef erase(const void* address) {
        const regionDef* region = findRegion(address);
        if (region == nullptr || region->bits == nullptr || numberOf(address) % blockAlignment != 0) {
            return {};
        }
        auto bit = (*region->bits)[bitOf(address)];
        const bool held = bit;
        bit = false;
        return {held, held ? region->slab : nullptr};
    }

    void addSlab(slabDef& slab) {
        for (std::size_t part = 0; part < slab.bits.size(); ++part) {
            regionDef& region = regionOf(std::bit_cast<std::uint8_t*>(&slab) + part * regionBytes);
            // No block of the system allocator is left in pages that the system has just handed out.
            if (region.slab == nullptr) {
                delete region.bits;
            }
            region.bits = &slab.bits[part];
            region.slab = &slab;
        }
    }

    /// Forgets the regions of `slab`, which holds no block.
    void removeSlab(slabDef& slab) {
        for (std::size_t part = 0; part < slab.bits.size(); ++part) {
            regionDef& region = regionOf(std::bit_cast<std::uint8_t*>(&slab) + part * regionBytes);
            region.bits = nullptr;
            region.slab = nullptr;
        }
    }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const regionDef& region : regions) {
            if (region.bits == nullptr) {
                continue;
            }
            for (std::size_t bit = 0; bit < regionBits; ++bit) {
                if ((*region.bits)[bit]) {
                    visit(std::bit_cast<void*>(((region.number - 1) * regionBits + bit) * blockAlignment));
                }
            }
        }
    }

private:
    /// `number` is the region's number plus 1, and 0 for a free entry.
    struct regionDef {
        std::uintptr_t number = 0;
        regionBitsDef* bits = nullptr;
        slabDef* slab = nullptr;
    };

    static std::uintptr_t numberOf(const void* address) { return std::bit_cast<std::uintptr_t>(address); }
    static std::size_t bitOf(const void* address) { return numberOf(address) / blockAlignment % regionBits; }
    static std::uintptr_t regionNumberOf(const void* address) {
        return numberOf(address) / blockAlignment / regionBits + 1;
    }

    /// The bits of a region without a slab, which stay for good like the region's entry.
    static regionBitsDef* newBits() { return new regionBitsDef; }

    /// Open addressing with linear probing, at most half full.
    [[nodiscard]] std::size_t startOf(std::uintptr_t number) const {
        return (number * 0x9E3779B97F4A7C15U) >> (64 - std::countr_zero(regions.size()));
    }

    [[nodiscard]] const regionDef* findRegion(const void* address) const {
        const std::uintptr_t number = regionNumberOf(address);
        const std::size_t mask = regions.size() - 1;
        for (std::size_t at = startOf(number); regions[at].number != 0; at = (at + 1) & mask) {
            if (regions[at].number == number) {
                return &regions[at];
            }
        }
        return nullptr;
    }

    regionDef& regionOf(const void* address) {
        if (const regionDef* found = findRegion(address)) {
            return const_cast<regionDef&>(*found);
        }
        if (2 * (used + 1) > regions.size()) {
            grow();
        }
        return place({.number = regionNumberOf(address)});
    }

    regionDef& place(const regionDef& region) {
        const std::size_t mask = regions.size() - 1;
        std::size_t at = startOf(region.number);
        while (regions[at].number != 0) {
            at = (at + 1) & mask;
        }
        ++used;
        return regions[at] = region;
    }

    void grow() {
        std::vector<regionDef> old(2 * regions.size());
        old.swap(regions);
        used = 0;
        for (const regionDef& region : old) {
            if (region.number != 0) {
                place(region);
            }
        }
    }

    std::vector<regionDef> regions = std::vector<regionDef>(64);
    std::size_t used = 0;
};

/// The slabs with room, by slot size.
class slabPool {
public:
    [[nodiscard]] static bool serves(std::size_t size) { return poolSmallBlocks && size <= largestSlot; }

    /// A slot of at least `size` bytes, which it serves, or null when the system has no page.
    void* take(std::size_t size, addressSet& blocks) {
        const std::size_t sizeClass = (size - 1) / blockAlignment;
        slabDef* slab = withRoom[sizeClass];
        if (slab == nullptr) {
            slab = newSlab((sizeClass + 1) * blockAlignment, blocks);
            if (slab == nullptr) {
                return nullptr;
            }
            list(*slab);
        }
        void* slot = slab->freeSlots;
        if (slot != nullptr) {
            std::memcpy(&slab->freeSlots, slot, sizeof(void*));
        } else {
            slot = bytesOf(*slab) + slab->fresh;
            slab->fresh += slab->slotSize;
        }
        ++slab->live;
        if (slab->freeSlots == nullptr && slab->fresh + slab->slotSize > hugePageSize) {
            unlist(*slab);
        }
        return slot;
    }

    /// Takes back `slot` of `slab`. An empty slab goes back to the system unless it is the last of its size
    /// with room.
    void give(slabDef& slab, void* slot, addressSet& blocks) {
        std::memcpy(slot, &slab.freeSlots, sizeof(void*));
        slab.freeSlots = slot;
        --slab.live;
        if (!slab.hasRoom) {
            list(slab);
        }
        if (slab.live == 0 && (slab.next != nullptr || slab.previous != nullptr)) {
            unlist(slab);
            blocks.removeSlab(slab);
            munmap(&slab, hugePageSize);
        }
    }

private:
    static std::uint8_t* bytesOf(slabDef& slab) { return std::bit_cast<std::uint8_t*>(&slab); }

    static slabDef* newSlab(std::size_t slotSize, addressSet& blocks) {
        void* mapped =
            mmap(nullptr, 2 * hugePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            return nullptr;
        }
        auto* start = static_cast<std::uint8_t*>(mapped);
        const std::size_t lead =
            (hugePageSize - std::bit_cast<std::uintptr_t>(start) % hugePageSize) % hugePageSize;
        if (lead != 0) {
            munmap(start, lead);
        }
        munmap(start + lead + hugePageSize, hugePageSize - lead);
        madvise(start + lead, hugePageSize, MADV_HUGEPAGE);
        auto* slab = new (start + lead) slabDef{.slotSize = slotSize, .fresh = firstSlotOffset};
        blocks.addSlab(*slab);
        return slab;
    }

    void list(slabDef& slab) {
        slabDef*& head = withRoom[slab.slotSize / blockAlignment - 1];
        slab.previous = nullptr;
        slab.next = head;
        if (head != nullptr) {
            head->previous = &slab;
        }
        head = &slab;
        slab.hasRoom = true;
    }

    void unlist(slabDef& slab) {
        slabDef*& head = withRoom[slab.slotSize / blockAlignment - 1];
        (slab.previous != nullptr ? slab.previous->next : head) = slab.next;
        if (slab.next != nullptr) {
            slab.next->previous = slab.previous;
        }
        slab.next = slab.previous = nullptr;
        slab.hasRoom = false;
    }

    std::array<slabDef*, slotSizeCount> withRoom{};
};

struct memoryLayerDef {
    std::mutex lock;
    addressSet blocks;
    slabPool pool;
    std::size_t inUse = 0;
    std::size_t peak = 0;
    bool initialised = false;
    std::FILE* report = nullptr;
};

/// Never destroyed, so that static records may free their blocks in any order.
memoryLayerDef& memoryLayer() {
    static auto* layer = new memoryLayerDef;
    return *layer;
}

/// The record of a live block, made readable under the address sanitizer.
memBlockDef& openBlock(void* address) {
    memBlockDef* block = static_cast<memBlockDef*>(address) - 1;
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(memBlockDef));
    ASAN_UNPOISON_MEMORY_REGION(block->data() + block->size, guard.size());
    return *block;
}

void* orExit(void* block) {
    if (block == nullptr) {
        std::_Exit(outOfMemoryStatus);
    }
    return block;
}

void reportBlock(std::FILE* report, const char* what, const memBlockDef& block) {
    if (report != nullptr) {
        std::fprintf(report, "%s file: %s, line %u; size %zu\n", what, block.where.file_name(),
                     block.where.line(), block.size);
        std::fflush(report);
    }
}

/// `total` bytes from the system. Filling a large array costs more in faults of small pages than in writing,
/// so a large block starts on a huge page and spans whole ones, which the kernel is asked to use: only a
/// hint.
void* systemBlock(std::size_t total) {
    if (total < 4 * hugePageSize) {
        return gStdMalloc(total);
    }
    const std::size_t whole = (total + hugePageSize - 1) / hugePageSize * hugePageSize;
    void* place = orExit(std::aligned_alloc(hugePageSize, whole));
    madvise(place, whole, MADV_HUGEPAGE);
    return place;
}

} // namespace

void gMemInit() {
    memoryLayerDef& layer = memoryLayer();
    if (!std::exchange(layer.initialised, true)) {
        layer.report = std::fopen("mem.dbg", "w");
        std::atexit(gMemClose);
    }
}

void gMemClose() {
    memoryLayerDef& layer = memoryLayer();
    const std::lock_guard held(layer.lock);
    layer.initialised = false;
    if (layer.report == nullptr) {
        return;
    }
    std::fprintf(layer.report, "\n\n###### End, not free memory block #######\n");
    std::fprintf(layer.report, "max allocated : %zu bytes\n", layer.peak);
    int number = 0;
    layer.blocks.forEach([&](void* address) {
        std::fprintf(layer.report, "block%02d: ", ++number);
        reportBlock(layer.report, "allocated in", openBlock(address));
    });
    std::fclose(std::exchange(layer.report, nullptr));
}

void* gDebugMalloc(std::size_t size, callSite where) {
    if (size == 0) {
        return nullptr;
    }
    const std::size_t total = sizeof(memBlockDef) + size + guard.size();
    memoryLayerDef& layer = memoryLayer();
    std::unique_lock held(layer.lock, std::defer_lock);
    void* place = nullptr;
    if (slabPool::serves(total)) {
        held.lock();
        place = layer.pool.take(total, layer.blocks);
    }
    if (place == nullptr) {
        place = systemBlock(total);
    }
    if (!held.owns_lock()) {
        held.lock();
    }
    auto* block = new (place) memBlockDef{size, where};
    std::uint8_t* data = block->data();
    std::ranges::copy(guard, data + size);
    ASAN_POISON_MEMORY_REGION(block, sizeof(memBlockDef));
    ASAN_POISON_MEMORY_REGION(data + size, guard.size());

    layer.blocks.insert(data);
    layer.inUse += size;
    layer.peak = std::max(layer.peak, layer.inUse);
    return data;
}

void gDebugFree(void* address, callSite where) {
    memoryLayerDef& layer = memoryLayer();
    const std::lock_guard held(layer.lock);
    if (address == nullptr && layer.report != nullptr) {
        std::fprintf(layer.report, "#free NULL pointer. file: %s, line %u;\n", where.file_name(),
                     where.line());
        std::fflush(layer.report);
    }
    const addressSet::heldDef found = layer.blocks.erase(address);
    if (!found.held) {
        return;
    }
    memBlockDef& block = openBlock(address);
    if (block.leadingGuard != guard) {
        reportBlock(layer.report, "#block header change.", block);
    }
    if (!std::equal(guard.begin(), guard.end(), block.data() + block.size)) {
        reportBlock(layer.report, "#block footer change.", block);
    }
    layer.inUse -= block.size;
    if (found.slab != nullptr) {
        layer.pool.give(*found.slab, &block, layer.blocks);
    } else {
        gStdFree(&block);
    }
}

char* gDebugStrdup(const char* text, callSite where) {
    if (text == nullptr) {
        return nullptr;
    }
    const std::size_t size = std::strlen(text) + 1;
    return static_cast<char*>(std::memcpy(gDebugMalloc(size, where), text, size));
}

callSite gDebugSiteOf(const void* address) {
    const auto* block = static_cast<const memBlockDef*>(address) - 1;
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(memBlockDef));
    const callSite where = block->where;
    ASAN_POISON_MEMORY_REGION(block, sizeof(memBlockDef));
    return where;
}

std::size_t gMemInUse() {
    memoryLayerDef& layer = memoryLayer();
    const std::lock_guard held(layer.lock);
    return layer.inUse;
}

void* gStdMalloc(std::size_t size) {
    return size == 0 ? nullptr : orExit(std::malloc(size));
}

void* gStdRealloc(void* address, std::size_t size) {
    return size == 0 ? nullptr : orExit(std::realloc(address, size));
}

char* gStdStrdup(const char* text) {
    return text == nullptr ? nullptr : static_cast<char*>(orExit(strdup(text)));
}

void gStdFree(void* address) {
    std::free(address);
}

} // namespace vandrel
