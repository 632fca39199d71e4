// The flight heard through a real sound server: a PulseAudio server of the test's own with a null
// sink, whose monitor parec records, started and ended by each test. tests/sound/sound_test.sh
// gives them a folder of their own to run in.

#include "model/extents.h"
#include "model/flight_sound.h"
#include "toolkit/picture_box_accessible.h"
#include "ui/aids/flight_sound.h"
#include "ui/forms/form1.h"

#include "heard.h"
#include "main_form.h"
#include "replay_driver.h"
#include "support/cases.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace quiravel {
namespace {

constexpr int kRate = 48000;

QString RuntimeFolder() {
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

class SoundServerTest : public testing::Test {
protected:
    void TearDown() override {
        for (QProcess* process : {&recorder, &server}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
    }

    // A server with one null sink, "quiet", listening on the runtime folder's usual socket.
    void StartServer() {
        const QString socket = RuntimeFolder() + QStringLiteral("/pulse/native");
        QDir().mkpath(RuntimeFolder() + QStringLiteral("/pulse"));
        QFile::remove(socket);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.setStandardOutputFile(RuntimeFolder() + QStringLiteral("/pulseaudio.log"),
                                     QIODevice::Append);
        server.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
             QStringLiteral("--log-target=stderr"),
             QStringLiteral("--load=module-null-sink sink_name=quiet rate=48000 channels=2"),
             QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1")
                 .arg(socket)});
        ASSERT_TRUE(server.waitForStarted(10000)) << "pulseaudio did not start";
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(socket) && waited.elapsed() < 20000) {
            QTest::qWait(20);
        }
        ASSERT_TRUE(QFileInfo::exists(socket)) << "pulseaudio made no socket";
    }

    void StartRecording() {
        recorder.start(QStringLiteral("parec"),
                       {QStringLiteral("--device=quiet.monitor"), QStringLiteral("--format=s16le"),
                        QStringLiteral("--rate=48000"), QStringLiteral("--channels=2"),
                        QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
        ASSERT_TRUE(recorder.waitForStarted(10000)) << "parec did not start";
        // Its first sound comes a while after it starts: the replay waits for it.
        QElapsedTimer waited;
        waited.start();
        while (recorder.bytesAvailable() < 19200 && waited.elapsed() < 20000) {
            QTest::qWait(10);
        }
        ASSERT_GE(recorder.bytesAvailable(), 19200) << "parec records nothing";
        QTest::qWait(200);
    }

    // What parec recorded, the two channels summed.
    std::vector<double> StopRecording() {
        recorder.terminate();
        recorder.waitForFinished(5000);
        const QByteArray bytes = recorder.readAllStandardOutput();
        std::vector<double> mono(static_cast<std::size_t>(bytes.size()) / 4);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            std::array<std::int16_t, 2> frame{};
            std::memcpy(frame.data(), bytes.constData() + 4 * i, 4);
            mono[i] = (frame[0] + frame[1]) / 65536.0;
        }
        return mono;
    }

    QProcess server;
    QProcess recorder;
};

// The frequency between 200 and 950 Hz where a Hann-windowed stretch of `samples` is strongest.
double StrongestFrequency(const double* samples, std::size_t count) {
    const auto power = [&](double f) {
        double re = 0;
        double im = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (count - 1));
            const double p = 2 * std::numbers::pi * f * i / kRate;
            re += w * samples[i] * std::cos(p);
            im += w * samples[i] * std::sin(p);
        }
        return re * re + im * im;
    };
    double best = 200;
    for (double f = 200; f <= 950; f += 5) {
        if (power(f) > power(best)) {
            best = f;
        }
    }
    double fine = best;
    for (double f = best - 5; f <= best + 5; f += 0.5) {
        if (power(f) > power(fine)) {
            fine = f;
        }
    }
    return fine;
}

// The pitch heard, in semitones above 220 Hz, every 10 ms from `from` to `to` seconds after the
// frame `start` of `heard`.
struct PitchTrack {
    std::vector<double> Times;
    std::vector<double> Semitones;
};
PitchTrack TrackPitch(const std::vector<double>& heard, std::size_t start, double from, double to) {
    constexpr std::size_t window = 1920;
    PitchTrack track;
    for (double t = from; t <= to + 1e-9; t += 0.01) {
        const std::size_t at = start + static_cast<std::size_t>(t * kRate) - window / 2;
        track.Times.push_back(t);
        track.Semitones.push_back(12 * std::log2(StrongestFrequency(&heard[at], window) / 220));
    }
    return track;
}

