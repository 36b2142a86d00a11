// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"
#include "display/window_system.h"

namespace ws {

// Routes queue reads and Yes/No questions through the gate: a call set in Outside.calls is used
// first, otherwise the platform's own function answers.
bool PeekWindowMessage(WindowMessage &message)
{
    const auto peek = Outside.calls.peekMessage ? Outside.calls.peekMessage : PlatformPeekWindowMessage;
    return peek(message);
}

bool MessageBoxYesNo(const char *text, const char *caption, MessageIcon icon)
{
    const auto ask = Outside.calls.yesNo ? Outside.calls.yesNo : PlatformMessageBoxYesNo;
    return ask(text, caption, icon);
}

}  // namespace ws
