// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/action_names.h"

// Compares in table order and is case-sensitive: "Jump" or an empty name gives NoAction.
ActionCode ActionForName(std::string_view name)
{
    for (int i = 0; i < NamedActionCount; ++i)
        if (name == NamedActions[i].name)
            return NamedActions[i].code;
    return NoAction;
}
