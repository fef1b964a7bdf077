/*
 * Joins objects into one mesh and splits such a mesh again. Joining appends each member's mesh in
 * turn and notes its element counts in a row, beside a copy of its record. Splitting walks the
 * same rows and cuts consecutive vertex and face ranges out of the mesh. That works as long as
 * rows, children and mesh keep one order and the counts add up, so faces taken out of a group must
 * also leave its rows through `forgetDroppedFaces`.
 */
#include "document/editing/groups.h"

#include "geometry/builders/assembly.h"

namespace vandrel {
namespace {

/// Whether the rows divide the mesh's vertices and faces exactly.
bool rowsFit(const csg3dMergeDef& rows, const obj3dDef& mesh) {
    // Summed in 64 bits, so that many large counts cannot wrap round to a total that happens to
    // match.
    std::int64_t vertices = 0;
    std::int64_t faces = 0;
    for (const mergeRowDef& row : rows) {
        if (row.nbVertex < 0 || row.nbFace < 0) {
            return false;
        }
        vertices += row.nbVertex;
        faces += row.nbFace;
    }
    return vertices == mesh.nbVertex() && faces == mesh.nbFace();
}

/// Copies the elements of `source` that `used` names, in their order, and has `renumber` give each name
/// that a part holds the index of its copy.
template <class Elements, class Renumber>
Elements takeUsed(const Elements& source, const std::vector<int>& used, Renumber renumber) {
    if (used.empty()) {
        return {};
    }
    const auto [first, last] = std::ranges::minmax(used);
    constexpr int unused = -1;
    // The table spans just the names from `first` to `last`. With `used` holding 7, 4, 7 it has
    // four entries; element 4 becomes 0 and element 7 becomes 1, copied once despite the repeat.
    std::vector<int> newIndexOf(last - first + 1, unused);
    for (const int index : used) {
        newIndexOf[index - first] = 0;
    }
    Elements taken;
    for (int index = first; index <= last; ++index) {
        if (newIndexOf[index - first] != unused) {
            newIndexOf[index - first] = countOf(taken);
            taken.push_back(source[index]);
        }
    }
    renumber([&](int& index) { index = newIndexOf[index - first]; });
    return taken;
}

/// The normals and textures that the part's faces name, as `sliceMesh` found them.
struct usedByFacesDef {
    std::vector<int> normals;
    std::vector<int> textures;
};

void takeNormalsAndTextures(obj3dDef& part, const obj3dDef& whole, const usedByFacesDef& used) {
    part.normals = takeUsed(whole.normals, used.normals, [&](auto rename) {
        for (face3dDef& face : part.faces) {
            std::ranges::for_each(face.normalIndexes, rename);
        }
    });
    part.textures = takeUsed(whole.textures, used.textures, [&](auto rename) {
        for (face3dDef& face : part.faces) {
            // `noTexture` was not collected into `used`, so the table has no entry for it.
            if (face.textureNumber != noTexture) {
                rename(face.textureNumber);
            }
        }
    });
}

/// None when one of the part's faces reaches for a vertex of another part. As `finishObj3d` leaves it, but
/// each face is renumbered and given its plane as it is copied: a large mesh is far larger than the cache.
std::optional<obj3dDef> sliceMesh(const obj3dDef& whole, int firstVertex, int firstFace,
                                  const mergeRowDef& row) {
    // `subspan` does not check its range; `rowsFit` has made sure that the rows stay within the
    // mesh.
    const auto vertices = std::span(whole.vertices).subspan(firstVertex, row.nbVertex);
    obj3dDef part = {.vertices = {vertices.begin(), vertices.end()}};
    part.faces.reserve(row.nbFace);
    usedByFacesDef used;
    for (const face3dDef& source : std::span(whole.faces).subspan(firstFace, row.nbFace)) {
        face3dDef& face = part.faces.emplace_back(source);
        for (int& vertex : face.vertexIndexes) {
            // For a part of 4 vertices that starts at 8, corner 11 becomes 3, while 12 becomes 4
            // and so lies outside the part.
            vertex -= firstVertex;
            if (vertex < 0 || vertex >= row.nbVertex) {
                return std::nullopt;
            }
        }
        initFace3dNormal(part, face);
        used.normals.insert(used.normals.end(), face.normalIndexes.begin(), face.normalIndexes.end());
        if (face.textureNumber != noTexture) {
            used.textures.push_back(face.textureNumber);
        }
    }
    takeNormalsAndTextures(part, whole, used);
    initObj3dBoundingSphere(part);
    initSegObj3d(part);
    return part;
}

} // namespace

editObj3dDef merge3dObjects(std::span<editObj3dDef* const> members, std::string name) {
    editObj3dDef group = newEditObj3d(csgKind::group, std::move(name), {});
    csg3dMergeDef& rows = group.record.merge.emplace();
    std::size_t edgeCount = 0;
    for (const editObj3dDef* member : members) {
        withRestMesh(*member, [&](const obj3dDef& mesh) {
            rows.push_back({mesh.nbVertex(), mesh.nbNormal(), mesh.nbFace(), mesh.nbTexture(), mesh.nbSeg()});
            obj3dAdd(group.mesh, mesh);
            edgeCount += mesh.segments.size();
        });
        group.record.children.push_back(csg3dDup(member->record));
    }
    // The edges are found anew unless the joined mesh has as many as its members together.
    if (group.mesh.segments.size() != edgeCount) {
        initSegObj3d(group.mesh);
    }
    editObj3dRefresh(group);
    return group;
}

void forgetDroppedFaces(csg3dDef& record, std::span<const int> dropped) {
    // A member that is no group has no rows, which ends the recursion.
    if (!record.merge || dropped.empty()) {
        return;
    }
    int firstFace = 0;
    for (std::size_t member = 0; member < record.merge->size(); ++member) {
        mergeRowDef& row = (*record.merge)[member];
        // The positions of earlier members are already cut off the front, so this counts those of
        // the current one. With rows of 6 and 4 faces and positions 2 and 7 dropped, each row
        // loses one face, and the second child is told position 1.
        const auto inRow = std::ranges::lower_bound(dropped, firstFace + row.nbFace) - dropped.begin();
        std::vector<int> ofMember(dropped.begin(), dropped.begin() + inRow);
        for (int& position : ofMember) {
            position -= firstFace;
        }
        if (member < record.children.size()) {
            forgetDroppedFaces(record.children[member], ofMember);
        }
        // By the count before the loss, because `dropped` holds positions in the mesh as it was.
        firstFace += row.nbFace;
        row.nbFace -= static_cast<int>(inRow);
        dropped = dropped.subspan(inRow);
    }
}

std::vector<editObj3dDef> unmerge3dObjects(const editObj3dDef& group) {
    const csg3dDef& record = group.record;
    if (record.kind != csgKind::group || !record.merge || record.merge->size() != record.children.size() ||
        !rowsFit(*record.merge, group.mesh)) {
        return {};
    }
    std::vector<editObj3dDef> members;
    int firstVertex = 0;
    int firstFace = 0;
    for (const mergeRowDef& row : *record.merge) {
        std::optional<obj3dDef> mesh = sliceMesh(group.mesh, firstVertex, firstFace, row);
        // One face that crosses a border spoils the whole split; the members made so far are
        // discarded.
        if (!mesh) {
            return {};
        }
        editObj3dDef member = {
            .record = record.children[members.size()], .mesh = std::move(*mesh), .visible = group.visible};
        // The member's own moves come first, then those made to the group as a whole.
        member.record.matrix = matrix4x4Mul(member.record.matrix, record.matrix);
        editObj3dCenterMax(member);
        members.push_back(std::move(member));
        firstVertex += row.nbVertex;
        firstFace += row.nbFace;
    }
    std::ranges::reverse(members);
    return members;
}

} // namespace vandrel