// The parabola a + b t + c t^2 nearest the points by least squares: its curvature c and the t of
// its vertex.
struct Parabola {
    double Curvature = 0;
    double Top = 0;
};
Parabola FitParabola(const std::vector<double>& times, const std::vector<double>& values) {
    std::array<std::array<double, 4>, 3> normal{};
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::array<double, 3> row{1, times[i], times[i] * times[i]};
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                normal[r][c] += row[r] * row[c];
            }
            normal[r][3] += row[r] * values[i];
        }
    }
    for (std::size_t p = 0; p < 3; ++p) {
        for (std::size_t r = p + 1; r < 3; ++r) {
            const double f = normal[r][p] / normal[p][p];
            for (std::size_t c = p; c < 4; ++c) {
                normal[r][c] -= f * normal[p][c];
            }
        }
    }
    std::array<double, 3> k{};
    for (std::size_t r = 3; r-- > 0;) {
        double sum = normal[r][3];
        for (std::size_t c = r + 1; c < 3; ++c) {
            sum -= normal[r][c] * k[c];
        }
        k[r] = sum / normal[r][r];
    }
    return {k[2], -k[1] / (2 * k[2])};
}

// The first frame of `heard` that is not silence; none when all is.
std::optional<std::size_t> Onset(const std::vector<double>& heard) {
    const auto onset =
        std::find_if(heard.begin(), heard.end(), [](double s) { return std::abs(s) > 0.005; });
    if (onset == heard.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(onset - heard.begin());
}

// A 45-degree shot at 20 from the origin, replayed at a second of flight per second over its
// sweep of 3, as the replay drives the sound: a frame every 16 ms telling the time it reached.
// Projectile 2 is launched at the final time: it never flies.
TEST_F(SoundServerTest, ReplayHeardRisesAndFallsWithTheHeight) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    const SimulationInput input{{0, 0, 0, 45, 20}, {3, 0, 0, 0, 0}, 3};
    ui::FlightSound sound;
    ASSERT_TRUE(sound.Available());
    sound.SetPress(input, ExtentsOf(input));

    QElapsedTimer clock;
    QTimer frames;
    frames.setInterval(16);
    QObject::connect(&frames, &QTimer::timeout,
                     [&] { sound.ReplayMoved(std::min(clock.elapsed() / 1000.0, 3.0)); });
    clock.start();
    sound.ReplayStarted(0, 1);
    frames.start();
    QTest::qWait(3100);
    frames.stop();
    sound.ReplayStopped();
    // parec drops about its last second when it is ended.
    QTest::qWait(1500);
    const std::vector<double> heard = StopRecording();

    const std::optional<std::size_t> onset = Onset(heard);
    ASSERT_TRUE(onset) << "nothing was heard";
    const std::size_t start = *onset;
    ASSERT_GE(heard.size(), start + 3 * kRate) << "the recording stops early";

    const PitchTrack track = TrackPitch(heard, start, 0.1, 2.9);
    const std::vector<double>& times = track.Times;
    const std::vector<double>& semitones = track.Semitones;
    const Parabola fit = FitParabola(times, semitones);
    ASSERT_LT(fit.Curvature, 0) << "the pitch does not rise and fall";
    const double top = fit.Top;
    // vy = 20 sin(45 * 3.1416 / 180) = 14.142166, at its highest at vy / 9.8.
    EXPECT_NEAR(top, 1.443078, 0.100);
    const auto highest = std::max_element(semitones.begin(), semitones.end());
    EXPECT_NEAR(times[static_cast<std::size_t>(highest - semitones.begin())], 1.443078, 0.100);
    // Near the plot's YMax at the top (24 semitones up), near YMin (-1.67 of 11.88) at the end.
    EXPECT_GT(*highest, 22.0);
    EXPECT_LT(semitones.front(), 12.0);
    EXPECT_LT(semitones.back(), 6.0);
    EXPECT_EQ(sound.Underruns(), 0u);
    EXPECT_LE(sound.LatencySeconds(), 0.050);
}

// The server ends in the middle of a replay: the sound is lost, said once, and the player goes on
// without it, with no output and nothing to crash on.
TEST_F(SoundServerTest, ServerGoneStopsTheSound) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    const SimulationInput input{{0, 0, 0, 45, 20}, {1, -5, 3, 60, 15}, 3};
    ui::FlightSound sound;
    QSignalSpy lost(&sound, &ui::FlightSound::Lost);
    ASSERT_TRUE(sound.Available());
    sound.SetPress(input, ExtentsOf(input));
    sound.ReplayStarted(0, 1);
    QTest::qWait(300);
    server.kill();
    server.waitForFinished(5000);
    ASSERT_TRUE(lost.wait(5000) || lost.count() == 1);
    sound.ReplayMoved(0.5);
    sound.Blip(1, 2, 3);
    EXPECT_FALSE(sound.Available());
    sound.PlayWhole();
    QTest::qWait(100);
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(SoundServerTest, NoServerIsNoOutput) {
    ui::FlightSound sound;
    EXPECT_FALSE(sound.Available());
    EXPECT_EQ(ui::FlightSound::UnavailableText(), QStringLiteral("No hay salida de sonido"));
    sound.SetPress({{0, 0, 0, 45, 20}, {0, 0, 0, 0, 0}, 3}, {});
    sound.ReplayStarted(0, 1);
    sound.Blip(1, 0, 0);
    EXPECT_EQ(sound.Underruns(), 0u);
}

