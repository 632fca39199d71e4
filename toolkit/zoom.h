#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace quiravel::toolkit {

// The program's one zoom, shared by every form: the factor by which every form's layout in twips,
// its fonts and the picture box's drawing are enlarged. It goes in fixed steps and starts at
// 100 % in every run. It never goes beyond the largest step at which every registered window
// (every loaded form: see Register), frame included, fits the available area of its screen; it is
// never below 100 %.
//
// Forms and picture boxes follow Changed; the program makes the actions and keys that step it.
class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 7> kStepPercents{100, 125, 150, 175, 200, 250, 300};

    // Whether a window, frame included, would fit the available area of its screen at a factor.
    using FitsAt = std::function<bool(double factor)>;

    // A window that the zoom counts while this lives, made by Register. Moved, never copied; an
    // empty one (made by default, or moved from) counts nothing, and assigning one to it stops
    // what it counted.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept { *this = std::move(other); }
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration() { Release(); }

    private:
        friend class Zoom;
        Registration(Zoom* zoom, std::size_t id)
            : zoom(zoom)
            , id(id) {}
        void Release();

        QPointer<Zoom> zoom;
        std::size_t id = 0;
    };

    // The zoom of the application, made on first use and destroyed with the application.
    // Needs a QApplication.
    static Zoom& Instance();

    // 1.0 at 100 %. Every step is a binary fraction (1.75 = 7/4 among them), so twips times the
    // factor are exact.
    double Factor() const { return kStepPercents[step] / 100.0; }
    int Percent() const { return kStepPercents[step]; }

    // Counts a window from now on, for as long as the registration lives: the zoom goes to no step
    // at which `fitsAt` says the window would not fit. It is asked again whenever the zoom looks
    // for the largest step, so its answer may follow the window's size, frame and screen. Windows
    // that are not registered do not count, whatever their size.
    [[nodiscard]] Registration Register(FitsAt fitsAt);

    // Whether ZoomIn or ZoomOut would change the zoom now.
    bool CanZoomIn() const;
    bool CanZoomOut() const { return step > 0; }

    // One step up, if the windows still fit their screens there; one step down; back to 100 %.
    void ZoomIn();
    void ZoomOut();
    void Reset();
    // Down to the largest step at which every window fits, when the zoom is above it: for a window
    // shown for the first time, or moved to another screen.
    void FitScreens();

signals:
    // The zoom has changed to `factor`.
    void Changed(double factor);

private:
    explicit Zoom(QObject* parent)
        : QObject(parent) {}
    void SetStep(std::size_t newStep);
    std::size_t LargestFittingStep() const;

    struct Window {
        std::size_t id;
        FitsAt fitsAt;
    };

    std::size_t step = 0;
    std::vector<Window> windows;
    std::size_t lastId = 0;
};

} // namespace quiravel::toolkit
