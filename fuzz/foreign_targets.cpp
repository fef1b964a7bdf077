#include "fuzz/targets.h"

namespace vandrel {

std::vector<fuzzTargetDef> foreignTargets() {
    return {};
}

} // namespace vandrel