// The program's main form sounding through the test's server: a press, S on the focused plot, and
// the replay (R) with its clock driven as tests/ui/replay_driver.h drives it, at the real time
// since R, so that the replay and its sound keep the same time.
class FormSoundTest : public SoundServerTest {
protected:
    FormSoundTest()
        : form(test::MainFormIn())
        , drive(*form)
        , sounding(form->findChild<QAction*>(QStringLiteral("MenuFlightSound"))) {
        EXPECT_NE(sounding, nullptr);
        form->Show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Projectile 1 thrown at 45 degrees and 20 from the origin; projectile 2 let fall from there
    // at 2, final time 3. Projectile 1 is highest at vy / 9.8, vy = 20 sin(45 * 3.1416 / 180) =
    // 14.142166: at 1.443078.
    void PressAndSwitchOn() {
        drive.Set({{0, 0, 0, 45, 20}, {2, 0, 0, 0, 0}, 3});
        drive.Press();
        drive.plot->setFocus();
        ASSERT_TRUE(drive.plot->hasFocus());
        Key(Qt::Key_S);
        ASSERT_TRUE(sounding->isChecked()) << "S found no sound";
    }
    void Key(Qt::Key key) {
        QTest::keyClick(form->windowHandle(), key);
        Heard();
    }
    // What the form said last, if it is new: the last text announced in its window (as in
    // tests/ui/plot_lesson_test.cpp).
    void Heard() { test::TakeHeard(*form, heardCount, utterances); }
    // R, then a frame every 16 ms at the real time since R until `ms` have passed; `during` is
    // called at each frame with that time.
    void Replay(qint64 ms, const std::function<void(qint64)>& during = {}) {
        QElapsedTimer clock;
        clock.start();
        drive.PressR();
        while (clock.elapsed() < ms) {
            QTest::qWait(16);
            drive.At(clock.elapsed());
            if (during) {
                during(clock.elapsed());
            }
        }
    }

    std::unique_ptr<ui::Form1> form;
    test::ReplayDriver drive;
    QAction* sounding;
    std::vector<QString> utterances;
    int heardCount = 0;
};

struct PaceCase : test::NamedRow {
    int entry; // of the menu "Velocidad de la repetición"
    double pace;
};

class FormReplaySoundTest : public FormSoundTest, public testing::WithParamInterface<PaceCase> {};

// The replay heard at its pace: the pitch rises and falls, highest within 100 ms of the time of
// the highest point, in seconds of flight. Projectile 2's tone starts at 2: the pitch is followed
// up to then.
TEST_P(FormReplaySoundTest, PitchRisesAndFallsWithTheHighestPointsTime) {
    const double pace = GetParam().pace;
    ASSERT_NO_FATAL_FAILURE(StartServer());
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    ASSERT_NO_FATAL_FAILURE(PressAndSwitchOn());
    EXPECT_EQ(utterances, std::vector<QString>{QStringLiteral("Sonido del vuelo activado")});
    form->findChild<QMenu*>(QStringLiteral("MenuPace"))->actions()[GetParam().entry]->trigger();
    ASSERT_DOUBLE_EQ(drive.replay->Pace(), pace);
    Replay(std::llround(3200 / pace));
    EXPECT_FALSE(drive.replay->IsRunning());
    QTest::qWait(1500); // parec drops about its last second when it is ended
    const std::vector<double> heard = StopRecording();

    const std::optional<std::size_t> onset = Onset(heard);
    ASSERT_TRUE(onset) << "nothing was heard";
    ASSERT_GE(heard.size(), *onset + static_cast<std::size_t>(3 * kRate / pace))
        << "the recording stops early";
    PitchTrack track = TrackPitch(heard, *onset, 0.1 / pace, 1.9 / pace);
    for (double& t : track.Times) {
        t *= pace; // seconds of flight
    }
    const Parabola fit = FitParabola(track.Times, track.Semitones);
    ASSERT_LT(fit.Curvature, 0) << "the pitch does not rise and fall";
    EXPECT_NEAR(fit.Top, 1.443078, 0.100);
    const auto highest = std::max_element(track.Semitones.begin(), track.Semitones.end());
    EXPECT_NEAR(track.Times[static_cast<std::size_t>(highest - track.Semitones.begin())], 1.443078,
                0.100);
    // Heights worked by hand, y = 14.142166 t - 4.9 t^2: 1.365 at 0.1, 10.204 at the top, 9.181
    // at 1.9; the plot's YMin is -4.9 (projectile 2 after its fall of a second), its YMax 10.204,
    // so y sounds 24 * (y + 4.9) / 15.104 semitones up: 9.96, 24 and 22.38.
    EXPECT_NEAR(track.Semitones.front(), 9.96, 1.5);
    EXPECT_NEAR(*highest, 24.0, 0.5);
    EXPECT_NEAR(track.Semitones.back(), 22.38, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Paces, FormReplaySoundTest,
                         testing::Values(PaceCase{{"usual"}, 0, 1.0}, PaceCase{{"half"}, 1, 0.5}),
                         test::RowName());

// Paused, the replay is silent; resumed, it sounds again from where it stood, at the same pitch.
TEST_F(FormSoundTest, PauseIsSilentAndResumeGoesOnFromThere) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    ASSERT_NO_FATAL_FAILURE(StartRecording());
    ASSERT_NO_FATAL_FAILURE(PressAndSwitchOn());
    // Paused at 0.8 s of flight for 0.8 s, then on to the end.
    int paused = 0;
    Replay(3900, [&](qint64 ms) {
        if ((paused == 0 && ms >= 800) || (paused == 1 && ms >= 1600)) {
            Key(Qt::Key_Space);
            ++paused;
        }
    });
    ASSERT_EQ(paused, 2);
    EXPECT_FALSE(drive.replay->IsRunning());
    QTest::qWait(1500);
    const std::vector<double> heard = StopRecording();

    const std::optional<std::size_t> onset = Onset(heard);
    ASSERT_TRUE(onset) << "nothing was heard";
    ASSERT_GE(heard.size(), *onset + 4 * kRate) << "the recording stops early";
    const auto level = [&](double from, double to) {
        double sum = 0;
        const auto first = *onset + static_cast<std::size_t>(from * kRate);
        const auto last = *onset + static_cast<std::size_t>(to * kRate);
        for (std::size_t i = first; i < last; ++i) {
            sum += heard[i] * heard[i];
        }
        return std::sqrt(sum / static_cast<double>(last - first));
    };
    EXPECT_LT(level(0.95, 1.5), 0.01 * level(0.3, 0.7)) << "the pause is not silent";
    EXPECT_GT(level(1.7, 2.1), 0.5 * level(0.3, 0.7)) << "the resumed replay is not heard";
    // Before the pause, at 0.7 s of flight, and after it, at 0.9 s of flight (1.7 s heard): by
    // hand, y = 14.142166 t - 4.9 t^2 is 7.499 and 8.759, which sound 24 * (y + 4.9) / 15.104
    // semitones up (as in the test above): 19.70 and 21.70.
    EXPECT_NEAR(TrackPitch(heard, *onset, 0.7, 0.7).Semitones[0], 19.70, 1.0);
    EXPECT_NEAR(TrackPitch(heard, *onset, 1.7, 1.7).Semitones[0], 21.70, 1.0);
}

// The server goes away while the replay sounds: the sound is switched off and said to be lost;
// the replay goes on, and S, finding no server, disables the entries with the reason.
TEST_F(FormSoundTest, ServerGoneIsSaidAndTheReplayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    ASSERT_NO_FATAL_FAILURE(PressAndSwitchOn());
    utterances.clear();
    bool killed = false;
    Replay(1500, [&](qint64 ms) {
        if (!killed && ms >= 400) {
            server.kill();
            server.waitForFinished(5000);
            killed = true;
        }
        Heard();
    });
    QElapsedTimer waited;
    waited.start();
    const QString lost = QString::fromUtf8("Se perdió la salida de sonido");
    while (std::count(utterances.begin(), utterances.end(), lost) == 0 && waited.elapsed() < 5000) {
        QTest::qWait(20);
        Heard();
    }
    EXPECT_EQ(std::count(utterances.begin(), utterances.end(), lost), 1);
    EXPECT_FALSE(sounding->isChecked());
    EXPECT_TRUE(drive.replay->IsRunning());
    drive.At(4000);
    EXPECT_FALSE(drive.replay->IsRunning());

    utterances.clear();
    Key(Qt::Key_S);
    EXPECT_EQ(utterances, std::vector<QString>{QStringLiteral("No hay salida de sonido")});
    EXPECT_FALSE(sounding->isEnabled());
    EXPECT_FALSE(sounding->isChecked());
}

} // namespace
} // namespace quiravel

// The folder of the sound module is the first argument after GoogleTest's own.
int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (argc > 1) {
        QCoreApplication::addLibraryPath(QString::fromLocal8Bit(argv[1]));
    }
    return RUN_ALL_TESTS();
}
