#include "toolkit/zoom.h"

#include "toolkit/form.h"

#include <QApplication>
#include <QPointer>

namespace quiravel::toolkit {

Zoom& Zoom::Instance() {
    static QPointer<Zoom> zoom;
    if (!zoom) {
        zoom = new Zoom(qApp); // destroyed with the application, before Qt's globals
    }
    return *zoom;
}

// Every form that is loaded counts, shown or hidden: a hidden one comes back at this zoom.
std::size_t Zoom::LargestFittingStep() const {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    std::size_t largest = 0;
    for (std::size_t s = 1; s < kStepPercents.size(); ++s) {
        const double factor = kStepPercents[s] / 100.0;
        for (const QWidget* window : windows) {
            const auto* form = qobject_cast<const Form*>(window);
            if (form && !form->IsUnloaded() && !form->FitsItsScreenAt(factor)) {
                return largest;
            }
        }
        largest = s;
    }
    return largest;
}

bool Zoom::CanZoomIn() const {
    return step + 1 < kStepPercents.size() && LargestFittingStep() > step;
}

void Zoom::ZoomIn() {
    if (CanZoomIn()) {
        SetStep(step + 1);
    }
}

void Zoom::ZoomOut() {
    if (CanZoomOut()) {
        SetStep(step - 1);
    }
}

void Zoom::Reset() {
    SetStep(0);
}

void Zoom::FitScreens() {
    if (step > 0) {
        SetStep(std::min(step, LargestFittingStep()));
    }
}

void Zoom::SetStep(std::size_t newStep) {
    if (newStep != step) {
        step = newStep;
        emit Changed(Factor());
    }
}

} // namespace quiravel::toolkit
