/*
 * Runs the File menu's exports and imports from two tables, whose rows name a file filter, a log
 * name and the function that reads or writes the format. An export checks the selection, asks for
 * a path, gathers the objects in scope into an exportSceneDef and hands it to the row's writer. An
 * import calls the row's reader with a set of hooks, which collect what was left out while it
 * reads. The meshes are then added to the document, and the user is told of the losses afterwards.
 * A new format needs a row and, if its function has another signature, a small adapter like those
 * below.
 */
#include "modeler/menus/exchange_commands.h"

#include "base/core/text.h"
#include "base/io/file_names.h"
#include "base/io/operation_log.h"
#include "document/files/object_file.h"
#include "formats/readers/dxf_reader.h"
#include "formats/readers/lightwave_reader.h"
#include "formats/readers/quake_reader.h"
#include "formats/readers/raw_reader.h"
#include "formats/readers/studio_reader.h"
#include "formats/readers/vrml_reader.h"
#include "formats/readers/wavefront_reader.h"
#include "formats/writers/c_writer.h"
#include "formats/writers/dxf_writer.h"
#include "formats/writers/pov_writer.h"
#include "formats/writers/vrml_writer.h"
#include "formats/writers/wavefront_writer.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/standard_dialogs.h"
#include "modeler/main_window/modeler.h"
#include "modeler/toolboxes/open_tool.h"
#include "render3d/mesh/face_listing.h"

#include <list>
#include <ranges>
#include <tuple>

