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
    ReplayPace, // followed by the pace in words: "Velocidad de la repetición, la mitad"
    Replaying,
    FlightSoundOn,
    FlightSoundOff,
    SoundLost, // the sound server went away while the sound was on
    FullScreenOn,
    FullScreenOff,
    ZoomedIn,  // followed by the zoom: "Ampliado al 150 por ciento"
    ZoomedOut, // "Reducido al 125 por ciento"
    ZoomReset,
    PlotCopied,
    DataCopied,
    WalkEnd,   // the keyboard's probe at the end of its walk
    WalkStart, // at its start
    NoPlotYet, // after a switch's text, before any press has drawn
};

QString AnnouncementText(Announcement announcement);

// A switch's text: `on` is the switch's Announcement when on; the one after it is its text when
// off. Without `drawn`, followed by NoPlotYet: "Marcas de tiempo activadas. Aún no hay gráfica".
inline QString SwitchText(Announcement on, bool checked, bool drawn = true) {
    const QString text =
        AnnouncementText(checked ? on : static_cast<Announcement>(static_cast<int>(on) + 1));
    return drawn ? text : text + QStringLiteral(". ") + AnnouncementText(Announcement::NoPlotYet);
}

// A zoom step said, with the zoom it reaches: "Ampliado al 150 por ciento", "Reducido al 125 por
// ciento", and ZoomReset's text at 100 % reached by the reset.
QString ZoomText(Announcement step, double factor);

} // namespace quiravel::ui
