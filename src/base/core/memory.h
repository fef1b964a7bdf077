#pragma once

// The memory layer. It keeps a record of every live block, surrounds each with guard bytes, and reports
// misuse and leaks to "mem.dbg". Running out of memory ends the process with status 2.

#include <cstddef>
#include <memory>
#include <source_location>
#include <utility>
#include <vector>

namespace vandrel {

using callSite = std::source_location;

/// Opens the report and has `gMemClose` run at exit. Blocks are tracked with or without it.
void gMemInit();

/// Writes the peak and the blocks still live to the report, and closes it.
void gMemClose();

/// `size` uncleared bytes, aligned for any type. Null when `size` is 0.
[[nodiscard]] void* gDebugMalloc(std::size_t size, callSite where = callSite::current());

/// Frees a block, reporting a null address or a damaged guard. An unknown address is ignored.
void gDebugFree(void* address, callSite where = callSite::current());

/// A tracked copy of `text`. Null for null.
[[nodiscard]] char* gDebugStrdup(const char* text, callSite where = callSite::current());

/// The summed sizes of the live blocks.
[[nodiscard]] std::size_t gMemInUse();

/// The untracked forms. A size of 0 gives null.
[[nodiscard]] void* gStdMalloc(std::size_t size);
[[nodiscard]] void* gStdRealloc(void* address, std::size_t size);
[[nodiscard]] char* gStdStrdup(const char* text);
void gStdFree(void* address);

template <class T>
struct trackedAllocator {
    using value_type = T;

    trackedAllocator() = default;
    template <class U>
    trackedAllocator(const trackedAllocator<U>& /*other*/) {}

    [[nodiscard]] T* allocate(std::size_t count) { return static_cast<T*>(gDebugMalloc(count * sizeof(T))); }
    void deallocate(T* block, std::size_t /*count*/) { gDebugFree(block); }

    bool operator==(const trackedAllocator&) const = default;
};

/// The array for bulk data that a record owns.
template <class T>
using trackedVector = std::vector<T, trackedAllocator<T>>;

template <class T>
struct recordDeleter {
    void operator()(T* record) const {
        record->~T();
        gDebugFree(record);
    }
};

/// The one owner of a heap record.
template <class T>
using ownerPtr = std::unique_ptr<T, recordDeleter<T>>;

/// Moves `value` into a heap record, which the report lists under the caller's file and line.
template <class T>
[[nodiscard]] ownerPtr<T> newRecord(T value = T{}, callSite where = callSite::current()) {
    return ownerPtr<T>(new (gDebugMalloc(sizeof(T), where)) T(std::move(value)));
}

} // namespace vandrel
