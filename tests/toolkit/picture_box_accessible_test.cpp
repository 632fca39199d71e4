// What a picture box announces to screen readers (PictureBox::Announce, SetDescription): the
// utterance that takes the focus as the chart's last child. The Focus event it sends is seen by
// the screen-reader test (tests/gui/screen_reader_test.cpp), where Qt's accessibility is active.

#include "toolkit/picture_box.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

namespace quiravel::toolkit {
namespace {

class AnnounceTest : public testing::Test {
protected:
    AnnounceTest() {
        window.resize(300, 200);
        other.setGeometry(0, 0, 80, 24);
        box->setGeometry(0, 40, 200, 150);
        test::ShowActive(window);
        box->setFocus();
    }

    QAccessibleInterface* Chart() const { return QAccessible::queryAccessibleInterface(box.get()); }
    // The last utterance, or null when there is none.
    QAccessibleInterface* Said() const {
        QAccessibleInterface* chart = Chart();
        return chart->childCount() > 0 ? chart->child(chart->childCount() - 1) : nullptr;
    }
    QString SaidText() const { return Said() ? Said()->text(QAccessible::Name) : QString(); }

    QWidget window;
    QLineEdit other{&window};
    std::unique_ptr<PictureBox> box = std::make_unique<PictureBox>(&window);
};

// The text is a child of the chart, standing where the box stands, focused while the box is, and
// of a role that Orca does not name, so that it speaks the text alone.
TEST_F(AnnounceTest, TheTextTakesTheFocusAsTheChartsChild) {
    EXPECT_EQ(Chart()->childCount(), 0);
    box->Announce(QStringLiteral("Repitiendo el vuelo"));
    QAccessibleInterface* said = Said();
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(Chart()->childCount(), 1);
    EXPECT_EQ(said->text(QAccessible::Name), QStringLiteral("Repitiendo el vuelo"));
    EXPECT_EQ(said->role(), QAccessible::Client);
    EXPECT_TRUE(said->state().focusable);
    EXPECT_TRUE(said->state().focused);
    EXPECT_EQ(said->parent(), Chart());
    EXPECT_EQ(Chart()->indexOfChild(said), 0);
    EXPECT_EQ(said->rect(), QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
    EXPECT_TRUE(said->isValid());

    other.setFocus();
    EXPECT_FALSE(said->state().focused);
}

// Every utterance is a new object, the one before deleted, so that a screen reader meets a change
// of focus even for the same text twice; a box deleted takes its utterance with it.
TEST_F(AnnounceTest, EachUtteranceIsANewObjectAndTheOneBeforeIsGone) {
    box->Announce(QStringLiteral("uno"));
    const QAccessible::Id first = QAccessible::uniqueId(Said());
    box->Announce(QStringLiteral("uno"));
    const QAccessible::Id second = QAccessible::uniqueId(Said());
    EXPECT_NE(first, second);
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    EXPECT_EQ(Chart()->childCount(), 1);
    EXPECT_EQ(SaidText(), QStringLiteral("uno"));

    box.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(second), nullptr);
}

// Nothing is said without the focus, or with nothing to say.
TEST_F(AnnounceTest, SaysNothingWithoutTheFocusOrWithoutText) {
    box->Announce(QString());
    EXPECT_EQ(Said(), nullptr);
    other.setFocus();
    box->Announce(QStringLiteral("uno"));
    EXPECT_EQ(Said(), nullptr);
    box->SetDescription(QStringLiteral("dos"));
    EXPECT_EQ(Said(), nullptr);
    EXPECT_EQ(Chart()->text(QAccessible::Description), QStringLiteral("dos"));
}

// A new description is said, or what is given to say with it; the same description again is
// not.
TEST_F(AnnounceTest, ANewDescriptionIsSaidOnce) {
    box->SetDescription(QStringLiteral("Proyectil 1 termina en x 20,0, y -19,6."));
    EXPECT_EQ(SaidText(), QStringLiteral("Proyectil 1 termina en x 20,0, y -19,6."));
    const QAccessible::Id said = QAccessible::uniqueId(Said());
    box->SetDescription(QStringLiteral("Proyectil 1 termina en x 20,0, y -19,6."));
    EXPECT_EQ(QAccessible::uniqueId(Said()), said);

    box->SetDescription(QStringLiteral("t 1,0. Proyectil 1 termina en x 20,0, y -19,6."),
                        QStringLiteral("t 1,0"));
    EXPECT_EQ(Chart()->text(QAccessible::Description),
              QStringLiteral("t 1,0. Proyectil 1 termina en x 20,0, y -19,6."));
    EXPECT_EQ(SaidText(), QStringLiteral("t 1,0"));
}

} // namespace
} // namespace quiravel::toolkit