namespace vandrel {
namespace {

// This adapter and the two after it take the front mesh, so their rows need a scope that yields
// one object. With exportScope::everything an empty document would leave nothing at the front.
bool writeObjectFile(const std::string& path, const exportSceneDef& scene, fileReasonDef* why) {
    return save3dObject(path, scene.meshes.front().mesh, why);
}

bool writeFaceListing(const std::string& path, const exportSceneDef& scene, fileReasonDef* why) {
    return writeAsciiFaces3d(path, scene.meshes.front().mesh, why);
}

// The prefix travels as the name of the mesh in a new scene that holds nothing else, so lights and
// camera do not reach the C writer. The object's own name is offered as the default.
bool writeCWithPrefix(const std::string& path, const exportSceneDef& scene, fileReasonDef* why) {
    const auto& [mesh, name] = scene.meshes.front();
    const std::string prefix = askString("Object prefix", "What is the added prefix :", name.value_or(""));
    return save3dObjectInC(path, {.meshes = {{mesh, prefix}}}, why);
}

importedMeshesDef readObjectFile(const std::string& path, const importHooksDef& hooks) {
    importedMeshesDef meshes;
    // A failed load gives an empty list, which importCommand reports with the reason left in
    // hooks.why.
    if (obj3dPtr mesh = load3dObject(path, hooks.why)) {
        meshes.push_back({.mesh = std::move(mesh), .name = path});
    }
    return meshes;
}

// The BMRT row has only a label. Its null writer makes exportCommand return before a file is asked
// for.
constexpr exportRowDef exports[] = {
    {"Export to POV", "*.pov", "POV", exportScope::firstSelectedOrTell, writePovFile},
    {"Export to BMRT"},
    {"Export to 3do", "*.3do", "3do", exportScope::firstSelectedOrTell, writeObjectFile},
    {"Export to text", "*.3dt", "3dtext", exportScope::firstSelected, writeFaceListing},
    {"Export to C code", "*.c", "C", exportScope::firstSelected, writeCWithPrefix},
    {"Export to VRML 2.0", "*.wrl", "VRML", exportScope::everything, saveVrml3dObjects},
    {"Export to DXF", "*.dxf", "DXF", exportScope::everything, saveDxf3dObjects},
    {"Export to OBJ", "*.obj", "OBJ", exportScope::everything, saveWObj3dObjects},
};

// The rows with logsCount get a second log line with the number of objects read.
constexpr importRowDef imports[] = {
    {.label = "Import from 3ds", .filter = "*.3ds", .logName = "3ds", .read = load3dsFile, .logsCount = true},
    {.label = "Import from 3do", .filter = "*.3do", .logName = "3do", .read = readObjectFile},
    {.label = "Import from raw", .filter = "*.raw", .logName = "raw", .read = loadRaw3dObject},
    {.label = "Import from Vrml 1.0",
     .filter = "*.wrl",
     .logName = "vrml",
     .read = loadVrml3dObjects,
     .logsCount = true},
    {.label = "Import from LightWave (lwo)", .filter = "*.lwo", .logName = "lwo", .read = loadLwo3dObject},
    {.label = "Import from Quake 2 (md2)", .filter = "*.md2", .logName = "md2", .read = loadMd23dObject},
    {.label = "Import from AutoCAD (dxf)",
     .filter = "*.dxf",
     .logName = "dxf",
     .read = loadDxf3dObjects,
     .logsCount = true},
    {.label = "Import from WaveFront (obj)", .filter = "*.obj", .logName = "obj", .read = loadWObj3dObjects},
};

/// Oldest first.
std::vector<const editObj3dDef*> objectsInScope(const edit3dDef& document, exportScope scope) {
    if (scope != exportScope::everything) {
        // This would be a null pointer without a selection, a case exportCommand turns away before
        // it comes here.
        return {document.selection.firstObject()};
    }
    std::vector<const editObj3dDef*> objects;
    for (const auto& [object, id] : document.objects) {
        objects.push_back(&object);
    }
    // The document keeps its newest object first: C, B, A is written as A, B, C.
    std::ranges::reverse(objects);
    return objects;
}

bool writeScene(const edit3dDef& document, const exportRowDef& row, const std::string& path,
                fileReasonDef& why) {
    exportSceneDef scene = {.lights = {document.lights.begin(), document.lights.end()},
                            .camera = document.camera};
    // A list, because its elements stay where they are as more are added, and declared out here so
    // that the copies last until row.write returns.
    std::list<editObj3dDef> copiesAtRest;
    for (const editObj3dDef* object : objectsInScope(document, row.scope)) {
        // Only a posed object is copied. Both branches are lvalues, so an object that is not posed
        // is referred to directly.
        const editObj3dDef& atRest =
            object->isPosed() ? copiesAtRest.emplace_back(snapshotEditObj3d(*object)) : *object;
        scene.meshes.push_back({.mesh = atRest.mesh, .name = atRest.record.name});
    }
    return row.write(path, scene, &why);
}

std::optional<std::string> askForMissingTexture(const std::string& missingName, const fileReasonDef& why) {
    // A file that is there but is not read is asked for too, and the user is told why.
    const fileReasonDef shown = why.fault == fileFault::missing ? fileReasonDef{} : why;
    displayWarningMsg(
        "3ds load",
        withReason("Can't found the texture file : " + missingName + "\n Search for the file.", shown));
    // An empty answer goes back to the reader as "no replacement chosen".
    return askFile(fileSuffix(missingName));
}

struct fileLeftOutDef {
    namedFileKind kind;
    std::string name; ///< As the model gives it.
    fileReasonDef why;
};

/// What leaving out the files of one kind does, what they are called, and what could not be done with them.
struct leftOutWordsDef {
    namedFileKind kind;
    const char* effect;
    const char* one;
    const char* many;
    const char* verb = "loaded";
};

// importCommand goes through this table to give its warnings, so files of a kind without a row
// here would be left out unmentioned.
constexpr leftOutWordsDef leftOutWords[] = {
    {namedFileKind::materialLibrary, "Faces take the default material", "material library",
     "material libraries"},
    {namedFileKind::material, "Faces take the default material", "material", "materials", "found"},
    {namedFileKind::picture, "Materials are left untextured", "picture", "pictures"},
    {namedFileKind::skin, "The model is left untextured", "skin", "skins"},
};

/// What the user is told of the files of one kind that a model names and that are left out. A long list
/// ends in how many more there are, so that the warning fits on the screen.
void warnFilesLeftOut(const std::vector<fileLeftOutDef>& files, const leftOutWordsDef& kindWords) {
    const namedFileKind kind = kindWords.kind;
    constexpr int namedAtMost = 8;
    std::vector<const fileLeftOutDef*> ofKind;
    for (const fileLeftOutDef& file : files) {
        if (file.kind == kind) {
            ofKind.push_back(&file);
        }
    }
    // No files of this kind, no warning: the caller passes the same list for each kind.
    if (ofKind.empty()) {
        return;
    }
    const std::int64_t count = std::ssize(ofKind);
    std::string words = fmt::format("{}, as\n{} cannot be {} :", kindWords.effect,
                                    countedNoun(count, kindWords.one, kindWords.many), kindWords.verb);
    // With 11 pictures, the first 8 are listed and the tail reads "and 3 more." With exactly 8
    // there is no tail.
    for (const fileLeftOutDef* file : ofKind | std::views::take(namedAtMost)) {
        words += "\n" + withReason(file->name, file->why);
    }
    if (count > namedAtMost) {
        words += fmt::format("\nand {} more.", count - namedAtMost);
    }
    displayWarningMsg("Import", words);
}

void warnTextureUnread(const std::string& path, const fileReasonDef& why) {
    warnLoadingFailed("3ds load", path, why);
}

} // namespace

// The header declares these extern, which gives the constants external linkage. The spans only
// view the arrays above, which last as long as the program.
constexpr std::span<const exportRowDef> exportRows = exports;
constexpr std::span<const importRowDef> importRows = imports;

void exportCommand(edit3dDef& document, const exportRowDef& row) {
    // Checked before the file dialog, so the user does not pick a name for an export that has
    // nothing to write.
    if (row.scope != exportScope::everything && document.selection.firstObject() == nullptr) {
        if (row.scope == exportScope::firstSelectedOrTell) {
            showStatus(fmt::format("{} : No selected object", row.label));
        }
        return;
    }
    const std::optional<std::string> chosen = row.write != nullptr ? askFile(row.filter) : std::nullopt;
    if (!chosen) {
        return;
    }
    // Only POV has its suffix forced: "scene.txt" becomes "scene.pov". The other formats write to
    // the name exactly as chosen.
    const bool isPov = row.write == writePovFile;
    const std::string path = isPov ? fileWithoutSuffix(*chosen) + ".pov" : *chosen;
    addModelerLogFile("export {} to file : {}", row.logName, path);
    bool written = false;
    fileReasonDef why;
    // The scene is gathered and written inside the call, so the writer sees the meshes with the
    // tools' work undone. Any question a writer asks, such as the C prefix, also comes up during
    // that time.
    edit3dWithToolsUndone(document, [&] { written = writeScene(document, row, path, why); });
    if (!written) {
        warnSavingFailed("Export", path, why);
    } else if (isPov) {
        showStatus("Save POV file : " + path);
    }
}

void importCommand(edit3dDef& document, const importRowDef& row) {
    const std::optional<std::string> path = askFile(row.filter);
    if (!path) {
        return;
    }
    addModelerLogFile("import {} from file : {}", row.logName, *path);
    int droppedFaces = 0;
    std::optional<fileReasonDef> readInPart;
    std::vector<fileLeftOutDef> filesLeftOut;
    // Preset so that a reader which returns no meshes and gives no reason is reported as having
    // found no faces.
    fileReasonDef why = {.fault = fileFault::noFaces};
    const auto leaveOut = [&](namedFileKind kind, const std::string& name, const fileReasonDef& whyNot) {
        filesLeftOut.push_back({kind, name, whyNot});
    };
    // The hooks refer to local variables here, so a reader may call them only until it returns.
    importedMeshesDef meshes =
        row.read(*path, {.progress = progress3dLoad,
                         .findTexture = askForMissingTexture,
                         .textureUnread = warnTextureUnread,
                         .fileLeftOut = leaveOut,
                         .facesDropped = [&](int count) { droppedFaces += count; },
                         .readInPart = [&](const fileReasonDef& whyPart) { readInPart = whyPart; },
                         .why = &why});
    if (meshes.empty()) {
        warnLoadingFailed("Import", *path, why);
        return;
    }
    // Ended only after a successful read, so a cancelled or failed import leaves the open tool
    // alone.
    endOpenTool(document);
    std::int64_t facesRead = 0;
    for (auto& [mesh, name] : meshes) {
        // Counted before the mesh is moved into the document, after which the pointer may no
        // longer be used.
        facesRead += mesh->nbFace();
        // The readers leave out the faces at a vertex beyond reach, so every mesh here is within it.
        std::ignore = modelerNewObj3d(document, csgKind::imported, std::move(name), std::move(mesh));
    }
    if (row.logsCount) {
        // The meshes have been moved out, but the vector still has its elements, so its size is
        // still the number read.
        addModelerLogFile("import {} objects", meshes.size());
    }
    // For 12 faces the text is "Imported the 12 faces read before", followed by either "the file
    // breaks off" or "and after the damaged part, which is left out".
    if (readInPart) {
        const bool isReadPast = readInPart->reach == damageReach::readPast;
        displayWarningMsg("Import",
                          withReason(fmt::format("Imported the {} read before\n{} :\n{}",
                                                 countedNoun(facesRead, "face", "faces"),
                                                 isReadPast ? "and after the damaged part,\nwhich is left out"
                                                            : "the file breaks off",
                                                 *path),
                                     *readInPart));
    }
    for (const leftOutWordsDef& kindWords : leftOutWords) {
        warnFilesLeftOut(filesLeftOut, kindWords);
    }
    document.action = actionCode::objectSelect;
    // The count is a sum over all calls of the hook, so one warning covers the whole file.
    if (droppedFaces > 0) {
        displayWarningMsg(
            "Import",
            fmt::format(
                "Left out {} at vertices\nthat the file lacks, that are\nnot finite or lie too far out,\n"
                "or with fewer than three corners :\n{}",
                countedNoun(droppedFaces, "face", "faces"), *path));
    }
}

} // namespace vandrel
