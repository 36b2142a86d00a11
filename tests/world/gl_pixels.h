#pragma once
// Reading back what a test drew into the GL test window.
#include <GL/gl.h>

#include <cstdint>
#include <ostream>
#include <vector>

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};

inline std::ostream &operator<<(std::ostream &out, const Rgb &c)
{
    return out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
}

// The colour buffer of a width x height window, addressed from the top-left
// as text positions are.
class ScreenPixels {
public:
    ScreenPixels(int width, int height) : Width(width), Height(height), Bytes(static_cast<std::size_t>(width * height * 3))
    {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, Bytes.data());
    }
    Rgb At(int x, int yFromTop) const
    {
        const std::size_t at = static_cast<std::size_t>(((Height - 1 - yFromTop) * Width + x) * 3);
        return {Bytes[at], Bytes[at + 1], Bytes[at + 2]};
    }
    bool operator==(const ScreenPixels &o) const { return Bytes == o.Bytes; }
    int Width;
    int Height;

private:
    std::vector<std::uint8_t> Bytes;
};
