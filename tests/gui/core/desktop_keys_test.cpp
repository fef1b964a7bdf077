#include "platform/desktop_keys.h"

#include <gtest/gtest.h>

#include <utility>

namespace vandrel {
namespace {

SDL_Keysym keysym(SDL_Keycode sym, Uint16 mod) {
    return {.scancode = SDL_SCANCODE_UNKNOWN, .sym = sym, .mod = mod, .unused = 0};
}

TEST(desktopKeys, TheKeypadMovesAsTheMainKeysDoUnlessItTypesDigits) {
    struct caseDef {
        SDL_Keycode sym;
        Uint16 mod;
        std::optional<namedKey> expected;
    };
    const caseDef cases[] = {
        {SDLK_KP_4, KMOD_NONE, namedKey::left},
        {SDLK_KP_6, KMOD_NONE, namedKey::right},
        {SDLK_KP_8, KMOD_NONE, namedKey::up},
        {SDLK_KP_2, KMOD_NONE, namedKey::down},
        {SDLK_KP_7, KMOD_NONE, namedKey::home},
        {SDLK_KP_1, KMOD_NONE, namedKey::end},
        {SDLK_KP_9, KMOD_NONE, namedKey::pageUp},
        {SDLK_KP_3, KMOD_NONE, namedKey::pageDown},
        {SDLK_KP_0, KMOD_NONE, namedKey::insert},
        {SDLK_KP_PERIOD, KMOD_CAPS, namedKey::del},
        {SDLK_KP_5, KMOD_NONE, std::nullopt},
        // With Num Lock on, the digits and the point come as typed text.
        {SDLK_KP_4, KMOD_NUM, std::nullopt},
        {SDLK_KP_PERIOD, KMOD_NUM, std::nullopt},
        {SDLK_KP_0, KMOD_NUM | KMOD_CAPS, std::nullopt},
        // Shift with Num Lock types no digit on the desktop, so the key moves.
        {SDLK_KP_1, KMOD_NUM | KMOD_LSHIFT, namedKey::end},
        {SDLK_KP_8, KMOD_LSHIFT, namedKey::up},
        {SDLK_KP_ENTER, KMOD_NUM, namedKey::enter},
        {SDLK_KP_ENTER, KMOD_NONE, namedKey::enter},
        {SDLK_LEFT, KMOD_NUM, namedKey::left},
        {SDLK_4, KMOD_NONE, std::nullopt},
    };
    for (const auto& [sym, mod, expected] : cases) {
        EXPECT_EQ(namedKeyOf(mainKeyOf(keysym(sym, mod))), expected) << SDL_GetKeyName(sym) << ' ' << mod;
    }
}

// While Num Lock is held on its way off, SDL already counts it off and the desktop still types digits.
TEST(desktopKeys, AKeypadPressThatTypedTextNeverAlsoMoves) {
    const std::pair<SDL_Keysym, std::optional<namedKey>> cases[] = {
        {keysym(SDLK_KP_7, KMOD_NONE), std::nullopt},
        {keysym(SDLK_KP_PERIOD, KMOD_NONE), std::nullopt},
        {keysym(SDLK_KP_4, KMOD_NUM | KMOD_LSHIFT), std::nullopt},
        {keysym(SDLK_KP_ENTER, KMOD_NONE), namedKey::enter},
    };
    for (const auto& [pressed, expected] : cases) {
        EXPECT_EQ(namedKeyOf(mainKeyOf(pressed, true)), expected) << SDL_GetKeyName(pressed.sym);
    }
}

TEST(desktopKeys, TheKeypadsEndAndRightAreHeldAsTheMainOnesAre) {
    EXPECT_EQ(heldBitOfDesktopKey(mainKeyOf(keysym(SDLK_KP_1, KMOD_NONE))), held::end);
    EXPECT_EQ(heldBitOfDesktopKey(mainKeyOf(keysym(SDLK_KP_6, KMOD_NONE))), held::right);
    EXPECT_EQ(heldBitOfDesktopKey(mainKeyOf(keysym(SDLK_KP_6, KMOD_NUM))), 0u);
}

} // namespace
} // namespace vandrel
