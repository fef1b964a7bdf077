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

/// The addresses handed out, as one bit for each aligned address: small enough to stay in the cache with
/// millions of blocks.
class addressSet {
public:
    void insert(const void* address) { bitOf(address) = true; }

    bool erase(const void* address) {
        auto bit = bitOf(address);
        const bool held = bit && numberOf(address) % blockAlignment == 0;
        bit = bit && !held;
        return held;
    }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& [region, bits] : regions) {
            for (std::size_t bit = 0; bit < regionBits; ++bit) {
                if (bits[bit]) {
                    visit(std::bit_cast<void*>((region * regionBits + bit) * blockAlignment));
                }
            }
        }
    }

private:
    static constexpr std::size_t regionBits = 1 << 16;

    static std::uintptr_t numberOf(const void* address) { return std::bit_cast<std::uintptr_t>(address); }

    std::bitset<regionBits>::reference bitOf(const void* address) {
        const std::uintptr_t slot = numberOf(address) / blockAlignment;
        return regions[slot / regionBits][slot % regionBits];
    }

    std::unordered_map<std::uintptr_t, std::bitset<regionBits>> regions;
};

struct memoryLayerDef {
    std::mutex lock;
    addressSet blocks;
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

/// Filling a large array costs more in faults of small pages than in writing. Only a hint to the kernel.
void preferHugePages(void* start, std::size_t size) {
    constexpr std::size_t hugePageSize = std::size_t{2} << 20;
    if (size >= 4 * hugePageSize && std::align(hugePageSize, hugePageSize, start, size) != nullptr) {
        madvise(start, size - size % hugePageSize, MADV_HUGEPAGE);
    }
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
    auto* block = new (gStdMalloc(sizeof(memBlockDef) + size + guard.size())) memBlockDef{size, where};
    std::uint8_t* data = block->data();
    preferHugePages(data, size);
    std::ranges::copy(guard, data + size);
    ASAN_POISON_MEMORY_REGION(block, sizeof(memBlockDef));
    ASAN_POISON_MEMORY_REGION(data + size, guard.size());

    memoryLayerDef& layer = memoryLayer();
    const std::lock_guard held(layer.lock);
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
    if (!layer.blocks.erase(address)) {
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
    gStdFree(&block);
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
