#include "platform/desktop_keys.h"

#include <algorithm>

namespace vandrel {
namespace {

struct keypadMoveDef {
    SDL_Keycode keypad = SDLK_UNKNOWN;
    SDL_Keycode main = SDLK_UNKNOWN;
};

// The keypad's 5 moves nowhere, and its Enter and operators are the same with Num Lock on or off.
constexpr keypadMoveDef keypadMoves[] = {
    {SDLK_KP_0, SDLK_INSERT},      {SDLK_KP_1, SDLK_END},  {SDLK_KP_2, SDLK_DOWN},
    {SDLK_KP_3, SDLK_PAGEDOWN},    {SDLK_KP_4, SDLK_LEFT}, {SDLK_KP_6, SDLK_RIGHT},
    {SDLK_KP_7, SDLK_HOME},        {SDLK_KP_8, SDLK_UP},   {SDLK_KP_9, SDLK_PAGEUP},
    {SDLK_KP_PERIOD, SDLK_DELETE},
};

} // namespace

// SDL flips its Num Lock as the key goes down, the desktop as it comes up when the lock goes off: while
// the key is held the two disagree, and only the desktop's text says which one the user sees.
SDL_Keycode mainKeyOf(const SDL_Keysym& keysym, bool typed) {
    const bool typesDigits = typed || ((keysym.mod & KMOD_NUM) != 0 && (keysym.mod & KMOD_SHIFT) == 0);
    const auto move = std::ranges::find(keypadMoves, keysym.sym, &keypadMoveDef::keypad);
    return typesDigits || move == std::end(keypadMoves) ? keysym.sym : move->main;
}

std::optional<namedKey> namedKeyOf(SDL_Keycode key) {
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<namedKey>(static_cast<int>(namedKey::f1) + key - SDLK_F1);
    }
    switch (key) {
    case SDLK_BACKSPACE:
        return namedKey::backspace;
    case SDLK_TAB:
        return namedKey::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return namedKey::enter;
    case SDLK_ESCAPE:
        return namedKey::escape;
    case SDLK_RIGHT:
        return namedKey::right;
    case SDLK_LEFT:
        return namedKey::left;
    case SDLK_UP:
        return namedKey::up;
    case SDLK_DOWN:
        return namedKey::down;
    case SDLK_PAGEUP:
        return namedKey::pageUp;
    case SDLK_PAGEDOWN:
        return namedKey::pageDown;
    case SDLK_HOME:
        return namedKey::home;
    case SDLK_END:
        return namedKey::end;
    case SDLK_INSERT:
        return namedKey::insert;
    case SDLK_DELETE:
        return namedKey::del;
    default:
        return std::nullopt;
    }
}

unsigned heldBitOfDesktopKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_LSHIFT:
        return held::leftShift;
    case SDLK_RSHIFT:
        return held::rightShift;
    case SDLK_LCTRL:
        return held::leftControl;
    case SDLK_RCTRL:
        return held::rightControl;
    case SDLK_LALT:
        return held::leftOption;
    case SDLK_RALT:
        return held::rightOption;
    case SDLK_ESCAPE:
        return held::escape;
    case SDLK_END:
        return held::end;
    case SDLK_RIGHT:
        return held::right;
    default:
        return 0;
    }
}

} // namespace vandrel
