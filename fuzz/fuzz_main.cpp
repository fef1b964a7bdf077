// The libFuzzer entry. FUZZ_TARGET names the reader, and its seeds are written to the folder FUZZ_CORPUS.
// Without FUZZ_TARGET the program lists the readers.

#include "fuzz/targets.h"
#include "support/base/scratch_dir.h"

#include <fmt/core.h>

#include <cstdlib>

namespace vandrel {
namespace {

fuzzTargetDef chosen;

void chooseTarget(const char* name) {
    for (const auto family : {imageTargets, nativeTargets, foreignTargets}) {
        for (const fuzzTargetDef& target : family()) {
            if (name == nullptr) {
                fmt::print("{}\n", target.name);
            } else if (target.name == name) {
                chosen = target;
                return;
            }
        }
    }
    std::exit(name == nullptr ? EXIT_SUCCESS : EXIT_FAILURE);
}

void writeSeeds(const char* corpus) {
    int number = 0;
    for (const std::string& seed : chosen.seeds()) {
        if (corpus != nullptr) {
            putFile(fmt::format("{}/seed{}", corpus, number++), seed);
        }
    }
}

} // namespace
} // namespace vandrel

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    vandrel::chooseTarget(std::getenv("FUZZ_TARGET"));
    static const vandrel::scratchDir folder;
    vandrel::writeSeeds(std::getenv("FUZZ_CORPUS"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vandrel::chosen.read({data, size});
    return 0;
}
