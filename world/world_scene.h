// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
struct ScenePicture;

// The 3-D scene drawn every frame: the arena walls and the terrain from one
// display list, the turning cloud dome and water, the balls, the shot and the
// gun sprite.
//
// Lifetimes: the grids' shape is made at program load and never changes
// (world/world_shape.h); the display lists and the gun and water textures
// belong to the GL context and are made again by RebuildWorld after every
// opening of the window.

// After every opening of the window (it follows the texture set's reload):
// loads the gun and water images and compiles the walls and terrain into the
// world list and each turning grid into a list of its own. Goes on when an
// image fails to load.
void RebuildWorld();

// Once per picture, after the depth clear and the camera transform of
// `picture` (ApplyCamera), before the on-screen text: draws `picture`
// (world/scene_picture.h) and changes nothing of the game. Sets the current colour to the scene's tint, then draws the
// world list, the dome and the water at their turns, the 40 balls at their
// places in order, the shot if it shows, and the gun sprite in eye space at
// its sway. The walls, terrain, dome and opaque water go in with blending
// off, the rest with it on, as it is left; the scissor test is left off.
// Leaves the model-view matrix at identity.
void DrawWorldScene(const ScenePicture &picture);
