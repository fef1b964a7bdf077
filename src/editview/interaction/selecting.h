#pragma once

#include "editview/view.h"

namespace vandrel {

enum class clickEffect { replaced, added, removed, none };

/// What a shift-click on the only selected element does.
enum class lastElement { goes, stays };

/// Makes `element` the whole selection or, with a shift key held, toggles it.
clickEffect clickSelect(selectionDef& selection, selected3dDef element, lastElement last = lastElement::goes);

/// Every object, or every face or vertex of the newest element's object.
void selectAll(edit3dDef& document);

/// The same without those that are selected now.
void invertSelection(edit3dDef& document);

/// Makes these elements of `object` the selection, with the first as its newest.
void selectIndices(selectionDef& selection, editObj3dDef& object, std::span<const int> indices);

/// For each face, whether it turns its front to the view.
[[nodiscard]] std::vector<bool> frontFaces(const ed3dDrawDef& view, const obj3dDef& mesh);

/// Drags a rectangle over the object of the newest element. The release logs `logLine` and calls `select`
/// with a flag for each vertex: whether it lies strictly inside.
[[nodiscard]] dragDef rectangleDrag(ed3dDrawDef& view, pointDef press, std::string_view logLine,
                                    std::function<void(editObj3dDef&, const std::vector<bool>&)> select);

} // namespace vandrel
