/*
 * Builds the main window in code and runs its press. Helper functions make the controls, and the
 * constructor lays them out, connects them, and sets their tab order and screen reader names.
 * Moving a scroll bar only rewrites the text box beside it; the plot and the readouts wait for
 * "Aceptar", which takes all eleven values from the bars through Input. Both ways out of the form
 * hide it and show the title form, but only closing destroys it.
 */
#include "ui/form1.h"

#include "model/plot.h"
#include "model/settings.h"

#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/text_box_style.h"
#include "toolkit/twips.h"
#include "ui/form2.h"
#include "ui/forms.h"
#include "ui/plot_description.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <initializer_list>

namespace quiravel::ui {

using toolkit::TwipsRect;

namespace {

// Positions and sizes here are in twips, 1440 to the inch. Parameter rows are 360 apart, so a text
// box of 285 leaves 75 free before the next row; a greater height or a closer spacing eats into
// that gap.
constexpr int kRowLabelLeft = 120;
constexpr int kRowLabelWidth = 1815;
constexpr int kControlHeight = 255;
constexpr int kTextHeight = 285;

// The form becomes the label's parent and deletes it, as with every control made by these helpers,
// so the returned pointers are for use only and must not be deleted.
QLabel* MakeLabel(QWidget* form, const char* name, const QString& text, QRect twips,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, form);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips);
    label->setAlignment(alignment | Qt::AlignVCenter); // room for accents on capitals
    label->setWordWrap(true);
    return label;
}

// The label ends at 120 + 1815 = 1935, short of the readouts at 2160 and the scroll bars at 2280.
// A wider label would run under them.
QLabel* MakeRowLabel(QWidget* form, const char* name, const QString& text, int top) {
    return MakeLabel(form, name, text,
                     TwipsRect(kRowLabelLeft, top, kRowLabelWidth, kControlHeight), Qt::AlignLeft);
}

// The width is fixed at 1455, which the column positions rely on: a bar at 2280 ends at 3735,
// before its mirror at 3960, and one at 5400 ends at 6855, before its mirror at 7080.
toolkit::HScrollBar* MakeScrollBar(QWidget* form, const char* name, int left, int top,
                                   const SettingRange& range) {
    auto* bar =
        new toolkit::HScrollBar(range.Min, range.Max, range.SmallChange, range.LargeChange, form);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(TwipsRect(left, top, 1455, kControlHeight));
    return bar;
}

QLineEdit* MakeTextBox(QWidget* form, const char* name, const QString& text, QRect twips) {
    auto* box = new QLineEdit(text, form);
    box->setObjectName(QString::fromLatin1(name));
    // QWidget::setStyle does not take ownership, so the shared style has to outlive every box that
    // uses it.
    box->setStyle(toolkit::SharedTextBoxStyle());
    box->setGeometry(twips);
    // Numbers in the locale of the readouts' format, which is the default when the form is made.
    box->setLocale(QLocale());
    // Aligned by the form's direction. A line edit otherwise aligns by its text's own direction,
    // and in locales whose minus sign carries a right-to-left mark only negative numbers would
    // stand at the right.
    box->setAlignment(QStyle::visualAlignment(form->layoutDirection(), box->alignment()));
    return box;
}

QPushButton* MakeButton(QWidget* form, const char* name, const QString& caption, int top) {
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(9000, top, 1575, 375));
    button->setAutoDefault(true); // Enter presses the focused button
    return button;
}

// The two projectile columns of the parameter panel: scroll bar and mirror box of one row.
QLineEdit* MakeMirror1(QWidget* form, const char* name, int top) {
    // The 0 is written here, not read from the bar. The box follows its bar only from the first
    // valueChanged after the constructor has connected them.
    return MakeTextBox(form, name, toolkit::IntegerText(0, QLocale()),
                       TwipsRect(3960, top, 1215, kTextHeight));
}

QLineEdit* MakeMirror2(QWidget* form, const char* name, int top) {
    return MakeTextBox(form, name, toolkit::IntegerText(0, QLocale()),
                       TwipsRect(7080, top, 1455, kTextHeight));
}

// Starts empty, since there is no state to show until a press has been plotted.
QLineEdit* MakeReadout(QWidget* form, const char* name, int left, int top) {
    QLineEdit* box = MakeTextBox(form, name, QString(), TwipsRect(left, top, 1095, kTextHeight));
    box->setFont(toolkit::UnshapedFont(box->font())); // a new text with every press
    return box;
}

