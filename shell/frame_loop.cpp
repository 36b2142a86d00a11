// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/frame_loop.h"

#include "common/outside_gate.h"
#include "display/window_system.h"
#include "shell/action_router.h"
#include "shell/game_step.h"
#include "shell/window_procedure.h"

std::function<void(const FrameView &view)> DrawFrame;

namespace {
// Long enough to cost nothing, short enough that nothing waits on it.
constexpr int IdleWaitMilliseconds = 50;
}  // namespace

void StartSteps(GameState &game, StepPace pace, bool vsync)
{
    const bool steadyOnThisDisplay = StepsSteadilyOnThisDisplay(pace, vsync);
    if (steadyOnThisDisplay || game.clock.Slowed())
        game.steadySteps.emplace(game.clock.Reading(SystemMilliseconds()));
}

bool RunHeldActions(GameObjects &game)
{
    for (int slot = 0; slot < HeldActionSlots; ++slot)
        if (!RunAction(game, game.input.HeldActions[static_cast<std::size_t>(slot)]))
            return false;
    return true;
}

bool RunFrameLoop(GameObjects &game)
{
    while (game.flags.Running) {
        ws::WindowMessage message;
        if (ws::PeekWindowMessage(message)) {
            if (message.kind == ws::WindowMessage::Kind::Quit)
                game.flags.Running = false;
            else
                WindowProcedure(game, message);
            continue;
        }
        if (!game.flags.Active) {
            // Minimised: nothing to draw until a message comes.
            ws::WaitForWindowMessage(IdleWaitMilliseconds);
            continue;
        }
        FrameView view = FrameStarts();
        game.flags.WalkedThisFrame = false;
        if (game.sounds)
            game.sounds->Hear(view.heard);  // before the actions, which start sounds
        int steps = 1;
        if (game.steadySteps) {
            // Steps fall due on the game's clock; the view keeps the gate's
            // readings, at which a video shows its pictures.
            const std::uint32_t reading = SystemMilliseconds();
            steps = game.steadySteps->StepsAt(game.clock.Reading(reading));
            view.between = StepMoment{game.steadySteps->Fraction(), reading};
            for (StepMoment &moment : view.alsoShown)
                moment.fraction = game.steadySteps->FractionAt(game.clock.ReadingAt(moment.reading));
        } else {
            view.alsoShown.clear();
        }
        int step = 1;
        for (; step < steps && game.flags.Running && !game.flags.GameOver; ++step) {
            if (!RunHeldActions(game))
                return false;
            StepGame(game);
            game.flags.WalkedThisFrame = false;
        }
        // A game ended (or quit) by a step before the frame's last is drawn
        // as it ended.
        view.stepped = steps > 0 && step == steps;
        if (view.stepped && !RunHeldActions(game))
            return false;
        if (DrawFrame)
            DrawFrame(view);
    }
    return true;
}
