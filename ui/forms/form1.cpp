#include "ui/forms/form1.h"

#include "model/plot.h"
#include "model/settings.h"

#include "toolkit/clipboard_guard.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/text_box_style.h"
#include "toolkit/whole_number_box.h"
#include "ui/actions.h"
#include "ui/aids/announcements.h"
#include "ui/aids/plot_aids.h"
#include "ui/aids/plot_copy.h"
#include "ui/aids/plot_description.h"
#include "ui/aids/replay.h"
#include "ui/forms/form2.h"
#include "ui/forms/forms.h"
#include "ui/forms/keys_dialog.h"
#include "ui/forms/readouts.h"
#include "ui/forms/zoom_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace quiravel::ui {

namespace {

constexpr int kRowLabelLeft = 120;
constexpr int kRowLabelWidth = 1815;
constexpr int kControlHeight = 255;
constexpr int kTextHeight = 285;

QLabel* MakeLabel(toolkit::Form* form, const char* name, const QString& text, const QRect& twips,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, form);
    label->setObjectName(QString::fromLatin1(name));
    form->Place(label, twips);
    label->setAlignment(alignment | Qt::AlignVCenter); // room for accents on capitals
    label->setWordWrap(true);
    return label;
}

QLabel* MakeRowLabel(toolkit::Form* form, const char* name, const QString& text, int top) {
    return MakeLabel(form, name, text, {kRowLabelLeft, top, kRowLabelWidth, kControlHeight},
                     Qt::AlignLeft);
}

toolkit::HScrollBar* MakeScrollBar(toolkit::Form* form, const QString& name, int left, int top,
                                   const SettingRange& range) {
    auto* bar =
        new toolkit::HScrollBar(range.Min, range.Max, range.SmallChange, range.LargeChange, form);
    bar->setObjectName(name);
    form->Place(bar, {left, top, 1455, kControlHeight});
    return bar;
}

QLineEdit* MakeTextBox(toolkit::Form* form, const QString& name, const QString& text,
                       const QRect& twips) {
    auto* box = new QLineEdit(form);
    box->setObjectName(name);
    box->setStyle(toolkit::SharedTextBoxStyle());
    toolkit::GuardClipboard(*box);
    form->Place(box, twips);
    // Numbers in the locale of the readouts' format, which is the default when the form is made.
    box->setLocale(QLocale());
    // Aligned by the form's direction. A line edit otherwise aligns by its text's own direction,
    // and in locales whose minus sign carries a right-to-left mark only negative numbers would
    // stand at the right.
    box->setAlignment(QStyle::visualAlignment(form->layoutDirection(), box->alignment()));
    // The text last: a line edit lays its text out again when it is made, given its font and
    // given a style.
    box->setText(text);
    return box;
}

QPushButton* MakeButton(toolkit::Form* form, const char* name, const QString& caption, int top) {
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    form->Place(button, {9000, top, 1575, 375});
    button->setAutoDefault(true); // Enter presses the focused button
    return button;
}

// Empty until the first press that draws, which gives it the numbers' font (see Command1_Click).
// Read only: focusable and selectable, for a screen reader and a copy, but it takes no typing,
// which nothing would read.
QLineEdit* MakeReadout(toolkit::Form* form, const QString& name, int left, int top) {
    QLineEdit* box = MakeTextBox(form, name, QString(), {left, top, 1095, kTextHeight});
    box->setReadOnly(true);
    return box;
}

// Names the controls of one projectile in a row after the row's label, "<label>, proyectil <n>".
void NameForProjectile(const QLabel& row, int projectile,
                       std::initializer_list<QWidget*> controls) {
    const QString name = row.text() + QStringLiteral(", proyectil %1").arg(projectile);
    for (QWidget* control : controls) {
        control->setAccessibleName(name);
    }
}

void Mirror(const QScrollBar& bar, QLineEdit& box) {
    box.setText(toolkit::IntegerText(bar.value(), box.locale()));
}

// The two projectile columns of the parameter panel and of the readouts, in twips.
struct ParameterColumn {
    int barLeft;
    int boxLeft;
    int boxWidth;
};
constexpr ParameterColumn kParameterColumns[] = {{2280, 3960, 1215}, {5400, 7080, 1455}};
constexpr int kReadoutLefts[] = {2160, 3600};

} // namespace

