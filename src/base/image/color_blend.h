#pragma once

#include "base/core/fixed.h"
#include "base/image/color.h"

namespace vandrel {

/// The colour `offset` steps along a ramp of `stepCount` > 0 steps. The step is truncated, so the far end can
/// stay one short of `to`; stored textures depend on that.
[[nodiscard]] constexpr rgbValue blendRgb(rgbValue from, rgbValue to, int offset, int stepCount) {
    const auto blend = [&](auto channelOf) {
        const fixed step = (channelOf(to) - channelOf(from)) * fixedOne / stepCount;
        return (channelOf(from) * fixedOne + offset * step) >> fixedShift;
    };
    return packRgb(blend(redOf), blend(greenOf), blend(blueOf));
}

} // namespace vandrel
