/*
 * Holds the commands that act on whole selected objects. Mirroring, rotating, triangulating,
 * perturbing, smoothing and simplifying run through changeObjects, which ignores an empty
 * selection and records a single undo step ahead of the first change. Sticking and the two cuts
 * merely open a plane pick, and the work follows once a plane or face is chosen. The mirror and
 * deform tools prepare state in the document and move on to an action of their own.
 */
#include "modeler/toolboxes/tools_toolbox.h"

#include "base/io/operation_log.h"
#include "document/editing/object_ops.h"
#include "document/editing/selection_geometry.h"
#include "document/editing/undo.h"
#include "geometry/editing/face_merge.h"
#include "geometry/operations/smooth.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/main_window/modeler.h"
#include "modeler/toolboxes/plane_pick.h"
#include "modeler/toolboxes/reedit.h"
#include "modeler/toolboxes/size_prompts.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

/// Runs `work(object)` on each selected object, as one undo step.
template <class Work>
void changeObjects(edit3dDef& document, std::string_view logText, const char* description, Work work) {
    // The list is taken once, so the loop does not depend on the selection staying as it is while
    // the work runs.
    const std::vector<editObj3dDef*> objects = document.selection.objects();
    if (objects.empty()) {
        return;
    }
    addModelerLogFile("tools: {}", logText);
    // Recorded before the loop, while the objects still have their old shape.
    edit3dAddUndo(document, undoKind::changed, description, actionCode::objectSelect);
    for (editObj3dDef* object : objects) {
        work(*object);
    }
}

/// Mirrors in the plane across `axis` through the selection's centre.
template <int axis>
void symetry3dObjCallback(edit3dDef& document) {
    // The index is the axis perpendicular to the mirror plane, so axis 0 goes with the yz texts.
    constexpr const char* logTexts[] = {"yz symetry", "xz symetry", "xy symetry"};
    constexpr const char* descriptions[] = {"yz symmetry", "xz symmetry", "xy symmetry"};
    // Measured once, before an object moves, so that all of them mirror in the same plane. With
    // the centre at x = 3, a point at x = 5 lands at x = 1.
    const float coordinate = computeBarycenter(document)[axis];
    changeObjects(document, logTexts[axis], descriptions[axis],
                  [&](editObj3dDef& object) { obj3dSymetry(object, axis, coordinate); });
}

template <int axis>
void rotation3dObjCallback(edit3dDef& document) {
    constexpr const char* descriptions[] = {"x rotation", "y rotation", "z rotation"};
    std::array<int, 3> degrees = {};
    degrees[axis] = 45;
    // One centre for the whole selection makes the objects turn together as a group rather than
    // each about itself.
    const vector3dDef center = computeBarycenter(document);
    changeObjects(
        document, fmt::format("45 deg {}", descriptions[axis]), descriptions[axis],
        [&](editObj3dDef& object) { editObj3dRotate(object, degrees[2], degrees[0], degrees[1], center); });
}

void triangulate3dObjCallback(edit3dDef& document) {
    // changeObjects would also ignore an empty selection, but only after the user had answered the
    // question.
    if (document.selection.empty()) {
        return;
    }
    // Result 1 stands for the first answer, triangles; whatever else comes back leads to triangles
    // and quadrangles.
    if (displayWarningMsg("Triangulate", "Convert 3d Object faces to :", "Triangles",
                          "Triangles and Quandrangles") == 1) {
        changeObjects(document, "triangulate", "Triangulate object", editObj3dTriangulate);
    } else {
        changeObjects(document, "triangle and quadrangle", "Tri & quandrangle faces",
                      editObj3dTriangleAndQuadrangle);
    }
}

void perturbFaces3dObjCallback(edit3dDef& document) {
    if (!document.selection.empty()) {
        const float maximum = askFloat("Perturbation", "Maximum perturbation :", "1.0");
        changeObjects(document, fmt::format("perturb {:g}", maximum), "perturbation",
                      [&](editObj3dDef& object) { editObj3dPerturb(object, maximum); });
    }
}

// editObj3dCenterMax has to follow smoothObj3d so that it works from the subdivided mesh.
void smooth3dObjCallback(edit3dDef& document) {
    changeObjects(document, "smooth", "Smooth object", [](editObj3dDef& object) {
        smoothObj3d(object.mesh);
        editObj3dCenterMax(object);
    });
}