Form1::Form1()
    : toolkit::Form(QStringLiteral("Quiravel. Tolmendo."), 10875, 7965) {
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(WindowIcon());
    setAttribute(Qt::WA_DeleteOnClose); // a closed main form is gone; the next one starts afresh

    // The column headers above the parameter panel and above the readouts: each column's
    // projectile number, centred.
    struct Header {
        QLabel* Form1::*label;
        const char* name;
        const char* text;
        QRect twips;
    };
    const Header headers[] = {
        {&Form1::Label1, "Label1", "1", {3360, 0, 975, kControlHeight}},
        {&Form1::Label2, "Label2", "2", {6480, 0, 975, kControlHeight}},
        {&Form1::Label13, "Label13", "1", {2520, 2760, 495, kControlHeight}},
        {&Form1::Label14, "Label14", "2", {3840, 2760, 495, kControlHeight}},
    };
    for (const Header& h : headers) {
        this->*h.label =
            MakeLabel(this, h.name, QString::fromLatin1(h.text), h.twips, Qt::AlignHCenter);
    }

    // The parameter panel: each row a label and, for each projectile, a scroll bar mirrored in a
    // text box, all at the row's top; the final time's row has projectile 1's column only.
    // Setting n of kSettingRanges is HScroll<n + 1>, mirrored in Text<n + 1>.
    struct Setting {
        toolkit::HScrollBar* Form1::*bar;
        QLineEdit* Form1::*mirror;
        void (Form1::*change)();
        std::size_t index;
    };
    const Setting settings[] = {
        {&Form1::HScroll1, &Form1::Text1, &Form1::HScroll1_Change, 0},
        {&Form1::HScroll2, &Form1::Text2, &Form1::HScroll2_Change, 1},
        {&Form1::HScroll3, &Form1::Text3, &Form1::HScroll3_Change, 2},
        {&Form1::HScroll4, &Form1::Text4, &Form1::HScroll4_Change, 3},
        {&Form1::HScroll5, &Form1::Text5, &Form1::HScroll5_Change, 4},
        {&Form1::HScroll6, &Form1::Text6, &Form1::HScroll6_Change, 5},
        {&Form1::HScroll7, &Form1::Text7, &Form1::HScroll7_Change, 6},
        {&Form1::HScroll8, &Form1::Text8, &Form1::HScroll8_Change, 7},
        {&Form1::HScroll9, &Form1::Text9, &Form1::HScroll9_Change, 8},
        {&Form1::HScroll10, &Form1::Text10, &Form1::HScroll10_Change, 9},
        {&Form1::HScroll11, &Form1::Text11, &Form1::HScroll11_Change, 10},
    };
    struct ParameterRow {
        QLabel* Form1::*label;
        const char* name;
        const char* text; // UTF-8
        int top;
        std::size_t columns; // the row's settings, the next ones in `settings`
    };
    const ParameterRow parameterRows[] = {
        {&Form1::Label3, "Label3", "Tiempo Inical", 360, 2},
        {&Form1::Label4, "Label4", "Posición Horizontal Inicial", 720, 2},
        {&Form1::Label5, "Label5", "Posición Vertical Inicial", 1080, 2},
        {&Form1::Label6, "Label6", "Ángulo Inicial", 1440, 2},
        {&Form1::Label7, "Label7", "Rapidez Inicial", 1800, 2},
        {&Form1::Label8, "Label8", "Tiempo Final", 2160, 1},
    };
    // Keyboard focus: each scroll bar then its mirror, the buttons, the plot, the readouts.
    QList<QWidget*> focusOrder;
    const Setting* setting = settings;
    for (const ParameterRow& row : parameterRows) {
        QLabel* label = MakeRowLabel(this, row.name, QString::fromUtf8(row.text), row.top);
        this->*row.label = label;
        for (std::size_t column = 0; column < row.columns; ++column, ++setting) {
            const ParameterColumn& place = kParameterColumns[column];
            const QString number = QString::number(setting->index + 1);
            toolkit::HScrollBar* bar =
                MakeScrollBar(this, QStringLiteral("HScroll") + number, place.barLeft, row.top,
                              kSettingRanges[setting->index]);
            QLineEdit* mirror = MakeTextBox(this, QStringLiteral("Text") + number,
                                            toolkit::IntegerText(0, QLocale()),
                                            {place.boxLeft, row.top, place.boxWidth, kTextHeight});
            this->*setting->bar = bar;
            this->*setting->mirror = mirror;
            connect(bar, &QScrollBar::valueChanged, this, setting->change);
            // A whole number typed into the mirror moves its bar; anything else is put back.
            toolkit::ConnectWholeNumberBox(*mirror, *bar);
            const QString range = QStringLiteral("Valor entero de %1 a %2")
                                      .arg(toolkit::IntegerText(bar->minimum(), mirror->locale()),
                                           toolkit::IntegerText(bar->maximum(), mirror->locale()));
            mirror->setToolTip(range);
            mirror->setAccessibleDescription(range);
            focusOrder << bar << mirror;
            // Names for screen readers: a bar and its mirror say their row and projectile; the
            // final time is common to both projectiles.
            if (row.columns > 1) {
                NameForProjectile(*label, static_cast<int>(column) + 1, {bar, mirror});
            } else {
                bar->setAccessibleName(label->text());
                mirror->setAccessibleName(label->text());
            }
        }
    }

    // The readouts at the final time: each row a label and each projectile's box, Text12 to
    // Text19 in rows, projectile 1 first.
    struct ReadoutRow {
        QLabel* Form1::*label;
        const char* name;
        const char* text; // UTF-8
        int top;
    };
    const ReadoutRow readoutRows[] = {
        {&Form1::Label9, "Label9", "Posición Horizontal Final", 3120},
        {&Form1::Label10, "Label10", "Posición Vertical Final", 3600},
        {&Form1::Label11, "Label11", "Ángulo Final", 4080},
        {&Form1::Label12, "Label12", "Rapidez Final", 4560},
    };
    QList<QWidget*> readouts;
    for (const ReadoutRow& row : readoutRows) {
        QLabel* label = MakeRowLabel(this, row.name, QString::fromUtf8(row.text), row.top);
        this->*row.label = label;
        for (int column = 0; column < 2; ++column) {
            const int number = 12 + static_cast<int>(readouts.size());
            QLineEdit* box = MakeReadout(this, QStringLiteral("Text%1").arg(number),
                                         kReadoutLefts[column], row.top);
            this->*ReadoutBoxes()[static_cast<std::size_t>(number - 12)] = box;
            NameForProjectile(*label, column + 1, {box});
            readouts << box;
        }
    }

    Picture1 = new toolkit::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Place(Picture1, {4800, 2880, 6000, 5000});
    // Its context menu: the zoom, then what it does with the plot. Every action is the form's
    // (its parent): the form owns what it offers, and the plot only shows the actions, in its menu
    // and with its keys, since an action's shortcut context goes by the widgets it is added to,
    // not by its parent.
    Picture1->addActions(AddZoomActions(*this));
    AddHelpAction(*this); // F1 on its window, not in the menu
    Picture1->addAction(MakeSeparator(*this));
    // On the focused plot.
    CopyAction = MakeAction(*this, {.Name = "CopyAction",
                                    .Text = QStringLiteral("Copiar gráfica"),
                                    .Keys = QKeySequence::keyBindings(QKeySequence::Copy)});
    CopyAction->setEnabled(false);
    connect(CopyAction, &QAction::triggered, this, &Form1::CopyAction_Click);
    Picture1->addAction(CopyAction);
    Picture1->SetToolTipSource([this](double x, double y) { return Picture1_ToolTip(x, y); });
    MenuReplay = MakeAction(*this, {.Name = "MenuReplay",
                                    .Text = QStringLiteral("Repetir en movimiento"),
                                    .Keys = {QKeySequence(Qt::Key_R)}});
    MenuReplay->setEnabled(false);
    Picture1->addAction(MenuReplay);
    replay = new FlightReplay(*Picture1, *this);
    aids = new PlotAids(*Picture1, *replay, numberFormat, *this, [this] {
        if (drawn) {
            const SimulationInput input = drawn->Input();
            Press(input);
        }
    });
    Picture1->addActions(aids->Actions());
    // After the aids', which the description after a replay takes as it is.
    connect(MenuReplay, &QAction::triggered, this, &Form1::MenuReplay_Click);
    connect(replay, &FlightReplay::Finished, this, &Form1::Replay_Finished);

    Command1 = MakeButton(this, "Command1", QStringLiteral("Aceptar"), 480);
    Command4 = MakeButton(this, "Command4", QStringLiteral("Regresar"), 1440);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);

    focusOrder << Command1 << Command4 << Picture1 << readouts;
    for (qsizetype i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }

    Picture1->setAccessibleName(QStringLiteral("Gráfica"));
    Picture1->SetContextMenuName(QStringLiteral("Menú de la gráfica"));
    Command1->setAccessibleName(QStringLiteral("Aceptar"));
    Command4->setAccessibleName(QStringLiteral("Regresar"));

    HScroll1->setFocus();
}

