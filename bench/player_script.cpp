// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/player_script.h"

#include "common/virtual_keys.h"

namespace {

struct Press {
    std::uint32_t down;  // frames into the cycle
    std::uint32_t up;
    int key;
};

// Forward about as far as back, so he stays in the middle of the arena;
// each turn about the same either way.
constexpr Press Cycle[] = {
    {0, 125, VkW},        // walk forward 2 s
    {130, 175, VkE},      // turn right 45 degrees
    {150, 151, VkF5},     // fire
    {200, 202, VkSpace},  // jump
    {210, 260, VkA},      // strafe left
    {300, 420, VkS},      // walk back
    {430, 440, VkR},      // look up
    {445, 455, VkF},      // look down
    {470, 490, VkQ},      // turn left
};
constexpr std::uint32_t MouseTurnAt = 460;
constexpr int MouseTurnPixels = -200;  // 25 degrees left at the default 8 pixels a degree

ws::WindowMessage Key(ws::WindowMessage::Kind kind, int key)
{
    ws::WindowMessage message;
    message.kind = kind;
    message.key = key;
    return message;
}

}  // namespace

std::vector<ws::WindowMessage> PlayerMessagesBefore(std::uint32_t frame, std::uint32_t frames)
{
    using Kind = ws::WindowMessage::Kind;
    std::vector<ws::WindowMessage> messages;
    if (frame == frames) {
        messages.push_back(Key(Kind::KeyDown, VkEscape));
        return messages;
    }
    if (frame % NewGameEveryFrames == 0)
        messages.push_back(Key(Kind::KeyDown, VkF4));
    if (frame % NewGameEveryFrames == 1)
        messages.push_back(Key(Kind::KeyUp, VkF4));
    const std::uint32_t at = frame % PlayerCycleFrames;
    for (const Press &press : Cycle) {
        if (at == press.down)
            messages.push_back(Key(Kind::KeyDown, press.key));
        if (at == press.up)
            messages.push_back(Key(Kind::KeyUp, press.key));
    }
    if (at == MouseTurnAt) {
        ws::WindowMessage turn;
        turn.kind = Kind::MouseMove;
        turn.dx = MouseTurnPixels;
        messages.push_back(turn);
    }
    return messages;
}
