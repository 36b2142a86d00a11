// SPDX-License-Identifier: GPL-2.0-or-later
// The gate, the writer and the reader agree on every limit: whatever numbers
// the window system hands in, the messages the gate lets through, written
// down as a recording writes them, make a file the reader takes whole and
// reads back as they were. Each 25 bytes of input are one message: a kind,
// two 32-bit numbers (sizes, motion, a key or an action) and two doubles (a
// pad's turn and look); a kind byte with its top bit set runs a frame first.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "common/action_names.h"
#include "common/outside_gate.h"
#include "demo/demo_reader.h"
#include "demo/demo_writer.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Kind = ws::WindowMessage::Kind;

// What the window system makes; the gate clamps the numbers.
constexpr Kind Kinds[] = {Kind::Activate, Kind::Size,      Kind::Close,          Kind::KeyDown,
                          Kind::KeyUp,    Kind::MouseMove, Kind::LeftButtonDown, Kind::LeftButtonUp,
                          Kind::Look,     Kind::PadActionDown, Kind::PadActionUp};

template <typename T>
T Take(const std::uint8_t *&at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

// As the window system would make it from these numbers: keys are the
// platform's 0-255 and pad actions the ones a settings file can name.
ws::WindowMessage LiveMessage(const std::uint8_t *&at, bool &frameFirst)
{
    const std::uint8_t kind = Take<std::uint8_t>(at);
    frameFirst = (kind & 0x80) != 0;
    ws::WindowMessage message;
    message.kind = Kinds[(kind & 0x7f) % std::size(Kinds)];
    const std::int32_t a = Take<std::int32_t>(at);
    const std::int32_t b = Take<std::int32_t>(at);
    message.minimised = (a & 1) != 0;
    message.width = message.dx = a;
    message.height = message.dy = b;
    message.key = a & 0xff;
    message.action = NamedActions[static_cast<std::uint32_t>(a) % std::size(NamedActions)].code;
    message.turn = Take<double>(at);
    message.look = Take<double>(at);
    return message;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t MessageBytes = 25;
    DemoWriter writer(BuiltConfiguration);
    writer.Settings(DefaultDemoSettings());
    writer.Pace(false);  // asked before the first frame, as the game does
    std::vector<ws::WindowMessage> written;
    std::uint32_t frames = 0;
    bool minimised = false;
    for (const std::uint8_t *at = data; at + MessageBytes <= data + size;) {
        bool frameFirst = false;
        const ws::WindowMessage message = ClampToGate(LiveMessage(at, frameFirst));
        if (frameFirst && !minimised) {  // no frame runs while the window is minimised
            writer.Frame();
            ++frames;
        }
        if (message.kind == Kind::Activate)
            minimised = message.minimised;
        writer.Message(frames, message);
        written.push_back(message);
    }
    writer.End({0, Ending::Quit, frames, 0});
    const std::vector<std::uint8_t> bytes = writer.Take();
    DemoExtent extent;
    FUZZ_REQUIRE(CheckDemo(bytes.data(), bytes.size(), BuiltConfiguration, extent).empty());
    FUZZ_REQUIRE(!extent.cut && extent.playable == bytes.size());

    DemoCursor cursor(bytes.data(), bytes.size());
    DemoRecord record;
    std::size_t read = 0;
    while (cursor.Next(record)) {
        if (record.kind != DemoRecord::Kind::Message)
            continue;
        FUZZ_REQUIRE(read < written.size());
        const ws::WindowMessage &was = written[read++];
        const ws::WindowMessage &is = record.message;
        FUZZ_REQUIRE(is.kind == was.kind);
        FUZZ_REQUIRE(FieldsOf(is).a == FieldsOf(was).a && FieldsOf(is).b == FieldsOf(was).b);
    }
    FUZZ_REQUIRE(read == written.size());
    return 0;
}
