// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_format.h"

#include "common/action_names.h"
#include "common/held_actions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using Kind = ws::WindowMessage::Kind;

// The file's kind codes are these positions plus one; the order is part of
// the format and never changes within a version.
constexpr Kind CodedKinds[] = {
    Kind::Activate,  Kind::Size,           Kind::Close,        Kind::KeyDown, Kind::KeyUp,
    Kind::MouseMove, Kind::LeftButtonDown, Kind::LeftButtonUp, Kind::Quit,    Kind::Look,
    Kind::PadActionDown, Kind::PadActionUp,
};
constexpr std::size_t CodedKindCount = std::size(CodedKinds);

constexpr std::int32_t MaxPixels = ws::MaxMessagePixels;
constexpr std::int32_t MaxKey = 255;
// 2000 degrees make 2,000,000,000 units, which still fits a signed 32-bit field (at most
// 2,147,483,647).
constexpr auto MaxLookUnits = static_cast<std::int32_t>(ws::MaxLookDegrees * ws::LookUnitsPerDegree);

std::int32_t LookUnits(double degrees)
{
    // Rounds, since the product may land just below a whole number and a plain cast would then
    // lose a unit. The degrees must already lie within MaxLookDegrees, or the result may not fit.
    return static_cast<std::int32_t>(std::lround(degrees * ws::LookUnitsPerDegree));
}

bool Within(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

}  // namespace

bool PadCanHold(ActionCode code)
{
    return std::any_of(std::begin(NamedActions), std::end(NamedActions),
                       [code](const NamedAction &named) { return named.code == code; });
}

bool DemoSettings::operator==(const DemoSettings &other) const
{
    // Doubles are compared exactly. A field added to DemoSettings must be added here too, or
    // settings that differ in it would compare equal.
    return keyMap == other.keyMap && pixelsPerDegree == other.pixelsPerDegree && invertLook == other.invertLook &&
           deadZone == other.deadZone && turnSpeed == other.turnSpeed && padActions == other.padActions &&
           musicVolume == other.musicVolume && effectsVolume == other.effectsVolume && windowed == other.windowed && captions == other.captions &&
           gameSpeed == other.gameSpeed;
}

DemoSettings DefaultDemoSettings()
{
    InputState input;
    // The key map in a fresh DemoSettings is all zeros, so the default one is taken from an
    // InputState.
    input.ResetKeyMap();
    DemoSettings settings;
    settings.keyMap = input.KeyMap;
    return settings;
}

MessageFields FieldsOf(const ws::WindowMessage &message)
{
    // A kind missing from CodedKinds, such as PadButtonDown, keeps code 0, which MessageOf
    // refuses.
    MessageFields fields;
    for (std::size_t i = 0; i < CodedKindCount; ++i)
        if (CodedKinds[i] == message.kind)
            fields.code = static_cast<std::uint8_t>(i + 1);
    switch (message.kind) {
    case Kind::Activate: fields.a = message.minimised ? 1 : 0; break;
    case Kind::Size: fields.a = message.width; fields.b = message.height; break;
    case Kind::KeyDown:
    case Kind::KeyUp: fields.a = message.key; break;
    case Kind::MouseMove: fields.a = message.dx; fields.b = message.dy; break;
    case Kind::Look: fields.a = LookUnits(message.turn); fields.b = LookUnits(message.look); break;
    case Kind::PadActionDown:
    case Kind::PadActionUp: fields.a = message.action; break;
    // Close, the left button and Quit leave both numbers at 0, as MessageOf demands of them. The
    // pointer's x and y are dropped for every kind.
    default: break;
    }
    return fields;
}

bool MessageOf(const MessageFields &fields, ws::WindowMessage &message)
{
    // Must come before the table is indexed: code 0 would read in front of it. On this refusal the
    // message is left as it was.
    if (fields.code < 1 || fields.code > CodedKindCount)
        return false;
    // From here on the message is overwritten even when the answer is false, so its numbers may be
    // out of range; use them only after true.
    message = ws::WindowMessage{};
    message.kind = CodedKinds[fields.code - 1];
    switch (message.kind) {
    case Kind::Activate:
        message.minimised = fields.a == 1;
        return Within(fields.a, 0, 1) && fields.b == 0;
    case Kind::Size:
        message.width = fields.a;
        message.height = fields.b;
        return Within(fields.a, 0, ws::MaxWindowSide) && Within(fields.b, 0, ws::MaxWindowSide);
    case Kind::KeyDown:
    case Kind::KeyUp:
        message.key = fields.a;
        return Within(fields.a, 0, MaxKey) && fields.b == 0;
    case Kind::MouseMove:
        message.dx = fields.a;
        message.dy = fields.b;
        return Within(fields.a, -MaxPixels, MaxPixels) && Within(fields.b, -MaxPixels, MaxPixels);
    case Kind::Look:
        // 1500000 units become 1.5 degrees, and LookUnits turns that back into 1500000.
        message.turn = fields.a / ws::LookUnitsPerDegree;
        message.look = fields.b / ws::LookUnitsPerDegree;
        return Within(fields.a, -MaxLookUnits, MaxLookUnits) && Within(fields.b, -MaxLookUnits, MaxLookUnits);
    case Kind::PadActionDown:
    case Kind::PadActionUp:
        message.action = fields.a;
        return PadCanHold(fields.a) && fields.b == 0;
    default:
        // A stray number in a kind that carries none is refused, so each such message has one form
        // in the file.
        return fields.a == 0 && fields.b == 0;
    }
}
