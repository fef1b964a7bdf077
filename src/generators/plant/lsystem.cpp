/*
 * Edits a plant's rules and symbols and expands its axiom into the final string.
 * lsystemFinalString passes the text through lsystemComputeNextGeneration once a generation, and a
 * pass reads only the old text, so a replacement is not itself rewritten until the next pass. Two
 * limits stop the growth: the length of one text, and the total number of characters read over all
 * passes.
 */
#include "generators/plant/lsystem.h"

#include <fmt/format.h>

namespace vandrel {
namespace {

template <class Entry>
void eraseFirst(std::vector<Entry>& entries, char Entry::*key, char character) {
    const auto found = std::ranges::find(entries, character, key);
    if (found != entries.end()) {
        entries.erase(found);
    }
}

} // namespace

void lsystemAddRule(lsystemDef& lsystem, char predecessor, std::string successor) {
    lsystem.rules.push_back({predecessor, std::move(successor)});
}

void lsystemAddSymbol(lsystemDef& lsystem, lsystemSymbolDef symbol) {
    lsystem.symbols.push_back(std::move(symbol));
}

void lsystemDelRule(lsystemDef& lsystem, char predecessor) {
    eraseFirst(lsystem.rules, &lsystemRuleDef::predecessor, predecessor);
}

void lsystemDelSymbol(lsystemDef& lsystem, char symbol) {
    eraseFirst(lsystem.symbols, &lsystemSymbolDef::symbol, symbol);
}

std::string lsystemRulesToText(const lsystemDef& lsystem) {
    std::string text;
    for (const lsystemRuleDef& rule : lsystem.rules) {
        text += fmt::format("{}->{}\n", rule.predecessor, rule.successor);
    }
    return text;
}

std::optional<std::string> lsystemComputeNextGeneration(const lsystemDef& lsystem, std::string_view text) {
    std::string next;
    for (const char character : text) {
        const auto rule = std::ranges::find(lsystem.rules, character, &lsystemRuleDef::predecessor);
        if (rule == lsystem.rules.end()) {
            next += character;
        } else {
            next += rule->successor;
        }
        // Tested after each character, so the text passes the limit by at most one successor
        // before the work stops.
        if (next.size() > maxLsystemLength) {
            return std::nullopt;
        }
    }
    return next;
}

std::optional<std::string> lsystemFinalString(const lsystemDef& lsystem) {
    // Rules that cycle or grow slowly never reach the length limit, and a file can hold any count.
    constexpr std::size_t maxRewrittenCharacters = 16 * maxLsystemLength;
    std::size_t rewritten = 0;
    std::string text = lsystem.axiom;
    for (int generation = 0; generation < lsystem.generations; ++generation) {
        // With A->B and B->A the text stays one character long, so this sum lets 16,000,000
        // generations pass before it refuses.
        rewritten += text.size();
        if (rewritten > maxRewrittenCharacters) {
            return std::nullopt;
        }
        std::optional<std::string> next = lsystemComputeNextGeneration(lsystem, text);
        // A text that reproduces itself would do so in all later generations too, so the loop can
        // end; a failed pass also leaves here, as none.
        if (!next || *next == text) {
            return next;
        }
        text = std::move(*next);
    }
    return text;
}

} // namespace vandrel
