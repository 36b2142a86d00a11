// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/held_actions.h"
#include "common/virtual_keys.h"
#include "shell/window_procedure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = ws::WindowMessage::Kind;

// Only the kind and the key are set here; a test that needs the motion or look fields fills them
// in on the returned message.
ws::WindowMessage Message(Kind kind, int key = 0)
{
    ws::WindowMessage message;
    message.kind = kind;
    message.key = key;
    return message;
}

// The game the window procedure changes; fresh for each test.
GameState game;

// Both helpers go through the window procedure, so the key map and the record of which keys are
// down take part. A second Press with no Lift between stands for the keyboard's auto-repeat.
void Press(int key) { WindowProcedure(game, Message(Kind::KeyDown, key)); }
void Lift(int key) { WindowProcedure(game, Message(Kind::KeyUp, key)); }

// An empty slot holds NoAction, so CountHeld(NoAction) gives the number of free slots.
int CountHeld(ActionCode code)
{
    return static_cast<int>(std::count(game.input.HeldActions.begin(), game.input.HeldActions.end(), code));
}

class HeldActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The game is shared by the whole file, so held codes and pressed keys would leak from one
        // test into the next. The key map is reset after the assignment, which replaces the old
        // map with the rest of the state.
        game = GameState{};
        game.input.ResetKeyMap();
    }
};

