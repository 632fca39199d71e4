/*
 * An event filter on the application waits for the first exposed window, then queues a zero timer
 * whose callback prints the process's resident memory and ends the event loop.
 */
#include "bench/startup/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>

namespace quiravel::bench {
namespace {

long ResidentKiB() {
    // Stays -1, and is printed so, when the status cannot be read or has no such line.
    long kib = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmRSS:", 6) == 0) {
                // Skips the blanks and stops at the unit: "VmRSS:  51200 kB" gives 51200.
                kib = std::strtol(line + 6, nullptr, 10);
                break;
            }
        }
        std::fclose(status);
    }
    return kib;
}

class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        // Hiding a window sends Expose too, hence isExposed().
        if (!reported && event->type() == QEvent::Expose && window && window->isExposed()) {
            reported = true;
            // The window paints while it handles this event; the timer fires after that.
            QTimer::singleShot(0, ReportFirstFrame);
        }
        return false;
    }

private:
    bool reported = false;
};

} // namespace

void ReportFirstFrame() {
    std::printf("first_frame rss_kib=%ld\n", ResidentKiB());
    // Into a pipe stdout is fully buffered; flushed here, the line reaches a timing reader before
    // shutdown.
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

void QuitAfterFirstFrame() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrame(app));
}

} // namespace quiravel::bench
