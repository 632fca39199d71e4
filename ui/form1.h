#pragma once

#include "model/motion.h"
#include "model/plot.h"
#include "toolkit/form.h"
#include "toolkit/format.h"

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
    toolkit::HScrollBar *HScroll1, *HScroll2, *HScroll3, *HScroll4, *HScroll5, *HScroll6, *HScroll7,
        *HScroll8, *HScroll9, *HScroll10, *HScroll11;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10,
        *Text11;
    // Readouts at the final time: x, y, angle and speed, projectile 1 then projectile 2.
    QLineEdit *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19;
    // The eight readouts in that order, Text12 to Text19.
    static const std::array<QLineEdit * Form1::*, 8>& ReadoutBoxes();
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11, *Label12, *Label13, *Label14;
    toolkit::PictureBox* Picture1;
    QPushButton* Command1; // "Aceptar"
    QPushButton* Command4; // "Regresar"
    // "Copiar gráfica" (Ctrl+C) in the plot's context menu: the plot and the experiment to the
    // clipboard. Enabled from the first press that draws.
    QAction* CopyAction;
    // "Repetir en movimiento" in the plot's context menu, and R with the plot focused: the last
    // drawing press replayed in motion; disabled before the first one.
    QAction* MenuReplay;
    FlightReplay* replay;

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
    void Command4_Click();
    void CopyAction_Click();
    // The plot's tooltip at (x, y) twips of Picture1: what the probe finds there.
    QString Picture1_ToolTip(double x, double y) const;
    void MenuReplay_Click();
    void Replay_Finished();

    toolkit::LocaleNumberFormat numberFormat;

    // The last press that drew: its input and what it showed. The plot's probe, copy and replay
    // read it; nothing before the first drawing press.
    struct DrawnPress {
        SimulationInput Input;
        PressResult Result;
    };
    std::optional<DrawnPress> drawn;
};

} // namespace quiravel::ui
