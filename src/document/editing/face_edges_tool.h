#pragma once

// Dividing a face by edges drawn on it. The user opens the tool by setting the document's `faceEdges`.

#include "document/model/document.h"

namespace vandrel {

/// Appends a free vertex and gives its index.
int addFreeVertex(faceEdgesToolDef& tool, vector3dDef position);

/// Inserts a vertex `t` of the way along the side that starts at `corner`, also into the neighbouring face,
/// and gives its index. The free vertices move up by one.
int insertBorderVertex(faceEdgesToolDef& tool, int corner, float t);

/// Removes a drawn edge, and the free vertices that no edge ends in.
void removeDrawnEdge(faceEdgesToolDef& tool, int edge);

/// Whether the drawn edges divide the face into regions, so that proceeding changes it.
[[nodiscard]] bool drawnEdgesBoundARegion(const faceEdgesToolDef& tool);

/// Closes the tool and gives the object its saved mesh back. Does nothing when the tool is not open.
void ed3ddrawFaceCancel(edit3dDef& document);

/// Closes the tool, records the undo step "Face insert polygons" with the saved mesh, and replaces the face
/// by the regions that the drawn edges bound. Action and selection are the caller's to set.
void ed3ddrawFaceProceed(edit3dDef& document);

} // namespace vandrel
