// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Fixed GL state and the perspective projection of the game window. Need a
// current GL context.

// Viewport and 45-degree perspective for a client area of width x height
// (a height of 0 counts as 1); leaves the model-view matrix current and reset.
// The size is kept for RestoreView until the next call; every window opening
// and every size message calls it.
void ResizeView(int width, int height);

// The viewport and perspective of the last ResizeView, with the model-view
// matrix left as it is and current: what drawing in another projection (the
// text's) puts back.
void RestoreView();

// Texturing, depth test, smooth shading, alpha blending; always true.
bool InitRenderState();

// The game's projection for a width x height view, into the current
// projection matrix (which the caller has reset).
void ApplyPerspective(int width, int height);
