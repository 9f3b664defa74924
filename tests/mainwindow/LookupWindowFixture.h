// A main window that looks up for real, on a small fixture dictionary, with
// helpers to type and find, wait for a look-up, and click in the result at a
// caret position (the field's click clock is the test's).
#pragma once

#include "mainwindow/MainWindow.h"

#include <QPoint>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class Select_Clicked_Word;

class LookupWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Select_Clicked_Word* field() const;

    // Runs start and waits for the look-up it begins to end.
    bool lookUp(const std::function<void()>& start);
    // Types word into the search field and clicks Find.
    bool find(const QString& word);

    // The caret position of the n-th occurrence (from 0) of piece in the result.
    int pos(const QString& piece, int n = 0) const;
    // A mouse click that puts the caret at caret; a double-click there.
    void click(int caret);
    void doubleClick(int caret);

    QTemporaryDir dir;
    MainWindow* window = nullptr;
    qint64 now = 100000;

private:
    QPoint at(int caret) const;
};
