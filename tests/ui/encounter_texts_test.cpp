// What is said of the paths' crossings beside the meeting: a crossing where the two meet, both
// passing it at the meeting's time, is told by the meeting's sentence alone; every other crossing
// keeps its own.

#include "ui/aids/encounter_texts.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <optional>
#include <string>
#include <vector>

namespace quiravel::ui {
namespace {

struct PathsCase : test::NamedRow {
    std::vector<PathCrossing> crossings;
    std::optional<NearestApproach> nearest;
    std::vector<std::string> shown;
    std::vector<std::string> spoken;
};

PathCrossings CrossingsOf(const std::vector<PathCrossing>& list) {
    PathCrossings crossings;
    for (const PathCrossing& crossing : list) {
        crossings.Points[crossings.Count++] = crossing;
    }
    return crossings;
}

// The dart of lesson 3 meets the target at t = 2.357 at (50, 22.78), the meeting point halfway
// between two positions 0.02 apart.
const NearestApproach kMeeting{2.357, 0.02, {50, 22.79}, {50, 22.77}};
const PathCrossing kAtTheMeeting{{50, 22.78}, 2.357, 2.357};
const char kAtTheMeetingShown[] = "Las trayectorias se cruzan en (50,0; 22,8): el proyectil 1 "
                                  "pasa en t = 2,36 y el 2 en t = 2,36";
const char kAtTheMeetingSpoken[] =
    "Las trayectorias se cruzan en equis 50,0, ye 22,8. El proyectil "
    "1 pasa en t 2,36 y el 2 en t 2,36.";
// A second crossing, earlier on projectile 1's path and later on projectile 2's.
const PathCrossing kOther{{10, 9.5}, 0.5, 3.1};
const char kOtherShown[] = "Las trayectorias se cruzan en (10,0; 9,5): el proyectil 1 pasa en "
                           "t = 0,50 y el 2 en t = 3,10";

const PathsCase kPathsCases[] = {
    {{"meeting_at_the_crossing"}, {kAtTheMeeting}, kMeeting, {}, {}},
    {{"meeting_and_another_crossing"},
     {kOther, kAtTheMeeting},
     kMeeting,
     {kOtherShown},
     {"Las trayectorias se cruzan en equis 10,0, ye 9,5. El proyectil 1 pasa en t 0,50 y el 2 "
      "en t 3,10."}},
    // No meeting given: every crossing is told.
    {{"no_nearest"}, {kAtTheMeeting}, std::nullopt, {kAtTheMeetingShown}, {kAtTheMeetingSpoken}},
    // 0.06 apart: nearest, not meeting, at the crossing's place and time.
    {{"nearest_is_not_a_meeting"},
     {kAtTheMeeting},
     NearestApproach{2.357, 0.06, {50, 22.81}, {50, 22.75}},
     {kAtTheMeetingShown},
     {kAtTheMeetingSpoken}},
    // They meet, but projectile 1 passes the crossing a second later (the dart launched late).
    {{"passed_at_other_times"},
     {{{50, 22.78}, 3.357, 2.357}},
     kMeeting,
     {"Las trayectorias se cruzan en (50,0; 22,8): el proyectil 1 pasa en t = 3,36 y el 2 en "
      "t = 2,36"},
     {"Las trayectorias se cruzan en equis 50,0, ye 22,8. El proyectil 1 pasa en t 3,36 y el 2 "
      "en t 2,36."}},
    // They meet at the crossing's time, 0.1 to its right: another place at one decimal.
    {{"met_elsewhere"},
     {kAtTheMeeting},
     NearestApproach{2.357, 0.02, {50.1, 22.79}, {50.1, 22.77}},
     {kAtTheMeetingShown},
     {kAtTheMeetingSpoken}},
};

class PathsTextsTest : public testing::TestWithParam<PathsCase> {};

TEST_P(PathsTextsTest, TellsAMeetingAtACrossingOnce) {
    const PathsCase& c = GetParam();
    const toolkit::LocaleNumberFormat format(QLocale(QLocale::Spanish, QLocale::Spain));
    const PathCrossings crossings = CrossingsOf(c.crossings);
    const auto strings = [](const QStringList& list) {
        std::vector<std::string> out;
        for (const QString& text : list) {
            out.push_back(text.toStdString());
        }
        return out;
    };
    EXPECT_EQ(strings(PathsTexts(crossings, format, Wording::Shown, c.nearest)), c.shown);
    EXPECT_EQ(strings(PathsTexts(crossings, format, Wording::Spoken, c.nearest)), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathsTextsTest, testing::ValuesIn(kPathsCases), test::RowName());

} // namespace
} // namespace quiravel::ui
