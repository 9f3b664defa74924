// The Find in Field dialog: its design, Find enabled exactly while the field
// holds text, Find handing the text over before it closes, Cancel only closing.
#include "mainwindow/FindFieldWindow.h"

#include "ui/SelectAllEditField.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(FindFieldWindow, OpensWithItsDesignAndTheLastSearchedText)
{
    // Instance returns the single dialog; the check further down expects a second call, made while
    // it is open, to give the same pointer.
    FindFieldWindow* w = FindFieldWindow::Instance();
    // Set before Show, because Show fills the field from lastSearched, as the field check below
    // confirms.
    w->lastSearched = QStringLiteral("casa");
    w->Show();
    EXPECT_EQ(w->Title(), QStringLiteral("Find in Field"));
    EXPECT_EQ(w->Content()->size(), QSize(300, 79));
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->FindFLD()->Text(), QStringLiteral("casa"));
    EXPECT_TRUE(w->FindBTN()->isEnabled());
    EXPECT_EQ(w->FindBTN()->geometry(), QRect(200, 46, 80, 20));
    // The Cancel button is found by its object name, spelled as it stands in the dialog.
    EXPECT_EQ(w->ControlAs<QPushButton>(QStringLiteral("CnacelBTN"))->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(FindFieldWindow::Instance(), w) << "one dialog at a time";
    // Closed so the next test, which calls Instance again, does not find this one still open.
    w->Close();
}

// The last searched text opens selected: typing replaces it, not adds to it.
TEST(FindFieldWindow, TypingReplacesTheLastSearchedText)
{
    // A QPointer, because the dialog may be deleted once it closes; a deleted one reads back as
    // null.
    QPointer<FindFieldWindow> w = FindFieldWindow::Instance();
    w->lastSearched = QStringLiteral("a");
    w->Show();
    // Key clicks go to the focus widget, so the window must be active before the field's editor
    // can hold focus.
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_EQ(QApplication::focusWidget(), w->FindFLD()->editor());
    // The opening text is selected, so typing gives "baja", not "abaja".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("baja"));
    EXPECT_EQ(w->FindFLD()->Text(), QStringLiteral("baja"));
    w->Close();
}

TEST(FindFieldWindow, FindIsEnabledWhileTheFieldHoldsText)
{
    FindFieldWindow* w = FindFieldWindow::Instance();
    w->Show();
    EXPECT_EQ(w->FindFLD()->Text(), QString());
    EXPECT_FALSE(w->FindBTN()->isEnabled());
    // One typed character enables Find, and Backspace back to an empty field disables it again.
    QTest::keyClicks(w->FindFLD()->editor(), QStringLiteral("a"));
    EXPECT_TRUE(w->FindBTN()->isEnabled());
    QTest::keyClick(w->FindFLD()->editor(), Qt::Key_Backspace);
    EXPECT_FALSE(w->FindBTN()->isEnabled());
    w->Close();
}

TEST(FindFieldWindow, FindHandsTheTextOverAndCloses)
{
    QPointer<FindFieldWindow> w = FindFieldWindow::Instance();
    w->Show();
    // The spy is attached before typing so it counts every FindClicked; argument 0 carries the
    // text.
    QSignalSpy found(w.data(), &FindFieldWindow::FindClicked);
    QTest::keyClicks(w->FindFLD()->editor(), QStringLiteral("Perro"));
    QTest::keyClick(w->FindFLD()->editor(), Qt::Key_Return);
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.at(0).at(0).toString(), QStringLiteral("Perro"));
    // A dialog that is either deleted or hidden counts as closed.
    EXPECT_TRUE(!w || !w->isVisible());
}

TEST(FindFieldWindow, EscapeCancelsWithoutFinding)
{
    QPointer<FindFieldWindow> w = FindFieldWindow::Instance();
    w->lastSearched = QStringLiteral("gato");
    w->Show();
    QSignalSpy found(w.data(), &FindFieldWindow::FindClicked);
    // Escape closes the dialog even though the field holds text and Find is enabled, and it emits
    // no FindClicked.
    QTest::keyClick(w->FindFLD()->editor(), Qt::Key_Escape);
    EXPECT_EQ(found.count(), 0);
    EXPECT_TRUE(!w || !w->isVisible());
}

} // namespace
