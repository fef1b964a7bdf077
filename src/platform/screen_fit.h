#pragma once

namespace vandrel {

/// How far a span from `first` up to `end` must move to lie within `areaFirst` up to `areaEnd`: back from
/// the far end first, and then on from the near end, so a span larger than the area starts where it does.
[[nodiscard]] constexpr int shiftIntoArea(int first, int end, int areaFirst, int areaEnd) {
    const int back = end > areaEnd ? areaEnd - end : 0;
    return first + back < areaFirst ? areaFirst - first : back;
}

} // namespace vandrel