const std::array<QLineEdit * Form1::*, 8>& Form1::ReadoutBoxes() {
    static constexpr std::array<QLineEdit * Form1::*, 8> boxes{
        &Form1::Text12, &Form1::Text13, &Form1::Text14, &Form1::Text15,
        &Form1::Text16, &Form1::Text17, &Form1::Text18, &Form1::Text19};
    return boxes;
}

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
    Press(Input());
}

void Form1::Press(const SimulationInput& input) {
    replay->Stop();
    std::optional<PressResult> pressed =
        PlotPress(input, aids->EarlierForPress(), *Picture1, axisFormat);
    if (!pressed) {
        aids->Refused(RefusedText(input));
        return;
    }
    const bool firstDrawing = !drawn;
    std::vector<Shot> earlier = aids->Drew({input, pressed->Readouts}, *pressed);
    drawn.emplace(input, std::move(*pressed), std::move(earlier));
    MenuReplay->setEnabled(true);
    aids->Drawn(*drawn);
    aids->Describe(PlotDescription(*drawn, numberFormat));
    const std::array<QString, 8> texts = ReadoutTexts(drawn->Readouts(), numberFormat);
    for (std::size_t n = 0; n < texts.size(); ++n) {
        QLineEdit* box = this->*ReadoutBoxes()[n];
        if (firstDrawing) {
            // The font of numbers, the same glyphs laid out faster, for a new text at every press.
            // Set with the first numbers rather than at start, where it would load a font for eight
            // empty boxes.
            SetControlFont(box, toolkit::UnshapedFont(toolkit::FormFont()));
        }
        box->setText(texts[n]);
    }
    CopyAction->setEnabled(true);
    aids->Announce(DrawnText(*drawn, numberFormat));
}