void stick3dFacesCallback(edit3dDef& document) {
    // The second round of the stick reads entry 1 of the saved selection, so two elements are a
    // precondition for starting the pick.
    if (document.selection.size() < 2) {
        displayWarningMsg("Merge", "This function require two selected objects.");
    } else {
        startPlanePick(document, actionCode::stickFirstFace);
    }
}

// Opens the pick and cuts nothing yet. The undo step is recorded with the cut itself, so
// cancelling the pick adds none.
void planeCut3dObjCallback(edit3dDef& document) {
    startPlanePick(document, actionCode::planeCut, "tools: open plane cut");
}

void polycut3dObjCallback(edit3dDef& document) {
    startPlanePick(document, actionCode::polygonCut, "tools: open polycut");
}

// Sets the tolerance back to 0.1 each time the tool opens. The change to mirrorSelect comes from
// the table row, whose action is applied after this callback.
void planeMiror3dObjCallback(edit3dDef& document) {
    addModelerLogFile("tools: open miror");
    document.mirrorTolerance = 0.1F;
}

void deform3dObjCallback(edit3dDef& document) {
    if (document.selection.empty()) {
        return;
    }
    const std::array<int, 3> divisions = askBoxDivisions("Deform cube");
    logTriple("tools: open deform : ", divisions);
    // Assigned before it is tested, so an earlier net is replaced even if no new one could be
    // made. In that case the action stays as it was.
    document.deformNet = ed3ddrawDeformInit(document.selection.objects(), divisions);
    if (document.deformNet) {
        document.action = actionCode::deformSelect;
    }
}

// Indices into a vector's components and into the text arrays above. For a symmetry they name the
// axis normal to the plane, which is why the (xy) row uses zAxis.
constexpr int xAxis = 0;
constexpr int yAxis = 1;
constexpr int zAxis = 2;

// Rows without an action keep the one their callback leaves, which the cuts, the stick and the
// deform tool rely on. In the help texts, \xA7 must not be followed directly by a hexadecimal
// digit, as the escape would swallow it; the space ends it.
constexpr toolFuncDef toolsRows[] = {
    {.icon = &i_select, .help = "Select object"},
    {.icon = &i_sym_xy, .help = "(xy) Symmetry", .callback = symetry3dObjCallback<zAxis>},
    {.icon = &i_sym_yz, .help = "(yz) Symmetry", .callback = symetry3dObjCallback<xAxis>},
    {.icon = &i_sym_xz, .help = "(xz) Symmetry", .callback = symetry3dObjCallback<yAxis>},
    {.icon = &i_simply, .help = "Merge coplanar faces", .callback = simplify3dObjCallback},
    {.icon = &i_trigul, .help = "Triangulate", .callback = triangulate3dObjCallback},
    {.icon = &i_rot_xy,
     .help = "Rotate by 45\xA7 around the z axis",
     .callback = rotation3dObjCallback<zAxis>},
    {.icon = &i_rot_yz,
     .help = "Rotate by 45\xA7 around the x axis",
     .callback = rotation3dObjCallback<xAxis>},
    {.icon = &i_rot_xz,
     .help = "Rotate by 45\xA7 around the y axis",
     .callback = rotation3dObjCallback<yAxis>},
    {.icon = &i_fc_rnd,
     .help = "Perturb randomly the selected objects",
     .callback = perturbFaces3dObjCallback},
    {.icon = &i_stickf, .help = "Move the second object", .callback = stick3dFacesCallback},
    {.icon = &i_smooth, .help = "Mesh subdivision", .callback = smooth3dObjCallback},
    {.icon = &i_placut, .help = "Cut the selected objects with a plane", .callback = planeCut3dObjCallback},
    {.icon = &i_miror,
     .help = "Miror the last selected object",
     .callback = planeMiror3dObjCallback,
     .action = actionCode::mirrorSelect},
    {.icon = &i_deform, .help = "Deform tool", .callback = deform3dObjCallback},
    {.icon = &i_polcut, .help = "Cut with a polygon", .callback = polycut3dObjCallback},
    {.icon = &i_edit, .help = "Edit the last selected object", .callback = edit3dObjCallback},
};

} // namespace

// Stands outside the unnamed namespace because the header offers it to other sources; that same
// declaration lets toolsRows name it before this definition.
void simplify3dObjCallback(edit3dDef& document) {
    changeObjects(document, "simplify", "Simplify object",
                  [](editObj3dDef& object) { simplifyObj3d(object.mesh, progress3dSimplify); });
}

const toolTableDef modif3dFunc = toolsRows;

} // namespace vandrel
