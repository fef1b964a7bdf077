#pragma once

// Each builder makes a new object, or gives `rebuilt` a new mesh where it stands, and selects that object
// alone. It gives null and changes nothing when its sources yield no faces, or a vertex beyond reach
// (`obj3dWithinReach`). Profiles, paths and the curve resolution are those of the document.

#include "document/model/document.h"
#include "geometry/builders/build_fault.h"

namespace vandrel {

editObj3dDef* modelerNewCube(edit3dDef& document, int xDivisions, int yDivisions, int zDivisions,
                             editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewGrid(edit3dDef& document, int xPoints, int yPoints, bool twoSided,
                             editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewCylinder(edit3dDef& document, int parts, editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewSphere(edit3dDef& document, editObj3dDef* rebuilt = nullptr);

editObj3dDef* modelerNewBiface(edit3dDef& document, editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewSingleface(edit3dDef& document, editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewPyramid(edit3dDef& document, editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewRotate(edit3dDef& document, editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewClosedRotate(edit3dDef& document, editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewExtrude(edit3dDef& document, bool convexCaps, editObj3dDef* rebuilt = nullptr);
editObj3dDef* modelerNewSkin(edit3dDef& document, editObj3dDef* rebuilt = nullptr);

// These three are given typed lengths, heights, steps or thresholds, so they also say, in `fault`, why
// they gave null.
editObj3dDef* modelerNewTerrain(edit3dDef& document, heightfieldDef field, float scale,
                                editObj3dDef* rebuilt = nullptr, buildFault* fault = nullptr);
editObj3dDef* modelerNewBolb(edit3dDef& document, blobDef blob, float gridStep,
                             editObj3dDef* rebuilt = nullptr, buildFault* fault = nullptr);
editObj3dDef* modelerNewPlant(edit3dDef& document, lsystemDef lsystem, editObj3dDef* rebuilt = nullptr,
                              buildFault* fault = nullptr);

/// The document's paths as the builders see them: a spline has half the curve resolution in steps a segment.
[[nodiscard]] polygon2dDef sampledProfile(const edit3dDef& document, bool closed);
[[nodiscard]] polygon3dDef sampledPath(const edit3dDef& document, bool closed = false);

/// Adds overlapping spheres along `path` to the blob being edited. Adds nothing unless both radii and the
/// path's length are positive and the spheres are few enough.
void modelerAddBolbPath(edit3dDef& document, const polygon3dDef& path, float startRadius, float endRadius);

/// After a change of the components: builds the preview anew, if it is on.
void updateBlobPreview(blobToolDef& tool);

} // namespace vandrel
