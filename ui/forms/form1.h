#pragma once

#include "model/motion.h"
#include "model/plot.h"
#include "model/press_analysis.h"
#include "toolkit/form.h"
#include "toolkit/format.h"
#include "ui/axis_format.h"

#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quiravel::toolkit {
class HScrollBar;
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

class FlightReplay;
class PlotAids;

// The main form: eleven scroll bars mirrored in text boxes set the two launches and the final
// time; "Aceptar" plots both trajectories and shows each projectile's state at the final time.
// "Regresar" or the close box goes to the title form; closing it also destroys it, so it must be
// made with new.
class Form1 : public toolkit::Form {
    Q_OBJECT
public:
    Form1();

    // The launches and the final time as the scroll bars hold them now.
    SimulationInput Input() const;

protected:
    void Form_Unload() override;

private:
    // Parameter panel: launch time, initial x, initial y, angle and speed of projectile 1 (odd
    // numbers) and 2 (even numbers), then the final time.
    toolkit::HScrollBar *HScroll1 = nullptr, *HScroll2 = nullptr, *HScroll3 = nullptr,
                        *HScroll4 = nullptr, *HScroll5 = nullptr, *HScroll6 = nullptr,
                        *HScroll7 = nullptr, *HScroll8 = nullptr, *HScroll9 = nullptr,
                        *HScroll10 = nullptr, *HScroll11 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr;
    // Readouts at the final time: x, y, angle and speed, projectile 1 then projectile 2.
    QLineEdit *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
              *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr;
    // The eight readouts in that order, Text12 to Text19.
    static const std::array<QLineEdit * Form1::*, 8>& ReadoutBoxes();
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label14 = nullptr;
    toolkit::PictureBox* Picture1 = nullptr;
    QPushButton* Command1 = nullptr; // "Aceptar"
    QPushButton* Command4 = nullptr; // "Regresar"
    // "Copiar gráfica" (Ctrl+C) in the plot's context menu: the plot and the experiment to the
    // clipboard. Enabled from the first press that draws.
    QAction* CopyAction = nullptr;
    // "Repetir en movimiento" in the plot's context menu, and R with the plot focused: the last
    // drawing press replayed in motion; disabled before the first one.
    QAction* MenuReplay = nullptr;
    FlightReplay* replay = nullptr;
    // The aids that look closely at the plot and compare its flights: their entries follow the
    // replay's in the plot's context menu.
    PlotAids* aids = nullptr;

    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    void HScroll5_Change();
    void HScroll6_Change();
    void HScroll7_Change();
    void HScroll8_Change();
    void HScroll9_Change();
    void HScroll10_Change();
    void HScroll11_Change();
    void Command1_Click();
    // A press of `input`: the plot and the readouts, or nothing when the input cannot be plotted.
    void Press(const SimulationInput& input);
    void Command4_Click();
    void CopyAction_Click();
    // The plot's tooltip at (x, y) twips of Picture1: what the probe finds there.
    QString Picture1_ToolTip(double x, double y) const;
    void MenuReplay_Click();
    void Replay_Finished();

    toolkit::LocaleNumberFormat numberFormat;
    AxisFormat axisFormat{numberFormat}; // the same, for the plot's axes

    // The last press that drew, worked out once: the plot's aids, copy and replay read it;
    // nothing before the first drawing press.
    std::optional<PressAnalysis> drawn;
};

} // namespace quiravel::ui
