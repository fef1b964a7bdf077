/*
 * Ties a combo's selection to a zoom factor. With n presets, entries 0 to n - 1 are the presets, n
 * is the typed factor and n + 1 is "Other...". `showZoomChoice` must have filled the combo before
 * `takeZoomChoice` writes into entry n.
 */
#include "editview/zoom_choice.h"

#include "base/core/numbers.h"
#include "gui/dialogs/prompts.h"

namespace vandrel {
namespace {

void selectTypedZoom(comboObjDef& combo, std::span<const float> presets, float zoom) {
    combo.selected = countOf(presets);
    combo.texts[combo.selected] = numberText(zoom);
}

} // namespace

void showZoomChoice(comboObjDef& combo, std::span<const float> presets, float zoom) {
    if (combo.texts.empty()) {
        for (const float preset : presets) {
            combo.texts.push_back(numberText(preset));
        }
        combo.texts.insert(combo.texts.end(), {"1", "Other..."});
    }
    // An exact comparison; a factor such as 1.5 that is no preset gives n, the typed entry.
    combo.selected = static_cast<int>(std::ranges::find(presets, zoom) - presets.begin());
    if (combo.selected == countOf(presets)) {
        selectTypedZoom(combo, presets, zoom);
    }
}

float takeZoomChoice(comboObjDef& combo, std::span<const float> presets) {
    if (combo.selected < countOf(presets)) {
        return presets[combo.selected];
    }
    const bool asks = combo.selected > countOf(presets);
    const float typed =
        asks ? askFloat("Zoom", "Zoom factor :", "1") : typedFloat(combo.texts[combo.selected]);
    // Zero, negative numbers and NaN all fail the test.
    const float zoom = typed > 0 ? typed : 1;
    // Moves the selection off "Other...", so the combo shows the factor itself.
    selectTypedZoom(combo, presets, zoom);
    objDraw(combo);
    return zoom;
}

} // namespace vandrel