// Names the controls of one projectile in a row after the row's label, "<label>, proyectil <n>".
void NameForProjectile(const QLabel& row, int projectile,
                       std::initializer_list<QWidget*> controls) {
    // The number goes into the suffix before the two are joined, so a percent sign in a label
    // would stay as it is. Label9 with projectile 2 gives "Posición Horizontal Final, proyectil
    // 2".
    const QString name = row.text() + QStringLiteral(", proyectil %1").arg(projectile);
    for (QWidget* control : controls) {
        control->setAccessibleName(name);
    }
}

// Uses the box's own locale, fixed when the box was made, so the digits and the minus sign keep
// one form even if the default locale changes later.
void Mirror(const QScrollBar& bar, QLineEdit& box) {
    box.setText(toolkit::IntegerText(bar.value(), box.locale()));
}

} // namespace

Form1::Form1()
    : toolkit::Form(QStringLiteral("Quiravel. Tolmendo."), 10875, 7965) {
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(WindowIcon());
    setAttribute(Qt::WA_DeleteOnClose); // a closed main form is gone; the next one starts afresh

    // All controls must exist before the connections, the tab order and the accessible names
    // further down, which use these pointers and read the row labels' texts.
    Label1 = MakeLabel(this, "Label1", QStringLiteral("1"), TwipsRect(3360, 0, 975, kControlHeight),
                       Qt::AlignHCenter);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("2"), TwipsRect(6480, 0, 975, kControlHeight),
                       Qt::AlignHCenter);

    // Bar n takes entry n - 1 of kSettingRanges, and each row holds projectile 1 at the left and
    // projectile 2 at the right. HScroll4, for example, takes entry 3, the initial horizontal
    // position of projectile 2. A row moved or added has to keep bars, ranges and Input in step.
    Label3 = MakeRowLabel(this, "Label3", QStringLiteral("Tiempo Inical"), 360);
    HScroll1 = MakeScrollBar(this, "HScroll1", 2280, 360, kSettingRanges[0]);
    Text1 = MakeMirror1(this, "Text1", 360);
    HScroll2 = MakeScrollBar(this, "HScroll2", 5400, 360, kSettingRanges[1]);
    Text2 = MakeMirror2(this, "Text2", 360);

    Label4 = MakeRowLabel(this, "Label4", QStringLiteral("Posición Horizontal Inicial"), 720);
    HScroll3 = MakeScrollBar(this, "HScroll3", 2280, 720, kSettingRanges[2]);
    Text3 = MakeMirror1(this, "Text3", 720);
    HScroll4 = MakeScrollBar(this, "HScroll4", 5400, 720, kSettingRanges[3]);
    Text4 = MakeMirror2(this, "Text4", 720);

    Label5 = MakeRowLabel(this, "Label5", QStringLiteral("Posición Vertical Inicial"), 1080);
    HScroll5 = MakeScrollBar(this, "HScroll5", 2280, 1080, kSettingRanges[4]);
    Text5 = MakeMirror1(this, "Text5", 1080);
    HScroll6 = MakeScrollBar(this, "HScroll6", 5400, 1080, kSettingRanges[5]);
    Text6 = MakeMirror2(this, "Text6", 1080);

    Label6 = MakeRowLabel(this, "Label6", QStringLiteral("Ángulo Inicial"), 1440);
    HScroll7 = MakeScrollBar(this, "HScroll7", 2280, 1440, kSettingRanges[6]);
    Text7 = MakeMirror1(this, "Text7", 1440);
    HScroll8 = MakeScrollBar(this, "HScroll8", 5400, 1440, kSettingRanges[7]);
    Text8 = MakeMirror2(this, "Text8", 1440);

    Label7 = MakeRowLabel(this, "Label7", QStringLiteral("Rapidez Inicial"), 1800);
    HScroll9 = MakeScrollBar(this, "HScroll9", 2280, 1800, kSettingRanges[8]);
    Text9 = MakeMirror1(this, "Text9", 1800);
    HScroll10 = MakeScrollBar(this, "HScroll10", 5400, 1800, kSettingRanges[9]);
    Text10 = MakeMirror2(this, "Text10", 1800);

    // The final time is shared by both projectiles, so this row has one bar and one mirror and
    // uses the last range, entry 10.
    Label8 = MakeRowLabel(this, "Label8", QStringLiteral("Tiempo Final"), 2160);
    HScroll11 = MakeScrollBar(this, "HScroll11", 2280, 2160, kSettingRanges[10]);
    Text11 = MakeMirror1(this, "Text11", 2160);

    // Column heads of the readouts. Here the even-numbered boxes, from Text12 on, belong to
    // projectile 1 and the odd ones to projectile 2, the reverse of the mirrors above.
    Label13 = MakeLabel(this, "Label13", QStringLiteral("1"), TwipsRect(2520, 2760, 495, 255),
                        Qt::AlignHCenter);
    Label14 = MakeLabel(this, "Label14", QStringLiteral("2"), TwipsRect(3840, 2760, 495, 255),
                        Qt::AlignHCenter);
    Label9 = MakeRowLabel(this, "Label9", QStringLiteral("Posición Horizontal Final"), 3120);
    Text12 = MakeReadout(this, "Text12", 2160, 3120);
    Text13 = MakeReadout(this, "Text13", 3600, 3120);
    Label10 = MakeRowLabel(this, "Label10", QStringLiteral("Posición Vertical Final"), 3600);
    Text14 = MakeReadout(this, "Text14", 2160, 3600);
    Text15 = MakeReadout(this, "Text15", 3600, 3600);
    Label11 = MakeRowLabel(this, "Label11", QStringLiteral("Ángulo Final"), 4080);
    Text16 = MakeReadout(this, "Text16", 2160, 4080);
    Text17 = MakeReadout(this, "Text17", 3600, 4080);
    Label12 = MakeRowLabel(this, "Label12", QStringLiteral("Rapidez Final"), 4560);
    Text18 = MakeReadout(this, "Text18", 2160, 4560);
    Text19 = MakeReadout(this, "Text19", 3600, 4560);

    Picture1 = new toolkit::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Spans 4800 to 10800 across and 2880 to 7880 down, just inside the form's 10875 by 7965. The
    // second readout column ends at 3600 + 1095 = 4695, so there is little room to widen either.
    Picture1->setGeometry(TwipsRect(4800, 2880, 6000, 5000));

    Command1 = MakeButton(this, "Command1", QStringLiteral("Aceptar"), 480);
    Command4 = MakeButton(this, "Command4", QStringLiteral("Regresar"), 1440);

    // Qt emits valueChanged only when the value really changes, whether by mouse, keyboard or
    // code, so each mirror follows its bar however it is moved. There is no connection from a text
    // box back to its bar.
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
    connect(HScroll2, &QScrollBar::valueChanged, this, &Form1::HScroll2_Change);
    connect(HScroll3, &QScrollBar::valueChanged, this, &Form1::HScroll3_Change);
    connect(HScroll4, &QScrollBar::valueChanged, this, &Form1::HScroll4_Change);
    connect(HScroll5, &QScrollBar::valueChanged, this, &Form1::HScroll5_Change);
    connect(HScroll6, &QScrollBar::valueChanged, this, &Form1::HScroll6_Change);
    connect(HScroll7, &QScrollBar::valueChanged, this, &Form1::HScroll7_Change);
    connect(HScroll8, &QScrollBar::valueChanged, this, &Form1::HScroll8_Change);
    connect(HScroll9, &QScrollBar::valueChanged, this, &Form1::HScroll9_Change);
    connect(HScroll10, &QScrollBar::valueChanged, this, &Form1::HScroll10_Change);
    connect(HScroll11, &QScrollBar::valueChanged, this, &Form1::HScroll11_Change);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);

    // Keyboard focus: each scroll bar then its mirror, the buttons, the plot, the readouts.
    const QList<QWidget*> focusOrder = {
        HScroll1,  Text1,    HScroll2,  Text2,    HScroll3, Text3,    HScroll4, Text4,    HScroll5,
        Text5,     HScroll6, Text6,     HScroll7, Text7,    HScroll8, Text8,    HScroll9, Text9,
        HScroll10, Text10,   HScroll11, Text11,   Command1, Command4, Picture1, Text12,   Text13,
        Text14,    Text15,   Text16,    Text17,   Text18,   Text19};
    // Each call puts the second widget right after the first, so the pairs have to run from front
    // to back for the calls to chain into one order. A new control belongs in the list above, or
    // its place in the order is left to Qt.
    for (qsizetype i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }

    // Names for screen readers: each bar and its mirror say their row and projectile, as do the
    // readouts; the final time is common to both projectiles.
    NameForProjectile(*Label3, 1, {HScroll1, Text1});
    NameForProjectile(*Label3, 2, {HScroll2, Text2});
    NameForProjectile(*Label4, 1, {HScroll3, Text3});
    NameForProjectile(*Label4, 2, {HScroll4, Text4});
    NameForProjectile(*Label5, 1, {HScroll5, Text5});
    NameForProjectile(*Label5, 2, {HScroll6, Text6});
    NameForProjectile(*Label6, 1, {HScroll7, Text7});
    NameForProjectile(*Label6, 2, {HScroll8, Text8});
    NameForProjectile(*Label7, 1, {HScroll9, Text9});
    NameForProjectile(*Label7, 2, {HScroll10, Text10});
    // Named by the row alone, without a projectile number, because the value applies to both.
    HScroll11->setAccessibleName(Label8->text());
    Text11->setAccessibleName(Label8->text());
    NameForProjectile(*Label9, 1, {Text12});
    NameForProjectile(*Label9, 2, {Text13});
    NameForProjectile(*Label10, 1, {Text14});
    NameForProjectile(*Label10, 2, {Text15});
    NameForProjectile(*Label11, 1, {Text16});
    NameForProjectile(*Label11, 2, {Text17});
    NameForProjectile(*Label12, 1, {Text18});
    NameForProjectile(*Label12, 2, {Text19});
    // The name stays the same for the life of the form; what the plot shows goes into its
    // description, which each successful press replaces.
    Picture1->setAccessibleName(QStringLiteral("Gráfica"));
    Command1->setAccessibleName(QStringLiteral("Aceptar"));
    Command4->setAccessibleName(QStringLiteral("Regresar"));

    // The window is not shown yet: Qt remembers this choice and gives the bar the keyboard focus
    // once the window becomes active.
    HScroll1->setFocus();
}

