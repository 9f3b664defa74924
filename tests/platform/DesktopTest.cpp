// Desktop side effects: the recording stand-in, the URL rule, and the real
// alert's texts and button.
#include "platform/desktop/Desktop.h"
#include "platform/desktop/RecordingDesktop.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TEST(Desktop, RecordingStandInKeepsEveryCall)
{
    RecordingDesktop desktop;
    Desktop::alert("Sorry, Valentina was not initialized.", "Please try again. (0)", 0, "Quit");
    Desktop::beep();
    Desktop::beep();
    EXPECT_TRUE(Desktop::openUrl("https://www.example.org/manual"));

    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "Sorry, Valentina was not initialized.");
    EXPECT_EQ(desktop.alerts[0].explanation, "Please try again. (0)");
    EXPECT_EQ(desktop.alerts[0].kind, 0);
    EXPECT_EQ(desktop.alerts[0].buttonCaption, "Quit");
    EXPECT_EQ(desktop.beeps, 2);
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls[0], QUrl("https://www.example.org/manual"));

    desktop.urlOpens = false;
    EXPECT_FALSE(Desktop::openUrl("http://example.org/"));
}

TEST(Desktop, StandInsNestAndGiveWayWhenGone)
{
    RecordingDesktop outer;
    {
        RecordingDesktop inner;
        Desktop::beep();
        EXPECT_EQ(inner.beeps, 1);
    }
    Desktop::beep();
    EXPECT_EQ(outer.beeps, 1);
}

TEST(Desktop, OnlyWebAddressesAreOpened)
{
    struct Case {
        const char* url;
        Desktop::UrlSchemes allowed;
        bool opens;
    };
    const Case cases[] = {
        {"http://www.example.org/", Desktop::UrlSchemes::Web, true},
        {"https://www.example.org/a?q=b#c", Desktop::UrlSchemes::Web, true},
        {"HTTPS://EXAMPLE.ORG", Desktop::UrlSchemes::Web, true},
        {"ftp://example.org/file", Desktop::UrlSchemes::Web, false},
        {"file:///etc/passwd", Desktop::UrlSchemes::Web, false},
        {"javascript:alert(1)", Desktop::UrlSchemes::Web, false},
        {"www.example.org", Desktop::UrlSchemes::Web, false},
        {"http://", Desktop::UrlSchemes::Web, false},
        {"http:///path-without-host", Desktop::UrlSchemes::Web, false},
        {"https://exa mple.org/", Desktop::UrlSchemes::Web, false},
        {"", Desktop::UrlSchemes::Web, false},
        {"mailto:someone@example.org", Desktop::UrlSchemes::Web, false},
        {"mailto:someone@example.org", Desktop::UrlSchemes::WebOrMail, true},
        {"mailto:", Desktop::UrlSchemes::WebOrMail, false},
        {"file:///tmp/x", Desktop::UrlSchemes::WebOrMail, false},
    };
    RecordingDesktop desktop;
    for (const auto& c : cases) {
        desktop.urls.clear();
        EXPECT_EQ(Desktop::openUrl(QString::fromUtf8(c.url), c.allowed), c.opens) << c.url;
        EXPECT_EQ(desktop.urls.size(), c.opens ? 1 : 0) << c.url;
    }
}

// Reads the real alert while it runs modally, then dismisses it.
struct ShownAlert {
    QString text, informative, button, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

ShownAlert showRealAlert(const QString& message, const QString& explanation, int kind, const QString& caption)
{
    ShownAlert shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.text = box->text();
        shown.informative = box->informativeText();
        shown.icon = box->icon();
        shown.title = box->windowTitle();
        if (box->buttons().size() == 1)
            shown.button = box->buttons().first()->text();
        box->defaultButton()->click();
    });
    Desktop::alert(message, explanation, kind, caption);
    return shown;
}

QStringList g_messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}

// An opener that finds no browser and says so as Qt's desktop services do.
class NoBrowserDesktop : public RecordingDesktop
{
protected:
    bool showUrl(const QUrl& url) override
    {
        qWarning("Unable to detect a web browser to launch '%s'", qPrintable(url.toString()));
        qWarning("Launch failed (%s)", "xdg-open");
        qWarning("another line");
        return false;
    }
};

