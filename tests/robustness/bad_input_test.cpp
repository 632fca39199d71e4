// Whatever is typed, composed or pasted into the text boxes of the main form, "Aceptar" computes
// and draws from the scroll bars alone: the plot and the readouts are those of an untouched form
// with the same scroll values.

#include "ui/forms/form1.h"

#include "model/settings.h"
#include "toolkit/format.h"
#include "toolkit/picture_box.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <vector>

namespace quiravel::ui {
namespace {

enum class Entry {
    Typed,    // one key press per character, as a keyboard sends them
    Composed, // committed by an input method, as for scripts without a keyboard of their own
    Pasted,   // Ctrl+V from the clipboard
};

enum class Where {
    AtTheEnd,    // after what the box holds
    InsteadOfAll // over everything, selected first
};

struct BadText : test::NamedRow {
    QString text;
    Entry entry;
    Where where = Where::AtTheEnd;
};

// Each character as its key: the keys with a meaning of their own in a text box as those keys,
// anything else as a key the keyboard does not name, carrying the character as its text (a
// character beyond 16 bits as one key, with both halves of its surrogate pair).
void Type(QWidget* box, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        Qt::Key key = Qt::Key_unknown;
        switch (c) {
        case '\b':
            key = Qt::Key_Backspace;
            break;
        case '\t':
            key = Qt::Key_Tab;
            break;
        case '\n':
        case '\r':
            key = Qt::Key_Return;
            break;
        case 0x1b:
            key = Qt::Key_Escape;
            break;
        case 0x7f:
            key = Qt::Key_Delete;
            break;
        default:
            if (c >= 'a' && c <= 'z') {
                key = static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
            } else if (c >= '0' && c <= '9') {
                key = static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
            }
        }
        const QString character = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QCoreApplication::sendEvent(box, &release);
    }
}

void Compose(QWidget* box, const QString& text) {
    // An input method composes only into a widget that takes it: not into a read-only box.
    if (!box->testAttribute(Qt::WA_InputMethodEnabled)) {
        return;
    }
    QInputMethodEvent preedit(text.left(3), {});
    QCoreApplication::sendEvent(box, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}

void Paste(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void Enter(QLineEdit* box, const BadText& bad) {
    box->setFocus();
    if (bad.where == Where::InsteadOfAll) {
        box->selectAll();
    } else {
        box->end(false);
    }
    switch (bad.entry) {
    case Entry::Typed:
        Type(box, bad.text);
        break;
    case Entry::Composed:
        Compose(box, bad.text);
        break;
    case Entry::Pasted:
        Paste(box, bad.text);
        break;
    }
}

// Both projectiles in flight from different launch times, one rising and one falling, so that the
// plot has both axes inside it and both colours of points.
constexpr SettingValues kScrollValues = {2, 5, -20, 40, 10, -30, 60, -30, 30, 15, 8};
constexpr int kFinalTimeBar = 11;

class BadInputTest : public testing::TestWithParam<BadText> {
protected:
    BadInputTest() {
        for (Form1* form : {&typedInto, &untouched}) {
            form->Show();
            for (int n = 1; n <= 11; ++n) {
                Bar(*form, n)->setValue(kScrollValues[n - 1]);
            }
        }
    }

    static QScrollBar* Bar(Form1& form, int n) {
        return form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n));
    }
    static QLineEdit* Box(Form1& form, int n) {
        return form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    }
    static std::vector<int> Values(Form1& form) {
        std::vector<int> values;
        for (int n = 1; n <= 11; ++n) {
            values.push_back(Bar(form, n)->value());
        }
        return values;
    }
    static QStringList Texts(Form1& form) {
        QStringList texts;
        for (int n = 1; n <= 19; ++n) {
            texts << Box(form, n)->text();
        }
        return texts;
    }
    static QImage Drawing(Form1& form) {
        return form.findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"))->Drawing().copy();
    }
    static void Press(Form1& form) {
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    Form1 typedInto;
    Form1 untouched;
};

TEST_P(BadInputTest, ChangesNothingThatAceptarComputesOrDraws) {
    const BadText& bad = GetParam();
    const QImage blank = Drawing(untouched);
    const QStringList textsBefore = Texts(typedInto);
    for (int n = 1; n <= 19; ++n) {
        Enter(Box(typedInto, n), bad);
    }
    QCoreApplication::processEvents();
    const QStringList typed = Texts(typedInto);
    // The readouts take nothing: they are read only.
    EXPECT_EQ(typed.mid(11), textsBefore.mid(11)) << "a readout took the text";
    if (bad.entry != Entry::Typed) {
        // The text reached every mirror, so the test below is not vacuous.
        for (int n = 1; n <= 11; ++n) {
            EXPECT_NE(typed[n - 1], textsBefore[n - 1]) << "Text" << n;
        }
    }
    // Typed, Enter ends a box's editing (below); nothing else moves a bar.
    const bool typedEnter = bad.entry == Entry::Typed && (bad.text.contains(QLatin1Char('\n')) ||
                                                          bad.text.contains(QLatin1Char('\r')));
    if (!typedEnter) {
        EXPECT_EQ(Values(typedInto), Values(untouched)) << "a scroll bar moved while typing";
    }

    // A mirror box hands its bar what it holds when its editing finishes (here Enter), a whole
    // number in the bar's range, and otherwise puts the bar's value back: whatever was typed, it
    // then shows the value its bar holds, the one a press uses. The untouched form takes the same
    // values, so that both press alike.
    for (int n = 1; n <= 11; ++n) {
        QLineEdit* box = Box(typedInto, n);
        QScrollBar* bar = Bar(typedInto, n);
        const int expected =
            toolkit::ParseWholeNumber(box->text(), box->locale(), bar->minimum(), bar->maximum())
                .value_or(bar->value());
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(bar->value(), expected) << "Text" << n;
        EXPECT_EQ(box->text(), toolkit::IntegerText(bar->value(), box->locale())) << "Text" << n;
        Bar(untouched, n)->setValue(bar->value());
    }

    // A final time of 0 cannot be plotted: the press changes nothing, not even the readouts that
    // hold what was typed.
    Bar(typedInto, kFinalTimeBar)->setValue(0);
    Bar(untouched, kFinalTimeBar)->setValue(0);
    const QStringList refusedBefore = Texts(typedInto);
    Press(typedInto);
    Press(untouched);
    EXPECT_EQ(Texts(typedInto), refusedBefore);
    EXPECT_EQ(Drawing(typedInto), blank);

    Bar(typedInto, kFinalTimeBar)->setValue(kScrollValues[kFinalTimeBar - 1]);
    Bar(untouched, kFinalTimeBar)->setValue(kScrollValues[kFinalTimeBar - 1]);
    const QStringList mirrorsBefore = Texts(typedInto).mid(0, 11);
    Press(typedInto);
    Press(untouched);
    const QImage drawn = Drawing(untouched);
    EXPECT_EQ(Drawing(typedInto), drawn) << "the plot differs from the untouched form's";
    EXPECT_NE(drawn, blank) << "nothing was drawn";
    EXPECT_EQ(Texts(typedInto).mid(11), Texts(untouched).mid(11)) << "the readouts differ";
    EXPECT_EQ(Texts(typedInto).mid(0, 11), mirrorsBefore) << "Aceptar rewrote a mirror box";
}

QString Repeated(const QString& piece, qsizetype length) {
    QString text;
    text.reserve(length);
    while (text.size() < length) {
        text += piece;
    }
    text.truncate(length);
    return text;
}

const QString kControls = QStringLiteral("\x01\x02\x07\b\t\n\r\x0b\x0c\x1b\x1f\x7f") +
                          QChar(0x0085) + QChar(0x2028) + QChar(0x2029);
const QString kNonLatin = QStringLiteral("Ángulo ñ 速度 скорость سرعة עברית ελληνικά 🚀 e\u0301");
// Numbers a program that read the boxes would take in, or choke on.
const QString kNumbers = QStringLiteral("-100 1e308 -1e-308 NaN inf 0x7fff 99999999999999999999 ");

INSTANTIATE_TEST_SUITE_P(
    Texts, BadInputTest,
    testing::Values(
        // A number alone in every box, which a program reading the boxes would take in.
        BadText{"number_typed_over_all", QStringLiteral("77"), Entry::Typed, Where::InsteadOfAll},
        BadText{"number_pasted_over_all", QStringLiteral("-9"), Entry::Pasted, Where::InsteadOfAll},
        BadText{"numbers_typed", kNumbers, Entry::Typed},
        BadText{"long_latin_typed", Repeated(QStringLiteral("abc xyz 0123456789,.-+"), 500),
                Entry::Typed},
        BadText{"non_latin_typed", kNonLatin, Entry::Typed},
        BadText{"non_latin_composed", kNonLatin, Entry::Composed},
        BadText{"control_characters_typed", kControls, Entry::Typed},
        BadText{"control_characters_pasted",
                kControls + QChar(0) + QChar(0xd800) + QStringLiteral("12") + QChar(0xdfff),
                Entry::Pasted},
        BadText{"bidi_and_invisible_pasted",
                QStringLiteral("\u202e42\u202c\u200f\u200b\ufeff\u2066-7\u2069\ufffd"),
                Entry::Pasted},
        BadText{"hundred_thousand_pasted",
                Repeated(kNonLatin + kNumbers + QStringLiteral("\n"), 100'000), Entry::Pasted}),
    test::RowName());

} // namespace
} // namespace quiravel::ui
