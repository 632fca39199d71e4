// Long use of the forms as the program runs them: many presses on one main form, and many main
// forms closed and loaded again from the title form. Neither may leave widgets or memory behind.

#include "robustness/press_invariants.h"
#include "support/setting_bars.h"

#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/forms/forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <fstream>
#include <string>

// Under AddressSanitizer resident memory says nothing about the program: freed blocks wait in
// its quarantine and every allocation has shadow memory of its own.
#if defined(__SANITIZE_ADDRESS__)
#define QUIRAVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIRAVEL_ADDRESS_SANITIZER 1
#endif
#endif

namespace quiravel::ui {
namespace {

#ifdef QUIRAVEL_ADDRESS_SANITIZER
constexpr bool kResidentMemoryMeaningful = false;
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif

constexpr long kAllowedGrowthKiB = 1024;
constexpr std::uint64_t kSeed = 0x0e'0d'0a'1c;

// VmRSS of this process, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    ADD_FAILURE() << "no VmRSS in /proc/self/status";
    return 0;
}

qsizetype LiveWidgets() {
    return QApplication::allWidgets().size();
}

template <typename T> T* Child(QWidget* form, const QString& name) {
    T* child = form->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// Lets the event loop run what is due: deferred deletions, then repaints.
void LetTheLoopRun() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Moves the scroll bars to input number `index` of a seeded stream and presses "Aceptar", then
// lets the form repaint. Returns whether the input can be plotted.
bool Press(Form1* form, std::uint64_t index) {
    const SettingValues values = test::SeededSettingValues(kSeed, index);
    EXPECT_TRUE(test::SetBars(*form, values));
    QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("Command1")), Qt::LeftButton);
    LetTheLoopRun();
    return !test::MustBeRefused(InputOf(values));
}

void CloseBox(QWidget* form) {
    QCloseEvent close;
    QCoreApplication::sendEvent(form->windowHandle(), &close);
}

// Runs the program's forms from their start, as RunProgram would, and unloads them afterwards.
class EnduranceTest : public testing::Test {
protected:
    EnduranceTest() {
        QApplication::setQuitOnLastWindowClosed(false);
        StartProgram();
    }
    ~EnduranceTest() override {
        UnloadForms();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // Widgets and memory after the warm-up, to compare with at the end.
    void TakeBaseline() {
        widgetsAtStart = LiveWidgets();
        residentAtStart = ResidentKiB();
    }
    void ExpectBackAtBaseline() {
        EXPECT_EQ(LiveWidgets(), widgetsAtStart);
        if (kResidentMemoryMeaningful) {
            EXPECT_LT(ResidentKiB() - residentAtStart, kAllowedGrowthKiB)
                << "resident memory grew from " << residentAtStart << " KiB";
        }
    }

    qsizetype widgetsAtStart = 0;
    long residentAtStart = 0;
};

TEST_F(EnduranceTest, AThousandPressesWithChangingInputsKeepWidgetsAndMemory) {
    Form1* form = LoadedMainForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const QPointer<Form1> kept = form;
    std::uint64_t press = 0;
    for (; press < 100; ++press) {
        Press(form, press);
    }
    TakeBaseline();

    int plotted = 0;
    for (; press < 1100; ++press) {
        plotted += Press(form, press) ? 1 : 0;
    }

    ExpectBackAtBaseline();
    EXPECT_EQ(LoadedMainForm(), kept.data());
    // About a third of uniform inputs have both launches before the final time.
    EXPECT_GT(plotted, 250);
    EXPECT_FALSE(Child<QLineEdit>(form, QStringLiteral("Text12"))->text().isEmpty());
}

TEST_F(EnduranceTest, TwoHundredMainFormsClosedAndLoadedAgainLeaveNothingBehind) {
    std::uint64_t press = 0;
    // One round: work on the main form, close it, and load a new one with "Continuar".
    const auto round = [&press] {
        const QPointer<Form1> main = LoadedMainForm();
        ASSERT_FALSE(main.isNull());
        Press(main, press++);
        CloseBox(main);
        LetTheLoopRun();
        ASSERT_TRUE(main.isNull()) << "a closed main form is still in memory";
        Form2* title = LoadedTitleForm();
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(title->isVisible());
        QTest::mouseClick(Child<QPushButton>(title, QStringLiteral("Command1")), Qt::LeftButton);
        LetTheLoopRun();
        ASSERT_NE(LoadedMainForm(), nullptr);
        ASSERT_TRUE(LoadedMainForm()->isVisible());
    };
    for (int i = 0; i < 20; ++i) {
        ASSERT_NO_FATAL_FAILURE(round());
    }
    TakeBaseline();

    for (int i = 0; i < 200; ++i) {
        ASSERT_NO_FATAL_FAILURE(round()) << "round " << i;
    }

    ExpectBackAtBaseline();
}

} // namespace
} // namespace quiravel::ui
