#pragma once

#include "platform/back_end.h"

#include <SDL_keyboard.h>

namespace vandrel {

/// The main key that a keypad key stands for while it moves rather than types: with Num Lock off, or with
/// Shift held, when the desktop types no digit either. A press that `typed` text stands for itself, since
/// the desktop's own reading of the lock outranks SDL's. Any other key stands for itself.
[[nodiscard]] SDL_Keycode mainKeyOf(const SDL_Keysym& keysym, bool typed = false);

/// None for a key that types a character or means nothing to the program.
[[nodiscard]] std::optional<namedKey> namedKeyOf(SDL_Keycode key);

/// The key's bit of `held`, or 0.
[[nodiscard]] unsigned heldBitOfDesktopKey(SDL_Keycode key);

} // namespace vandrel
