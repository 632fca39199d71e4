// F1 and the list of keys, "Teclas", on both forms: the rows are the guide's table "Teclas y menú",
// read from docs/guia.md; and the plot's context menu, which names each entry's key and is named
// for screen readers.

#include "toolkit/picture_box.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/forms/keys_dialog.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <ostream>

namespace quiravel::ui {
namespace {

using test::Child;

// The keys of the guide's table "Teclas y menú": each row's first cell, the rows whose first
// cell is empty (menu entries without a key) left out.
QStringList GuideKeys() {
    QFile guide(QStringLiteral(QUIRAVEL_GUIDE));
    EXPECT_TRUE(guide.open(QIODevice::ReadOnly | QIODevice::Text)) << QUIRAVEL_GUIDE;
    const QStringList lines = QString::fromUtf8(guide.readAll()).split(u'\n');
    const auto heading =
        std::find(lines.begin(), lines.end(), QString::fromUtf8("## Teclas y menú"));
    EXPECT_NE(heading, lines.end()) << "no heading «Teclas y menú» in the guide";
    auto line = std::find_if(heading, lines.end(), [](const QString& l) {
        return l.startsWith(QLatin1String("| Tecla |"));
    });
    EXPECT_NE(line, lines.end()) << "no table of keys under «Teclas y menú»";
    QStringList keys;
    if (line == lines.end()) {
        return keys;
    }
    for (line += 2; line != lines.end() && line->startsWith(u'|'); ++line) { // past the header
        const QString key = line->section(u'|', 1, 1).trimmed();
        if (!key.isEmpty()) {
            keys << key;
        }
    }
    return keys;
}

// The keys coming with this release that are added to the guide with them.
const QStringList kComing = {QStringLiteral("G"), QStringLiteral("F5"),
                             QStringLiteral("S"), QString::fromUtf8("Mayús+S"),
                             QStringLiteral("I"), QStringLiteral("D")};

QStringList DialogKeys(const QTableWidget& table) {
    QStringList keys;
    for (int row = 0; row < table.rowCount(); ++row) {
        keys << table.item(row, 0)->text();
    }
    return keys;
}

TEST(KeyRowsTest, AreTheGuidesKeysAndThoseComing) {
    const QStringList guide = GuideKeys();
    ASSERT_FALSE(guide.isEmpty());
    EXPECT_TRUE(guide.contains(QStringLiteral("F1")));
    QStringList rows;
    for (const KeyRow& row : KeyRows()) {
        rows << QString::fromUtf8(row.Keys);
    }
    // The same keys as often ("Inicio, Fin" is there twice: on a bar and on the plot).
    for (const QString& key : guide) {
        EXPECT_EQ(rows.count(key), guide.count(key)) << key.toStdString();
    }
    for (const QString& key : rows) {
        EXPECT_TRUE(guide.contains(key) || kComing.contains(key))
            << key.toStdString() << " is in the list but not in the guide";
    }
}

enum class Which { Main, Title };

std::ostream& operator<<(std::ostream& out, Which which) {
    return out << (which == Which::Main ? "Form1" : "Form2");
}

std::unique_ptr<toolkit::Form> MakeForm(Which which) {
    if (which == Which::Main) {
        return std::make_unique<Form1>();
    }
    return std::make_unique<Form2>();
}

class KeysDialogTest : public testing::TestWithParam<Which> {
protected:
    void SetUp() override {
        form = MakeForm(GetParam());
        test::ShowActive(*form);
    }

    // F1 on the form: its dialog, shown and active.
    KeysDialog* PressF1() {
        QTest::keyClick(form->windowHandle(), Qt::Key_F1);
        auto* dialog = form->findChild<KeysDialog*>();
        EXPECT_NE(dialog, nullptr) << "F1 opened no dialog";
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        return dialog;
    }

    std::unique_ptr<toolkit::Form> form;
};

TEST_P(KeysDialogTest, F1OpensTheListModalWithTheTableFocused) {
    KeysDialog* dialog = PressF1();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Teclas"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), form.get());
    auto* table = Child<QTableWidget>(dialog, QStringLiteral("KeysTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(0));
    EXPECT_EQ(table->accessibleName(), QStringLiteral("Teclas"));
    EXPECT_EQ(DialogKeys(*table).size(), static_cast<qsizetype>(KeyRows().size()));
    for (const QString& key : GuideKeys()) {
        EXPECT_TRUE(DialogKeys(*table).contains(key)) << key.toStdString();
    }
}

// Esc and "Cerrar" each close it, and the form has no dialog left; F1 opens it again.
TEST_P(KeysDialogTest, EscAndCloseButtonCloseIt) {
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "Cerrar" : "Esc");
        QPointer<KeysDialog> dialog = PressF1();
        ASSERT_FALSE(dialog.isNull());
        if (byButton) {
            auto* close = Child<QPushButton>(dialog, QStringLiteral("CloseButton"));
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(close->text(), QStringLiteral("Cerrar"));
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), test::kPatienceMs); // deleted once closed
        // The offscreen platform makes no window active once the dialog is gone.
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(*form));
    }
}

// Screen readers meet a table named "Teclas" and a row at a time: each cell says its text, and Down
// selects the next whole row.
TEST_P(KeysDialogTest, RowsAreReadAndSelectedWhole) {
    KeysDialog* dialog = PressF1();
    ASSERT_NE(dialog, nullptr);
    auto* table = Child<QTableWidget>(dialog, QStringLiteral("KeysTable"));
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Teclas"));
    QAccessibleTableInterface* cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), static_cast<int>(KeyRows().size()));
    ASSERT_EQ(cells->columnCount(), 3);
    int row = 0;
    for (const KeyRow& key : KeyRows()) {
        const char* texts[] = {key.Keys, key.Where, key.Does};
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(texts[column]))
                << row << ", " << column;
        }
        ++row;
    }
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Tecla"));
    EXPECT_EQ(cells->columnDescription(2), QString::fromUtf8("Qué hace"));

    EXPECT_EQ(table->currentRow(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(cells->selectedRows(), QList<int>{1});
    EXPECT_EQ(table->selectedItems().size(), 3);
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(BothForms, KeysDialogTest, testing::Values(Which::Main, Which::Title));

// The plot's context menu, opened from the keyboard: every entry with a key shows it, also where
// the platform hides the keys of context menus, and screen readers name the menu as it opens.
TEST(PlotMenuKeysTest, EntriesShowTheirKeysAndTheMenuIsNamed) {
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, true);
    const auto restore = qScopeGuard(
        [] { QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false); });
    ASSERT_FALSE(QAction().isShortcutVisibleInContextMenu());
    auto form = std::make_unique<Form1>();
    test::ShowActive(*form);
    auto* plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
    ASSERT_NE(plot, nullptr);
    plot->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = plot->ContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    int withKeys = 0;
    for (const QAction* action : menu->actions()) {
        if (!action->shortcut().isEmpty()) {
            ++withKeys;
            EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << action->text().toStdString();
        }
    }
    EXPECT_GE(withKeys, 9); // the zoom's four, copy, replay, time marks, key points, vectors...
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::PopupMenu);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8("Menú de la gráfica"));
    // Opened from the keyboard, its first enabled entry is active, which screen readers read
    // (here "Pantalla completa": the screen is too small to zoom in).
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->objectName(), QStringLiteral("FullScreen"));
    EXPECT_FALSE(menu->actions().front()->isEnabled());
    menu->hide();
}

} // namespace
} // namespace quiravel::ui
