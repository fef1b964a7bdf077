#include "geometry/builders/solids.h"

#include "base/core/fixed.h"
#include "geometry/builders/assembly.h"

namespace vandrel {
namespace {

constexpr float halfSize = primitiveHalfSize;

/// The vertex numbering of a box: rings from the top down, then the inner points of the top and the bottom.
struct boxLatticeDef {
    int nx = 1;
    int ny = 1;
    int nz = 1;

    [[nodiscard]] int ringSize() const { return 2 * (nx + ny); }

    /// Lattice point (i, j) of a lid, counted from its corner at +x, +y.
    [[nodiscard]] int lidVertex(bool bottom, int i, int j) const {
        const int ringStart = bottom ? nz * ringSize() : 0;
        if (j == 0 || i == nx) {
            return ringStart + i + j;
        }
        if (j == ny || i == 0) {
            return ringStart + ringSize() - i - j;
        }
        const int innerStart = (nz + 1) * ringSize() + (bottom ? (nx - 1) * (ny - 1) : 0);
        return innerStart + (j - 1) * (nx - 1) + i - 1;
    }
};

void addBoxRing(obj3dDef& obj, const boxLatticeDef& box, float z) {
    for (int i = 0; i < box.nx; ++i) {
        obj.addVertex({-primitiveCoordinate(i, box.nx), halfSize, z});
    }
    for (int j = 0; j < box.ny; ++j) {
        obj.addVertex({-halfSize, -primitiveCoordinate(j, box.ny), z});
    }
    for (int i = 0; i < box.nx; ++i) {
        obj.addVertex({primitiveCoordinate(i, box.nx), -halfSize, z});
    }
    for (int j = 0; j < box.ny; ++j) {
        obj.addVertex({halfSize, primitiveCoordinate(j, box.ny), z});
    }
}

void addBoxSides(obj3dDef& obj, const boxLatticeDef& box) {
    const int ringSize = box.ringSize();
    for (int upper = 0; upper < box.nz * ringSize; upper += ringSize) {
        const int lower = upper + ringSize;
        for (int step = 0; step < ringSize; ++step) {
            const int next = (step + 1) % ringSize;
            addFlatFace(obj, {upper + step, lower + step, lower + next, upper + next});
        }
    }
}

void addBoxLid(obj3dDef& obj, const boxLatticeDef& box, bool bottom) {
    const float z = bottom ? -halfSize : halfSize;
    for (int j = 1; j < box.ny; ++j) {
        for (int i = 1; i < box.nx; ++i) {
            obj.addVertex({-primitiveCoordinate(i, box.nx), -primitiveCoordinate(j, box.ny), z});
        }
    }
    const auto at = [&](int i, int j) { return box.lidVertex(bottom, i, j); };
    for (int i = 0; i < box.nx; ++i) {
        for (int j = 0; j < box.ny; ++j) {
            face3dDef& face = addFlatFace(obj, {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
            if (bottom) {
                std::swap(face.vertexIndexes[1], face.vertexIndexes[3]);
            }
        }
    }
}

/// Smooths the faces from `firstFace` on, in a mesh that has one normal for each vertex.
void shadeByVertexNormals(obj3dDef& obj, int firstFace) {
    for (face3dDef& face : std::span(obj.faces).subspan(firstFace)) {
        face.normalIndexes = face.vertexIndexes;
        face.drawFunc = drawMode::phong;
    }
}

} // namespace

double cubeFaceCount(int xDivisions, int yDivisions, int zDivisions) {
    const double nx = std::max(xDivisions, 1);
    const double ny = std::max(yDivisions, 1);
    const double nz = std::max(zDivisions, 1);
    return 2 * nx * ny + 2 * nx * nz + 2 * ny * nz;
}

obj3dPtr build3dCube(int xDivisions, int yDivisions, int zDivisions) {
    const boxLatticeDef box = {std::max(xDivisions, 1), std::max(yDivisions, 1), std::max(zDivisions, 1)};
    const double faceCount = cubeFaceCount(xDivisions, yDivisions, zDivisions);
    obj3dPtr obj = newSizedObj3d(faceCount + 2, faceCount);
    if (!obj) {
        return nullptr;
    }
    for (int ring = 0; ring <= box.nz; ++ring) {
        addBoxRing(*obj, box, -primitiveCoordinate(ring, box.nz));
    }
    addBoxSides(*obj, box);
    addBoxLid(*obj, box, false);
    addBoxLid(*obj, box, true);
    finishObj3d(*obj);
    return obj;
}

double cylinderFaceCount(int rings, int sides) {
    return static_cast<double>(std::max(rings, 1)) * sides + 2;
}

obj3dPtr build3dCylinder(int rings, int sides) {
    const double faceCount = cylinderFaceCount(rings, sides);
    rings = std::max(rings, 1);
    obj3dPtr obj = newSizedObj3d((rings + 1.0) * sides, faceCount);
    if (!obj || sides < 3) {
        return nullptr;
    }
    for (int ring = 0; ring <= rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int angle = stepAngle(side, sides);
            const vector3dDef normal = {floatCos(angle), floatSin(angle), 0};
            obj->addNormal(normal);
            obj->addVertex({halfSize * normal.x, halfSize * normal.y, -primitiveCoordinate(ring, rings)});
        }
    }
    addFlatFace(*obj, consecutiveCorners(0, sides));
    addFlatFace(*obj, reversedCorners(consecutiveCorners(rings * sides, sides)));
    const int capCount = obj->nbFace();
    addRingBands(*obj, 0, rings, sides);
    shadeByVertexNormals(*obj, capCount);
    finishObj3d(*obj);
    return obj;
}

obj3dPtr build3dSphere(int divisions) {
    const double faceCount = static_cast<double>(divisions) * divisions;
    obj3dPtr obj = divisions < 2 ? nullptr : newSizedObj3d(faceCount - divisions + 2, faceCount);
    if (!obj) {
        return nullptr;
    }
    const auto addPoint = [&](vector3dDef normal) {
        obj->addNormal(normal);
        obj->addVertex(normal * halfSize);
    };
    addPoint({0, 0, 1});
    for (int ring = 1; ring < divisions; ++ring) {
        const int latitude = stepAngle(ring, divisions, 180);
        const float radius = floatSin(latitude);
        for (int step = 0; step < divisions; ++step) {
            const int longitude = stepAngle(step, divisions);
            addPoint({radius * floatCos(longitude), radius * floatSin(longitude), floatCos(latitude)});
        }
    }
    addPoint({0, 0, -1});
    addPoleToPoleFaces(*obj, divisions - 1, divisions);
    shadeByVertexNormals(*obj, 0);
    finishObj3d(*obj);
    return obj;
}

} // namespace vandrel
