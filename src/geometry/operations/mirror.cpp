/*
 * Appends the reflection of the source's vertices, normals and faces to a copy, with a table that
 * leads from each vertex to its image. Vertices near the plane are their own image, which joins
 * the two halves.
 */
#include "geometry/operations/mirror.h"

#include "geometry/editing/face_corners.h"

namespace vandrel {

obj3dPtr mirorObj3d(const obj3dDef& source, const plane3dDef& plane, float thickness) {
    obj3dPtr both = newRecord(
        obj3dDef{.vertices = source.vertices, .normals = source.normals, .textures = source.textures});
    std::vector<int> imageOf;
    for (const point3dDef& vertex : source.vertices) {
        // The reflection below relies on a plane normal of unit length.
        const float distance = plane.distanceTo(vertex.local);
        const bool shared = std::abs(distance) < thickness;
        // Before the push, the size of `imageOf` is this vertex's own index.
        imageOf.push_back(shared ? countOf(imageOf)
                                 : both->addVertex(vertex.local - 2 * distance * plane.normal));
    }
    for (const point3dDef& normal : source.normals) {
        both->addNormal(vectorNorm(normal.local - 2 * vectorDot(plane.normal, normal.local) * plane.normal));
    }
    both->faces.reserve(2 * source.faces.size());
    for (const face3dDef& face : source.faces) {
        if (std::ranges::all_of(face.vertexIndexes, [&](int vertex) { return imageOf[vertex] == vertex; })) {
            continue;
        }
        both->faces.push_back(face);
        face3dDef& image = both->faces.emplace_back(face);
        // Reflection turns the corner order round, so it is reversed to keep the image facing the
        // right way.
        reverseCorners(image);
        for (int& vertex : image.vertexIndexes) {
            vertex = imageOf[vertex];
        }
        for (int& normal : image.normalIndexes) {
            // The mirrored normals follow the source's in the same order.
            normal += source.nbNormal();
        }
    }
    initObj3d(*both);
    return both;
}

} // namespace vandrel
