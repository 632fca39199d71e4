// What the Spanish voice that Orca speaks with (espeak-ng) makes of every kind of text the main
// form has screen readers say: the probe's texts of each kind of mark, the description, a press
// drawn and refused, the replay's pause and its step, the encounter, the switches. The texts are
// the form's own, as it announces them; espeak-ng gives their phonemes (-x), and no coordinate
// letter before its value may sound as the conjunction "y" or as "vi": the phonemes those have are
// espeak-ng's own of "y" and of "vy" alone, asked for here, not written down. Needs espeak-ng
// (scripts/packages/screen_reader.txt); skipped without it, failed instead where
// QUIRAVEL_REQUIRE_SCREEN_READER=1, as scripts/test.sh sets it.

#include "toolkit/picture_box.h"
#include "toolkit/picture_box_accessible.h"
#include "ui/aids/announcements.h"
#include "ui/aids/plot_description.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_probe.h"
#include "ui/forms/form1.h"

#include "main_form.h"
#include "replay_driver.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quiravel::ui {
namespace {

// espeak-ng's phonemes of `text` in Spanish, a word each, without stress marks, and with the
// allophones written alike that it writes apart by their place in a phrase ("b'e" and "B'e").
QStringList Phonemes(const QString& text) {
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("es"),
                                               QStringLiteral("-q"), QStringLiteral("-x"), text});
    EXPECT_TRUE(espeak.waitForFinished(30000)) << text.toStdString();
    EXPECT_EQ(espeak.exitCode(), 0) << text.toStdString();
    QString out = QString::fromUtf8(espeak.readAllStandardOutput());
    out.remove(QRegularExpression(QStringLiteral("[',;:_!?]")));
    out.replace(QLatin1Char('B'), QLatin1Char('b'))
        .replace(QLatin1Char('D'), QLatin1Char('d'))
        .replace(QLatin1Char('Q'), QLatin1Char('g'));
    return out.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// A value a letter names, as the texts say it: "20,0", "menos 19,6", "igual a 0".
const QRegularExpression kValue(QStringLiteral("(menos |igual a )?\\d+(,\\d+)?"));

// The words said just before each value of `text`, as phonemes: each value is put as a word
// whose phonemes are known and found again ("número"), the rest as it is. Fails when one is not
// found, so that a check of the words before cannot pass on none.
QStringList BeforeValues(const QString& text) {
    const QString marker = Phonemes(QString::fromUtf8("número")).value(0);
    QString marked = text;
    marked.replace(kValue, QString::fromUtf8(" número "));
    const QStringList words = Phonemes(marked);
    QStringList before;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] == marker) {
            before << (i > 0 ? words[i - 1] : QString());
        }
    }
    qsizetype values = 0;
    for (auto match = kValue.globalMatch(text); match.hasNext(); match.next()) {
        ++values;
    }
    EXPECT_EQ(before.size(), values) << text.toStdString();
    return before;
}

// The words of `text` before a value that sound as "y" or "vy" alone.
QStringList LettersReadAsWords(const QString& text) {
    static const QString conjunction = Phonemes(QStringLiteral("y")).value(0);
    static const QString vi = Phonemes(QStringLiteral("vy")).value(0);
    QStringList wrong;
    for (const QString& word : BeforeValues(text)) {
        if (word == conjunction || word == vi) {
            wrong << word;
        }
    }
    return wrong;
}

bool EspeakAtHand() {
    return !QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty();
}

class SpokenPhonemesTest : public testing::Test {
protected:
    SpokenPhonemesTest()
        : form(test::MainFormIn())
        , drive(*form) {}

    void SetUp() override {
        if (!EspeakAtHand()) {
            if (qgetenv("QUIRAVEL_REQUIRE_SCREEN_READER") == "1") {
                FAIL() << "no espeak-ng (scripts/packages/screen_reader.txt; required: "
                          "QUIRAVEL_REQUIRE_SCREEN_READER=1)";
            }
            GTEST_SKIP() << "no espeak-ng (scripts/packages/screen_reader.txt)";
        }
        form->Show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        drive.plot->setFocus();
        ASSERT_TRUE(drive.plot->hasFocus());
    }

