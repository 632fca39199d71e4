// The menu a guarded text box shows when the clipboard cannot be read in time is Qt's own, but
// for Paste; and where there is no X server to guard against, a guarded box pastes as Qt's does.
// The guard on X is tested by tests/gui/silent_clipboard_test.sh.

#include "toolkit/clipboard_guard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quiravel::toolkit {
namespace {

// An entry of a menu as a person meets it.
struct Entry {
    QString text;
    bool separator;
    bool enabled;
    friend bool operator==(const Entry&, const Entry&) = default;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << (entry.separator ? "----" : entry.text.toStdString())
         << (entry.enabled ? "" : " (disabled)");
}

std::vector<Entry> Entries(const QMenu& menu) {
    std::vector<Entry> entries;
    for (const QAction* action : menu.actions()) {
        entries.push_back({action->text(), action->isSeparator(), action->isEnabled()});
    }
    return entries;
}

// What a box shows, and what the clipboard holds.
struct Outcome {
    QString text;
    int cursor;
    QString selected;
    QString clipboard;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "text '" << outcome.text.toStdString() << "', cursor " << outcome.cursor
         << ", selected '" << outcome.selected.toStdString() << "', clipboard '"
         << outcome.clipboard.toStdString() << "'";
}

Outcome OutcomeOf(const QLineEdit& box) {
    return {box.text(), box.cursorPosition(), box.selectedText(),
            QGuiApplication::clipboard()->text()};
}

// A state of the box that changes which entries are enabled.
struct BoxState {
    std::string name;
    std::function<void(QLineEdit&)> make;
};

void PrintTo(const BoxState& state, std::ostream* out) {
    *out << state.name;
}

// Two boxes made alike, one for Qt's menu and one for MenuWithoutPaste, with an empty clipboard,
// for which Qt disables Paste too.
class MenuWithoutPasteTest : public testing::TestWithParam<BoxState> {
protected:
    MenuWithoutPasteTest() {
        QGuiApplication::clipboard()->clear();
        GetParam().make(forQt);
        GetParam().make(forGuard);
    }

    QLineEdit forQt;
    QLineEdit forGuard;
};

TEST_P(MenuWithoutPasteTest, HasQtsEntriesAndEachDoesWhatQtsDoes) {
    const std::unique_ptr<QMenu> qts(forQt.createStandardContextMenu());
    const std::unique_ptr<QMenu> guards(MenuWithoutPaste(forGuard));
    ASSERT_EQ(Entries(*guards), Entries(*qts));
    const QList<QAction*> qtActions = qts->actions();
    const QList<QAction*> guardActions = guards->actions();
    for (qsizetype i = 0; i < qtActions.size(); ++i) {
        if (!qtActions[i]->isEnabled() || qtActions[i]->isSeparator()) {
            continue;
        }
        SCOPED_TRACE(qtActions[i]->text().toStdString());
        // Each entry from the same start, the clipboard empty again.
        QLineEdit qtBox;
        QLineEdit guardBox;
        GetParam().make(qtBox);
        GetParam().make(guardBox);
        const std::unique_ptr<QMenu> qtMenu(qtBox.createStandardContextMenu());
        const std::unique_ptr<QMenu> guardMenu(MenuWithoutPaste(guardBox));
        QGuiApplication::clipboard()->clear();
        qtMenu->actions()[i]->trigger();
        const Outcome byQt = OutcomeOf(qtBox);
        QGuiApplication::clipboard()->clear();
        guardMenu->actions()[i]->trigger();
        EXPECT_EQ(OutcomeOf(guardBox), byQt);
    }
}

TEST_P(MenuWithoutPasteTest, PasteIsDisabledWhateverTheClipboardHolds) {
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    const std::unique_ptr<QMenu> guards(MenuWithoutPaste(forGuard));
    for (const QAction* action : guards->actions()) {
        EXPECT_FALSE(action->text().startsWith(QLineEdit::tr("&Paste")) && action->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(States, MenuWithoutPasteTest,
                         testing::Values(BoxState{"Empty",
                                                  [](QLineEdit&) {
                                                  }},
                                         BoxState{"TextAndNoSelection",
                                                  [](QLineEdit& box) {
                                                      box.setText(QStringLiteral("-25"));
                                                      box.setCursorPosition(1);
                                                  }},
                                         BoxState{"PartSelected",
                                                  [](QLineEdit& box) {
                                                      box.setText(QStringLiteral("-25"));
                                                      box.setSelection(1, 1);
                                                  }},
                                         BoxState{"AllSelected",
                                                  [](QLineEdit& box) {
                                                      box.setText(QStringLiteral("-25"));
                                                      box.selectAll();
                                                  }},
                                         // Undo available, and after an undo Redo too.
                                         BoxState{"Edited",
                                                  [](QLineEdit& box) {
                                                      box.setText(QStringLiteral("-25"));
                                                      box.insert(QStringLiteral("0"));
                                                      box.insert(QStringLiteral("1"));
                                                      box.undo();
                                                  }},
                                         BoxState{"ReadOnlyPartSelected",
                                                  [](QLineEdit& box) {
                                                      box.setText(QStringLiteral("-25"));
                                                      box.setSelection(0, 2);
                                                      box.setReadOnly(true);
                                                  }},
                                         // Neither Cut nor Copy gives away a hidden text.
                                         BoxState{"PasswordSelected",
                                                  [](QLineEdit& box) {
                                                      box.setEchoMode(QLineEdit::Password);
                                                      box.setText(QStringLiteral("-25"));
                                                      box.selectAll();
                                                  }}),
                         [](const testing::TestParamInfo<BoxState>& info) {
                             return info.param.name;
                         });

// With no X server there is nothing to guard against: Qt's paste, as Qt does it.
TEST(ClipboardGuardTest, AwayFromXAGuardedBoxPastesAsQtDoes) {
    ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QLineEdit box;
    box.setText(QStringLiteral("15"));
    box.setCursorPosition(1);
    GuardClipboard(box);
    box.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("0"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box.text(), QStringLiteral("1005"));
}

} // namespace
} // namespace quiravel::toolkit
