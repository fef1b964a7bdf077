/*
 * Turns a blob into a mesh by walking a sampled grid cube by cube. The corners that are inside
 * select a cube's polygons from `cubePolygons`; each polygon corner becomes a vertex on a cube
 * edge, placed by bisecting the field there and shared with the neighbouring cubes. Faces are
 * gathered as vertex indexes and enter the mesh at the end, in reverse order. The smooth and the
 * flat build differ in how a polygon becomes faces and in whether normals are made. A failed build
 * still gives an object, without faces.
 */
#include "generators/blob/blob_mesh.h"

#include "base/core/limits.h"
#include "generators/blob/blob_grid.h"
#include "generators/blob/cube_trace.h"

#include <optional>
#include <ranges>

namespace vandrel {
namespace {

// Ten halvings narrow the search to 1/1024 of the edge.
constexpr int bisections = 10;
constexpr int noVertex = -1;
constexpr materialDef blobMaterial = {.specular = 5};

latticePos cornerOffset(int corner) {
    // Corner 6 is binary 110, so its offset is {1, 1, 0}.
    return {corner >> 2 & 1, corner >> 1 & 1, corner & 1};
}

/// Walks the cubes of a grid and gathers the mesh; `mode` is phong for triangles or flat for polygons.
class blobPolygonizer {
public:
    blobPolygonizer(const blobGrid& sampled, float isoValue, drawMode faceMode)
        : grid(sampled), threshold(isoValue), mode(faceMode) {
        for (int corner = 0; corner < countOf(cornerStrides); ++corner) {
            // `indexOf` is linear, so one set of strides serves every cube: with 10 points along y
            // and 20 along z, corner 6 lies (1 * 10 + 1) * 20 = 220 samples on.
            cornerStrides[corner] = grid.indexOf(cornerOffset(corner));
        }
        // Three edges for each point of a y-z plane. Only the second plane is sized here, as `run`
        // starts by swapping it to the front and sizes the other from it.
        edgeVertices[1].assign(std::size_t{3} * grid.indexOf({1, 0, 0}), noVertex);
    }

    /// None when the surface has too many faces.
    std::optional<obj3dDef> run() && {
        for (int x = 0; x + 1 < grid.counts()[0]; ++x) {
            // The far plane of the previous x is the near plane of this one, so its vertices are
            // found again and only the far plane is cleared.
            std::swap(edgeVertices[0], edgeVertices[1]);
            edgeVertices[1].assign(edgeVertices[0].size(), noVertex);
            for (int y = 0; y + 1 < grid.counts()[1]; ++y) {
                for (int z = 0; z + 1 < grid.counts()[2]; ++z) {
                    blobCube({x, y, z});
                }
                if (!meshSizeFits(countOf(faceCorners))) {
                    return std::nullopt;
                }
            }
        }
        addFacesNewestFirst();
        return std::move(mesh);
    }

private:
    [[nodiscard]] bool isSmooth() const { return mode == drawMode::phong; }

    [[nodiscard]] bool isInside(int latticeIndex) const { return grid.sampleAt(latticeIndex) >= threshold; }

    void blobCube(const latticePos& cube) {
        const int base = grid.indexOf(cube);
        std::uint8_t insideCorners = 0;
        for (int corner = 0; corner < countOf(cornerStrides); ++corner) {
            insideCorners |= static_cast<int>(isInside(base + cornerStrides[corner])) << corner;
        }
        for (const cubePolygonDef& edges : cubePolygons(insideCorners)) {
            polygon.clear();
            for (const cubeEdgeDef& edge : edges) {
                polygon.push_back(blobAddVertex(cube, edge));
            }
            addPolygon();
        }
    }

    // Both forms reverse the clockwise order of `cubePolygons`: a polygon a b c d becomes the face
    // d c b a, or the triangles a c b and a d c.
    void addPolygon() {
        if (!isSmooth()) {
            faceCorners.emplace_back(polygon.rbegin(), polygon.rend());
            return;
        }
        for (int k = 1; k + 1 < countOf(polygon); ++k) {
            faceCorners.push_back({polygon[0], polygon[k + 1], polygon[k]});
        }
    }

