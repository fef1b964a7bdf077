/*
 * Adds objects to the document and takes them out again, keeping the texture list and the borrowed
 * pointers in step. A new mesh passes the reach check, gets edges and bounding spheres if it has
 * none, enters the list, has its textures adopted and becomes the selection. On removal, tools and
 * selection let go of an object before the list frees it, because they hold plain pointers to it.
 * `edit3dWithToolsUndone` takes back half-finished edits for the time of one call.
 */
#include "document/model/document.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

namespace vandrel {

std::string edit3dNextName(edit3dDef& document, std::string_view word) {
    // Pads to three digits but does not stop there: after 999 comes 1000.
    return fmt::format("{}{:03}", word, document.nameCounter++);
}

editObj3dDef& edit3dAddObject(edit3dDef& document, editObj3dDef object) {
    document.objects.addElem(std::move(object));
    return document.objects.front().data;
}

namespace {

editObj3dDef& addNewObj3d(edit3dDef& document, csgKind kind, std::string name, obj3dPtr mesh) {
    // Edges that the mesh brings along are kept, and only a mesh without any has them worked out.
    if (mesh->segments.empty()) {
        initSegObj3d(*mesh, document.edgeProgress);
    }
    if (mesh->bounds.empty()) {
        initObj3dBoundingSphere(*mesh);
    }
    editObj3dDef& object = edit3dAddObject(document, newEditObj3d(kind, std::move(name), std::move(*mesh)));
    edit3dAdoptTextures(document, object);
    edit3dSelectObject(document, object);
    return object;
}

} // namespace

editObj3dDef* modelerNewObj3d(edit3dDef& document, csgKind kind, std::string name, obj3dPtr mesh) {
    // The check comes first, while nothing has been changed. `mesh` must not be null.
    return obj3dWithinReach(*mesh) ? &addNewObj3d(document, kind, std::move(name), std::move(mesh)) : nullptr;
}

editObj3dDef* modelerNewNumberedObj3d(edit3dDef& document, csgKind kind, std::string_view word, obj3dPtr mesh,
                                      const std::function<void()>& beforeAdding) {
    if (!obj3dWithinReach(*mesh)) {
        return nullptr;
    }
    if (beforeAdding) {
        beforeAdding();
    }
    // The number is taken only here, after the check and after `beforeAdding`, so a refused mesh
    // leaves no gap in the names.
    return &addNewObj3d(document, kind, edit3dNextName(document, word), std::move(mesh));
}

void edit3dSelectObject(edit3dDef& document, editObj3dDef& object) {
    document.selection.selectOnly({.object = &object});
    document.selection.kind = selectionKind::objects;
}

void edit3dReleaseFromTools(edit3dDef& document, const editObj3dDef& object) {
    // Works for whatever has an `object` pointer: selected elements, the objects of the net, the
    // face edges and the animation.
    const auto isOfObject = [&](const auto& holder) { return holder.object == &object; };
    document.savedSelection.removeIf(isOfObject);
    if (document.reeditedObject == &object) {
        document.reeditedObject = nullptr;
    }
    if (isOfObject(document.firstStickFace)) {
        document.firstStickFace = {};
    }
    if (document.deformNet) {
        // The net stays open for its other objects, with its handles as they are.
        std::erase_if(document.deformNet->objects, isOfObject);
    }
    if (document.faceEdges && isOfObject(*document.faceEdges)) {
        document.faceEdges.reset();
    }
    if (isOfObject(document.animation)) {
        // Everything of the animation returns to its start values except the copied keyframe,
        // which is moved across.
        document.animation = {.copiedKeyframe = std::move(document.animation.copiedKeyframe)};
    }
}

void edit3dRemoveObjects(edit3dDef& document, const std::vector<editObj3dDef*>& objects) {
    // A set, so that the passes over the selection and the list look each object up instead of
    // searching the vector.
    const std::unordered_set<const editObj3dDef*> removed(objects.begin(), objects.end());
    for (const editObj3dDef* object : objects) {
        edit3dReleaseFromTools(document, *object);
    }
    document.selection.removeIf(
        [&](const selected3dDef& element) { return removed.contains(element.object); });
    // Comes last, because this frees the objects whose addresses the steps above compare.
    document.objects.removeIf([&](const editObj3dDef& object) { return removed.contains(&object); });
}

void edit3dRemoveObject(edit3dDef& document, editObj3dDef& object) {
    edit3dRemoveObjects(document, {&object});
}

void edit3dClear(edit3dDef& document) {
    // The tools let go while the objects still exist; the lists are emptied afterwards.
    for (const auto& [object, id] : document.objects) {
        edit3dReleaseFromTools(document, object);
    }
    document.selection.clear();
    document.objects.clear();
    document.lights.clear();
    document.textures.clear();
}

void delSelected3dObj(edit3dDef& document) {
    if (document.selection.kind == selectionKind::objects) {
        edit3dRemoveObjects(document, document.selection.objects());
    }
}

bool edit3dDelBone(edit3dDef& document, editObj3dDef& object, boneId bone) {
    // Goes first, because a refusal must leave weights, sequences and keyframes as they are. The
    // steps below then work from the skeleton without the bone.
    if (!delBone3d(object.skeleton, bone)) {
        return false;
    }
    bone3dNormalizeWeights(object.mesh, object.skeleton);
    sequences3dUpdateJoints(object.sequences, object.skeleton);
    for (auto* keyframe : {&document.animation.workingKeyframe, &document.animation.copiedKeyframe}) {
        // The working and the copied keyframe may come from another object, whose joints this bone
        // does not concern.
        if (*keyframe && (*keyframe)->belongsTo(object.skeleton)) {
            keyframeUpdateJoints(**keyframe, object.skeleton);
        }
    }
    // The index of a selected element means a bone only while bones are selected.
    if (document.selection.kind == selectionKind::bones) {
        document.selection.remove({.object = &object, .index = bone});
    }
    return true;
}

textureElemDef* edit3dGetTextureElem(edit3dDef& document, const midmapDef* midmap) {
    // Compares addresses, so an equal picture in another mip map does not count.
    const auto found =
        std::ranges::find_if(document.textures, [&](auto& elem) { return elem.data.midmap.get() == midmap; });
    return found == document.textures.end() ? nullptr : &found->data;
}

bool edit3dTextureElemUsed(const edit3dDef& document, const textureElemDef& element) {
    return std::ranges::any_of(document.objects, [&](const listElemDef<editObj3dDef>& elem) {
        const auto& slots = elem.data.mesh.textures;
        return std::find(slots.begin(), slots.end(), element.midmap) != slots.end();
    });
}

void edit3dAdoptTextures(edit3dDef& document, editObj3dDef& object) {
    if (object.mesh.textures.empty()) {
        return;
    }
    // Maps a mip map to the one in the list that stands for it. Null stands for itself, so an
    // empty slot is passed over and enters nothing.
    std::unordered_map<midmapPtr, midmapPtr> listed = {{nullptr, nullptr}};
    for (const auto& [element, id] : document.textures) {
        listed[element.midmap] = element.midmap;
    }
    for (int slot = 0; slot < object.mesh.nbTexture(); ++slot) {
        midmapPtr& midmap = object.mesh.textures[slot];
        if (!listed.contains(midmap)) {
            // Built anew from the stored picture, the texture looks the same before saving as after loading.
            const std::string name = fmt::format("{}{}", object.record.name, slot);
            document.textures.addElem(newTextureElem(name, std::move(*midmapToRaster(*midmap))));
            // A new element goes to the front of the list, so this is the one just added.
            const midmapPtr& entered = document.textures.front().data.midmap;
            listed[midmap] = entered;
            // The replacing below may put the entered mip map into this slot and later ones.
            // Without this entry they would not be found and would be entered a second time.
            listed[entered] = entered;
            // The other meshes that share it take the entered one as well, so that it is entered once.
            const midmapPtr unlisted = midmap;
            // `unlisted` has to be a copy: `midmap` refers to a slot that this loop may itself
            // overwrite, and the search would then go on for the wrong value.
            for (auto& [other, id] : document.objects) {
                std::ranges::replace(other.mesh.textures, unlisted, entered);
            }
        }
        midmap = listed[midmap];
    }
}

void edit3dWithToolsUndone(edit3dDef& document, const std::function<void()>& use) {
    keptObjectsDef kept;
    if (document.deformNet) {
        ed3ddrawDeformGiveBack(*document.deformNet, &kept);
    }
    if (document.faceEdges) {
        document.faceEdges->giveBack(&kept);
    }
    // `use` must leave the kept objects in the document, since they are written back through their
    // pointers afterwards.
    use();
    // Newest first, should two tools ever hold one object. The texture slots that saving has entered in the
    // list stay, or the next save would enter them again.
    std::for_each(kept.rbegin(), kept.rend(), [](auto& entry) {
        auto& [object, asItWas] = entry;
        // Moved into the copy first, because the assignment after it overwrites the whole object,
        // slots included.
        asItWas.mesh.textures = std::move(object->mesh.textures);
        *object = std::move(asItWas);
    });
}

} // namespace vandrel