// Qt's own lines saying the opener found or started no browser stay out of
// the log (the program's alert tells the user); any other message goes
// through, also once the opener is done.
TEST(Desktop, NoBrowserFoundIsLeftToTheProgramsAlert)
{
    NoBrowserDesktop desktop;
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const bool opened = Desktop::openUrl("https://www.example.org/manual");
    qWarning("Unable to detect a web browser, said after the opener");
    qInstallMessageHandler(previous);

    EXPECT_FALSE(opened);
    EXPECT_EQ(g_messages, (QStringList{"another line", "Unable to detect a web browser, said after the opener"}));
}

TEST(Desktop, RealAlertShowsPlainTextWithItsButton)
{
    Desktop::setForTesting(nullptr);
    const ShownAlert quit = showRealAlert("An error occured.\r\rPlease relaunch.", "<b>not bold</b>", 0, "Quit");
    EXPECT_EQ(quit.text, "An error occured.\n\nPlease relaunch.");
    EXPECT_EQ(quit.informative, "<b>not bold</b>");
    EXPECT_EQ(quit.icon, QMessageBox::Critical);
    EXPECT_EQ(quit.button, "Quit");

    const ShownAlert note = showRealAlert("Un error occured.", "", 1, "");
    EXPECT_EQ(note.icon, QMessageBox::Information);
    EXPECT_EQ(QString(note.button).remove(QLatin1Char('&')), "OK");
}

// The question before typed text goes: Discard and Cancel in the desktop's
// words; Escape and Return keep the text, only Discard throws it away. It is
// a child of the window whose text would go, titled for what it asks.
TEST(Desktop, RealDiscardQuestionKeepsTheTextUnlessDiscardIsChosen)
{
    Desktop::setForTesting(nullptr);
    Desktop::setAlertTitle("English-Spanish Dictionary");
    QWidget window;
    window.setWindowTitle("New Entry");
    window.show();
    const struct {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        bool discards;
    } cases[] = {
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"Return", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, false},
        {"Discard", [](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList buttons;
        QWidget* parent = nullptr;
        QString title;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QLatin1Char('&'));
            parent = box->parentWidget();
            title = box->windowTitle();
            c.answer(box);
        });
        EXPECT_EQ(Desktop::confirmDiscard(&window, "Discard your suggestion?", "It will be lost."), c.discards);
        buttons.sort();
        EXPECT_EQ(buttons.join(", ").toStdString(), "Cancel, Discard");
        EXPECT_EQ(parent, &window) << "a child of the window it asks about";
        EXPECT_EQ(title, "Discard Text \u2014 English-Spanish Dictionary");
    }
    Desktop::setAlertTitle(QString());

    RecordingDesktop recording;
    recording.discards = false;
    EXPECT_FALSE(Desktop::confirmDiscard(&window, "Discard your suggestion?", "It will be lost."));
    ASSERT_EQ(recording.discardQuestions.size(), 1);
    EXPECT_EQ(recording.discardQuestions[0].message, "Discard your suggestion?");
    EXPECT_EQ(recording.discardQuestions[0].window, &window);
}

// Every alert and message dialog is titled for what it is, then the
// program's name, never the executable's: the real boxes and the stand-in alike.
TEST(Desktop, AlertsAreTitledForWhatTheyAre)
{
    Desktop::setForTesting(nullptr);
    Desktop::setAlertTitle("English-Spanish Dictionary");
    const struct {
        int kind;
        const char* title;
    } alerts[] = {
        {0, "Error \u2014 English-Spanish Dictionary"},
        {1, "Note \u2014 English-Spanish Dictionary"},
        {2, "Warning \u2014 English-Spanish Dictionary"},
        {3, "Message \u2014 English-Spanish Dictionary"},
    };
    for (const auto& a : alerts) {
        SCOPED_TRACE(a.kind);
        EXPECT_EQ(showRealAlert("An error occured.", "", a.kind, "OK").title, a.title);
        RecordingDesktop recording;
        Desktop::alert("An error occured.", "", a.kind, "OK");
        ASSERT_EQ(recording.alerts.size(), 1);
        EXPECT_EQ(recording.alerts[0].title, a.title);
    }
    const struct {
        int icon;
        const char* title;
    } dialogs[] = {
        {0, "Note \u2014 English-Spanish Dictionary"},
        {1, "Warning \u2014 English-Spanish Dictionary"},
        {2, "Error \u2014 English-Spanish Dictionary"},
        {3, "Question \u2014 English-Spanish Dictionary"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.icon);
        RecordingDesktop recording;
        Desktop::messageDialog(d.icon, "OK", "Not connected.", "");
        ASSERT_EQ(recording.dialogs.size(), 1);
        EXPECT_EQ(recording.dialogs[0].title, d.title);
    }
    Desktop::setAlertTitle(QString());
    EXPECT_EQ(Desktop::alertTitleFor(0), "Error") << "no program name: what it is alone";
}

