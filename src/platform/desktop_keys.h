#pragma once

#include "platform/back_end.h"

#include <SDL_keycode.h>

namespace vandrel {

/// None for a key that types a character or means nothing to the program.
[[nodiscard]] std::optional<namedKey> namedKeyOf(SDL_Keycode key);

/// The key's bit of `held`, or 0.
[[nodiscard]] unsigned heldBitOfDesktopKey(SDL_Keycode key);

} // namespace vandrel
