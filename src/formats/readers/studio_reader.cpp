#include "formats/readers/studio_reader.h"

#include "base/image_files/image_files.h"
#include "base/io/file_names.h"
#include "base/io/files.h"
#include "formats/readers/import_steps.h"
#include "geometry/editing/cleanup.h"
#include "geometry/editing/face_corners.h"
#include "geometry/operations/texture_projection.h"
#include "render3d/texture/midmap.h"

#include <map>

namespace vandrel {
namespace {

enum class chunkId : std::uint16_t {
    floatColor = 0x0010,
    byteColor = 0x0011,
    editor = 0x3D3D,
    object = 0x4000,
    triangleMesh = 0x4100,
    points = 0x4110,
    faces = 0x4120,
    materialGroup = 0x4130,
    mappingCoords = 0x4140,
    main = 0x4D4D,
    materialName = 0xA000,
    ambient = 0xA010,
    diffuse = 0xA020,
    specular = 0xA030,
    twoSided = 0xA081,
    textureMap = 0xA200,
    mapFileName = 0xA300,
    maskMap = 0xA34C,
    material = 0xAFFF,
};

constexpr std::size_t chunkHeaderSize = 6;

struct material3dsDef {
    rgbValue ambient = 0;
    rgbValue diffuse = 0;
    rgbValue specular = 0;
    bool twoSided = false;
    midmapPtr texture;
};

struct materialGroupDef {
    material3dsDef material;
    std::vector<int> faces;
};

struct mappingCoordDef {
    float u = 0;
    float v = 0;
};

/// An object's chunks may come in any order, so its groups are applied when it ends.
struct object3dsDef {
    obj3dDef mesh;
    std::vector<mappingCoordDef> mapping; ///< By vertex.
    std::vector<materialGroupDef> groups;
};

struct data3dsDef {
    std::string path; ///< Absolute: searching for a texture changes the current directory.
    const importHooksDef& hooks;
    std::map<std::string_view, material3dsDef> materials;
    /// By the name in the file, also where none was found, so that the user is asked once for each name.
    std::map<std::string, midmapPtr, std::less<>> textures;
    importedMeshesDef meshes;
    /// At the first chunk that a walk could not pass.
    std::optional<fileReasonDef> damage;
};

/// Calls `visit(id, body)` for each chunk in the rest of `parent`, up to the first that runs past it or whose
/// length cannot hold its own header. That chunk is damage, since what follows it in `parent` is lost; the
/// few bytes at the end of `parent` that are too short for a header are not. `reach` tells whether more of
/// the model is read after `parent`. A body that is read past its end fails `parent`.
template <class Visit>
void walkSubChunks(data3dsDef& data, byteReader& parent, Visit visit,
                   damageReach reach = damageReach::readPast) {
    while (parent.remaining() >= chunkHeaderSize) {
        const std::size_t start = parent.filePosition();
        const auto id = static_cast<chunkId>(parent.u16Little());
        const std::size_t length = parent.u32Little();
        if (length < chunkHeaderSize || length - chunkHeaderSize > parent.remaining()) {
            fileReasonDef damage = damagedAtByte(start);
            damage.reach = reach;
            noteDamage(data.damage, std::move(damage));
            return;
        }
        byteReader body = parent.section(length - chunkHeaderSize);
        visit(id, body);
        if (!body.ok()) {
            parent.fail();
        }
    }
}

/// The count before an array. 0, with `in` failed, when the array cannot be there.
int readCount(byteReader& in, std::size_t itemSize) {
    const int count = in.u16Little();
    if (!in.holds(count, itemSize)) {
        in.fail();
        return 0;
    }
    return count;
}

rgbValue parseColorValue(chunkId id, byteReader& in) {
    if (id != chunkId::floatColor && id != chunkId::byteColor) {
        return whiteRgb;
    }
    const auto channel = [&] { return id == chunkId::floatColor ? toInt(in.f32Little() * 255) : in.u8(); };
    const rgbDef color = {channel(), channel(), channel()};
    return packRgb(color.r, color.g, color.b);
}

rgbValue parseColor(data3dsDef& data, byteReader& in) {
    std::optional<rgbValue> first;
    walkSubChunks(data, in,
                  [&](chunkId id, byteReader& body) { first = first ? *first : parseColorValue(id, body); });
    return first.value_or(whiteRgb);
}

midmapPtr findTexture(const data3dsDef& data, std::string_view name) {
    fileReasonDef whyNot;
    rasterPtr image = loadNamedFile(name, data.path, loadRaster, &whyNot);
    if (!image && data.hooks.findTexture) {
        if (const std::optional<std::string> found = data.hooks.findTexture(std::string(name), whyNot)) {
            fileReasonDef why;
            image = loadRaster(*found, &why);
            if (!image && data.hooks.textureUnread) {
                data.hooks.textureUnread(*found, why);
            }
        }
    }
    return textureFrom(image);
}

midmapPtr loadTexture(data3dsDef& data, std::string_view name) {
    auto known = data.textures.find(name);
    if (known == data.textures.end()) {
        known = data.textures.emplace(std::string(name), findTexture(data, name)).first;
    }
    return known->second;
}

void parseMatTextureEntry(data3dsDef& data, byteReader& in, material3dsDef& material) {
    std::string_view fileName;
    walkSubChunks(data, in, [&](chunkId id, byteReader& body) {
        if (id == chunkId::mapFileName) {
            fileName = readTerminatedString(body);
        }
    });
    if (midmapPtr texture = fileName.empty() ? nullptr : loadTexture(data, fileName)) {
        material.texture = std::move(texture);
    }
}

void parseMatEntry(data3dsDef& data, byteReader& in) {
    std::string_view name;
    material3dsDef material;
    walkSubChunks(data, in, [&](chunkId id, byteReader& body) {
        if (id == chunkId::materialName) {
            name = readTerminatedString(body);
        } else if (id == chunkId::ambient) {
            material.ambient = parseColor(data, body);
        } else if (id == chunkId::diffuse) {
            material.diffuse = parseColor(data, body);
        } else if (id == chunkId::specular) {
            material.specular = parseColor(data, body);
        } else if (id == chunkId::twoSided) {
            material.twoSided = true;
        } else if (id == chunkId::textureMap || id == chunkId::maskMap) {
            parseMatTextureEntry(data, body, material);
        }
    });
    data.materials[name] = std::move(material);
}

void parsePointArray(byteReader& in, object3dsDef& object) {
    object.mesh.vertices.resize(readCount(in, 3 * sizeof(float)));
    for (point3dDef& vertex : object.mesh.vertices) {
        vertex.local = {in.f32Little(), in.f32Little(), in.f32Little()};
    }
}

void parseMappingCoords(byteReader& in, object3dsDef& object) {
    object.mapping.resize(readCount(in, 2 * sizeof(float)));
    for (mappingCoordDef& coord : object.mapping) {
        coord = {in.f32Little(), in.f32Little()};
    }
}

void parseObjMatGroup(const data3dsDef& data, byteReader& in, object3dsDef& object) {
    const auto material = data.materials.find(readTerminatedString(in));
    std::vector<int> faces(readCount(in, sizeof(std::uint16_t)));
    std::ranges::generate(faces, [&] { return in.u16Little(); });
    std::erase_if(faces, [&](int face) { return face >= object.mesh.nbFace(); });
    if (material != data.materials.end()) {
        object.groups.push_back({.material = material->second, .faces = std::move(faces)});
    }
}

void parseFaceArray(data3dsDef& data, byteReader& in, object3dsDef& object) {
    object.groups.clear();
    object.mesh.faces.assign(readCount(in, 4 * sizeof(std::uint16_t)), {});
    for (face3dDef& face : object.mesh.faces) {
        face.vertexIndexes = {in.u16Little(), in.u16Little(), in.u16Little()};
        in.skip(sizeof(std::uint16_t)); // Which edges are visible.
    }
    walkSubChunks(data, in, [&](chunkId id, byteReader& body) {
        if (id == chunkId::materialGroup) {
            parseObjMatGroup(data, body, object);
        }
    });
}

void parseTriObject(data3dsDef& data, byteReader& in, object3dsDef& object) {
    walkSubChunks(data, in, [&](chunkId id, byteReader& body) {
        if (id == chunkId::points) {
            parsePointArray(body, object);
        } else if (id == chunkId::faces) {
            parseFaceArray(data, body, object);
        } else if (id == chunkId::mappingCoords) {
            parseMappingCoords(body, object);
        }
    });
}

/// A face has one colour, which its levels scale. A material shows its diffuse colour; its ambient colour is
/// what the scene's ambient light adds, mostly nothing. So the face takes the levels of every imported face.
materialDef faceMaterialOf(const material3dsDef& material) {
    const auto level = [](rgbValue color) { return (redOf(color) + greenOf(color) + blueOf(color)) / 3; };
    materialDef result = {.specular = level(material.specular)};
    setMaterialColor(result, material.diffuse);
    return result;
}

/// Leaves a face as it is when a corner has no mapping coordinates.
void applyTexture(object3dsDef& object, face3dDef& face, const midmapPtr& texture) {
    if (std::ranges::max(face.vertexIndexes) >= countOf(object.mapping)) {
        return;
    }
    face.textureNumber = textureSlot(object.mesh, texture);
    face.drawFunc = drawMode::texture;
    face.texturePos.clear();
    for (const int vertex : face.vertexIndexes) {
        const auto [u, v] = object.mapping[vertex];
        face.texturePos.push_back({.u = toInt(static_cast<float>(texture->width() - 1) * u),
                                   .v = toInt((1 - v) * static_cast<float>(texture->height() - 1))});
    }
}

void applyMaterials(object3dsDef& object) {
    for (const materialGroupDef& group : object.groups) {
        const materialDef material = faceMaterialOf(group.material);
        for (const int face : group.faces) {
            object.mesh.faces[face].material = material;
            if (group.material.texture) {
                applyTexture(object, object.mesh.faces[face], group.material.texture);
            }
        }
    }
}

/// None for a face that is left out, which is told once.
void addBackFaces(object3dsDef& object) {
    std::vector<bool> hasBack(object.mesh.faces.size());
    for (const materialGroupDef& group : object.groups) {
        for (const int face : group.faces) {
            if (group.material.twoSided && !hasBack[face] &&
                isUsableFace(object.mesh, object.mesh.faces[face])) {
                hasBack[face] = true;
                object.mesh.faces.push_back(object.mesh.faces[face]);
                reverseCorners(object.mesh.faces.back());
            }
        }
    }
}

void parseNamedObject(data3dsDef& data, byteReader& in) {
    const std::string name(readTerminatedString(in));
    object3dsDef object;
    walkSubChunks(data, in, [&](chunkId id, byteReader& body) {
        if (id == chunkId::triangleMesh) {
            parseTriObject(data, body, object);
        }
    });
    applyMaterials(object);
    addBackFaces(object);
    for (midmapPtr& texture : object.mesh.textures) {
        texture = dupMidmap(*texture);
    }
    addImportedMesh(data.meshes, std::move(object.mesh), name, data.hooks);
}

/// The objects follow one another here, so where one runs past the editor chunk, none after it is read.
void parseMdata(data3dsDef& data, byteReader& in) {
    walkSubChunks(
        data, in,
        [&](chunkId id, byteReader& body) {
            if (id == chunkId::object) {
                parseNamedObject(data, body);
            } else if (id == chunkId::material) {
                parseMatEntry(data, body);
            }
        },
        damageReach::endsThere);
}

/// A main chunk header that is cut short is damaged where it breaks off, and one whose length cannot hold the
/// header itself where that length lies.
fileReasonDef damagedMainHeader(const byteReader& file, std::size_t lengthAt) {
    return file.ok() ? damagedAtByte(lengthAt) : damagedAt(file);
}

/// False, with the reason, for a file of another kind and for one that is damaged or cut short.
bool parse3ds(data3dsDef& data, byteSpan bytes) {
    byteReader file(bytes);
    const bool isMain = static_cast<chunkId>(file.u16Little()) == chunkId::main;
    const std::size_t lengthAt = file.position();
    const std::size_t length = file.u32Little();
    if (!isMain || !file.ok() || length < chunkHeaderSize) {
        setReason(data.hooks.why, isMain ? damagedMainHeader(file, lengthAt) : otherKind(bytes));
        return false;
    }
    byteReader contents = file.section(length - chunkHeaderSize);
    // Nothing after the main chunk is read.
    walkSubChunks(
        data, contents,
        [&](chunkId id, byteReader& body) {
            if (id == chunkId::editor) {
                parseMdata(data, body);
            }
        },
        damageReach::endsThere);
    if (!contents.ok()) {
        // A main chunk longer than the file fails the file's reader, which knows where the file ends.
        setReason(data.hooks.why, damagedAt(file.ok() ? contents : file));
    }
    return contents.ok();
}

void recentre(importedMeshesDef& meshes) {
    vector3dDef sum;
    for (const namedMeshDef& named : meshes) {
        sum += obj3dBarycentre(*named.mesh);
    }
    for (namedMeshDef& named : meshes) {
        transformObject(*named.mesh, translationMatrix(-sum / static_cast<float>(meshes.size())));
    }
}

} // namespace

importedMeshesDef load3dsFile(const std::string& path, const importHooksDef& hooks) {
    const std::optional<fileBytes> bytes = loadFile(path, hooks.why);
    data3dsDef data = {.path = absolutePath(path), .hooks = hooks};
    if (!bytes || !parse3ds(data, *bytes)) {
        return {};
    }
    if (data.meshes.empty() && !data.damage) {
        return refuseImport(
            hooks, {.fault = fileFault::noFaces, .detail = "it has no object with usable triangles"});
    }
    std::ranges::reverse(data.meshes);
    for (namedMeshDef& named : data.meshes) {
        obj3dCheck(*named.mesh);
    }
    recentre(data.meshes);
    nameUnnamedMeshes(data.meshes, path);
    return keepWhatIsWhole(std::move(data.meshes), data.damage, hooks);
}

} // namespace vandrel