    // What `act` has the form say, each text kept once.
    void Heard(const std::function<void()>& act) {
        const int before = toolkit::AnnouncedIn(*form).Count;
        act();
        const toolkit::Announced after = toolkit::AnnouncedIn(*form);
        EXPECT_EQ(after.Count, before + 1)
            << "said nothing, or more than one text; the last: " << after.Last.toStdString();
        if (after.Count > before) {
            Keep(after.Last);
        }
    }
    // An action of the form's by its text, its menus' entries too, triggered.
    void Choose(const char* text) {
        Heard([this, text] {
            for (QAction* action : form->findChildren<QAction*>()) {
                if (action->text() == QString::fromUtf8(text)) {
                    action->trigger();
                    return;
                }
            }
            ADD_FAILURE() << "no action " << text;
        });
    }
    void Key(Qt::Key key) {
        Heard([this, key] { QTest::keyClick(form->windowHandle(), key); });
    }
    void Press(const SimulationInput& input) {
        drive.Set(input);
        Heard([this] { drive.Press(); });
        drive.plot->setFocus();
    }
    // One text of each kind: the same with other numbers is the same template.
    void Keep(const QString& text) {
        if (text.isEmpty()) {
            return;
        }
        QString shape = text;
        shape.replace(kValue, QStringLiteral("#"));
        if (shapes.insert(shape.toStdString()).second) {
            texts << text;
        }
    }
    // The texts of every point the probes name now, the spoken and the details.
    void KeepPoints() {
        auto* points = form->findChild<PlotPoints*>();
        ASSERT_NE(points, nullptr);
        for (std::size_t i = 0; i < points->Points().Points.size(); ++i) {
            const NamedPoint& point = points->Named(i);
            Keep(point.Spoken);
            if (!point.Details.isEmpty()) {
                Keep(point.Details);
            }
        }
    }

    std::unique_ptr<Form1> form;
    test::ReplayDriver drive;
    QStringList texts;
    std::set<std::string> shapes;
};

// The check itself finds what it is for: the old texts with their letters as written.
TEST_F(SpokenPhonemesTest, FindsALetterReadAsAWord) {
    EXPECT_EQ(LettersReadAsWords(QStringLiteral("Proyectil 1 termina en x 20,0, y -19,6.")).size(),
              1);
    EXPECT_EQ(LettersReadAsWords(QStringLiteral("t 0,1, x 1,0, y 0,0, vx 10,0, vy -1,0")).size(),
              2);
    EXPECT_EQ(LettersReadAsWords(QStringLiteral("Cruza y igual a 0")).size(), 1);
    EXPECT_TRUE(LettersReadAsWords(QStringLiteral("pasa en t 2,36 y el 2 en t 2,36")).empty())
        << "a conjunction before a word is one";
}

// Every kind of text the form says: no letter before its value is read as "y" or "vi".
TEST_F(SpokenPhonemesTest, NoLetterOfTheFormsTextsIsReadAsAWord) {
    // Before any press, the switches say there is no plot yet.
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_P, Qt::Key_V, Qt::Key_E}) {
        Key(key);
        Key(key);
    }
    // Projectile 1 thrown at 45 degrees and 20, back at its height and crossing y = 0 at one
    // spot; projectile 2 let fall from rest at (20, 20) at 1, its launch of no angle; final 4.
    Key(Qt::Key_A);
    const SimulationInput lesson{{0, 0, 0, 45, 20}, {1, 20, 20, 0, 0}, 4};
    Press(lesson);
    Press(lesson); // kept: an earlier shot's marks too
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_P, Qt::Key_V, Qt::Key_E}) {
        Key(key);
    }
    ASSERT_NO_FATAL_FAILURE(KeepPoints());
    Key(Qt::Key_D);
    Key(Qt::Key_Home);
    Key(Qt::Key_I);
    Key(Qt::Key_End);
    Key(Qt::Key_Right); // at the end of the walk
    Key(Qt::Key_E);
    // A off draws the press again without the earlier shots, then says so: the last text.
    QTest::keyClick(form->windowHandle(), Qt::Key_A);
    Keep(toolkit::AnnouncedIn(*form).Last);

    // The replay, its pause, a step of it and its paces.
    drive.PressR();
    Keep(toolkit::AnnouncedIn(*form).Last);
    drive.At(700);
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    for (const char* pace : {"½", "¼", "1"}) {
        Choose(pace);
    }
    drive.replay->Stop();

    // Every reason a press is refused.
    for (const SimulationInput& refused :
         {SimulationInput{{0, 0, 0, 45, 20}, {0, 0, 0, 45, 20}, 0},
          SimulationInput{{4, 0, 0, 45, 20}, {4, 0, 0, 45, 20}, 4},
          SimulationInput{{4, 0, 0, 45, 20}, {0, 0, 0, 45, 20}, 4},
          SimulationInput{{0, 0, 0, 45, 20}, {4, 0, 0, 45, 20}, 4}}) {
        Press(refused);
        Keep(RefusedText(refused));
    }
    Keep(RefusedText({{0, 5, 0, 90, 10}, {0, 5, 0, 90, 10}, 1}));
    Choose("Copiar gráfica");
    for (const Announcement step :
         {Announcement::ZoomedIn, Announcement::ZoomedOut, Announcement::ZoomReset}) {
        Keep(ZoomText(step, 1.5));
    }

    ASSERT_GE(texts.size(), 30);
    for (const QString& text : texts) {
        EXPECT_TRUE(LettersReadAsWords(text).empty()) << text.toStdString();
    }
}

} // namespace
} // namespace quiravel::ui
