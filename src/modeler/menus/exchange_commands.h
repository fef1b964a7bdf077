#pragma once

#include "document/model/document.h"
#include "formats/model_export.h"
#include "formats/model_import.h"

namespace vandrel {

enum class exportScope {
    everything,
    firstSelected,       ///< Does nothing without a selection.
    firstSelectedOrTell, ///< Says so in the state bar.
};

struct exportRowDef {
    std::string_view label;
    std::string_view filter;
    std::string_view logName;
    exportScope scope = exportScope::everything;
    modelWriterFunc write = nullptr; ///< Null for an entry that does nothing.
};

struct importRowDef {
    std::string_view label;
    std::string_view filter;
    std::string_view logName;
    modelReaderFunc read = nullptr;
    bool logsCount = false;
};

/// In the order of the File menu.
extern const std::span<const exportRowDef> exportRows;
extern const std::span<const importRowDef> importRows;

void exportCommand(edit3dDef& document, const exportRowDef& row);
void importCommand(edit3dDef& document, const importRowDef& row);

} // namespace vandrel
