// SPDX-License-Identifier: GPL-2.0-or-later
/* Preloaded into the game: a display of DISPLAY_CLOCK_HZ Hz (0: swaps wait
 * for nothing). Each buffer swap waits for the clock's next tick, the
 * display's current mode reports that rate, and when DISPLAY_CLOCK_LOG names
 * a file, every swap adds a line there: seconds since the first swap, then
 * the camera's translation (x z) and its turn (yaw in degrees) as the
 * picture was drawn with them. The camera is the translation that follows
 * the turn about the view's z axis. */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int Hz(void)
{
    const char *text = getenv("DISPLAY_CLOCK_HZ");
    return text ? atoi(text) : 0;
}

static double Seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static double cameraX, cameraZ, yaw, pendingYaw;
static int rolled; /* the last turn was about z: a translation now is the camera */

void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z)
{
    static void (*real)(GLdouble, GLdouble, GLdouble, GLdouble);
    if (!real)
        *(void **)&real = dlsym(RTLD_NEXT, "glRotated");
    if (x == 0 && y == 1 && z == 0)
        pendingYaw = angle;
    rolled = x == 0 && y == 0 && z == 1;
    real(angle, x, y, z);
}

void glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    static void (*real)(GLdouble, GLdouble, GLdouble);
    if (!real)
        *(void **)&real = dlsym(RTLD_NEXT, "glTranslated");
    if (rolled) {
        cameraX = x;
        cameraZ = z;
        yaw = pendingYaw;
    }
    rolled = 0;
    real(x, y, z);
}

int SDL_GetCurrentDisplayMode(int display, SDL_DisplayMode *mode)
{
    static int (*real)(int, SDL_DisplayMode *);
    if (!real)
        *(void **)&real = dlsym(RTLD_NEXT, "SDL_GetCurrentDisplayMode");
    const int result = real(display, mode);
    if (result == 0)
        mode->refresh_rate = Hz();
    return result;
}

void SDL_GL_SwapWindow(SDL_Window *window)
{
    static void (*real)(SDL_Window *);
    static double start = -1;
    static long ticks;
    static FILE *log;
    if (!real) {
        *(void **)&real = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        const char *name = getenv("DISPLAY_CLOCK_LOG");
        log = name ? fopen(name, "w") : NULL;
    }
    const double now = Seconds();
    if (start < 0)
        start = now;
    const int hz = Hz();
    if (hz > 0) {
        /* The next tick after now, on the clock that started at the first swap. */
        long tick = (long)((now - start) * hz) + 1;
        if (tick <= ticks)
            tick = ticks + 1;
        ticks = tick;
        const double due = start + (double)tick / hz;
        struct timespec wait;
        const double left = due - now;
        if (left > 0) {
            wait.tv_sec = (time_t)left;
            wait.tv_nsec = (long)((left - (double)wait.tv_sec) * 1e9);
            nanosleep(&wait, NULL);
        }
    }
    if (log) {
        fprintf(log, "%.6f %.6f %.6f %.6f\n", Seconds() - start, cameraX, cameraZ, yaw);
        fflush(log);
    }
    real(window);
}
