#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/forms/forms.h"

#include "toolkit/picture_box.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>
#include <ostream>
#include <vector>

namespace quiravel::ui {
namespace {

enum class Event { Start, Regresar, CloseMain, Continuar, Salir, CloseTitle };

// What the main form shows, read from its controls.
struct MainContent {
    std::vector<int> values;   // HScroll1 to HScroll11
    std::vector<QString> text; // Text1 to Text19
    QImage plot;
    QRect geometry;
};

using test::Child;

toolkit::PictureBox* Plot(Form1* form) {
    return Child<toolkit::PictureBox>(form, QStringLiteral("Picture1"));
}

MainContent ContentOf(Form1* form) {
    MainContent content;
    for (int n = 1; n <= 11; ++n) {
        content.values.push_back(
            Child<QScrollBar>(form, QStringLiteral("HScroll%1").arg(n))->value());
    }
    for (int n = 1; n <= 19; ++n) {
        content.text.push_back(Child<QLineEdit>(form, QStringLiteral("Text%1").arg(n))->text());
    }
    content.plot = Plot(form)->Drawing();
    content.geometry = form->geometry();
    return content;
}

bool IsBlank(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                return false;
            }
        }
    }
    return true;
}

void Click(QWidget* form, const char* button) {
    ASSERT_TRUE(form->isVisible()) << form->objectName().toStdString() << " " << button;
    QTest::mouseClick(Child<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
}

// The close box: the window system asks the window to close.
void CloseBox(QWidget* form) {
    ASSERT_TRUE(form->isVisible()) << form->objectName().toStdString();
    QCloseEvent close;
    QCoreApplication::sendEvent(form->windowHandle(), &close);
}

void Deliver(Event event) {
    switch (event) {
    case Event::Start:
        StartProgram();
        break;
    case Event::Regresar:
        ASSERT_NE(LoadedMainForm(), nullptr);
        Click(LoadedMainForm(), "Command4");
        break;
    case Event::CloseMain:
        ASSERT_NE(LoadedMainForm(), nullptr);
        CloseBox(LoadedMainForm());
        break;
    case Event::Continuar:
        ASSERT_NE(LoadedTitleForm(), nullptr);
        Click(LoadedTitleForm(), "Command1");
        break;
    case Event::Salir:
        ASSERT_NE(LoadedTitleForm(), nullptr);
        Click(LoadedTitleForm(), "Command2");
        break;
    case Event::CloseTitle:
        ASSERT_NE(LoadedTitleForm(), nullptr);
        CloseBox(LoadedTitleForm());
        break;
    }
}

// Runs the deletions that the event loop would run after the event.
void LetTheLoopRun() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every test starts before the program and unloads whatever it loaded.
class NavigationTest : public testing::Test {
protected:
    NavigationTest() { QApplication::setQuitOnLastWindowClosed(false); }
    ~NavigationTest() override {
        UnloadForms();
        QApplication::setQuitOnLastWindowClosed(true);
    }
};

enum class State { Main, TitleMainKept, TitleMainGone, Ended };

// The main form after the event, compared with the one loaded before it.
enum class MainAfter {
    Gone,      // no main form is loaded
    Kept,      // the same form, showing the student's work as it was left
    SameFresh, // the same form, loaded after a close and not worked on: as at load
    New,       // a newly loaded form: as at load
};

enum class TitlePlace { NotLoaded, Centred, WhereLeft };

std::ostream& operator<<(std::ostream& out, State s) {
    const char* names[] = {"Main", "Title, main kept", "Title, main gone", "Ended"};
    return out << names[static_cast<int>(s)];
}

std::ostream& operator<<(std::ostream& out, MainAfter m) {
    const char* names[] = {"gone", "kept", "the same fresh one", "a new one"};
    return out << names[static_cast<int>(m)];
}

struct Transition : test::NamedRow {
    std::vector<Event> path; // from before the start; the last event is the one under test
    State next;
    MainAfter main;
    TitlePlace title;
};

State Observed() {
    Form1* main = LoadedMainForm();
    Form2* title = LoadedTitleForm();
    const bool mainVisible = main && main->isVisible();
    const bool titleVisible = title && title->isVisible();
    if (mainVisible && !titleVisible) {
        return State::Main;
    }
    if (titleVisible && !mainVisible) {
        return main ? State::TitleMainKept : State::TitleMainGone;
    }
    EXPECT_FALSE(mainVisible || titleVisible) << "both forms are visible";
    return State::Ended;
}

class StateTableTest : public NavigationTest, public testing::WithParamInterface<Transition> {
protected:
    // The student's work on the first main form: values set, "Aceptar" pressed, a mirror and a
    // readout overwritten by hand, something drawn on the plot, the window moved.
    void Work(Form1* form) {
        Child<QScrollBar>(form, "HScroll9")->setValue(10);
        Child<QScrollBar>(form, "HScroll6")->setValue(100);
        Child<QScrollBar>(form, "HScroll11")->setValue(2);
        Click(form, "Command1");
        QTest::keyClicks(Child<QLineEdit>(form, "Text5"), QStringLiteral("abc"));
        QTest::keyClicks(Child<QLineEdit>(form, "Text19"), QStringLiteral("!"));
        Plot(form)->Line(300, 300, 3000, 3000, {255, 0, 0});
        form->move(form->pos() + QPoint(-30, 40));
        worked = ContentOf(form);
        ASSERT_FALSE(IsBlank(worked.plot));
        ASSERT_FALSE(worked.text[11].isEmpty()); // "Aceptar" wrote the readouts
    }

    MainContent worked;
    std::optional<QRect> titleGeometry; // where the user moved the title form to
};

TEST_P(StateTableTest, EventLeadsToItsStateAndTheMainFormShowsWhatItKept) {
    const Transition& t = GetParam();
    std::vector<QPointer<Form1>> mainForms; // every main form loaded so far
    QPointer<Form2> firstTitle;
    const auto noteForms = [&] {
        Form1* main = LoadedMainForm();
        if (main && (mainForms.empty() || mainForms.back() != main)) {
            mainForms.emplace_back(main);
        }
        if (!firstTitle && LoadedTitleForm()) {
            firstTitle = LoadedTitleForm();
        }
    };

    for (std::size_t i = 0; i + 1 < t.path.size(); ++i) {
        Deliver(t.path[i]);
        LetTheLoopRun();
        noteForms();
        if (t.path[i] == Event::Start) {
            ASSERT_NO_FATAL_FAILURE(Work(LoadedMainForm()));
        }
        Form2* title = LoadedTitleForm();
        if (!titleGeometry && title && title->isVisible()) {
            title->move(title->pos() + QPoint(25, -35));
            titleGeometry = title->geometry();
        }
    }
    const QPointer<Form1> mainBefore = LoadedMainForm();
    const bool workedOn = mainBefore && mainBefore == mainForms.front();

    Deliver(t.path.back());
    LetTheLoopRun();
    noteForms();

    EXPECT_EQ(Observed(), t.next);

    Form1* main = LoadedMainForm();
    const MainAfter after = !main                ? MainAfter::Gone
                            : main != mainBefore ? MainAfter::New
                            : workedOn           ? MainAfter::Kept
                                                 : MainAfter::SameFresh;
    EXPECT_EQ(after, t.main);
    // A closed main form is destroyed, not merely hidden.
    for (const QPointer<Form1>& form : mainForms) {
        if (form != main) {
            EXPECT_TRUE(form.isNull()) << "a closed main form is still in memory";
        }
    }

    if (main) {
        const MainContent now = ContentOf(main);
        if (t.main == MainAfter::Kept) {
            EXPECT_EQ(now.values, worked.values);
            EXPECT_EQ(now.text, worked.text);
            EXPECT_TRUE(now.plot == worked.plot) << "the plot is not as it was";
            EXPECT_EQ(now.geometry, worked.geometry);
        } else {
            EXPECT_EQ(now.values, std::vector<int>(11, 0));
            for (int n = 1; n <= 11; ++n) {
                EXPECT_EQ(now.text[n - 1], QStringLiteral("0")) << "Text" << n;
            }
            for (int n = 12; n <= 19; ++n) {
                EXPECT_TRUE(now.text[n - 1].isEmpty()) << "Text" << n;
            }
            EXPECT_TRUE(IsBlank(now.plot));
            EXPECT_TRUE(test::IsCentred(*main));
        }
    }

    Form2* title = LoadedTitleForm();
    switch (t.title) {
    case TitlePlace::NotLoaded:
        EXPECT_EQ(title, nullptr);
        break;
    case TitlePlace::Centred:
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(test::IsCentred(*title));
        break;
    case TitlePlace::WhereLeft:
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(titleGeometry.has_value());
        EXPECT_EQ(title->geometry(), *titleGeometry);
        break;
    }
    if (title) {
        EXPECT_EQ(title, firstTitle.data()) << "the title form is loaded once";
    }
}

using E = Event;
using S = State;
using M = MainAfter;
using T = TitlePlace;

// The title form is moved after it is first shown; WhereLeft means it stands there still.
const Transition kTransitions[] = {
    // From before the start.
    {"start", {E::Start}, S::Main, M::New, T::NotLoaded},
    // From Main, the title form not loaded yet.
    {"main_regresar", {E::Start, E::Regresar}, S::TitleMainKept, M::Kept, T::Centred},
    {"main_close", {E::Start, E::CloseMain}, S::TitleMainGone, M::Gone, T::Centred},
    // From Main, the title form hidden.
    {"main_again_regresar",
     {E::Start, E::Regresar, E::Continuar, E::Regresar},
     S::TitleMainKept,
     M::Kept,
     T::WhereLeft},
    {"main_again_close",
     {E::Start, E::Regresar, E::Continuar, E::CloseMain},
     S::TitleMainGone,
     M::Gone,
     T::WhereLeft},
    {"new_main_regresar",
     {E::Start, E::CloseMain, E::Continuar, E::Regresar},
     S::TitleMainKept,
     M::SameFresh,
     T::WhereLeft},
    {"new_main_close",
     {E::Start, E::CloseMain, E::Continuar, E::CloseMain},
     S::TitleMainGone,
     M::Gone,
     T::WhereLeft},
    // From Title, main kept.
    {"kept_continuar", {E::Start, E::Regresar, E::Continuar}, S::Main, M::Kept, T::WhereLeft},
    {"kept_salir", {E::Start, E::Regresar, E::Salir}, S::Ended, M::Kept, T::WhereLeft},
    {"kept_close_title", {E::Start, E::Regresar, E::CloseTitle}, S::Ended, M::Kept, T::NotLoaded},
    {"new_kept_continuar",
     {E::Start, E::CloseMain, E::Continuar, E::Regresar, E::Continuar},
     S::Main,
     M::SameFresh,
     T::WhereLeft},
    // From Title, main gone.
    {"gone_continuar", {E::Start, E::CloseMain, E::Continuar}, S::Main, M::New, T::WhereLeft},
    {"gone_again_continuar",
     {E::Start, E::CloseMain, E::Continuar, E::CloseMain, E::Continuar},
     S::Main,
     M::New,
     T::WhereLeft},
    {"gone_salir", {E::Start, E::CloseMain, E::Salir}, S::Ended, M::Gone, T::WhereLeft},
    {"gone_close_title", {E::Start, E::CloseMain, E::CloseTitle}, S::Ended, M::Gone, T::NotLoaded},
};

INSTANTIATE_TEST_SUITE_P(Navigation, StateTableTest, testing::ValuesIn(kTransitions),
                         test::RowName());

TEST_F(NavigationTest, ContinuarRightAfterAClose_LoadsANewMainForm) {
    // The closed form is destroyed only when the event loop next runs; until then it must not
    // be shown again.
    StartProgram();
    const QPointer<Form1> closed = LoadedMainForm();
    CloseBox(closed);
    EXPECT_EQ(LoadedMainForm(), nullptr);
    Click(LoadedTitleForm(), "Command1");
    Form1* next = LoadedMainForm();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, closed.data());
    LetTheLoopRun();
    EXPECT_TRUE(closed.isNull());
    ASSERT_EQ(LoadedMainForm(), next);
    EXPECT_TRUE(next->isVisible());
}

