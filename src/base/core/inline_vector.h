/*
 * Stores a short run of plain values inside the object and moves it to a heap block once it
 * outgrows that space. The capacity alone tells which of the two is in use, and element access
 * goes through data(), which picks the right one. Growth passes through reserve and moveToBlock,
 * and a block has one owner, which frees it on destruction, on growth or when another vector is
 * moved in. Growing or moving a vector can therefore invalidate pointers to its elements.
 */
#pragma once

#include "base/core/memory.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <type_traits>

namespace vandrel {

/// A vector of plain values that holds up to `inlineCount` of them in itself and only more in a tracked
/// block. Counts and indices are ints, like the mesh indices it usually holds. A block is reported where
/// the call that needed it was made; a copy assigned from another, where the block that it replaces or
/// copies was.
template <class T, int inlineCount>
class inlineVector {
    // Elements are copied as raw bytes and dropped without a destructor call, which only such
    // types allow.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    inlineVector() = default;
    explicit inlineVector(int size, T value = T{}, callSite where = callSite::current()) {
        resize(size, value, where);
    }
    inlineVector(std::initializer_list<T> values, callSite where = callSite::current()) {
        assign(values.begin(), values.end(), where);
    }
    template <std::forward_iterator It>
    inlineVector(It first, It last, callSite where = callSite::current()) {
        assign(first, last, where);
    }
    inlineVector(const inlineVector& other, callSite where = callSite::current()) {
        if (other.spilled()) {
            assign(other.begin(), other.end(), where);
        } else {
            // Copies the whole union, whichever values are in use; the capacity keeps its inline
            // default.
            storage = other.storage;
            count = other.count;
        }
    }
    inlineVector(inlineVector&& other) noexcept { take(other); }
    ~inlineVector() { release(); }

    inlineVector& operator=(const inlineVector& other) {
        // With no block on either side a plain copy is enough, and it is harmless on
        // self-assignment.
        if (!spilled() && !other.spilled()) {
            storage = other.storage;
            count = other.count;
        } else if (this != &other) {
            assign(other.begin(), other.end(), gDebugSiteOf(spilled() ? storage.block : other.storage.block));
        }
        return *this;
    }

    inlineVector& operator=(inlineVector&& other) noexcept {
        if (this != &other) {
            // The old block must go first, because take overwrites the only pointer to it.
            release();
            take(other);
        }
        return *this;
    }

    [[nodiscard]] int size() const { return count; }
    [[nodiscard]] bool empty() const { return count == 0; }

    T* data() { return spilled() ? storage.block : storage.values; }
    const T* data() const { return spilled() ? storage.block : storage.values; }
    T* begin() { return data(); }
    const T* begin() const { return data(); }
    T* end() { return data() + count; }
    const T* end() const { return data() + count; }

    T& operator[](int index) { return data()[checked(index)]; }
    const T& operator[](int index) const { return data()[checked(index)]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[count - 1]; }
    const T& back() const { return (*this)[count - 1]; }

    template <std::forward_iterator It>
    void assign(It first, It last, callSite where = callSite::current()) {
        const auto size = static_cast<int>(std::distance(first, last));
        // Emptied first, so that growth carries no old values over and the block gets exactly the
        // wanted size. The range must not lie in this vector, since growth frees the old block.
        clear();
        reserve(size, where);
        std::copy(first, last, data());
        count = size;
    }

    void reserve(int wanted, callSite where = callSite::current()) {
        if (wanted > capacity) {
            // Doubling keeps repeated push_back cheap: with 4 values inline, the fifth asks for 5
            // and gets room for 8.
            moveToBlock(std::max(wanted, 2 * count), where);
        }
    }

    void resize(int size, T value = T{}, callSite where = callSite::current()) {
        reserve(size, where);
        // When shrinking, both ends of the range coincide and nothing is filled; the block is
        // kept.
        std::fill(data() + std::min(count, size), data() + size, value);
        count = size;
    }

    void clear() { count = 0; }

    void push_back(T value, callSite where = callSite::current()) {
        // The value came in as a copy, so it stays valid even if it was an element of the block
        // freed here.
        reserve(count + 1, where);
        data()[count++] = value;
    }

    // On an empty vector the index is -1, which trips the assertion.
    void pop_back() { count = checked(count - 1); }

    /// Puts `value` before position `index`, which may be `size()`.
    void insertAt(int index, T value, callSite where = callSite::current()) {
        push_back(value, where);
        // The index is checked after the push, which is what admits the old size. Inserting 9 at 1
        // in 1 2 3 makes 1 2 3 9, then 1 9 2 3.
        std::rotate(begin() + checked(index), end() - 1, end());
    }

    void eraseAt(int index) {
        std::copy(begin() + checked(index) + 1, end(), begin() + index);
        --count;
    }

    bool operator==(const inlineVector& other) const { return std::ranges::equal(*this, other); }

private:
    union storageDef {
        storageDef() : block(nullptr) {}

        T* block;
        T values[inlineCount];
    };

    [[nodiscard]] bool spilled() const { return capacity > inlineCount; }

    [[nodiscard]] int checked(int index) const {
        assert(index >= 0 && index < count);
        return index;
    }

    void moveToBlock(int newCapacity, callSite where) {
        T* block = trackedAllocator<T>(where).allocate(newCapacity);
        std::memcpy(block, data(), count * sizeof(T));
        release();
        storage.block = block;
        capacity = newCapacity;
    }

    void release() {
        // Leaves the pointer and capacity as they were, so a caller that lives on must overwrite
        // both.
        if (spilled()) {
            gDebugFree(storage.block);
        }
    }

    // Expects this vector to own no block. The other is left empty and inline, so its destructor
    // does not free the block taken here.
    void take(inlineVector& other) {
        storage = other.storage;
        count = std::exchange(other.count, 0);
        capacity = std::exchange(other.capacity, inlineCount);
    }

    storageDef storage;
    int count = 0;
    int capacity = inlineCount;
};

} // namespace vandrel
