// What a window announces to screen readers (toolkit/picture_box_accessible.h), as AnnouncedIn
// reads it back: every text, whichever control of the active window has the focus; the focus stays
// where it was, so that "where am I" reads the focused plot's own name and description, never the
// last announcement. Under the offscreen platform Qt sends no accessibility events: the
// notification that carries each text, as a screen reader gets it, is checked in
// tests/gui/screen_reader_test.cpp, and Orca hears it in tests/gui/orca_test.sh.

#include "toolkit/picture_box.h"
#include "toolkit/picture_box_accessible.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <memory>

namespace quiravel::toolkit {
namespace {

class AnnounceTest : public testing::Test {
protected:
    AnnounceTest() {
        window.resize(300, 200);
        other.setGeometry(0, 0, 80, 24);
        box->setGeometry(0, 40, 200, 150);
        box->setAccessibleName(QStringLiteral("plot"));
        box->setAccessibleDescription(QStringLiteral("a line"));
        test::ShowActive(window);
        box->setFocus();
    }

    QAccessibleInterface* Chart() const { return QAccessible::queryAccessibleInterface(box.get()); }
    // "Where am I": the focused control's name and description.
    void ExpectWhereAmIReadsThePlot(const QString& description) const {
        ASSERT_TRUE(box->hasFocus());
        EXPECT_TRUE(Chart()->state().focused);
        EXPECT_EQ(Chart()->text(QAccessible::Name), QStringLiteral("plot"));
        EXPECT_EQ(Chart()->text(QAccessible::Description), description);
        EXPECT_EQ(Chart()->childCount(), 0) << "nothing said stands in the plot";
    }
    // What `act` has had said in the window: its one text, empty for none, and a mark of more.
    QString SaidBy(const std::function<void()>& act) const {
        const int before = AnnouncedIn(window).Count;
        act();
        const Announced after = AnnouncedIn(window);
        return after.Count == before       ? QString()
               : after.Count == before + 1 ? after.Last
                                           : QStringLiteral("(more than one text)");
    }

    QWidget window;
    QLineEdit other{&window};
    std::unique_ptr<PictureBox> box = std::make_unique<PictureBox>(&window);
};

// A text announced while the plot has the focus is counted and kept as the window's last; the
// focus and what the plot says of itself, which "where am I" reads, stay as they were.
TEST_F(AnnounceTest, TheTextIsSaidAndWhereAmIStillReadsThePlot) {
    EXPECT_EQ(AnnouncedIn(window).Count, 0);
    box->Announce(QStringLiteral("Repitiendo el vuelo"));
    const Announced announced = AnnouncedIn(window);
    EXPECT_EQ(announced.Count, 1);
    EXPECT_EQ(announced.Last, QStringLiteral("Repitiendo el vuelo"));
    ExpectWhereAmIReadsThePlot(QStringLiteral("a line"));
    // The same text again is said again.
    EXPECT_EQ(SaidBy([this] { box->Announce(QStringLiteral("Repitiendo el vuelo")); }),
              QStringLiteral("Repitiendo el vuelo"));
    EXPECT_EQ(AnnouncedIn(window).Count, 2);
}

// AnnounceInWindow speaks whichever control of the active window has the focus; a box's Announce
// only while the box has it; nothing is said with nothing to say, or in a window that is not the
// active one; each window keeps its own.
TEST_F(AnnounceTest, SpokenInTheActiveWindowWhereverTheFocusIs) {
    other.setFocus();
    EXPECT_EQ(SaidBy([this] { AnnounceInWindow(other, QStringLiteral("dos")); }),
              QStringLiteral("dos"));
    EXPECT_EQ(SaidBy([this] { AnnounceInWindow(*box, QStringLiteral("tres")); }),
              QStringLiteral("tres"));
    EXPECT_EQ(SaidBy([this] { box->Announce(QStringLiteral("not focused")); }), QString());
    EXPECT_EQ(SaidBy([this] { AnnounceInWindow(other, QString()); }), QString());
    EXPECT_TRUE(other.hasFocus());
    EXPECT_EQ(AnnouncedIn(window).Last, QStringLiteral("tres"));

    QWidget inactive;
    AnnounceInWindow(inactive, QStringLiteral("cuatro"));
    EXPECT_EQ(AnnouncedIn(inactive).Count, 0);
    EXPECT_EQ(AnnouncedIn(window).Count, 2);
    const QWidget never;
    EXPECT_EQ(AnnouncedIn(never).Count, 0);
    EXPECT_EQ(AnnouncedIn(never).Last, QString());
}

// A new description is spoken, or what is given to say with it, nothing when that is empty; the
// same description again is not; where-am-I reads the description, not what was spoken with it.
TEST_F(AnnounceTest, ANewDescriptionIsSpokenOnceAsAsked) {
    EXPECT_EQ(SaidBy([this] { box->SetDescription(QStringLiteral("a line to (20.0, -19.6)")); }),
              QStringLiteral("a line to (20.0, -19.6)"));
    EXPECT_EQ(SaidBy([this] { box->SetDescription(QStringLiteral("a line to (20.0, -19.6)")); }),
              QString());
    EXPECT_EQ(SaidBy([this] {
                  box->SetDescription(QStringLiteral("t 1.0. a line to (20.0, -19.6)"),
                                      QStringLiteral("t 1.0"));
              }),
              QStringLiteral("t 1.0"));
    ExpectWhereAmIReadsThePlot(QStringLiteral("t 1.0. a line to (20.0, -19.6)"));
    EXPECT_EQ(SaidBy([this] {
                  box->SetDescription(QStringLiteral("a line to (10.0, -4.9)"), QString());
              }),
              QString());
    ExpectWhereAmIReadsThePlot(QStringLiteral("a line to (10.0, -4.9)"));

    other.setFocus();
    EXPECT_EQ(SaidBy([this] { box->SetDescription(QStringLiteral("a point")); }), QString());
    EXPECT_EQ(Chart()->text(QAccessible::Description), QStringLiteral("a point"));
}

} // namespace
} // namespace quiravel::toolkit
