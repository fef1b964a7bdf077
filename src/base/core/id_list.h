#pragma once

#include "base/core/memory.h"
#include "base/core/numbers.h"

#include <algorithm>
#include <list>
#include <optional>

namespace vandrel {

/// Unique among all lists, and never used again.
using listId = int;
constexpr listId noListId = 0;

[[nodiscard]] inline listId listNextId() {
    static listId lastId = noListId;
    return ++lastId;
}

template <class T>
struct listElemDef {
    T data;
    listId id = noListId;
};

/// A list of things that are found again by id. An element keeps its id and its address for life, also when
/// it moves to another list. Positions count from 0 at the front. An element is reported where it was added.
template <class T>
class idList {
public:
    idList(callSite where = callSite::current()) : elements(trackedAllocator<elemDef>(where)) {}
    idList(const idList& other, callSite where = callSite::current())
        : elements(other.elements, trackedAllocator<elemDef>(where)) {}
    idList(idList&& other) noexcept = default;
    ~idList() = default;
    idList& operator=(const idList& other) = default;
    idList& operator=(idList&& other) noexcept = default;

    [[nodiscard]] bool empty() const { return elements.empty(); }
    [[nodiscard]] int nbElem() const { return countOf(elements); }

    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }
    [[nodiscard]] auto begin() const { return elements.begin(); }
    [[nodiscard]] auto end() const { return elements.end(); }
    listElemDef<T>& front() { return elements.front(); }
    listElemDef<T>& back() { return elements.back(); }

    /// Puts `data` first.
    listId addElem(T data, callSite where = callSite::current()) {
        return insertBefore(begin(), std::move(data), where);
    }
    listId addElemAtEnd(T data, callSite where = callSite::current()) {
        return insertBefore(end(), std::move(data), where);
    }

    /// Puts `data` before the first element for which `compare(element, data)` is below 0.
    template <class Compare>
    listId insertSortedElem(T data, Compare compare, callSite where = callSite::current()) {
        const auto place =
            std::ranges::find_if(elements, [&](auto& elem) { return compare(elem.data, data) < 0; });
        return insertBefore(place, std::move(data), where);
    }

    /// Null when no element has the id.
    T* find(listId id) { return dataAt(withId(id)); }

    /// Null for a position outside the list.
    T* getNthElem(int position) { return dataAt(atPosition(position)); }

    /// -1 when there is no such element.
    [[nodiscard]] int idElemPos(listId id) const {
        return positionOf(std::ranges::find(elements, id, &elemDef::id));
    }
    [[nodiscard]] int elemPos(const T& data) const {
        return positionOf(std::ranges::find(elements, data, &elemDef::data));
    }
    [[nodiscard]] bool elemInList(const T& data) const { return elemPos(data) >= 0; }

    /// Each gives the data of the element it removed.
    std::optional<T> rmElem(listId id) { return take(withId(id)); }
    std::optional<T> rmNthElem(int position) { return take(atPosition(position)); }

    /// Removes the first element that holds `data`.
    bool delElem(const T& data) {
        return take(std::ranges::find(elements, data, &elemDef::data)).has_value();
    }

    /// Removes every element for which `test(data)` holds.
    template <class Test>
    void removeIf(Test test) {
        elements.remove_if([&](elemDef& elem) { return test(elem.data); });
    }

    void clear() { elements.clear(); }
    void invertList() { elements.reverse(); }

    /// Moves the elements of `other` behind the last one.
    void addList(idList& other) { elements.splice(end(), other.elements); }

private:
    using elemDef = listElemDef<T>;
    using storage = std::list<elemDef, trackedAllocator<elemDef>>;
    using iterator = typename storage::iterator;

    /// The element is made in a list of its own, whose allocator records the site, and then moved over.
    listId insertBefore(iterator place, T data, callSite where) {
        storage added{trackedAllocator<elemDef>(where)};
        const listId id = added.insert(added.end(), {.data = std::move(data), .id = listNextId()})->id;
        elements.splice(place, added);
        return id;
    }

    iterator withId(listId id) { return std::ranges::find(elements, id, &elemDef::id); }
    iterator atPosition(int position) {
        return position >= 0 && position < nbElem() ? std::next(begin(), position) : end();
    }

    T* dataAt(iterator place) { return place == end() ? nullptr : &place->data; }

    [[nodiscard]] int positionOf(typename storage::const_iterator place) const {
        return place == end() ? -1 : static_cast<int>(std::distance(begin(), place));
    }

    std::optional<T> take(iterator place) {
        if (place == end()) {
            return std::nullopt;
        }
        std::optional<T> data = std::move(place->data);
        elements.erase(place);
        return data;
    }

    storage elements;
};

} // namespace vandrel
