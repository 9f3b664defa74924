// SuggestFixture: the suggestion windows' context for a test: a preferences
// store in a temporary folder, the two fixed dictionaries and one more
// (Spanish-English, which reads the other way), a
// recording mail command and a recording desktop. Closes every suggestion
// window it left open.
#pragma once

#include "platform/desktop/RecordingDesktop.h"
#include "prefs/PrefStringArray.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/SuggestContext.h"
#include "tests/support/MailStandIn.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class SuggestFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the suggestion windows and lets Qt delete them.
    static void CloseAll();
    // The mail command the windows run, with the domain "example.org".
    static void useMailProgram(const QString& program);
    // A new store on the same file, as after a restart.
    void Restart();

    QTemporaryDir dir;
    std::unique_ptr<TolvekPrefs> prefs;
    std::unique_ptr<testsupport::MailStandIn> mail;
    RecordingDesktop desktop;
    int mainWindowShown = 0;
    std::shared_ptr<PrefStringArray> unfoundWords = std::make_shared<PrefStringArray>();
};
