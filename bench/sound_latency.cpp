// The flight heard through a real sound server, by the real clock: a replay of 10 s driven as the
// replay drives it (a frame every 16 ms telling the time it reached), with the stream's latency
// sampled at every frame and the underruns counted. bench/sound_latency.sh runs it on a server of
// its own with every core busy. Prints the figures; exits 1 without a sound output.
//
// Usage: quiravel_sound_latency MODULE_FOLDER

#include "model/extents.h"
#include "ui/aids/flight_sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc > 1) {
        QCoreApplication::addLibraryPath(QString::fromLocal8Bit(argv[1]));
    }
    // Both in flight over a sweep of 10: the replay takes 10 s.
    const quiravel::SimulationInput input{{0, 0, 0, 45, 30}, {0, -10, 5, 70, 25}, 10};
    quiravel::ui::FlightSound sound;
    if (!sound.Available()) {
        std::fprintf(stderr, "no sound output\n");
        return 1;
    }
    sound.SetPress(input, quiravel::ExtentsOf(input));
    QElapsedTimer clock;
    QTimer frames;
    frames.setInterval(16);
    double most = 0;
    double sum = 0;
    int count = 0;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const double t = clock.elapsed() / 1000.0;
        if (t >= 10.0) {
            sound.ReplayStopped();
            frames.stop();
            QTimer::singleShot(300, &app, &QCoreApplication::quit);
            return;
        }
        sound.ReplayMoved(t);
        if (t > 0.2) {
            const double latency = sound.LatencySeconds();
            most = std::max(most, latency);
            sum += latency;
            ++count;
        }
    });
    clock.start();
    sound.ReplayStarted(0, 1);
    frames.start();
    app.exec();
    std::printf("latency_mean_ms %.1f\nlatency_max_ms %.1f\nunderruns %zu\n",
                count > 0 ? 1000 * sum / count : 0.0, 1000 * most, sound.Underruns());
    return 0;
}
