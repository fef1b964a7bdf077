/*
 * Keeps the selection twice: `oldestFirst` holds the order, and `marks` a table of flags per
 * object for quick lookup. Every change has to reach both. An object has an entry in `marks` only
 * while at least one of its elements is selected, which `containsAnyOf` and the early stop in
 * `objects` rely on.
 */
#include "document/model/selection.h"

#include <unordered_set>

namespace vandrel {

bool selectionDef::contains(const editObj3dDef* object, int index) const {
    const auto found = marks.find(object);
    return found != marks.end() && index >= 0 && index < countOf(found->second.byIndex) &&
           found->second.byIndex[index];
}

std::vector<editObj3dDef*> selectionDef::objects() const {
    std::vector<editObj3dDef*> found;
    std::unordered_set<const editObj3dDef*> seen;
    for (const selected3dDef& element : *this) {
        if (element.object != nullptr && seen.insert(element.object).second) {
            found.push_back(element.object);
        }
        // Once every marked object has been found, the rest can only repeat them. A null object
        // has marks but is never counted here, so then the loop runs to the end.
        if (seen.size() == marks.size()) {
            break;
        }
    }
    return found;
}

std::vector<int> selectionDef::indicesOf(const editObj3dDef* object) const {
    std::vector<int> indices;
    for (const selected3dDef& element : *this) {
        if (element.object == object) {
            indices.push_back(element.index);
        }
    }
    return indices;
}

bool selectionDef::add(selected3dDef element) {
    if (element.index < 0) {
        return false;
    }
    marksDef& own = marks[element.object];
    if (element.index >= countOf(own.byIndex)) {
        // Grows past the index, 4 giving 9 flags, so that rising indices don't resize each time.
        own.byIndex.resize(2 * static_cast<std::size_t>(element.index) + 1);
    }
    if (own.byIndex[element.index]) {
        return false;
    }
    own.byIndex[element.index] = true;
    ++own.count;
    oldestFirst.push_back(element);
    return true;
}

bool selectionDef::remove(selected3dDef element) {
    if (!contains(element.object, element.index)) {
        return false;
    }
    marksDef& own = marks[element.object];
    own.byIndex[element.index] = false;
    if (--own.count == 0) {
        marks.erase(element.object);
    }
    std::erase(oldestFirst, element);
    return true;
}

void selectionDef::toggle(selected3dDef element) {
    if (!remove(element)) {
        add(element);
    }
}

// The element comes by value, so it survives `clear` even when taken from this selection.
void selectionDef::selectOnly(selected3dDef element) {
    clear();
    add(element);
}

void selectionDef::clear() {
    oldestFirst.clear();
    marks.clear();
}

} // namespace vandrel
