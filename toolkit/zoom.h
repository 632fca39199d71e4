#pragma once

#include <QObject>

#include <array>
#include <cstddef>

namespace quiravel::toolkit {

// The program's one zoom, shared by every form: the factor by which every form's layout in twips,
// its fonts and the picture box's drawing are enlarged. It goes in fixed steps and starts at
// 100 % in every run. It never goes beyond the largest step at which every form's window, frame
// included, fits the available area of its screen; it is never below 100 %.
//
// Forms and picture boxes follow Changed; toolkit::Form offers the steps as actions with their
// keys (Form::ZoomActions).
class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 6> kStepPercents{100, 125, 150, 200, 250, 300};

    // The zoom of the application, made on first use and destroyed with the application.
    // Needs a QApplication.
    static Zoom& Instance();

    // 1.0 at 100 %. Every step is a binary fraction, so twips times the factor are exact.
    double Factor() const { return kStepPercents[step] / 100.0; }
    int Percent() const { return kStepPercents[step]; }

    // Whether ZoomIn or ZoomOut would change the zoom now.
    bool CanZoomIn() const;
    bool CanZoomOut() const { return step > 0; }

    // One step up, if the forms still fit their screens there; one step down; back to 100 %.
    void ZoomIn();
    void ZoomOut();
    void Reset();
    // Down to the largest step at which every form fits, when the zoom is above it: for a form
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

    std::size_t step = 0;
};

} // namespace quiravel::toolkit
