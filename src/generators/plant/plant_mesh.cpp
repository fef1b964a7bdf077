/*
 * Turns a plant record into one mesh. The final string becomes a tree of segments and leaves; each
 * segment becomes an open prism and each leaf a transformed copy of its symbol's shape. The shapes
 * are prepared once, before any geometry is added, so that copying a leaf only has to shift
 * indexes. Sizes are checked before the branches and leaves are built, and the normals and the
 * bounding sphere are computed last, from the complete mesh.
 */
#include "generators/plant/plant_mesh.h"

#include "base/core/fixed.h"
#include "base/core/limits.h"
#include "generators/plant/branch_tree.h"

namespace vandrel {
namespace {

constexpr vector3dDef crossSectionNormal = {0, 0, 1};

/// The unit circle about `crossSectionNormal`, centred on its mean because whole degrees space it unevenly.
std::vector<vector3dDef> crossSection(int resolution) {
    std::vector<vector3dDef> ring;
    vector3dDef sum;
    for (std::int64_t k = 0; k < resolution; ++k) {
        // The 64-bit counter keeps k * 360 from overflowing at a high resolution. Seven sides give
        // 0, 51, 102, 154, 205, 257 and 308 degrees, with gaps of 51 or 52.
        const auto degrees = static_cast<int>(k * 360 / resolution);
        sum += ring.emplace_back(vector3dDef{floatCos(degrees), floatSin(degrees), 0});
    }
    for (vector3dDef& point : ring) {
        point -= sum / static_cast<float>(resolution);
    }
    return ring;
}

// Adds the faces and edges between two rings of `sides` vertices each, the first starting at
// `firstVertex` and the second directly after it. Only indexes are written, so the caller must add
// the vertices in just that order. With 4 sides from vertex 0, the last face is 3, 0, 4, 7.
void addPrismSides(obj3dDef& plant, int firstVertex, int sides, const materialDef& material) {
    const int firstFace = plant.nbFace();
    for (int side = 0; side < sides; ++side) {
        const int nextSide = (side + 1) % sides;
        const int a = firstVertex + side;
        const int b = firstVertex + nextSide;
        const int face = firstFace + side;
        plant.faces.push_back({.vertexIndexes = {a, b, b + sides, a + sides}, .material = material});
        // Each side adds three edges: its part of the start rim, the long edge shared with the
        // next side, and its part of the end rim. Its other long edge comes from the side before
        // it. The rims border one face only, so they name it twice.
        plant.segments.push_back({.p1 = a, .face1 = face, .p2 = b, .face2 = face});
        plant.segments.push_back({.p1 = b, .face1 = face, .p2 = b + sides, .face2 = firstFace + nextSide});
        plant.segments.push_back({.p1 = b + sides, .face1 = face, .p2 = a + sides, .face2 = face});
    }
}

void addBranches(obj3dDef& plant, const lsystemTreeDef& tree, int resolution, rgbValue color) {
    const materialDef material = {
        .r = redOf(color), .g = greenOf(color), .b = blueOf(color), .color = rgbToColor(color)};
    const std::vector<vector3dDef> ring = crossSection(resolution);
    for (const lsystemSegmentDef& segment : tree.segments) {
        const vector3dDef start = tree.nodes[segment.start];
        const vector3dDef end = tree.nodes[segment.end];
        // Both positions are zero, so this only turns the ring's normal onto the segment; `node`
        // is added afterwards to move it into place.
        const matrix3dDef turn = matrixMoveTo({}, crossSectionNormal, {}, vectorNorm(end - start));
        // Must precede the loop below, because nbVertex() is here the index that the first new
        // vertex will get.
        addPrismSides(plant, plant.nbVertex(), resolution, material);
        for (const vector3dDef node : {start, end}) {
            for (const vector3dDef point : ring) {
                // The "diameter" has always been the radius of the ring.
                plant.addVertex(vectorTransform(point * segment.diameter, turn) + node);
            }
        }
    }
}

/// A plant has no vertex normals.
void makeFlat(face3dDef& face) {
    // Without normals to drop, the draw mode stays as it is; otherwise a mode that shades by them
    // gives way to its flat counterpart.
    if (!face.normalIndexes.empty()) {
        face.normalIndexes.clear();
        if (face.drawFunc == drawMode::phong) {
            face.drawFunc = drawMode::flat;
        } else if (face.drawFunc == drawMode::texturePhong || face.drawFunc == drawMode::bump) {
            face.drawFunc = drawMode::textureFlat;
        }
    }
}

/// Enters the symbols' textures in `plant`, and gives their shapes ready to be copied: flat, with edges,
/// and naming the plant's texture slots.
std::vector<obj3dDef> prepareLeafShapes(obj3dDef& plant, const lsystemDef& lsystem) {
    std::vector<obj3dDef> shapes;
    for (const lsystemSymbolDef& symbol : lsystem.symbols) {
        obj3dDef& shape = shapes.emplace_back(symbol.object);
        // Done on the shared shape, so the edges are worked out once and not for every leaf.
        if (shape.segments.empty()) {
            initSegObj3d(shape);
        }
        for (face3dDef& face : shape.faces) {
            makeFlat(face);
            if (face.textureNumber >= 0) {
                // The shift is the number of slots taken so far, so it must be applied before this
                // shape's own textures are appended. With 2 slots taken, texture 0 becomes 2; a
                // negative number stays.
                face.textureNumber += plant.nbTexture();
            }
        }
        plant.textures.insert(plant.textures.end(), shape.textures.begin(), shape.textures.end());
    }
    return shapes;
}

// Appends one copy of `shape`. The offsets are taken before anything is added, since the shape's
// indexes count from 0.
void addLeaf(obj3dDef& plant, const obj3dDef& shape, const matrix3dDef& placement) {
    const int firstVertex = plant.nbVertex();
    const int firstFace = plant.nbFace();
    for (const point3dDef& vertex : shape.vertices) {
        plant.addVertex(pointTransform(vertex.local, placement));
    }
    for (const face3dDef& face : shape.faces) {
        for (int& vertex : plant.faces.emplace_back(face).vertexIndexes) {
            vertex += firstVertex;
        }
    }
    for (const segmentDef& edge : shape.segments) {
        plant.segments.push_back({.p1 = edge.p1 + firstVertex,
                                  .face1 = edge.face1 + firstFace,
                                  .p2 = edge.p2 + firstVertex,
                                  .face2 = edge.face2 + firstFace});
    }
}

/// Makes room for the whole plant. False when it would be too large.
bool reservePlant(obj3dDef& plant, const lsystemTreeDef& tree, const std::vector<obj3dDef>& shapes,
                  int resolution) {
    constexpr double verticesPerFace = 4;
    // For each segment, a side costs one face, two vertices and three edges: 100 segments of 6
    // sides need 600, 1200 and 1800.
    std::size_t faces = tree.segments.size() * resolution;
    std::size_t vertices = 2 * faces;
    std::size_t edges = 3 * faces;
    for (const lsystemLeafDef& leaf : tree.leaves) {
        faces += shapes[leaf.symbol].faces.size();
        vertices += shapes[leaf.symbol].vertices.size();
        edges += shapes[leaf.symbol].segments.size();
    }
    // The one size limit counts faces, so vertices are measured against it at four to a face.
    if (!meshSizeFits(static_cast<double>(faces)) ||
        !meshSizeFits(static_cast<double>(vertices) / verticesPerFace)) {
        return false;
    }
    plant.faces.reserve(faces);
    plant.vertices.reserve(vertices);
    plant.segments.reserve(edges);
    return true;
}

} // namespace

obj3dPtr lsystemBuild(const lsystemDef& lsystem, int resolution, buildFault* fault) {
    const std::optional<std::string> text = lsystemFinalString(lsystem);
    // Refusing a resolution below 1 here also protects the division by it in crossSection.
    if (resolution < 1 || (text && text->empty())) {
        return refuseBuild(fault, buildFault::noFaces);
    }
    if (!text || !meshSizeFits(resolution)) {
        return refuseBuild(fault, buildFault::tooLarge);
    }
    const lsystemTreeDef tree = lsystemBuildTree(lsystem, *text);
    obj3dPtr plant = newObj3d();
    const std::vector<obj3dDef> shapes = prepareLeafShapes(*plant, lsystem);
    if (!reservePlant(*plant, tree, shapes, resolution)) {
        return refuseBuild(fault, buildFault::tooLarge);
    }
    addBranches(*plant, tree, resolution, lsystem.color);
    // `leaf.symbol` indexes both lists, because prepareLeafShapes gives exactly one shape for each
    // symbol, in order.
    for (const lsystemLeafDef& leaf : tree.leaves) {
        const lsystemSymbolDef& symbol = lsystem.symbols[leaf.symbol];
        // Carries the symbol's origin to the leaf's position and its direction onto the heading.
        addLeaf(*plant, shapes[leaf.symbol],
                matrixMoveTo(symbol.origin, symbol.direction, leaf.position, vectorNorm(leaf.heading)));
    }
    initObj3dNormal(*plant);
    initObj3dBoundingSphere(*plant);
    return plant;
}

} // namespace vandrel