// The values go in the order of the bars' numbers, the same order as kSettingRanges: HScroll7, the
// angle of projectile 1, is index 6 in both. Swapping two entries would still compile, since all
// are integers, but would plot another experiment.
SimulationInput Form1::Input() const {
    return InputOf({HScroll1->value(), HScroll2->value(), HScroll3->value(), HScroll4->value(),
                    HScroll5->value(), HScroll6->value(), HScroll7->value(), HScroll8->value(),
                    HScroll9->value(), HScroll10->value(), HScroll11->value()});
}

void Form1::HScroll1_Change() {
    Mirror(*HScroll1, *Text1);
}
void Form1::HScroll2_Change() {
    Mirror(*HScroll2, *Text2);
}
void Form1::HScroll3_Change() {
    Mirror(*HScroll3, *Text3);
}
void Form1::HScroll4_Change() {
    Mirror(*HScroll4, *Text4);
}
void Form1::HScroll5_Change() {
    Mirror(*HScroll5, *Text5);
}
void Form1::HScroll6_Change() {
    Mirror(*HScroll6, *Text6);
}
void Form1::HScroll7_Change() {
    Mirror(*HScroll7, *Text7);
}
void Form1::HScroll8_Change() {
    Mirror(*HScroll8, *Text8);
}
void Form1::HScroll9_Change() {
    Mirror(*HScroll9, *Text9);
}
void Form1::HScroll10_Change() {
    Mirror(*HScroll10, *Text10);
}
void Form1::HScroll11_Change() {
    Mirror(*HScroll11, *Text11);
}

