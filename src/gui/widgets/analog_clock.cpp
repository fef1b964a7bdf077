/*
 * Paints a round dial with two hands and repaints it when the time changes. Both entry points end
 * in the same drawing routine, one with the local time, the other with the caller's. The time last
 * painted is kept in the clock: it tells which hands to wipe out and whether an update has
 * anything to do.
 */
#include "gui/widgets/analog_clock.h"

#include "base/core/fixed.h"
#include "gui/widgets/paint.h"

#include <ctime>

namespace vandrel {

namespace {

struct dialDef {
    int centreX = 0;
    int centreY = 0;
    int radiusX = 0;
    int radiusY = 0;

    /// The point that lies `depth` inside the rim, counter-clockwise from 3 o'clock.
    [[nodiscard]] int xAt(int degrees, int depth) const {
        return centreX + (fixedCos(degrees) * (radiusX - depth) >> fixedShift);
    }
    [[nodiscard]] int yAt(int degrees, int depth) const {
        // Subtracted because screen y grows downwards while the angles run counter-clockwise.
        return centreY - (fixedSin(degrees) * (radiusY - depth) >> fixedShift);
    }
};

dialDef dialOf(const graphObjDef& box) {
    // A box 102 wide gives a radius of 50 and a centre 51 from its left edge.
    const int radiusX = (box.width - 2) / 2;
    const int radiusY = (box.height - 2) / 2;
    return {.centreX = box.x + 1 + radiusX,
            .centreY = box.y + 1 + radiusY,
            .radiusX = radiusX,
            .radiusY = radiusY};
}

void drawHands(const dialDef& dial, clockTimeDef time, colorIndex color) {
    // Time runs clockwise from 12, dial angles the other way from 3. At 3:30 the hour hand gets 90
    // - 15 - 90 = -15, halfway from 3 to 4. At 11:59 it gets -269, so sine and cosine must take
    // negative angles.
    const int hourAngle = 90 - time.minute / 2 - time.hour % 12 * 30;
    const int minuteAngle = 90 - 6 * time.minute;
    setColor(color);
    putLine(dial.centreX, dial.centreY, dial.xAt(hourAngle, 20), dial.yAt(hourAngle, 20));
    putLine(dial.centreX, dial.centreY, dial.xAt(minuteAngle, 12), dial.yAt(minuteAngle, 12));
}

void drawNumbers(const dialDef& dial) {
    constexpr int depth = 12;
    const int level = dial.centreY + lineHeight / 2;
    putString("12", dial.centreX - charWidth, dial.centreY - dial.radiusY + lineHeight + depth);
    putString("3", dial.centreX + dial.radiusX - charWidth - depth, level);
    putString("6", dial.centreX - charWidth / 2, dial.centreY + dial.radiusY - depth);
    putString("9", dial.centreX - dial.radiusX + depth, level);
}

void drawRim(const dialDef& dial) {
    putEllipse(dial.centreX, dial.centreY, dial.radiusX, dial.radiusY);
    for (int angle = 0; angle < 360; angle += 6) {
        const int depth = angle % 30 == 0 ? 8 : 4;
        putLine(dial.xAt(angle, 0), dial.yAt(angle, 0), dial.xAt(angle, depth), dial.yAt(angle, depth));
    }
}

void showTime(clockDef& clock, clockTimeDef time) {
    const dialDef dial = dialOf(clock.head);
    raisedFrame(clock.head);
    if (clock.shown) {
        // The old hands may cross the numbers and the rim, so they are wiped out before those are
        // painted again.
        drawHands(dial, *clock.shown, faceColor);
    }
    setColor(colors::white);
    if (clock.showNumbers) {
        drawNumbers(dial);
    }
    drawRim(dial);
    drawHands(dial, time, colors::black);
    putDisc(dial.centreX, dial.centreY, 4, 4);
    clock.shown = time;
}

clockTimeDef localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.hour = local.tm_hour, .minute = local.tm_min};
}

} // namespace

void clockDraw(clockDef& clock) {
    showTime(clock, localTime());
}

void clockUpdate(clockDef& clock, clockTimeDef time) {
    // An empty `shown` differs from every time, so the first update paints.
    if (clock.shown != time) {
        setDrawWindow(clock.head.window);
        showTime(clock, time);
    }
}

} // namespace vandrel
