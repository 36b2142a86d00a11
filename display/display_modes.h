#pragma once

// The selectable display modes and the current one. The tables are fixed;
// the indices and the full-screen flag live for the whole process and
// survive every re-opening of the window.

struct Resolution {
    int width;
    int height;
};

constexpr Resolution ResolutionTable[] = {
    {640, 480},
    {800, 600},
    {1024, 768},
    {1680, 1050},
};
constexpr int ResolutionCount = sizeof(ResolutionTable) / sizeof(ResolutionTable[0]);
constexpr int InitialResolutionIndex = 3;

constexpr int ColourDepthTable[] = {16, 32};
constexpr int ColourDepthCount = sizeof(ColourDepthTable) / sizeof(ColourDepthTable[0]);
constexpr int InitialColourDepthIndex = 1;

// Depth-buffer bits of the pixel-format request.
constexpr int DepthBufferBits = 24;

struct DisplayModeState {
    int ResolutionIndex = InitialResolutionIndex;
    int ColourDepthIndex = InitialColourDepthIndex;
    bool FullScreen = true;

    Resolution CurrentResolution() const { return ResolutionTable[ResolutionIndex]; }
    int CurrentColourDepth() const { return ColourDepthTable[ColourDepthIndex]; }
    // Steps to the next row / entry, wrapping to the first after the last.
    void NextResolution() { ResolutionIndex = (ResolutionIndex + 1) % ResolutionCount; }
    void NextColourDepth() { ColourDepthIndex = (ColourDepthIndex + 1) % ColourDepthCount; }
};

extern DisplayModeState DisplayMode;