// Reads the scroll bars once, then either changes nothing (the input cannot be plotted) or redraws
// the plot, tells screen readers what it shows, and shows both projectiles' state at the final
// time.
void Form1::Command1_Click() {
    // The plot and its description both use this one copy, so they cannot describe different
    // settings.
    const SimulationInput input = Input();
    const std::optional<PressResult> result = PlotPress(input, *Picture1, numberFormat);
    // Leaving before any text is written keeps the earlier press's description and readouts
    // together, instead of mixing them with values of an input that was not plotted.
    if (!result) {
        return;
    }
    // Set only after the plot has succeeded, and with the same number format as the plot and the
    // readouts, so a number reads alike in all three.
    Picture1->SetDescription(PlotDescription(input, *result, numberFormat));
    const auto show = [this](QLineEdit* box, double value) {
        box->setText(numberFormat.Text(value));
    };
    // Left box then right box, row by row: position x, position y, angle and speed. Each pair must
    // take the same field of the two projectiles, as the accessible names given in the constructor
    // promise.
    show(Text12, result->Readouts.Projectile1.X);
    show(Text13, result->Readouts.Projectile2.X);
    show(Text14, result->Readouts.Projectile1.Y);
    show(Text15, result->Readouts.Projectile2.Y);
    show(Text16, result->Readouts.Projectile1.Angle);
    show(Text17, result->Readouts.Projectile2.Angle);
    show(Text18, result->Readouts.Projectile1.Speed);
    show(Text19, result->Readouts.Projectile2.Speed);
}

// Hides the form without closing it, so WA_DeleteOnClose does not act: the bars, the plot and the
// readouts are kept for when the form is shown again.
void Form1::Command4_Click() {
    Hide();
    TitleForm().Show();
}

// Takes the same steps as "Regresar", but here the form is being closed and is deleted afterwards,
// so its settings are lost. TitleForm makes a title form if none is loaded, which leaves the user
// a window; RunProgram has turned off Qt's quitting with the last window.
void Form1::Form_Unload() {
    Hide();
    TitleForm().Show();
}

} // namespace quiravel::ui
