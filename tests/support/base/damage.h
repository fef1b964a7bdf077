#pragma once

#include <functional>
#include <string>

namespace vandrel {

using damagedDataFunc = std::function<void(const std::string& damaged)>;

/// Hands `read` up to `count` beginnings of `whole`, from empty to one byte short.
void forEachCut(const std::string& whole, const damagedDataFunc& read, int count = 100);

/// Hands `read` `count` copies of `whole` with a few bytes changed, the same ones in every run. Half of the
/// changes fall near the start, where the sizes and counts are.
void forEachFlip(const std::string& whole, const damagedDataFunc& read, int count = 200);

/// Both of the above.
void forEachDamage(const std::string& whole, const damagedDataFunc& read);

} // namespace vandrel
