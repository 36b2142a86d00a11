// SPDX-License-Identifier: GPL-2.0-or-later
// Measures the two turning grids (dome and water) drawn the two ways the
// world scene can draw them: sent vertex by vertex every frame, or each from
// a display list of its own turned from outside. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1680x1050x24" build/tests/bench_turning_grids
#include "display/display.h"
#include "display/window_system.h"
#include "tests/world/turning_grid.h"
#include "world/height_grid.h"
#include "world/world_shape.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 300;
constexpr int Rounds = 3;

GLuint MakeTexture()
{
    std::vector<unsigned char> texels(64 * 64 * 3);
    for (std::size_t k = 0; k < texels.size(); ++k)
        texels[k] = static_cast<unsigned char>(k * 7);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    return name;
}

GLuint Compile(const HeightGrid &grid)
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    grid.DrawStrips();
    glEndList();
    return list;
}

template <typename DrawGrids>
double MillisecondsPerFrame(DrawGrids drawGrids, bool swap)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; ++frame) {
        if (frame == WarmUpFrames) {
            glFinish();
            start = Clock::now();
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glRotated(-20.0, 1.0, 0.0, 0.0);    // looking up a little, as a player might
        glTranslated(0.0, -6.5, 0.0);       // eye height
        drawGrids();
        if (swap)
            ws::SwapBuffers();
        else
            glFinish();
    }
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / MeasuredFrames;
}

void Measure(int width, int height, bool swap)
{
    if (!OpenGameWindow("Vantrel bench", width, height, 32, false)) {
        std::printf("no window: run under Xvfb\n");
        return;
    }
    const GLuint texture = MakeTexture();
    HeightGrid dome(0.25);
    HeightGrid water(-0.01);
    ShapeWorldGrids(water, dome);
    const GLuint domeList = Compile(dome);
    const GLuint waterList = Compile(water);

    // Alternating rounds, best of each: the machine is shared, so single
    // runs are noisy.
    double immediate = 1e9;
    double listed = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        immediate = std::min(immediate, MillisecondsPerFrame(
                                            [&] {
                                                glBindTexture(GL_TEXTURE_2D, texture);
                                                dome.Draw();
                                                water.Draw();
                                            },
                                            swap));
        listed = std::min(listed, MillisecondsPerFrame(
                                      [&] {
                                          glBindTexture(GL_TEXTURE_2D, texture);
                                          DrawTurning(dome, domeList);
                                          DrawTurning(water, waterList);
                                      },
                                      swap));
    }
    std::printf("%4d x %4d %-12s immediate %7.3f ms/frame   own lists %7.3f ms/frame   (%.1fx)\n", width,
                height, swap ? "with swap" : "glFinish", immediate, listed, immediate / listed);
    CloseGameWindow();
}
}  // namespace

int main()
{
    Measure(64, 64, false);  // almost no fill: the cost of sending the grids
    Measure(640, 480, false);
    Measure(640, 480, true);
    Measure(1680, 1050, false);
    Measure(1680, 1050, true);
    return 0;
}
