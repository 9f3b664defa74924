// Opening an address with no web browser to start: the desktop's real URL
// opener finds none on PATH, and the user gets an alert naming the address
// instead of a line on stderr. Refused schemes stay silent as before.
#include "platform/desktop/RecordingDesktop.h"
#include "ui/OpenAddress.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records like the stand-in, but opens through the real QDesktopServices.
class RealOpenerDesktop : public RecordingDesktop {
protected:
    bool showUrl(const QUrl& url) override
    {
        urls << url;
        return QDesktopServices::openUrl(url);
    }
};

// No browser anywhere the desktop looks: an empty PATH, no BROWSER.
class NoBrowserOnPath {
public:
    NoBrowserOnPath()
        : m_path(qgetenv("PATH")), m_browser(qgetenv("BROWSER")), m_hadBrowser(qEnvironmentVariableIsSet("BROWSER"))
    {
        qputenv("PATH", QFile::encodeName(m_empty.path()));
        qunsetenv("BROWSER");
    }
    ~NoBrowserOnPath()
    {
        qputenv("PATH", m_path);
        if (m_hadBrowser)
            qputenv("BROWSER", m_browser);
    }

private:
    QTemporaryDir m_empty;
    QByteArray m_path;
    QByteArray m_browser;
    bool m_hadBrowser;
};

TEST(OpenAddress, WithoutABrowserTheAlertNamesTheAddress)
{
    NoBrowserOnPath noBrowser;
    RealOpenerDesktop desktop;
    const QString url = QStringLiteral("https://www.google.com/search?hl=en&q=casa&btnG=Google+Search");
    EXPECT_FALSE(OpenAddress(url));
    ASSERT_EQ(desktop.urls.size(), 1) << "the real opener was asked";
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "The address could not be opened.");
    EXPECT_TRUE(desktop.alerts[0].explanation.contains(url)) << desktop.alerts[0].explanation.toStdString();
    EXPECT_EQ(desktop.alerts[0].kind, 2) << "caution";
}

TEST(OpenAddress, OpenedOrRefusedAddressesShowNoAlert)
{
    RecordingDesktop desktop;
    EXPECT_TRUE(OpenAddress(QStringLiteral("https://www.tolvek.com/")));
    EXPECT_FALSE(OpenAddress(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(OpenAddress(QStringLiteral("mailto:someone@example.org"))) << "mail only where allowed";
    EXPECT_TRUE(OpenAddress(QStringLiteral("mailto:someone@example.org"), Desktop::UrlSchemes::WebOrMail));
    EXPECT_EQ(desktop.urls.size(), 2);
    EXPECT_TRUE(desktop.alerts.isEmpty());
}

} // namespace
