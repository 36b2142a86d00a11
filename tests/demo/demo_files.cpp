// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/demo/demo_files.h"

#include "demo/crc32.h"

namespace {
using Bytes = std::vector<std::uint8_t>;
using Kind = ws::WindowMessage::Kind;

void Append(Bytes &to, const Bytes &more)
{
    to.insert(to.end(), more.begin(), more.end());
}
}  // namespace

// Kinds with no case here, such as Close and Quit, ignore a and b and leave the message's other
// fields at their defaults.
ws::WindowMessage DemoMessage(Kind kind, int a, int b)
{
    ws::WindowMessage message;
    message.kind = kind;
    switch (kind) {
    case Kind::Activate: message.minimised = a != 0; break;
    case Kind::Size: message.width = a; message.height = b; break;
    case Kind::KeyDown:
    case Kind::KeyUp: message.key = a; break;
    case Kind::MouseMove: message.dx = a; message.dy = b; break;
    case Kind::Look:
        // The file holds look movement in finer units than degrees, so both angles are scaled down
        // here.
        message.turn = a / ws::LookUnitsPerDegree;
        message.look = b / ws::LookUnitsPerDegree;
        break;
    case Kind::PadActionDown:
    case Kind::PadActionUp: message.action = a; break;
    default: break;
    }
    return message;
}

Bytes SmallDemo(DemoConfiguration configuration)
{
    DemoWriter w(configuration);
    w.Settings(DefaultDemoSettings());
    Bytes bytes = w.Take();
    // Playback must ask in this order: three clock readings, the seed, then the size message. A
    // gate test takes exactly these calls before it checks the window size.
    w.Clock(1000);
    w.Clock(1000);
    w.Clock(1001);
    w.Seed(1765650000);
    w.Message(0, DemoMessage(Kind::Size, 1680, 1050));
    w.Message(0, DemoMessage(Kind::KeyDown, 115));
    w.Frame();
    w.Clock(1017);
    w.Message(1, DemoMessage(Kind::MouseMove, -12, 7));
    w.Message(1, DemoMessage(Kind::Activate, 1));
    w.Message(1, DemoMessage(Kind::Activate, 0));
    w.Answer(true);
    w.Frame();
    w.Clock(1050);
    w.Message(2, DemoMessage(Kind::Close));
    w.Message(2, DemoMessage(Kind::Quit));
    Append(bytes, w.Take());  // taken in two pieces, as the recorder does
    // The 50 ms is the last clock reading less the first, 1050 - 1000; the messages after the
    // second frame start no third.
    w.End({3, Ending::Quit, 2, 50});
    Append(bytes, w.Take());
    return bytes;
}

// A plain function pointer, so a lambda passed as `write` can't capture anything.
Bytes DemoOf(void (*write)(DemoWriter &w), DemoConfiguration configuration)
{
    DemoWriter w(configuration);
    w.Settings(DefaultDemoSettings());
    write(w);
    w.End({0, Ending::Quit, 0, 0});
    return w.Take();
}

Bytes Version1Of(const Bytes &demo)
{
    Bytes old = demo;
    // Needs a finished demo whose settings record directly follows the header; the erased span is
    // that whole record.
    old.erase(old.begin() + DemoHeaderSize, old.begin() + FirstWrittenRecord);
    old.resize(old.size() - 4);  // the checksum, made again below
    old[8] = 1;
    // Taken after the record is gone and the version byte is changed, since it covers both.
    const std::uint32_t checksum = Crc32(0, old.data(), old.size());
    // Low byte first: 0x12345678 is appended as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        old.push_back(static_cast<std::uint8_t>(checksum >> (8 * i)));
    return old;
}

Bytes CutRecording(std::uint32_t frames, DemoConfiguration configuration)
{
    DemoWriter w(configuration);
    w.Settings(DefaultDemoSettings());
    w.Clock(1000);
    w.Seed(1765650000);
    // Each pass keeps the order a playing loop asks in: key, frame, clock. Frame 0 reads 1016 and
    // frame 299 reads 5800.
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        w.Message(frame, DemoMessage(Kind::KeyDown, 'W'));
        w.Frame();
        w.Clock(1000 + 16 * (frame + 1));
    }
    return w.Take();
}
