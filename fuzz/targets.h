#pragma once

#include "base/io/byte_reader.h"

#include <functional>
#include <string>
#include <vector>

namespace vandrel {

/// One reader of outside bytes. Both functions run in a scratch folder.
struct fuzzTargetDef {
    std::string name;
    std::function<std::vector<std::string>()> seeds; ///< Valid inputs to start from.
    std::function<void(byteSpan)> read;              ///< Aborts when what the reader accepts is unusable.
};

[[nodiscard]] std::vector<fuzzTargetDef> imageTargets();
[[nodiscard]] std::vector<fuzzTargetDef> nativeTargets();
[[nodiscard]] std::vector<fuzzTargetDef> foreignTargets();

} // namespace vandrel
