/*
 * Edits the material of one reference face and then spreads the result over the selection.
 * editReferenceFace leads the user through the texture, flat and Phong windows until the face has
 * a plain material or the user stops. Only then does materialWinOpen copy that material and apply
 * it to the selected faces or to whole objects. The texture windows get the document themselves,
 * so nothing is spread after them.
 */
#include "modeler/materials/material_window.h"

#include "base/io/operation_log.h"
#include "geometry/editing/cleanup.h"
#include "geometry/editing/face_corners.h"
#include "geometry/editing/face_shading.h"
#include "gui/dialogs/prompts.h"
#include "modeler/materials/color_dialog.h"
#include "modeler/materials/texture_window.h"
#include "modeler/windows/projection_chooser.h"
#include "modeler/windows/projection_window.h"
#include "render3d/mesh/shading.h"

namespace vandrel {

namespace {

using objectsDef = std::vector<editObj3dDef*>;

bool showsTexture(const obj3dDef& mesh, const face3dDef& face) {
    // A face in texture mode whose texture is not found counts as untextured and gets the flat
    // dialog.
    return face.drawFunc == drawMode::texture && mesh.textureOf(face) != nullptr;
}

void editProjection(edit3dDef& document) {
    switch (textureMode3dWinOpen()) {
    case projectionKind::cylinder:
        addModelerLogFile("material : Cylinder projection");
        materialCylinderWinOpen(document);
        break;
    case projectionKind::plane:
        addModelerLogFile("material : Plan projection");
        materialPlaneWinOpen(document);
        break;
    case projectionKind::sphere:
        break;
    }
}

void editTexture(edit3dDef& document, obj3dDef& mesh, int face) {
    const bool onFaces = document.selection.kind == selectionKind::faces;
    addModelerLogFile(onFaces ? "material : faces texture" : "material : object texture");
    // Exactly one selected face opens the uv editor; several faces or whole objects go through a
    // projection.
    if (onFaces && document.selection.size() == 1) {
        addModelerLogFile("material : 1 face => uv edit");
        materialTextureWinOpen(document, mesh, face);
    } else {
        editProjection(document);
    }
}

// Goes from window to window as the user changes the face's shading. True when the face ends up flat or
// Phong-shaded with a material that the rest of the selection is to get.
bool editReferenceFace(edit3dDef& document, obj3dDef& mesh, int index) {
    // A reference, because the windows change the face and the loop has to see its new draw mode.
    // It requires mesh.faces to stay in place while they are open.
    const face3dDef& face = mesh.faces[index];
    while (true) {
        if (showsTexture(mesh, face)) {
            editTexture(document, mesh, index);
            if (showsTexture(mesh, face)) {
                // Still textured after its window, the face has no plain material to spread.
                return false;
            }
        }
        const bool isPhong = face.drawFunc == drawMode::phong;
        addModelerLogFile(isPhong ? "material : phong" : "material : flat");
        if ((isPhong ? materialPhongWinOpen : materialFlatWinOpen)(document, mesh, index) ==
            materialAnswer::cancelled) {
            return false;
        }
        // The draw mode decides here, not the answer. If a Phong face is changed to flat, the
        // modes differ and the loop opens the flat dialog; accepting that one sets flat and ends
        // the loop. If the face turned to texture, the next round opens the texture window.
        if (face.drawFunc == (isPhong ? drawMode::phong : drawMode::flat)) {
            return true;
        }
    }
}

void applyToObjects(const objectsDef& objects, const materialDef& material, bool isPhong) {
    const int creaseDegrees =
        isPhong ? askInt("Smooth angle", "What is the maximum angle between two faces :", 45) : 0;
    for (editObj3dDef* object : objects) {
        if (isPhong) {
            phongObj3d(object->mesh, static_cast<float>(creaseDegrees));
        } else {
            flatObj3d(object->mesh);
        }
        for (face3dDef& face : object->mesh.faces) {
            face.material = material;
        }
    }
}

void applyToFaces(const selectionDef& selection, const materialDef& material, bool isPhong) {
    for (editObj3dDef* object : selection.objects()) {
        const std::vector<int> faces = selection.indicesOf(object);
        for (const int index : faces) {
            face3dDef& face = object->mesh.faces[index];
            face.material = material;
            if (!isPhong) {
                makeFacePlain(face);
            }
        }
        if (isPhong) {
            // The smoothing gets all chosen faces of an object in one call, after they have their
            // material.
            phongFaces3d(object->mesh, faces);
        }
    }
}

} // namespace

void materialWinOpen(edit3dDef& document) {
    objectsDef objects = document.selection.objects();
    // The reference face is taken from the first object left, and for an object selection it is
    // face 0, so objects without faces have to go first.
    std::erase_if(objects, [](const editObj3dDef* object) { return object->mesh.faces.empty(); });
    if (objects.empty()) {
        return;
    }
    const bool onFaces = document.selection.kind == selectionKind::faces;
    obj3dDef& mesh = objects.front()->mesh;
    const int face = onFaces ? document.selection.front().index : 0;
    if (!editReferenceFace(document, mesh, face)) {
        return;
    }

    // A copy, since the face it comes from is among those rewritten below.
    const materialDef material = mesh.faces[face].material;
    const bool isPhong = mesh.faces[face].drawFunc == drawMode::phong;
    addModelerLogFile(isPhong ? "material : set to phong" : "material : set to flat");
    if (onFaces) {
        applyToFaces(document.selection, material, isPhong);
    } else {
        applyToObjects(objects, material, isPhong);
    }
    editObj3dDef& checked = *(onFaces ? objects.front() : objects.back());
    // The count has to be taken before obj3dCheck runs. If the check changes it, old vertex
    // numbers no longer hold, and the returned map is passed on to renumber them.
    const int vertexCount = checked.mesh.nbVertex();
    if (const vertexMapDef newIndexOf = obj3dCheck(checked.mesh); checked.mesh.nbVertex() != vertexCount) {
        editObj3dRenumbered(checked, newIndexOf);
    }
}

} // namespace vandrel
