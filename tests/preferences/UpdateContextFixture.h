// A test's update-check context: a store in a temporary folder, a clock the
// test sets, a recording desktop and a recorded results window. The run's
// context and server configuration come back afterwards; no check outlives a test.
#pragma once

#include "platform/desktop/RecordingDesktop.h"
#include "platform/net/ServerConfig.h"
#include "preferences/MenuVersionChecker.h"
#include "preferences/UpdateCheckContext.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class UpdateContextFixture : public ::testing::Test
{
public:
    // Points the checks at a plain server on 127.0.0.1 (also for other fixtures).
    static void useLoopback(quint16 port, int timeoutMs = 300)
    {
        ServerConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = port;
        config.tls = false;
        config.timeoutMs = timeoutMs;
        ServerConfig::setCurrent(config);
    }

    // A menu check of the English-Spanish edition, version 902; it deletes itself after its report.
    static MenuVersionChecker* newMenuCheck()
    {
        auto* checker = new MenuVersionChecker;
        checker->setProduct({.name = QStringLiteral("English-Spanish Dictionary"),
                             .version = QStringLiteral("902"),
                             .localization = QStringLiteral("english"),
                             .tag = QStringLiteral("esdictionary")});
        return checker;
    }

protected:
    struct Shown
    {
        QString url, title, text;
        bool flagWhileShown = false;
    };

    void SetUp() override
    {
        saved = UpdateCheckContext::current();
        prefs = std::make_unique<TolvekPrefs>(FolderItem(dir.filePath(QStringLiteral("Preferences_02"))),
                                              QStringLiteral("685"));
        UpdateCheckContext& context = UpdateCheckContext::current();
        context = UpdateCheckContext();
        context.prefs = prefs.get();
        context.ApplicationName = QStringLiteral("English-Spanish Dictionary");
        context.versionCheckingTag = QStringLiteral("esdictionary");
        context.version = QStringLiteral("902");
        context.now = [this] { return now; };
        context.showResults = [this](const QString& url, const QString& title, const QString& text) {
            shown.append({url, title, text, CheckUnderWay::any()});
        };
        ASSERT_FALSE(CheckUnderWay::any()) << "a check left over from an earlier test";
    }

    void TearDown() override
    {
        // A checker that has not reported (deleted later) ends its check now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UpdateCheckContext::current() = saved;
        EXPECT_FALSE(CheckUnderWay::any()) << "a check outlives its test";
        ServerConfig::resetCurrent();
    }

    double lastUpdateCheck() const
    {
        return PrefsFileChoices::dateToTotalSeconds(*prefs->getDateValue(QStringLiteral("LastUpdateCheck")));
    }

    void setLastUpdateCheck(double seconds)
    {
        prefs->setValue(QStringLiteral("LastUpdateCheck"),
                        PrefValue(std::make_shared<QDateTime>(PrefsFileChoices::dateFromTotalSeconds(seconds))));
    }

    QTemporaryDir dir;
    std::unique_ptr<TolvekPrefs> prefs;
    RecordingDesktop desktop;
    double now = 1'000'000'000.0;
    QList<Shown> shown;

private:
    UpdateCheckContext saved;
};
