#include "ui/forms/start.h"

#include "tests/support/cases.h"
#include "toolkit/scroll_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <string>

namespace quiravel::ui {
namespace {

// The texts of a menu's actions, separators left out, without the shortcut after a tab.
QStringList ActionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

// What a text box's own menu offers, as a right click shows it.
QStringList LineEditMenu() {
    QLineEdit box(QStringLiteral("20,0"));
    box.selectAll();
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    return ActionTexts(*menu);
}

// What a scroll bar's menu offers. The bar runs its menu in a loop of its own until an action is
// chosen or the menu closed, so the menu is read and closed from inside that loop.
QStringList ScrollBarMenu() {
    toolkit::HScrollBar bar(0, 100, 1, 10);
    bar.resize(97, 17);
    bar.show();
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = ActionTexts(*menu);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(48, 8),
                            bar.mapToGlobal(QPoint(48, 8)));
    QApplication::sendEvent(&bar, &event);
    return texts;
}

// Each test leaves Qt with no translation installed.
class QtTranslationsTest : public testing::Test {
protected:
    void TearDown() override {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    QTranslator* translator = nullptr;
};

// Every case runs in the locale its CTest name gives (tests/app/CMakeLists.txt): LANG and LC_ALL
// set alike and LANGUAGE unset, so that the caller's locale has no say. Run by hand, set them so.
TEST(LocaleOfTheRun, IsTheRegisteredOneAlone) {
    const QByteArray lang = qgetenv("LANG");
    EXPECT_FALSE(lang.isEmpty()) << "LANG is not set";
    EXPECT_EQ(qgetenv("LC_ALL"), lang);
    EXPECT_FALSE(qEnvironmentVariableIsSet("LANGUAGE"));
}

// Run under LANG=C and LANG=en_US.UTF-8: Qt's texts are Spanish whatever the locale.
TEST_F(QtTranslationsTest, TextBoxMenuIsSpanish) {
    translator = LoadQtTranslations();
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(LineEditMenu(), QStringList({"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar",
                                           "Borrar", "Seleccionar todo"}));
}

TEST_F(QtTranslationsTest, ScrollBarMenuIsSpanish) {
    translator = LoadQtTranslations();
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(ScrollBarMenu(),
              QStringList({"Desplazar hasta aquí", "Borde izquierdo", "Borde derecho",
                           "Una página a la izquierda", "Una página a la derecha",
                           "Desplazar hacia la izquierda", "Desplazar hacia la derecha"}));
}

const QStringList kEnglishLineEditMenu{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                       "&Paste", "Delete", "Select All"};

// Without the file the program goes on in English, and says so once.
TEST_F(QtTranslationsTest, MissingFileLeavesQtInEnglishAndSaysSo) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    testing::internal::CaptureStderr();
    translator = LoadQtTranslations(empty.path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(translator, nullptr);
    EXPECT_EQ(said, "quiravel: no se encontró " + empty.path().toStdString() +
                        "/qtbase_es.qm; los menús de Qt se muestran en inglés.\n");
    EXPECT_EQ(LineEditMenu(), kEnglishLineEditMenu);
    EXPECT_EQ(ScrollBarMenu(), QStringList({"Scroll here", "Left edge", "Right edge", "Page left",
                                            "Page right", "Scroll left", "Scroll right"}));
}

// A translation file that is there but cannot be read as one. Each case puts its entry at `file`
// (qtbase_es.qm in an empty folder) and returns whether the entry is unreadable to this process;
// a file without read permission is read all the same by root.
struct UnreadableCase : test::NamedRow {
    std::function<bool(const QString& file)> make;
};

QByteArray RealTranslation() {
    QFile real(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                   .filePath(QStringLiteral("qtbase_es.qm")));
    return real.open(QIODevice::ReadOnly) ? real.readAll() : QByteArray();
}

bool Write(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

class UnreadableTranslationTest : public QtTranslationsTest,
                                  public testing::WithParamInterface<UnreadableCase> {};

// The program goes on in English and says that the file could not be read, naming it; nothing
// else in the folder is taken in its place, such as the file named without the language.
TEST_P(UnreadableTranslationTest, LeavesQtInEnglishAndSaysSo) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray real = RealTranslation();
    ASSERT_GT(real.size(), 1000) << "Qt's Spanish translation is needed to make the cases";
    ASSERT_TRUE(Write(QDir(folder.path()).filePath(QStringLiteral("qtbase.qm")), real));
    const QString file = QDir(folder.path()).filePath(QStringLiteral("qtbase_es.qm"));
    if (!GetParam().make(file)) {
        GTEST_SKIP() << "this process reads a file without read permission (it runs as root, or "
                        "with the right to read any file), so that case cannot be made here";
    }
    testing::internal::CaptureStderr();
    translator = LoadQtTranslations(folder.path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(translator, nullptr);
    EXPECT_EQ(said, "quiravel: no se pudo leer " + file.toStdString() +
                        "; los menús de Qt se muestran en inglés.\n");
    EXPECT_EQ(LineEditMenu(), kEnglishLineEditMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableTranslationTest,
    testing::Values(UnreadableCase{"Empty",
                                   [](const QString& file) {
                                       return Write(file, {});
                                   }},
                    UnreadableCase{
                        "NotATranslation",
                        [](const QString& file) {
                            return Write(
                                file,
                                QByteArray("<TS version=\"2.1\" language=\"es\">\n").repeated(64));
                        }},
                    UnreadableCase{"CutShort",
                                   [](const QString& file) {
                                       const QByteArray real = RealTranslation();
                                       return Write(file, real.left(real.size() / 2));
                                   }},
                    UnreadableCase{"Folder",
                                   [](const QString& file) {
                                       return QDir().mkdir(file);
                                   }},
                    UnreadableCase{"WithoutReadPermission",
                                   [](const QString& file) {
                                       QFile out(file);
                                       if (!Write(file, RealTranslation()) ||
                                           !out.setPermissions(QFile::WriteOwner)) {
                                           return false;
                                       }
                                       return !out.open(QIODevice::ReadOnly);
                                   }}),
    test::RowName());

} // namespace
} // namespace quiravel::ui
