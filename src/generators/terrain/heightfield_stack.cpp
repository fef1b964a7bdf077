/*
 * Edits a bounded stack of heightfields at its top end. Each operation checks the count first, and
 * every addition goes through `push`, which drops the field when the stack is full.
 */
#include "generators/terrain/heightfield_stack.h"

namespace vandrel {

void heightfieldStack::push(heightfieldDef field) {
    if (count() < capacity) {
        fields.push_back(std::move(field));
    }
}

void heightfieldStack::pushNew(int width, int height) {
    if (heightfieldSizeFits(width, height)) {
        push(newHeightfield(width, height));
    }
}

void heightfieldStack::duplicateTop() {
    if (count() >= 1) {
        push(fields.back());
    }
}

void heightfieldStack::removeTop() {
    if (count() >= 1) {
        fields.pop_back();
    }
}

void heightfieldStack::swapTopTwo() {
    if (count() >= 2) {
        std::swap(fields.back(), fields[count() - 2]);
    }
}

void heightfieldStack::combineTopTwo(
    const std::function<void(heightfieldDef&, const heightfieldDef&)>& combine) {
    if (count() >= 2) {
        // The result is left in the top field; erasing the one below then moves it down a place,
        // so earlier pointers from `top` no longer hold.
        combine(fields.back(), fields[count() - 2]);
        fields.erase(fields.end() - 2);
    }
}

} // namespace vandrel
