#pragma once

#include <QString>

#include <cstdint>

namespace quiravel::ui {

// What the plot's aids tell screen readers when they are switched or act, in one table.
enum class Announcement : std::uint8_t {
    TimeMarksOn,
    TimeMarksOff,
    KeyPointsOn,
    KeyPointsOff,
    VectorsOn,
    VectorsOff,
    EncounterOn, // when there is no press to tell of
    EncounterOff,
    KeepShotsOn,
    KeepShotsOff,
    ShotsCleared,
    ReplayPace, // followed by the pace: "Velocidad de la repetición ½"
    Replaying,
    FlightSoundOn,
    FlightSoundOff,
    SoundLost, // the sound server went away while the sound was on
};

QString AnnouncementText(Announcement announcement);

// A switch's text: `on` is the switch's Announcement when on; the one after it is its text when
// off.
inline QString SwitchText(Announcement on, bool checked) {
    return AnnouncementText(checked ? on : static_cast<Announcement>(static_cast<int>(on) + 1));
}

} // namespace quiravel::ui
