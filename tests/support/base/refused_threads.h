#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string_view>

namespace vandrel {

/// Which thread starts the system refuses, as a process limit or a container may.
enum class refusedStarts { none, all, everySecond, allButFirst };

/// Every kind of refusal, with a name for the messages of a failed test.
struct refusalRowDef {
    refusedStarts starts;
    std::string_view name;
};
[[nodiscard]] std::span<const refusalRowDef> everyRefusal();

/// While it lives, thread starts fail as `starts` says.
class refusedThreads {
public:
    explicit refusedThreads(refusedStarts starts);
    refusedThreads(const refusedThreads&) = delete;
    refusedThreads& operator=(const refusedThreads&) = delete;
    ~refusedThreads();

    /// How many starts were asked for, and how many of them failed.
    [[nodiscard]] int asked() const { return counts->asked; }
    [[nodiscard]] int refused() const { return counts->refused; }

private:
    struct countsDef {
        std::atomic<int> asked = 0;
        std::atomic<int> refused = 0;
    };
    std::shared_ptr<countsDef> counts = std::make_shared<countsDef>();
};

} // namespace vandrel
