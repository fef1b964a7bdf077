#pragma once

// The memory layer. It keeps a record of every live block, surrounds each with guard bytes, and reports
// misuse and leaks to "mem.dbg". Running out of memory ends the process with status 2.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <source_location>
#include <type_traits>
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

/// The site that the live block at `address`, from `gDebugMalloc`, is reported at.
[[nodiscard]] callSite gDebugSiteOf(const void* address);

/// Records its blocks at the site that it carries: where its container was made or last grown.
template <class T>
struct trackedAllocator {
    using value_type = T;
    using is_always_equal = std::true_type;
    // The site travels with the blocks.
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    trackedAllocator(callSite where = callSite::current()) : where(where) {}
    template <class U>
    trackedAllocator(const trackedAllocator<U>& other) : where(other.where) {}

    [[nodiscard]] T* allocate(std::size_t count) {
        return static_cast<T*>(gDebugMalloc(count * sizeof(T), where));
    }
    void deallocate(T* block, std::size_t /*count*/) { gDebugFree(block); }

    bool operator==(const trackedAllocator& /*other*/) const { return true; }

    callSite where;
};

/// The array for bulk data that a record owns. Its blocks are reported where it was made, or where it last
/// grew through a call that passes its site: the growing calls below, but not `emplace_back`.
template <class T>
class trackedVector : public std::vector<T, trackedAllocator<T>> {
    using base = std::vector<T, trackedAllocator<T>>;
    using allocatorOf = trackedAllocator<T>;

public:
    using typename base::const_iterator;
    using typename base::iterator;
    using typename base::size_type;

    trackedVector(callSite where = callSite::current()) noexcept : base(allocatorOf(where)) {}
    explicit trackedVector(size_type count, callSite where = callSite::current())
        : base(count, allocatorOf(where)) {}
    trackedVector(size_type count, const T& value, callSite where = callSite::current())
        : base(count, value, allocatorOf(where)) {}
    template <std::input_iterator It>
    trackedVector(It first, It last, callSite where = callSite::current())
        : base(first, last, allocatorOf(where)) {}
    trackedVector(std::initializer_list<T> values, callSite where = callSite::current())
        : base(values, allocatorOf(where)) {}
    trackedVector(const trackedVector& other, callSite where = callSite::current())
        : base(other, allocatorOf(where)) {}
    trackedVector(trackedVector&& other) noexcept = default;
    ~trackedVector() = default;

    trackedVector& operator=(const trackedVector& other) = default;
    trackedVector& operator=(trackedVector&& other) noexcept = default;
    trackedVector& operator=(std::initializer_list<T> values) {
        base::operator=(values);
        return *this;
    }

    void reserve(size_type count, callSite where = callSite::current()) {
        growingTo(count, where);
        base::reserve(count);
    }
    void resize(size_type count, callSite where = callSite::current()) {
        growingTo(count, where);
        base::resize(count);
    }
    void resize(size_type count, const T& value, callSite where = callSite::current()) {
        growingTo(count, where);
        base::resize(count, value);
    }
    void push_back(const T& value, callSite where = callSite::current()) {
        growingTo(this->size() + 1, where);
        base::push_back(value);
    }
    void push_back(T&& value, callSite where = callSite::current()) {
        growingTo(this->size() + 1, where);
        base::push_back(std::move(value));
    }
    iterator insert(const_iterator place, const T& value, callSite where = callSite::current()) {
        growingTo(this->size() + 1, where);
        return base::insert(place, value);
    }
    iterator insert(const_iterator place, T&& value, callSite where = callSite::current()) {
        growingTo(this->size() + 1, where);
        return base::insert(place, std::move(value));
    }
    iterator insert(const_iterator place, size_type count, const T& value,
                    callSite where = callSite::current()) {
        growingTo(this->size() + count, where);
        return base::insert(place, count, value);
    }
    template <std::input_iterator It>
    iterator insert(const_iterator place, It first, It last, callSite where = callSite::current()) {
        growingTo(this->size() + lengthOf(first, last), where);
        return base::insert(place, first, last);
    }
    iterator insert(const_iterator place, std::initializer_list<T> values,
                    callSite where = callSite::current()) {
        growingTo(this->size() + values.size(), where);
        return base::insert(place, values);
    }
    template <std::input_iterator It>
    void assign(It first, It last, callSite where = callSite::current()) {
        growingTo(lengthOf(first, last), where);
        base::assign(first, last);
    }
    void assign(size_type count, const T& value, callSite where = callSite::current()) {
        growingTo(count, where);
        base::assign(count, value);
    }
    void assign(std::initializer_list<T> values, callSite where = callSite::current()) {
        growingTo(values.size(), where);
        base::assign(values);
    }

private:
    /// At least 1 when the range cannot be counted in advance.
    template <std::input_iterator It>
    static size_type lengthOf(It first, It last) {
        if constexpr (std::forward_iterator<It>) {
            return static_cast<size_type>(std::distance(first, last));
        } else {
            return first == last ? 0 : 1;
        }
    }

    /// Before a call that may need a larger block: the allocator takes the caller's site, which costs
    /// moving three pointers, and only when the block may change.
    void growingTo(size_type count, callSite where) {
        if (count > this->capacity()) {
            base::operator=(base(std::move(*this), allocatorOf(where)));
        }
    }
};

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
