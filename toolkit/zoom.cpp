/*
 * Holds the current step as an index into kStepPercents, beside a list of the checks that windows
 * register. ZoomIn, ZoomOut, Reset and FitScreens all change the index through SetStep, which
 * emits Changed only when the step really differs. Going up and fitting both ask the registered
 * checks afresh through LargestFittingStep.
 */
#include "toolkit/zoom.h"

#include <QApplication>

#include <algorithm>

namespace quiravel::toolkit {

Zoom& Zoom::Instance() {
    static QPointer<Zoom> zoom;
    if (!zoom) {
        zoom = new Zoom(qApp); // destroyed with the application, before Qt's globals
    }
    return *zoom;
}

Zoom::Registration& Zoom::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Release();
        zoom = std::exchange(other.zoom, nullptr);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void Zoom::Registration::Release() {
    if (zoom) {
        // The QPointer is null once the zoom is destroyed, so a registration that outlives it
        // skips the list.
        std::erase_if(zoom->windows, [this](const Window& window) { return window.id == id; });
    }
    zoom = nullptr;
    id = 0;
}

Zoom::Registration Zoom::Register(FitsAt fitsAt) {
    windows.push_back({++lastId, std::move(fitsAt)});
    return {this, lastId};
}

std::size_t Zoom::LargestFittingStep() const {
    // Step 0 is accepted without asking. The search stops at the first refusal: if 125 % fits and
    // 150 % does not, the result is 1 and 175 % is never tried.
    std::size_t largest = 0;
    for (std::size_t s = 1; s < kStepPercents.size(); ++s) {
        const double factor = kStepPercents[s] / 100.0;
        for (const Window& window : windows) {
            if (!window.fitsAt(factor)) {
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
