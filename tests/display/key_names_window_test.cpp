// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file's key names against the window-system stand-in: SDL's
// key of each name a player may write reaches the game as the code the name
// gives.
#include "display/key_names.h"
#include "common/virtual_keys.h"
#include "display/window_system.h"
#include "tests/support/live_world.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> AllNames()
{
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c)
        names.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) {
        names.emplace_back(1, c);
        names.push_back(std::string("Keypad ") + c);
    }
    for (int f = 1; f <= 12; ++f)
        if (f != 10)  // a system key: the game never sees it
            names.push_back("F" + std::to_string(f));
    for (const char *name : {"Backspace", "Tab", "Return", "Keypad Enter", "Left Shift", "Right Shift", "Left Ctrl",
                             "Right Ctrl", "Pause", "CapsLock", "Escape", "Space", "PageUp", "PageDown", "End", "Home",
                             "Left", "Up", "Right", "Down", "Insert", "Delete", "Left GUI", "Right GUI",
                             "Keypad *", "Keypad +", "Keypad -", "Keypad .", "Keypad /", "Numlock", "ScrollLock", ";",
                             "=", ",", "-", ".", "/", "`", "[", "\\", "]", "'"})
        names.emplace_back(name);
    return names;
}

// The messages the stand-in has for the events queued so far.
std::vector<ws::WindowMessage> Drain()
{
    std::vector<ws::WindowMessage> messages;
    ws::WindowMessage message;
    while (ws::PeekWindowMessage(message))
        messages.push_back(message);
    return messages;
}

TEST(KeyNamesWindow, EachNamedKeyArrivesWithTheCodeItsNameGives)
{
    const LiveGate gate;
    ASSERT_TRUE(ws::RegisterWindowClass());
    Drain();
    for (const std::string &name : AllNames()) {
        const SDL_Keycode sym = SDL_GetKeyFromName(name.c_str());
        ASSERT_NE(sym, SDLK_UNKNOWN) << name;
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = sym;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        const std::vector<ws::WindowMessage> messages = Drain();
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].kind, ws::WindowMessage::Kind::KeyDown) << name;
        EXPECT_EQ(messages[0].key, VirtualKeyForName(name)) << name;
        EXPECT_NE(messages[0].key, 0) << name;
    }
    ws::UnregisterWindowClass();
}

}  // namespace