TEST_F(HeldActionsTest, DefaultKeysMapToTheirActionsAndOtherKeysToThemselves)
{
    const struct {
        int key;
        ActionCode code;
    } cases[] = {
        {VkEscape, Code::ActQuit},          {VkF1, Code::ActNextResolution}, {VkF2, Code::ActNextColourDepth},
        {VkF3, Code::ActToggleFullScreen},  {VkF4, Code::ActNewGame},        {VkF5, Code::ActFire},
        {VkF8, Code::ActScreenshot},        {VkF9, Code::ActNextColourScheme}, {VkW, Code::ActForward},
        {VkS, Code::ActBack},               {VkA, Code::ActStrafeLeft},      {VkD, Code::ActStrafeRight},
        {VkQ, Code::ActTurnLeft},           {VkE, Code::ActTurnRight},       {VkR, Code::ActLookUp},
        {VkF, Code::ActLookDown},           {VkSpace, Code::ActJump},        {VkLeft, Code::ActPreviousSong},
        {VkRight, Code::ActNextSong},       {'G', 'G'},                      {VkReturn, VkReturn},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(game.input.KeyMap[static_cast<std::size_t>(entry.key)], entry.code) << "key " << entry.key;
}

TEST_F(HeldActionsTest, AutoRepeatAddsNothingAndKeyUpReleases)
{
    Press(VkW);
    Press(VkW);
    Press(VkW);
    EXPECT_EQ(CountHeld(Code::ActForward), 1);
    EXPECT_EQ(game.input.HeldActions[0], Code::ActForward);
    Lift(VkW);
    EXPECT_EQ(CountHeld(Code::ActForward), 0);
    Lift(VkW);  // a second key-up finds nothing to do
    EXPECT_EQ(CountHeld(NoAction), HeldActionSlots);
}

TEST_F(HeldActionsTest, ReleaseFreesTheLowestSlotAndNewCodesTakeTheLowestFree)
{
    // W, S and A take slots 0, 1 and 2. Lifting W empties slot 0 without moving the others down,
    // so D goes into slot 0, ahead of the older S and A.
    Press(VkW);
    Press(VkS);
    Press(VkA);
    Lift(VkW);
    EXPECT_EQ(game.input.HeldActions[0], NoAction);
    Press(VkD);
    EXPECT_EQ(game.input.HeldActions[0], Code::ActStrafeRight);
    EXPECT_EQ(game.input.HeldActions[1], Code::ActBack);
    EXPECT_EQ(game.input.HeldActions[2], Code::ActStrafeLeft);
}

TEST_F(HeldActionsTest, KeysWithoutActionTakeSlotsAndAFullSetDropsNewCodes)
{
    // The loop presses one key per slot, in rising order, so 'G' lands in slot 0 and 'H' in slot
    // 1, the slot freed below.
    for (int key = 'G'; key < 'G' + HeldActionSlots; ++key)
        Press(key);  // G..V: no action, each holds its own key code
    EXPECT_EQ(CountHeld(NoAction), 0);
    EXPECT_EQ(game.input.HeldActions[0], 'G');

    Press(VkEscape);
    EXPECT_EQ(CountHeld(Code::ActQuit), 0) << "a full set drops the new code";
    Lift(VkEscape);  // its release finds nothing to remove
    Lift('H');
    EXPECT_EQ(game.input.HeldActions[1], NoAction);
    Press(VkF9);
    EXPECT_EQ(game.input.HeldActions[1], Code::ActNextColourScheme);
}

TEST_F(HeldActionsTest, ZeroIsNeverStored)
{
    game.input.HoldAction(NoAction);
    EXPECT_EQ(CountHeld(NoAction), HeldActionSlots);
}

using Slots = std::array<ActionCode, HeldActionSlots>;

// Slots holding `code` at each index given, empty elsewhere.
Slots SlotsWith(ActionCode code, std::initializer_list<int> indices, const Slots &base = Slots{})
{
    // The base is copied and only the named slots are overwritten, so calls can nest: fire at 1
    // over walking at 0 and 2 gives walk, fire, walk. Passing NoAction as the code empties slots
    // instead.
    Slots slots = base;
    for (const int index : indices)
        slots[static_cast<std::size_t>(index)] = code;
    return slots;
}

TEST_F(HeldActionsTest, HoldActionStoresACodeOnceInTheLowestEmptySlot)
{
    const ActionCode fire = Code::ActFire, walk = Code::ActForward;
    const Slots fullOfWalking = SlotsWith(walk, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    // The whole set has to be searched for the code before a gap is taken: with fire in slot 1 and
    // slot 0 empty, stopping at the first gap would store fire twice.
    const struct {
        const char *name;
        Slots before;
        ActionCode code;
        Slots after;
    } cases[] = {
        {"all empty", Slots{}, fire, SlotsWith(fire, {0})},
        {"held above an empty slot", SlotsWith(fire, {1}), fire, SlotsWith(fire, {1})},
        {"held in the last slot", SlotsWith(fire, {15}), fire, SlotsWith(fire, {15})},
        {"a gap below taken slots", SlotsWith(walk, {0, 2}), fire, SlotsWith(fire, {1}, SlotsWith(walk, {0, 2}))},
        {"only the last slot empty", SlotsWith(NoAction, {15}, fullOfWalking), fire, SlotsWith(fire, {15}, fullOfWalking)},
        {"no slot empty", fullOfWalking, fire, fullOfWalking},
        {"held in a full set", SlotsWith(fire, {15}, fullOfWalking), fire, SlotsWith(fire, {15}, fullOfWalking)},
        {"zero, with none empty", fullOfWalking, NoAction, fullOfWalking},
    };
    for (const auto &entry : cases) {
        // The slots are written directly, which allows states that key presses would not build,
        // such as one code in all sixteen slots.
        game.input.HeldActions = entry.before;
        game.input.HoldAction(entry.code);
        EXPECT_EQ(game.input.HeldActions, entry.after) << entry.name;
    }
}

TEST_F(HeldActionsTest, FireHeldAboveAFreedSlotStopsWithTheButton)
{
    // Fire sits in slot 1 above the slot W gave up. The button must find it there; a second copy
    // in slot 0 would make the count 2.
    Press(VkW);
    Press(VkF5);
    Lift(VkW);
    WindowProcedure(game, Message(Kind::LeftButtonDown));
    EXPECT_EQ(CountHeld(Code::ActFire), 1);
    WindowProcedure(game, Message(Kind::LeftButtonUp));
    EXPECT_EQ(CountHeld(Code::ActFire), 0);
}

TEST_F(HeldActionsTest, F5AndTheLeftButtonShareFire)
{
    Press(VkF5);
    WindowProcedure(game, Message(Kind::LeftButtonDown));
    EXPECT_EQ(CountHeld(Code::ActFire), 1);

    WindowProcedure(game, Message(Kind::LeftButtonUp));
    EXPECT_EQ(CountHeld(Code::ActFire), 0) << "releasing either one stops firing";
    // The button's release emptied fire's slot but F5 is still recorded as down, so this press
    // counts as a repeat. Only the Lift that follows clears that record.
    Press(VkF5);  // auto-repeat of the still-held F5
    EXPECT_EQ(CountHeld(Code::ActFire), 0) << "F5 must be lifted and pressed again";
    Lift(VkF5);
    Press(VkF5);
    EXPECT_EQ(CountHeld(Code::ActFire), 1);
}

TEST_F(HeldActionsTest, ForgetPressesReleasesTheCodeAndClearsItsKeys)
{
    Press(VkF1);
    // No key-up is sent in this test. If F1 stayed recorded as down, the next press would be taken
    // for auto-repeat and the code would not be held again.
    game.input.ForgetPresses(Code::ActNextResolution);
    EXPECT_EQ(CountHeld(Code::ActNextResolution), 0);
    Press(VkF1);  // the key-up went to a closed window: this counts as a new press
    EXPECT_EQ(CountHeld(Code::ActNextResolution), 1);
}

TEST_F(HeldActionsTest, MouseMotionTurnsAndTiltsAnEighthDegreePerPixel)
{
    double turned = 0, looked = 0;
    // The values are summed, so a second delivery would show: 12 / 8 = 1.5 degrees and -4 / 8 =
    // -0.5 once, but 3 and -1 twice.
    MouseLook = [&](double turn, double look) {
        turned += turn;
        looked += look;
    };
    ws::WindowMessage move = Message(Kind::MouseMove);
    move.dx = 12;
    move.dy = -4;
    WindowProcedure(game, move);
    MouseLook = nullptr;
    WindowProcedure(game, move);  // no player yet: ignored
    EXPECT_DOUBLE_EQ(turned, 1.5);
    EXPECT_DOUBLE_EQ(looked, -0.5);
}

TEST_F(HeldActionsTest, MouseFeelScalesAndInvertsThePointerButNotAPadsLook)
{
    struct Case {
        double pixelsPerDegree;
        bool invert;
        double turn;  // for 12 pixels right, 4 up
        double look;
    };
    // Each result is pixels divided by pixelsPerDegree, and invert flips the sign of the look
    // alone: at 4 inverted, 12 / 4 = 3 and -(-4 / 4) = 1.
    const Case cases[] = {{8.0, false, 1.5, -0.5}, {8.0, true, 1.5, 0.5}, {2.0, false, 6.0, -2.0}, {4.0, true, 3.0, 1.0}};
    double turned = 0;
    double looked = 0;
    MouseLook = [&](double turn, double look) {
        turned = turn;
        looked = look;
    };
    ws::WindowMessage move = Message(Kind::MouseMove);
    move.dx = 12;
    move.dy = -4;
    // A Look message brings its own turn and look, which must arrive unchanged under each mouse
    // setting in the table.
    ws::WindowMessage padLook = Message(Kind::Look);
    padLook.turn = 2.5;
    padLook.look = -1.25;
    for (const Case &c : cases) {
        Mouse = MouseFeel{c.pixelsPerDegree, c.invert};
        WindowProcedure(game, move);
        EXPECT_DOUBLE_EQ(turned, c.turn) << c.pixelsPerDegree << c.invert;
        EXPECT_DOUBLE_EQ(looked, c.look) << c.pixelsPerDegree << c.invert;
        WindowProcedure(game, padLook);
        EXPECT_DOUBLE_EQ(turned, 2.5);
        EXPECT_DOUBLE_EQ(looked, -1.25);
    }
    // Mouse and MouseLook lie outside the game that SetUp renews, so they are put back here. The
    // handler also refers to this test's local variables and must not outlast them.
    Mouse = MouseFeel{};
    MouseLook = nullptr;
}

}  // namespace
