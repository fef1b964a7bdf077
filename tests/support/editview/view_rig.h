#pragma once

#include "editview/projection.h"
#include "support/base/scratch_dir.h"
#include "support/gui/gui_driver.h"
#include "support/render3d/mesh_check.h"
#include "support/render3d/sample_meshes.h"

namespace vandrel {

/// One edit view at (20, 30) of a window of its own, on an empty document, with the rig as its host.
struct viewRig {
    explicit viewRig(int width = 530, int height = 510);
    ~viewRig();

    /// Adds the mesh as the only selected object.
    editObj3dDef& add(obj3dPtr mesh = sampleCube());
    /// Starts a tool on these elements of `object`; the last is the newest.
    void use(actionCode action, selectionKind kind, editObj3dDef* object, const std::vector<int>& indices);
    /// Turns the view so that it shows three sides of a box.
    void lookObliquely();
    void redraw();

    [[nodiscard]] pointDef at(vector3dDef point) const { return viewProjection(view).toScreen(point).pixel; }
    void dragBy(pointDef from, int dx, int dy) { gui.drag(from, {from.x + dx, from.y + dy}, 2); }
    /// Types a key with the pointer in the view.
    void key(keyCode code);
    /// Fills the input lines of the open dialog and accepts it.
    void answer(const std::vector<std::string>& texts);

    /// The selection's indices, newest first.
    [[nodiscard]] std::vector<int> selected() const;
    [[nodiscard]] int timesLogged(std::string_view line) const;
    [[nodiscard]] int countPixels(colorIndex color) const;

    scratchDir folder;
    edit3dDef document;
    ed3dDrawDef view;
    std::string reported; ///< The information box.
    guiDriver gui;
};

/// The first face whose normal is `normal`.
[[nodiscard]] int faceToward(const obj3dDef& mesh, vector3dDef normal);

/// The first vertex at `position`.
[[nodiscard]] int vertexAt(const obj3dDef& mesh, vector3dDef position);

} // namespace vandrel
