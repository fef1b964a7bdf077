#include "base/core/memory.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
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

/// The room before the caller's bytes: it keeps them aligned and ends with the leading guard.
constexpr std::size_t leadSize = alignof(std::max_align_t);

struct memBlockDef {
    std::size_t size = 0;
    callSite where;
};

struct memoryLayerDef {
    std::mutex lock;
    std::unordered_map<void*, memBlockDef> blocks;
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
    for (const auto& [address, block] : layer.blocks) {
        std::fprintf(layer.report, "block%02d: ", ++number);
        reportBlock(layer.report, "allocated in", block);
    }
    std::fclose(std::exchange(layer.report, nullptr));
}

void* gDebugMalloc(std::size_t size, callSite where) {
    if (size == 0) {
        return nullptr;
    }
    auto* data = static_cast<std::uint8_t*>(gStdMalloc(leadSize + size + guard.size())) + leadSize;
    std::ranges::copy(guard, data - guard.size());
    std::ranges::copy(guard, data + size);
    ASAN_POISON_MEMORY_REGION(data - leadSize, leadSize);
    ASAN_POISON_MEMORY_REGION(data + size, guard.size());

    memoryLayerDef& layer = memoryLayer();
    const std::lock_guard held(layer.lock);
    layer.blocks[data] = {.size = size, .where = where};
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
    const auto entry = layer.blocks.extract(address);
    if (entry.empty()) {
        return;
    }
    const memBlockDef& block = entry.mapped();
    auto* data = static_cast<std::uint8_t*>(address);
    ASAN_UNPOISON_MEMORY_REGION(data - leadSize, leadSize + block.size + guard.size());
    if (!std::equal(guard.begin(), guard.end(), data - guard.size())) {
        reportBlock(layer.report, "#block header change.", block);
    }
    if (!std::equal(guard.begin(), guard.end(), data + block.size)) {
        reportBlock(layer.report, "#block footer change.", block);
    }
    layer.inUse -= block.size;
    gStdFree(data - leadSize);
}

char* gDebugStrdup(const char* text, callSite where) {
    if (text == nullptr) {
        return nullptr;
    }
    const std::size_t size = std::strlen(text) + 1;
    return static_cast<char*>(std::memcpy(gDebugMalloc(size, where), text, size));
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
