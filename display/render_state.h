#pragma once

// Fixed GL state and the perspective projection of the game window. Need a
// current GL context.

// Viewport and 45-degree perspective for a client area of width x height
// (a height of 0 counts as 1); leaves the model-view matrix current and reset.
void ResizeView(int width, int height);

// Texturing, depth test, smooth shading, alpha blending; always true.
bool InitRenderState();

// The game's projection for a width x height view, into the current
// projection matrix (which the caller has reset).
void ApplyPerspective(int width, int height);