void Form1::Command4_Click() {
    replay->Stop();
    Hide();
    TitleForm().Show();
}

// The drawing as it is shown, and the experiment as the press that drew it had it: its settings and
// its readouts, so that the table always matches the picture, whatever the bars and boxes show now.
void Form1::CopyAction_Click() {
    if (!drawn) {
        return;
    }
    const PlotTableLabels labels{
        {Label13->text(), Label14->text()},
        {Label9->text(), Label10->text(), Label11->text(), Label12->text()},
        {Label3->text(), Label4->text(), Label5->text(), Label6->text(), Label7->text(),
         Label8->text()}};
    const TextTable table = PlotTable(labels, {drawn->Input(), drawn->Readouts()}, drawn->Earlier(),
                                      numberFormat, Text1->locale());
    QGuiApplication::clipboard()->setMimeData(
        PlotMimeData(Picture1->WholeDrawingWith(aids->CopiedOverlays()), table));
    aids->Announce(AnnouncementText(Announcement::PlotCopied));
}

QString Form1::Picture1_ToolTip(double x, double y) const {
    return aids->ToolTip(x, y);
}

// Replays the last drawing press from its start, again from its start when a replay runs.
void Form1::MenuReplay_Click() {
    if (!drawn) {
        return;
    }
    replay->Start(drawn->Flight());
    if (replay->IsRunning()) {
        aids->Describe(AnnouncementText(Announcement::Replaying));
        aids->Announce(AnnouncementText(Announcement::Replaying));
    }
}

// The replay has ended or was stopped: the plot shows the press's drawing again.
void Form1::Replay_Finished() {
    if (!drawn) {
        return;
    }
    aids->Describe(PlotDescription(*drawn, numberFormat));
}

void Form1::Form_Unload() {
    replay->Stop();
    Hide();
    TitleForm().Show();
}

} // namespace quiravel::ui
