// SPDX-License-Identifier: GPL-2.0-or-later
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
    ScreenPixels(int w, int h) : width(w), height(h), bytes_(static_cast<std::size_t>(w * h * 3))
    {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, bytes_.data());
    }
    Rgb At(int x, int yFromTop) const
    {
        const std::size_t at = static_cast<std::size_t>(((height - 1 - yFromTop) * width + x) * 3);
        return {bytes_[at], bytes_[at + 1], bytes_[at + 2]};
    }
    bool operator==(const ScreenPixels &o) const { return bytes_ == o.bytes_; }
    int width;
    int height;

private:
    std::vector<std::uint8_t> bytes_;
};
