/*
 * Supplies the toolboxes of the profile and 3D path editors: line or spline drawing, ready-made
 * shapes, loading, saving and cancelling. Loading and saving are written once as templates, and a
 * pathFileDef for each kind of path supplies the filter, texts, chunk functions and mode. The
 * callbacks work on document.path2d or document.path3d, and the Proceed rows hand over to the
 * request code that builds the object.
 */
#include "modeler/toolboxes/path_toolboxes.h"

#include "base/core/limits.h"
#include "base/core/text.h"
#include "base/io/operation_log.h"
#include "geometry/curves/even_spacing.h"
#include "gui/dialogs/file_selector.h"
#include "gui/dialogs/prompts.h"
#include "modeler/icons/tool_icons.h"
#include "modeler/toolboxes/path_requests.h"
#include "modeler/toolboxes/tool_tables.h"

namespace vandrel {

namespace {

/// How the files of one kind of path differ from the other's.
template <class Polygon>
struct pathFileDef {
    std::string_view filter;
    std::string_view logPrefix;
    const char* warningTitle;
    const char* loadTitle;
    std::string_view noun;
    // Used for loading, to name the chunk that the file must hold; saving goes through the write
    // function alone.
    chunkTag tag;
    // The optional result lets a failed read be told apart from a polygon.
    std::optional<Polygon> (*read)(byteReader&);
    void (*write)(byteWriter&, const Polygon&);
    // Entered after a successful load or save. When the dialog is cancelled or the file fails, the
    // current mode stays.
    actionCode actionAfter;
};

constexpr pathFileDef<polygon2dDef> profileFile = {.filter = "*.p2d",
                                                   .logPrefix = "poly2d",
                                                   .warningTitle = "Save polygon2d",
                                                   .loadTitle = "Load polygon2d",
                                                   .noun = "profile",
                                                   .tag = polygon2dTag,
                                                   .read = readPolygon2dChunk,
                                                   .write = writePolygon2dChunk,
                                                   .actionAfter = actionCode::path2dMove};

constexpr pathFileDef<polygon3dDef> pathFile = {.filter = "*.p3d",
                                                .logPrefix = "poly3d",
                                                .warningTitle = "Save polygon3d",
                                                .loadTitle = "Load polygon3d",
                                                .noun = "path",
                                                .tag = polygon3dTag,
                                                .read = readPolygon3dChunk,
                                                .write = writePolygon3dChunk,
                                                .actionAfter = actionCode::path3dMove};

template <class Polygon>
void loadPath(edit3dDef& document, const pathFileDef<Polygon>& file, Polygon& polygon, bool closed) {
    const std::optional<std::string> name = askFile(file.filter);
    if (!name) {
        return;
    }
    addModelerLogFile("{}: load from file {}", file.logPrefix, *name);
    fileReasonDef why;
    // Read into a separate value, so that the polygon in the editor survives a failed read or a
    // file with too few points.
    std::optional<Polygon> loaded = loadChunkFile(*name, file.tag, file.read, &why);
    if (!loaded) {
        warnFileFailed(file.loadTitle, "Unable to read the file {}.", *name, why);
        return;
    }
    // A file with 2 points is accepted for an open path but refused for a closed one, which needs
    // 3 to enclose an area.
    if (const int fewest = closed ? 3 : 2; loaded->nbPoints() < fewest) {
        warnRefused(
            file.loadTitle,
            fmt::format("The file {} holds {}.", *name, countedNoun(loaded->nbPoints(), "point", "points")),
            fmt::format("A{} {} needs {} points or more.", closed ? " closed" : "n open", file.noun, fewest));
        return;
    }
    // Just the points are replaced; whether they are drawn as lines or as a spline stays as it
    // was.
    polygon = std::move(*loaded);
    document.action = file.actionAfter;
}

template <class Polygon>
void savePath(edit3dDef& document, const pathFileDef<Polygon>& file, const Polygon& polygon) {
    const std::optional<std::string> name = askFile(file.filter);
    if (!name) {
        return;
    }
    addModelerLogFile("{}: save to file {}", file.logPrefix, *name);
    // The reason is declared in the condition so that the else branch can still show it.
    if (fileReasonDef why; saveChunkFile(*name, file.write, polygon, &why)) {
        document.action = file.actionAfter;
    } else {
        addModelerLogFile("{}: can't open file", file.logPrefix);
        warnFileFailed(file.warningTitle, "Unable to open the file {}.", *name, why);
    }
}

void path2dVectCallback(edit3dDef& document) {
    // Changes the flag alone. The points stay, so switching between lines and spline loses
    // nothing.
    document.path2d.isSpline = false;
}

void path2dSplineCallback(edit3dDef& document) {
    document.path2d.isSpline = true;
}

void path2dSquareCallback(edit3dDef& document) {
    // An open profile is left as drawn, since the square is a closed shape.
    if (document.path2dClosed) {
        // Replaces the whole path, so the spline flag also returns to its default. The regular
        // polygon below replaces the points alone and keeps the flag.
        document.path2d = squareProfile();
    }
}

void path2dRegularCallback(edit3dDef& document) {
    // Returns before the dialog, as a regular polygon is a closed shape too.
    if (!document.path2dClosed) {
        return;
    }
    // At a radius of 0 every vertex lies at the centre, and the profile drawn so far would be lost for it.
    const auto [countText, radiusText] =
        askTexts("Regular Polygon", {{"Number of vertices :", document.curveResolution},
                                     {"radius :", "10.0", nonZeroRule("The radius")}});
    // The count is checked after the dialog closes, unlike the radius, which has a rule in the
    // dialog itself. A count of 2 is refused, as is one too large for a mesh, and in both cases
    // the profile stays as drawn.
    const int count = typedInt(countText);
    const std::string refused = fmt::format("No polygon of {} vertices is made.", count);
    if (count < 3) {
        warnRefused("Regular Polygon", refused, "A polygon has 3 vertices or more.");
    } else if (!meshSizeFits(count)) {
        warnRefused("Regular Polygon", refused, meshSizeRefusal(count, "vertices"));
    } else {
        document.path2d.polygon = regularPolygon2d(count, typedFloat(radiusText));
    }
}

void path2dLoadCallback(edit3dDef& document) {
    // The closed flag of the open editor sets the fewest points that the file may hold: 3 if
    // closed, 2 if open.
    loadPath(document, profileFile, document.path2d.polygon, document.path2dClosed);
}

void path2dSaveCallback(edit3dDef& document) {
    savePath(document, profileFile, document.path2d.polygon);
}

void poly3dVectCallback(edit3dDef& document) {
    document.path3d.isSpline = false;
}

void poly3dSplineCallback(edit3dDef& document) {
    document.path3d.isSpline = true;
}

void poly3dLoadCallback(edit3dDef& document) {
    loadPath(document, pathFile, document.path3d.polygon, document.path3dClosed);
}

void poly3dSaveCallback(edit3dDef& document) {
    savePath(document, pathFile, document.path3d.polygon);
}

using enum actionCode;

// Load, Save, Proceed and Cancel have no action code because their callbacks choose the mode. A
// cancelled file dialog thus leaves the user in path2dAdd, say, and a refused build leaves the
// editor open. The shape and line rows go back to moving points.
constexpr toolFuncDef path2dRows[] = {
    {.label = "Vec", .help = "Polygon edit", .callback = path2dVectCallback, .action = path2dMove},
    {.label = "Spl", .help = "Spline edit", .callback = path2dSplineCallback, .action = path2dMove},
    {.icon = &i_add_pt, .help = "Add points", .action = path2dAdd},
    {.icon = &i_del_pt, .help = "Remove points", .action = path2dDelete},
    {.icon = &i_square, .help = "Square", .callback = path2dSquareCallback, .action = path2dMove},
    {.icon = &i_n_poly, .help = "Regular polygon", .callback = path2dRegularCallback, .action = path2dMove},
    {.icon = &i_load, .help = "Load a 2d polygon", .callback = path2dLoadCallback},
    {.icon = &i_save, .help = "Save the current polygon", .callback = path2dSaveCallback},
    {.icon = &i_ok, .help = "Proceed", .callback = path2dOkCallback},
    {.icon = &i_cancel, .help = "Cancel", .callback = path2dCancelCallback},
};

// The same arrangement as for profiles, without the square and the regular polygon, which are 2D
// shapes.
constexpr toolFuncDef poly3dRows[] = {
    {.label = "Vec", .help = "Polygon edit", .callback = poly3dVectCallback, .action = path3dMove},
    {.label = "Spl", .help = "Spline edit", .callback = poly3dSplineCallback, .action = path3dMove},
    {.icon = &i_add_pt, .help = "Add points", .action = path3dAdd},
    {.icon = &i_del_pt, .help = "Remove points", .action = path3dDelete},
    {.icon = &i_load, .help = "Load a 3d polygon", .callback = poly3dLoadCallback},
    {.icon = &i_save, .help = "Save the current 3d polygon", .callback = poly3dSaveCallback},
    {.icon = &i_ok, .help = "Proceed", .callback = poly3dOkCallback},
    {.icon = &i_cancel, .help = "Cancel", .callback = poly3dCancelCallback},
};

} // namespace

const toolTableDef path2dFunc = path2dRows;
const toolTableDef poly3dFunc = poly3dRows;

void path2dCancelCallback(edit3dDef& document) {
    addModelerLogFile("poly2d: add cancel");
    // Drops the points together with the spline flag, so nothing of this profile carries over.
    document.path2d = {};
    document.action = objectSelect;
}

void poly3dCancelCallback(edit3dDef& document) {
    addModelerLogFile("poly3d: cancel");
    document.path3d = {};
    // A path that the blob tool asked for returns to that tool, so its blobs are not lost. Paths
    // for other requests end in object selection. The request code must therefore still be the one
    // with which the editor was opened.
    document.action = document.requestingAction == blobSelect ? blobSelect : objectSelect;
}

} // namespace vandrel
