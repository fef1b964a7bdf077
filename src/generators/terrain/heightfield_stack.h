#pragma once

#include "generators/terrain/heightfield.h"

#include <functional>

namespace vandrel {

/// The heightfields that the user is working on. An operation that lacks the fields or the room it needs
/// does nothing.
class heightfieldStack {
public:
    static constexpr int capacity = 16;

    [[nodiscard]] int count() const { return countOf(fields); }

    /// Null on an empty stack.
    [[nodiscard]] heightfieldDef* top() { return fields.empty() ? nullptr : &fields.back(); }
    [[nodiscard]] const heightfieldDef* top() const { return fields.empty() ? nullptr : &fields.back(); }

    void push(heightfieldDef field);

    /// Pushes a flat field, unless `heightfieldSizeFits` refuses the size.
    void pushNew(int width, int height);

    void duplicateTop();
    void removeTop();
    void swapTopTwo();

    /// Calls `combine(top, second)`, then removes the second.
    void combineTopTwo(const std::function<void(heightfieldDef&, const heightfieldDef&)>& combine);

private:
    std::vector<heightfieldDef> fields; ///< The top is the last.
};

} // namespace vandrel