    /// The vertex on a cube's edge, which is made when the first of the cubes around that edge asks.
    int blobAddVertex(const latticePos& cube, const cubeEdgeDef& edge) {
        const int firstEnd = grid.indexOf(cube) + cornerStrides[edge[0]];
        const auto [dx, dy, dz] = cornerOffset(edge[0]);
        // The two corners differ in one bit, so 1, 2 and 4 become 0, 1 and 2 for z, y and x. The
        // smaller corner owns the edge, which gives all cubes around it the same slot: edge {4, 6}
        // in the far plane is {0, 2} in the near plane at the next x.
        const int direction = (edge[0] ^ edge[1]) / 2;
        int& vertex = edgeVertices[dx][3 * grid.indexOf({0, cube[1] + dy, cube[2] + dz}) + direction];
        if (vertex == noVertex) {
            const vector3dDef first = cornerPoint(cube, edge[0]);
            const vector3dDef second = cornerPoint(cube, edge[1]);
            const vector3dDef point =
                isInside(firstEnd) ? blobConverge(cube, first, second) : blobConverge(cube, second, first);
            vertex = mesh.addVertex(point);
            if (isSmooth()) {
                // Added along with the vertex, so that one index serves both;
                // `addFacesNewestFirst` relies on this.
                mesh.addNormal(blobNormal(cube, point));
            }
        }
        return vertex;
    }

    [[nodiscard]] vector3dDef cornerPoint(const latticePos& cube, int corner) const {
        vector3dDef point = grid.pointAt(cube);
        for (int axis = 0; axis < 3; ++axis) {
            point[axis] += static_cast<float>(cornerOffset(corner)[axis]) * grid.cellSize()[axis];
        }
        return point;
    }

    // Keeps one end at or above the threshold and the other below it, so the caller must pass the
    // ends in this order. At a threshold of 1, a middle of 1.3 replaces the inside end and one of
    // 0.8 the outside end.
    [[nodiscard]] vector3dDef blobConverge(const latticePos& cube, vector3dDef inside,
                                           vector3dDef outside) const {
        for (int i = 0; i < bisections; ++i) {
            const vector3dDef middle = (inside + outside) / 2;
            const float field = grid.fieldNear(cube, middle);
            if (field == threshold) {
                return middle;
            }
            (field < threshold ? outside : inside) = middle;
        }
        return (inside + outside) / 2;
    }

    // Measures how much the field falls over a small step along each axis, which gives a direction
    // out of the solid. The step must not exceed `blobGridMargin`: further out, the cube's block
    // may lack a component that counts there.
    [[nodiscard]] vector3dDef blobNormal(const latticePos& cube, vector3dDef point) const {
        const float here = grid.fieldNear(cube, point);
        vector3dDef fall;
        for (int axis = 0; axis < 3; ++axis) {
            vector3dDef beside = point;
            beside[axis] += blobGridMargin;
            fall[axis] = here - grid.fieldNear(cube, beside);
        }
        return vectorNorm(fall);
    }

    void addFacesNewestFirst() {
        mesh.faces.reserve(faceCorners.size());
        for (const cornerArray<int>& corners : faceCorners | std::views::reverse) {
            mesh.faces.push_back({.vertexIndexes = corners,
                                  .normalIndexes = isSmooth() ? corners : cornerArray<int>(),
                                  .drawFunc = mode,
                                  .material = blobMaterial});
        }
    }

    const blobGrid& grid;
    float threshold;
    drawMode mode;
    std::array<int, 8> cornerStrides = {};
    /// For the two lattice planes around the current x: the vertex on each of a point's three edges.
    std::array<std::vector<int>, 2> edgeVertices;
    std::vector<int> polygon;
    std::vector<cornerArray<int>> faceCorners;
    obj3dDef mesh;
};

/// The mesh, or an empty one with why in `fault`. A field that never crosses the threshold is told as such
/// before any grid, whose step would then not matter.
obj3dDef sampledMesh(const blobDef& blob, float step, drawMode mode, buildFault* fault) {
    if (!blobMayHaveSurface(blob)) {
        refuseBuild(fault, buildFault::noFaces);
        return {};
    }
    const std::optional<blobGrid> grid = blobGrid::sample(blob, step, fault);
    if (!grid) {
        return {};
    }
    std::optional<obj3dDef> mesh = blobPolygonizer(*grid, blob.threshold, mode).run();
    if (!mesh) {
        refuseBuild(fault, buildFault::tooLarge);
        return {};
    }
    // The grid could be built, but none of its cubes has corners on both sides of the threshold.
    if (mesh->faces.empty()) {
        refuseBuild(fault, unmetSurfaceFault(blob));
    }
    return std::move(*mesh);
}

obj3dPtr polygonize(const blobDef& blob, float step, drawMode mode, buildFault* fault) {
    obj3dPtr obj = newObj3d();
    *obj = sampledMesh(blob, step, mode, fault);
    initObj3d(*obj);
    initSegObj3d(*obj);
    return obj;
}

} // namespace

obj3dPtr blobPolygonize(const blobDef& blob, float step, buildFault* fault) {
    return polygonize(blob, step, drawMode::phong, fault);
}

obj3dPtr blobQuickPolygonize(const blobDef& blob, float step, buildFault* fault) {
    return polygonize(blob, step, drawMode::flat, fault);
}

} // namespace vandrel
