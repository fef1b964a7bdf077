#pragma once

#include "base/core/memory.h"
#include "base/core/numbers.h"

#include <ranges>
#include <unordered_map>

namespace vandrel {

struct editObj3dDef;

enum class selectionKind {
    objects = 0,
    faces = 1,
    vertices = 2,
    blobComponents = 3,
    bones = 4,
    patchPoints = 5
};

/// Whether the elements stand for objects of the document or for parts of their meshes.
[[nodiscard]] constexpr bool isMeshSelection(selectionKind kind) {
    return kind <= selectionKind::vertices;
}

struct selected3dDef {
    editObj3dDef* object = nullptr; ///< Borrowed. Null for a blob component or a patch point.
    int index = 0;                  ///< The face, vertex, component, `boneId` or point; 0 for an object.

    bool operator==(const selected3dDef&) const = default;
};

/// The selected elements without repeats, newest first. Membership costs constant time.
class selectionDef {
public:
    selectionKind kind = selectionKind::objects;

    [[nodiscard]] bool empty() const { return oldestFirst.empty(); }
    [[nodiscard]] int size() const { return countOf(oldestFirst); }
    [[nodiscard]] auto begin() const { return oldestFirst.rbegin(); }
    [[nodiscard]] auto end() const { return oldestFirst.rend(); }

    /// Position 0 is the newest element.
    [[nodiscard]] const selected3dDef& operator[](int position) const {
        return oldestFirst[size() - 1 - position];
    }
    [[nodiscard]] const selected3dDef& front() const { return oldestFirst.back(); }

    [[nodiscard]] bool contains(const editObj3dDef* object, int index = 0) const;
    [[nodiscard]] bool containsAnyOf(const editObj3dDef* object) const { return marks.contains(object); }

    /// The object of the newest element, or null.
    [[nodiscard]] editObj3dDef* firstObject() const { return empty() ? nullptr : front().object; }

    /// Each object that an element names, once, newest first.
    [[nodiscard]] std::vector<editObj3dDef*> objects() const;

    /// The indices of the elements of `object`, newest first.
    [[nodiscard]] std::vector<int> indicesOf(const editObj3dDef* object) const;

    /// Makes `element` the newest. False, changing nothing, when it is there already or its index is
    /// negative.
    bool add(selected3dDef element);
    bool remove(selected3dDef element);
    void toggle(selected3dDef element);

    /// Makes `element` the only one. Like `clear`, it keeps the kind.
    void selectOnly(selected3dDef element);
    void clear();

    /// Hands each element to `edit(selected3dDef&)`, which may change it and answers whether it stays.
    template <class Edit>
    void rewrite(Edit edit) {
        marks.clear();
        for (selected3dDef element : std::exchange(oldestFirst, {})) {
            if (edit(element)) {
                add(element);
            }
        }
    }

    template <class Test>
    void removeIf(Test test) {
        rewrite([&](const selected3dDef& element) { return !test(element); });
    }

private:
    struct marksDef {
        std::vector<bool> byIndex;
        int count = 0;
    };

    trackedVector<selected3dDef> oldestFirst;
    std::unordered_map<const editObj3dDef*, marksDef> marks;
};

} // namespace vandrel