// An unattended run writes its alerts on stderr and answers them, so a
// test of the real program can see them and the program goes on.
TEST(Desktop, UnattendedAlertsAreWrittenAndAnswered)
{
    Desktop::setForTesting(nullptr);
    const QByteArray before = qgetenv("DICT_ALERT_ANSWER_MS");
    qputenv("DICT_ALERT_ANSWER_MS", "10");
    testing::internal::CaptureStderr();
    Desktop::alert("The folder could not be created.", "/tmp/x: Not a directory", 0, "Quit");
    Desktop::messageDialog(1, "Try Again", "Not sent.", "");
    const std::string written = testing::internal::GetCapturedStderr();
    qputenv("DICT_ALERT_ANSWER_MS", before);
    EXPECT_NE(written.find("alert: The folder could not be created. | /tmp/x: Not a directory\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("alert: Not sent.\n"), std::string::npos) << written;
}

TEST(Desktop, RealAlertSurvivesItsActiveWindowBeingDeleted)
{
    Desktop::setForTesting(nullptr);
    // A window closed just before the alert, deleted while the alert's loop runs.
    auto* window = new QWidget;
    window->show();
    QApplication::setActiveWindow(window);
    QTimer::singleShot(0, [window] { delete window; });
    bool answered = false;
    QTimer::singleShot(50, [&answered] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->defaultButton()->click();
            answered = true;
        }
    });
    Desktop::alert("An error occured reading the preferences file.", "", 3, "");
    EXPECT_TRUE(answered);
}

// The X bell is silent on most desktops: every real beep also flashes the
// front window for a moment, and only that one.
TEST(Desktop, RealBeepFlashesTheFrontWindowForAMoment)
{
    Desktop::setForTesting(nullptr);
    QWidget back;
    QWidget front;
    back.resize(300, 200);
    front.resize(400, 250);
    back.show();
    front.show();
    QApplication::setActiveWindow(&front);

    Desktop::beep();
    auto* flash = front.findChild<QWidget*>("VisualBell");
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(flash->geometry(), front.rect());
    EXPECT_TRUE(flash->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(back.findChild<QWidget*>("VisualBell"), nullptr);

    // A second beep restarts the same flash; then it goes.
    Desktop::beep();
    EXPECT_EQ(front.findChildren<QWidget*>("VisualBell").size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !flash->isVisible(); }, 2000));

    // With no window of the program showing, a beep only rings.
    front.hide();
    back.hide();
    QApplication::setActiveWindow(nullptr);
    Desktop::beep();
}

// The flash marks the window's edge, so its end repaints that edge only: the
// controls inside, a result being drawn among them, are not painted again.
class PaintCount : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(Desktop, TheFlashsEndRepaintsOnlyWhatItFlashed)
{
    Desktop::setForTesting(nullptr);
    QWidget window;
    window.resize(500, 320);
    auto* inside = new PaintCount(&window);
    inside->setGeometry(window.rect().adjusted(20, 20, -20, -20));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(0);

    Desktop::beep();
    auto* flash = window.findChild<QWidget*>("VisualBell");
    ASSERT_NE(flash, nullptr);
    QCoreApplication::processEvents();
    inside->paints = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* shown = window.findChild<QWidget*>("VisualBell");
        return !shown || !shown->isVisible();
    }, 2000));
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(inside->paints, 0) << "the whole window was painted again";
}

} // namespace
