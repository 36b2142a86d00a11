// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/demo/demo_files.h"

#include "demo/crc32.h"
#include "demo/demo_reader.h"

namespace {
using Bytes = std::vector<std::uint8_t>;
using Kind = ws::WindowMessage::Kind;

void Append(Bytes &to, const Bytes &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// `demo` as `version` wrote it: the records that version had not yet left
// out, the end record's checksum made again.
Bytes OlderVersionOf(const Bytes &demo, std::uint8_t version)
{
    // The header is carried over as it stands but for byte 8, which holds the version.
    Bytes old(demo.begin(), demo.begin() + DemoHeaderSize);
    old[8] = version;
    DemoCursor cursor(demo.data(), demo.size());
    DemoRecord record;
    // Next moves the cursor past one record, so start to Offset() spans that record's raw bytes.
    // The loop's step moves start on even after a skipped record.
    for (std::size_t start = cursor.Offset(); cursor.Next(record); start = cursor.Offset()) {
        // Version 1 loses both kinds, version 2 only the pace, version 3 neither.
        const bool newer = (version < 3 && record.kind == DemoRecord::Kind::Pace) ||
                           (version < 2 && record.kind == DemoRecord::Kind::Settings);
        if (newer)
            continue;
        // Where the record begins in the copy, which falls behind its place in `demo` once a
        // record has been left out.
        const std::size_t at = old.size();
        old.insert(old.end(), demo.begin() + static_cast<std::ptrdiff_t>(start),
                   demo.begin() + static_cast<std::ptrdiff_t>(cursor.Offset()));
        if (record.kind == DemoRecord::Kind::Settings && version < 4) {
            // Before version 4 the record ends before captions and the game speed.
            const std::size_t length = DemoSettingsPayloadSize(version);
            // A record here is a kind byte, a four-byte length and the payload, hence the 5.
            // Cutting the payload makes the old length wrong, so it is written again, low byte
            // first.
            old.resize(at + 5 + length);
            for (int i = 0; i < 4; ++i)
                old[at + 1 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
        }
    }
    // Without an end record, as in a cut recording, there is no checksum to make again.
    if (record.kind != DemoRecord::Kind::End)
        return old;
    // The checksum is the last four bytes of the end record and covers all before it, the changed
    // version byte included.
    old.resize(old.size() - 4);
    const std::uint32_t checksum = Crc32(0, old.data(), old.size());
    for (int i = 0; i < 4; ++i)
        old.push_back(static_cast<std::uint8_t>(checksum >> (8 * i)));
    return old;
}
}  // namespace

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
        // The file holds turns in look units, the message in degrees.
        message.turn = a / ws::LookUnitsPerDegree;
        message.look = b / ws::LookUnitsPerDegree;
        break;
    case Kind::PadActionDown:
    case Kind::PadActionUp: message.action = a; break;
    default: break;
    }
    return message;
}

Bytes SmallDemo(DemoConfiguration configuration, bool steady)
{
    DemoWriter w(configuration);
    w.Settings(DefaultDemoSettings());
    Bytes bytes = w.Take();
    // A playback must ask in this order: three clock readings, the seed, the pace, then messages,
    // the size first.
    w.Clock(1000);
    w.Clock(1000);
    w.Clock(1001);
    w.Seed(1765650000);
    w.Pace(steady);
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
    // Two Frame calls, and the clock ran from 1000 to 1050, hence 2 and 50.
    w.End({3, Ending::Quit, 2, 50});
    Append(bytes, w.Take());
    return bytes;
}

Bytes DemoOf(void (*write)(DemoWriter &w), DemoConfiguration configuration)
{
    DemoWriter w(configuration);
    w.Settings(DefaultDemoSettings());
    w.Pace(false);
    // FirstWrittenRecord counts on only the settings and the pace coming before this.
    write(w);
    w.End({0, Ending::Quit, 0, 0});
    return w.Take();
}

Bytes Version3Of(const Bytes &demo)
{
    return OlderVersionOf(demo, 3);
}

Bytes Version2Of(const Bytes &demo)
{
    return OlderVersionOf(demo, 2);
}

Bytes Version1Of(const Bytes &demo)
{
    return OlderVersionOf(demo, 1);
}

Bytes CutRecording(std::uint32_t frames, DemoConfiguration configuration)
{
    DemoWriter w(configuration);
    w.Settings(DefaultDemoSettings());
    w.Clock(1000);
    w.Seed(1765650000);
    w.Pace(false);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        w.Message(frame, DemoMessage(Kind::KeyDown, 'W'));
        w.Frame();
        // Frame 0 is followed by 1016, frame 1 by 1032.
        w.Clock(1000 + 16 * (frame + 1));
    }
    return w.Take();
}
