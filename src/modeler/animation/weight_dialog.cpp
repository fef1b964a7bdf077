/*
 * Edits bone weights as a table with one row per bone. Row and bone share an index, both when the
 * table is filled from the mean weights and when the typed text is read back, so the bones must
 * keep their order while the dialog is open.
 */
#include "modeler/animation/weight_dialog.h"

#include "base/core/numbers.h"
#include "document/animation/weights.h"
#include "gui/dialogs/array_dialogs.h"
#include "gui/graphics/draw.h"
#include "gui/widgets/input.h"

namespace vandrel {

namespace {

constexpr int nameColumn = 0;
constexpr int weightColumn = 1;
constexpr int columns = 2;
constexpr int cellWidth = 80;
constexpr int margin = 10;

} // namespace

void boneWeightWinOpen(skeletonDef& skeleton, std::span<const int> vertices) {
    cellArrayDef table = makeArray(skeleton.nbBones(), columns, cellWidth, lineHeight);
    for (int row = 0; row < table.rows; ++row) {
        table.cell(row, nameColumn).text = skeleton.bones[row].name;
        table.cell(row, nameColumn).editable = false;
        table.cell(row, weightColumn).text = numberText(bone3dMeanWeight(skeleton.bones[row], vertices));
    }
    const int height = table.rows * lineHeight + margin;
    // Once accepted, each row is written back, whether the user changed it or not.
    if (askArray("bone weighting", columns * cellWidth + margin, height, table)) {
        for (int row = 0; row < table.rows; ++row) {
            bone3dSetWeight(skeleton.bones[row], vertices, typedFloat(table.cell(row, weightColumn).text));
        }
    }
}

} // namespace vandrel
