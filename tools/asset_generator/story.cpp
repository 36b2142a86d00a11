// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/story.h"

namespace assetgen {

// Holds the spoken story as one constant string. The compiler joins the adjacent literals, so a
// sentence that runs on needs its space inside the quotes, while blank lines part the paragraphs.
// The header's extern declaration must stay included here: without it a const pointer would be
// private to this file and others could not link to it.
const char* const kStoryText =
    "Long ago, in the quiet valley of Vantrel, your family farmed the green fields beside an old stone arena.\n\n"
    "Then the Queen came over the hills. She was cruel, and she wanted every field and every family to bow "
    "before her. Your family would not bow.\n\n"
    "So the Queen built her war machines behind the far wall of the arena. Now she hurls iron cannonballs over "
    "it, one after another, at the people you love.\n\n"
    "Your family is hiding inside the arena walls. Only you stand between them and the Queen's fury.\n\n"
    "Take up your gun, and shoot the cannonballs down before they can reach you. Strike more than one hundred, "
    "and her machines will fall silent. Then the Queen will be weak, and you can rise against her.\n\n"
    "But if a single cannonball reaches you, no one will be left to stand in her way, and the Queen will reign "
    "over your family forever.\n\n"
    "Be brave. Your family is counting on you.\n";

}  // namespace assetgen
