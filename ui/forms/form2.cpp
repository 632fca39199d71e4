/*
 * Builds the title window once in the constructor, after which only its two buttons and its close
 * box do anything. "Continuar" hides the window and shows the main form, which MainForm() makes if
 * none is loaded. "Salir" and closing the window both end the program.
 */
#include "ui/forms/form2.h"

#include "ui/forms/form1.h"
#include "ui/forms/forms.h"
#include "ui/forms/keys_dialog.h"
#include "ui/forms/zoom_actions.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace quiravel::ui {

namespace {

// The forms' Arial at another size, so the credits wrap as laid out.
QFont ArialFont(qreal points) {
    // Works on a copy of the forms' font, so the family is kept while size, weight and slant are
    // set here. The size is a qreal because one label asks for 15.75 points.
    QFont font = toolkit::FormFont();
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QLabel* MakeLabel(toolkit::Form* form, const char* name, const QString& text, const QRect& twips,
                  qreal points) {
    auto* label = new QLabel(form);
    label->setObjectName(QString::fromLatin1(name));
    // Set before the text: a QLabel otherwise guesses the format and could take markup-like text
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    form->Place(label, twips);
    form->SetControlFont(label, ArialFont(points));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QPushButton* MakeButton(toolkit::Form* form, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    form->Place(button, {left, 6600, 2895, 615});
    button->setAutoDefault(true); // Enter presses the focused button
    return button;
}

} // namespace

Form2::Form2()
    : toolkit::Form(QStringLiteral("Quiravel. Tolmendo."), 9030, 7785) {
    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(WindowIcon());
    AddZoomActions(*this); // the zoom's keys on its window
    AddHelpAction(*this);

    // The box is as large as the emblem; the picture is shown from its top-left corner, unscaled.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Place(Image1, {3120, 240, 2430, 2130});
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetPicture(Image1, QPixmap(QStringLiteral(":/quiravel/emblem.png")));

    Label2 = MakeLabel(this, "Label2", QStringLiteral("Ostrevia Dpto. de Falcira Área de Física"),
                       {1680, 2760, 5415, 1455}, 18);
    Label1 = MakeLabel(this, "Label1", QStringLiteral(" Sistema de Simulación para el Quiravel"),
                       {1560, 4560, 5655, 855}, 18);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Tolmendo"), {2400, 5760, 4095, 495}, 15.75);

    Command1 = MakeButton(this, "Command1", QStringLiteral("Continuar"), 840);
    Command2 = MakeButton(this, "Command2", QStringLiteral("Salir"), 5160);

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);

    setTabOrder(Command1, Command2);

    // Names for screen readers; the labels are read by their texts.
    Image1->setAccessibleName(QStringLiteral("Emblema"));
    Command1->setAccessibleName(QStringLiteral("Continuar"));
    Command2->setAccessibleName(QStringLiteral("Salir"));

    // With auto-default on, Enter goes on to the main form as soon as the window opens.
    Command1->setFocus();
}

// This form is hidden, not destroyed, so TitleForm() can hand the same one back. A main form left
// with "Regresar" was likewise only hidden and returns with its settings.
void Form2::Command1_Click() {
    Hide();
    MainForm().Show();
}

void Form2::Command2_Click() {
    toolkit::EndProgram();
}

// RunProgram turns off Qt's quitting on the last closed window, so closing this form must end the
// program explicitly.
void Form2::Form_Unload() {
    toolkit::EndProgram();
}

} // namespace quiravel::ui
