// Spreading copies of an object over the ellipse or the rectangle that the user has placed.

#include "base/core/fixed.h"
#include "base/io/operation_log.h"
#include "document/editing/duplicate.h"
#include "gui/dialogs/prompts.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {
namespace {

using enum actionCode;

/// `point` and `direction` are in the guide's own coordinates.
void addCopyOnGuide(edit3dDef& document, const editObj3dDef& source, vector3dDef point,
                    vector3dDef direction) {
    // The placement carries the guide's position, size and turn. The direction is normalised after
    // the transform, because a scaled guide would change its length.
    const matrix3dDef& placement = document.ghost->placement;
    addStandingCopy(document, source, pointTransform(point, placement),
                    vectorNorm(vectorTransform(direction, placement)));
}

/// Whether the copies were made; if not, the user was told why.
bool copiesAccepted(const editObj3dDef& source, double count, int fewest) {
    // The count is a double, so a product of columns and rows too large for an int still arrives
    // whole and can be refused.
    const std::string why = copiesRefusal(source, count, fewest);
    if (!why.empty()) {
        warnRefused("Duplicate", "No copy is made.", why);
    }
    return why.empty();
}

// The guide is a unit circle in its own coordinates, and the placement stretches it into the
// ellipse.
bool spreadOnEllipse(edit3dDef& document, const editObj3dDef& source) {
    constexpr int fewest = 3;
    const int count = askInt("Duplicate", "Nb objects on the ellipse :", 4);
    if (!copiesAccepted(source, count, fewest)) {
        return false;
    }
    addModelerLogFile("dup: dup {} objects on ellipse", count);
    for (int copy = 0; copy < count; ++copy) {
        // Each angle is worked out from the copy's index, so rounding does not add up: 4 copies
        // stand at 0, 90, 180 and 270 degrees, and 7 begin at 0, 51, 102 and 154. The product is
        // made in long long to keep a large count from overflowing.
        const int degrees = static_cast<int>(copy * 360LL / count);
        const vector3dDef outward = {floatCos(degrees), floatSin(degrees), 0};
        // On a unit circle the point and the outward direction are the same vector, so each copy
        // is turned away from the centre.
        addCopyOnGuide(document, source, outward, outward);
    }
    return true;
}

bool spreadOnRectangle(edit3dDef& document, const editObj3dDef& source) {
    const auto [columns, rows] = askInts("Duplicate", {{"Number of duplicated elements on X :", 1},
                                                       {"Number of duplicated elements on Y :", 1}});
    addModelerLogFile("rectangle: dup on rectangle, nb= ({}, {}, 0)", columns, rows);
    // A count below 1 on either side makes the product 0, which is under the fewest allowed.
    // Otherwise -2 by -3 would pass as 6 copies.
    const double copies = columns < 1 || rows < 1 ? 0 : static_cast<double>(columns) * rows;
    if (!copiesAccepted(source, copies, 1)) {
        return false;
    }
    // Spreads the indices evenly from 0 to 1 with both ends included: 5 columns stand at 0, 0.25,
    // 0.5, 0.75 and 1. A single column would divide by 0, so the divisor is at least 1 and the
    // copy stands at 0.
    const auto share = [](int index, int count) {
        return static_cast<float>(index) / std::max(count - 1, 1);
    };
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // The guide is a unit square here, and every copy gets its z axis as direction.
            addCopyOnGuide(document, source, {share(column, columns), share(row, rows), 0}, {0, 0, 1});
        }
    }
    return true;
}

// Drops the guide without making copies, and goes back to the duplicate action.
void closeGuide(edit3dDef& document, std::string_view logLine) {
    addModelerLogFile(logLine);
    document.ghost.reset();
    document.action = objectDuplicate;
}

/// A refused count leaves the guide as it stands.
void finishGuide(edit3dDef& document, bool (*spread)(edit3dDef&, const editObj3dDef&),
                 std::string_view logWithoutObject) {
    // With no object selected there is nothing to copy, so the guide is simply closed. Otherwise
    // it is closed only after the spreading succeeded, and the user can press Ok again with
    // another count.
    if (const editObj3dDef* source = document.selection.firstObject()) {
        if (spread(document, *source)) {
            document.ghost.reset();
            document.action = objectDuplicate;
        }
    } else {
        closeGuide(document, logWithoutObject);
    }
}

void ellipse3dOkCallback(edit3dDef& document) {
    finishGuide(document, spreadOnEllipse, "ellipse: ok");
}

void ellipse3dCancelCallback(edit3dDef& document) {
    closeGuide(document, "ellipse: cancel");
}

void rectangle3dOkCallback(edit3dDef& document) {
    finishGuide(document, spreadOnRectangle, "rectangle: cancel");
}

void rectangle3dCancelCallback(edit3dDef& document) {
    closeGuide(document, "rectangle: cancel");
}

constexpr toolFuncDef ellipseRows[] = {
    {.icon = &i_select, .help = "Move, scale, Rotate the Ellipse"},
    {},
    {.icon = &i_ok, .help = "Proceed", .callback = ellipse3dOkCallback},
    {.icon = &i_cancel, .help = "Cancel", .callback = ellipse3dCancelCallback},
};

constexpr toolFuncDef rectangleRows[] = {
    {.icon = &i_select, .help = "Move, scale, Rotate the Rectangle"},
    {},
    {.icon = &i_ok, .help = "Proceed", .callback = rectangle3dOkCallback},
    {.icon = &i_cancel, .help = "Cancel", .callback = rectangle3dCancelCallback},
};

} // namespace

constexpr toolTableDef ellipse3dFunc = ellipseRows;
constexpr toolTableDef rectangle3dFunc = rectangleRows;

} // namespace vandrel
