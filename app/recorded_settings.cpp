// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/recorded_settings.h"

#include "shell/settings_file.h"

// Carries the player's settings into the form a demo stores and back, so that a playback runs
// under those of the recording. On the way back the recorded numbers are checked before the
// player's settings are replaced, so a refusal leaves these as they were. SettingsOfPlayback
// builds on that and adds vsync, which is not recorded but follows from the pace.
DemoSettings RecordedSettingsOf(const PlayerSettings &settings, const GameOptions &options)
{
    DemoSettings recorded;
    recorded.keyMap = AppliedKeyMap(settings);
    recorded.pixelsPerDegree = settings.mouse.pixelsPerDegree;
    recorded.invertLook = settings.mouse.invertLook;
    recorded.deadZone = settings.pad.deadZone;
    recorded.turnSpeed = settings.pad.turnSpeed;
    recorded.padActions = settings.padActions;
    // The casts keep only the low eight bits, so the volumes and the game speed must already lie
    // within 0 to 255.
    recorded.musicVolume = static_cast<std::uint8_t>(settings.musicVolume);
    recorded.effectsVolume = static_cast<std::uint8_t>(settings.effectsVolume);
    // Either source can turn this on; an option that is absent does not turn off what the settings
    // file asks.
    recorded.windowed = options.windowed || settings.windowed;
    recorded.captions = options.captions || settings.captions;
    recorded.gameSpeed = static_cast<std::uint8_t>(settings.gameSpeed);
    return recorded;
}

bool SettingsOfRecorded(const DemoSettings &recorded, PlayerSettings &settings, std::string &problem)
{
    // Both bounds are allowed, and a NaN fails both comparisons, so it is refused like a value out
    // of range.
    const auto within = [](double value, double low, double high) { return value >= low && value <= high; };
    if (!within(recorded.pixelsPerDegree, MinPixelsPerDegree, MaxPixelsPerDegree) ||
        !within(recorded.deadZone, MinDeadZone, MaxDeadZone) ||
        !within(recorded.turnSpeed, MinTurnSpeed, MaxTurnSpeed) ||
        !within(recorded.gameSpeed, MinGameSpeed, MaxGameSpeed)) {
        problem = "is damaged: its settings hold a value no settings file allows";
        return false;
    }
    // Starts from the defaults, so what a demo does not hold comes from them and not from the
    // player's file.
    settings = PlayerSettings{};
    // Every key bound as recorded, so the default map and the player's file
    // both count for nothing.
    for (int key = 0; key < static_cast<int>(recorded.keyMap.size()); ++key)
        settings.bindings.push_back({key, recorded.keyMap[static_cast<std::size_t>(key)]});
    settings.mouse.pixelsPerDegree = recorded.pixelsPerDegree;
    settings.mouse.invertLook = recorded.invertLook;
    settings.pad.deadZone = recorded.deadZone;
    settings.pad.turnSpeed = recorded.turnSpeed;
    settings.padActions = recorded.padActions;
    settings.musicVolume = recorded.musicVolume;
    settings.effectsVolume = recorded.effectsVolume;
    settings.windowed = recorded.windowed;
    settings.captions = recorded.captions;
    settings.gameSpeed = recorded.gameSpeed;
    return true;
}

bool SettingsOfPlayback(const DemoSettings &recorded, Pace pace, PlayerSettings &settings, std::string &problem)
{
    if (!SettingsOfRecorded(recorded, settings, problem))
        return false;
    // Has to come after SettingsOfRecorded, which resets the settings as a whole and would undo
    // it.
    settings.vsync = pace == Pace::RealTime;
    return true;
}