struct KeyCase : test::NamedRow {
    Qt::Key key;
};

class TitleKeyTest : public NavigationTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(TitleKeyTest, KeyPressesContinuarWhichHasTheFocusAtLoad) {
    StartProgram();
    Click(LoadedMainForm(), "Command4");
    Form2* title = LoadedTitleForm();
    ASSERT_NE(title, nullptr);
    QApplication::setActiveWindow(title);
    ASSERT_TRUE(QTest::qWaitForWindowActive(title));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(focus, GetParam().key);
    EXPECT_FALSE(title->isVisible());
    ASSERT_NE(LoadedMainForm(), nullptr);
    EXPECT_TRUE(LoadedMainForm()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleKeyTest,
                         testing::Values(KeyCase{"Return", Qt::Key_Return},
                                         KeyCase{"Enter", Qt::Key_Enter},
                                         KeyCase{"Space", Qt::Key_Space}),
                         test::RowName());

// Records the events that would show a form again or unload the main form.
class FormEventLog : public QObject {
public:
    FormEventLog() { qApp->installEventFilter(this); }
    ~FormEventLog() override { qApp->removeEventFilter(this); }

    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (qobject_cast<toolkit::Form*>(watched) &&
            (event->type() == QEvent::Show || event->type() == QEvent::Close)) {
            entries << watched->objectName() + (event->type() == QEvent::Show
                                                    ? QStringLiteral(" shown")
                                                    : QStringLiteral(" closed"));
        }
        return false;
    }
};

