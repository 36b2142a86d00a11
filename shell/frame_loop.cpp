// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/frame_loop.h"

#include "common/game_flags.h"
#include "common/held_actions.h"
#include "common/outside_gate.h"
#include "display/window_system.h"
#include "shell/action_router.h"
#include "shell/game_objects.h"
#include "shell/game_step.h"
#include "shell/window_procedure.h"

std::function<void(const FrameView &view)> DrawFrame;

namespace {
// Long enough to cost nothing, short enough that nothing waits on it.
constexpr int IdleWaitMilliseconds = 50;
}  // namespace

bool RunHeldActions()
{
    for (int slot = 0; slot < HeldActionSlots; ++slot)
        if (!RunAction(Input.HeldActions[static_cast<std::size_t>(slot)]))
            return false;
    return true;
}

bool RunFrameLoop()
{
    while (Flags.Running) {
        ws::WindowMessage message;
        if (ws::PeekWindowMessage(message)) {
            if (message.kind == ws::WindowMessage::Kind::Quit)
                Flags.Running = false;
            else
                WindowProcedure(message);
            continue;
        }
        if (!Flags.Active) {
            // Minimised: nothing to draw until a message comes.
            ws::WaitForWindowMessage(IdleWaitMilliseconds);
            continue;
        }
        FrameView view = FrameStarts();
        Flags.WalkedThisFrame = false;
        if (Game.sounds)
            Game.sounds->Hear(view.heard);  // before the actions, which start sounds
        int steps = 1;
        if (Game.steadySteps) {
            const std::uint32_t reading = SystemMilliseconds();
            steps = Game.steadySteps->StepsAt(reading);
            view.between = StepMoment{Game.steadySteps->Fraction(), reading};
            for (StepMoment &moment : view.alsoShown)
                moment.fraction = Game.steadySteps->FractionAt(moment.reading);
        } else {
            view.alsoShown.clear();
        }
        int step = 1;
        for (; step < steps && Flags.Running && !Flags.GameOver; ++step) {
            if (!RunHeldActions())
                return false;
            StepGame(Game);
            Flags.WalkedThisFrame = false;
        }
        // A game ended (or quit) by a step before the frame's last is drawn
        // as it ended.
        view.stepped = steps > 0 && step == steps;
        if (view.stepped && !RunHeldActions())
            return false;
        if (DrawFrame)
            DrawFrame(view);
    }
    return true;
}
