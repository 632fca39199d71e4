// The flight heard through a real sound server: a PulseAudio server of the test's own with a null
// sink, whose monitor parec records, started and ended by each test. tests/sound/sound_test.sh
// gives them a folder of their own to run in.

#include "model/extents.h"
#include "model/flight_sound.h"
#include "ui/aids/flight_sound.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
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
#include <numbers>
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

    const auto onset =
        std::find_if(heard.begin(), heard.end(), [](double s) { return std::abs(s) > 0.005; });
    ASSERT_NE(onset, heard.end()) << "nothing was heard";
    const auto start = static_cast<std::size_t>(onset - heard.begin());
    ASSERT_GE(heard.size(), start + 3 * kRate) << "the recording stops early";

    // The pitch, in semitones above 220 Hz, every 10 ms from 0.1 s to 2.9 s of the flight.
    constexpr std::size_t window = 1920;
    std::vector<double> times;
    std::vector<double> semitones;
    for (double t = 0.1; t <= 2.9; t += 0.01) {
        const std::size_t at = start + static_cast<std::size_t>(t * kRate) - window / 2;
        times.push_back(t);
        semitones.push_back(12 * std::log2(StrongestFrequency(&heard[at], window) / 220));
    }
    // A parabola fitted by least squares: its top is the flight's highest pitch.
    std::array<std::array<double, 4>, 3> normal{};
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::array<double, 3> row{1, times[i], times[i] * times[i]};
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                normal[r][c] += row[r] * row[c];
            }
            normal[r][3] += row[r] * semitones[i];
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
    ASSERT_LT(k[2], 0) << "the pitch does not rise and fall";
    const double top = -k[1] / (2 * k[2]);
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