struct Ending : test::NamedRow {
    Event leave; // how the main form is left
    Event end;   // how the title form ends the program
};

class EndTest : public NavigationTest, public testing::WithParamInterface<Ending> {};

// The real program, run by its event loop: the main form is left, the loop runs on, and the title
// form ends it.
TEST_P(EndTest, TitleFormEndsTheProgramAndNothingRunsAfterwards) {
    const Ending& e = GetParam();
    QObject guard;
    QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(99); }); // a hung end

    QPointer<Form1> main;
    QPointer<Form2> title;
    bool stillRunning = false;
    bool anyVisibleAtEnd = true;
    bool mainExistedAtEnd = false;
    FormEventLog log;

    QTimer::singleShot(0, &guard, [&] {
        Deliver(e.leave);
        // The loop goes on: leaving the main form does not end the program.
        QTimer::singleShot(20, &guard, [&] {
            stillRunning = true;
            title = LoadedTitleForm();
            main = LoadedMainForm();
            ASSERT_NE(title, nullptr);
            ASSERT_TRUE(title->isVisible());
            log.entries.clear();
            Deliver(e.end);
            anyVisibleAtEnd = (main && main->isVisible()) || title->isVisible();
            mainExistedAtEnd = !main.isNull();
        });
    });

    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(stillRunning);
    EXPECT_FALSE(anyVisibleAtEnd);
    if (e.leave == Event::Regresar) {
        EXPECT_TRUE(mainExistedAtEnd) << "the hidden main form was unloaded";
    }
    // No Unload of the main form, and the title form was not shown again.
    EXPECT_FALSE(log.entries.contains(QStringLiteral("Form1 closed")))
        << log.entries.join(", ").toStdString();
    EXPECT_FALSE(log.entries.contains(QStringLiteral("Form2 shown")))
        << log.entries.join(", ").toStdString();
    EXPECT_FALSE(log.entries.contains(QStringLiteral("Form1 shown")))
        << log.entries.join(", ").toStdString();
    // Every form was destroyed on the way out.
    EXPECT_TRUE(main.isNull());
    EXPECT_TRUE(title.isNull());
    EXPECT_EQ(LoadedMainForm(), nullptr);
    EXPECT_EQ(LoadedTitleForm(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndTest,
    testing::Values(Ending{"salir_main_hidden", Event::Regresar, Event::Salir},
                    Ending{"close_title_main_hidden", Event::Regresar, Event::CloseTitle},
                    Ending{"salir_main_closed", Event::CloseMain, Event::Salir},
                    Ending{"close_title_main_closed", Event::CloseMain, Event::CloseTitle}),
    test::RowName());

} // namespace
} // namespace quiravel::ui
