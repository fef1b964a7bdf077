/*
 * Collapses runs of neighbouring corners that share a vertex, treating the corners as a ring. One
 * test finds the corner that ends each run, and both the count and the in-place merge rest on it,
 * so they agree.
 */
#include "render3d/mesh/repeated_corners.h"

#include <algorithm>

namespace vandrel {
namespace {

// For vertices 4, 4, 7, 9, 4 this holds at corners 1, 2 and 3; corner 4 wraps round to corner 0,
// which continues its run.
bool startsAnotherVertex(std::span<const int> vertices, std::size_t corner) {
    return vertices[corner] != vertices[corner + 1 == vertices.size() ? 0 : corner + 1];
}

/// Keeps the entries of `values` at `corners`.
template <class T>
void keepCorners(cornerArray<T>& values, const cornerArray<int>& corners) {
    cornerArray<T> kept;
    for (const int corner : corners) {
        kept.push_back(values[corner]);
    }
    values = std::move(kept);
}

} // namespace

int mergedCornerCount(std::span<const int> vertices) {
    int count = 0;
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        count += startsAnotherVertex(vertices, corner) ? 1 : 0;
    }
    return vertices.empty() ? 0 : std::max(count, 1);
}

void mergeRepeatedCorners(face3dDef& face) {
    const std::span<const int> vertices(face.vertexIndexes.begin(), face.vertexIndexes.end());
    cornerArray<int> kept;
    for (int corner = 0; corner < face.nbPoints(); ++corner) {
        if (startsAnotherVertex(vertices, corner)) {
            kept.push_back(corner);
        }
    }
    // At a single vertex no corner differs from the next, so none was kept above.
    if (kept.empty() && face.nbPoints() > 0) {
        kept.push_back(0);
    }
    if (kept.size() < face.nbPoints()) {
        const auto keepFitting = [&](auto& values) {
            if (values.size() == face.nbPoints()) {
                keepCorners(values, kept);
            } else {
                values.clear();
            }
        };
        keepFitting(face.normalIndexes);
        keepFitting(face.texturePos);
        // Comes last, since the other lists are measured against the corner count from before the
        // merge.
        keepCorners(face.vertexIndexes, kept);
        if (face.texturePos.empty()) {
            face.textureNumber = noTexture;
        }
    }
}

} // namespace vandrel
