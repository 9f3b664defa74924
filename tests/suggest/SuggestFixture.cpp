// The suggestion windows' test context.
#include "tests/suggest/SuggestFixture.h"

#include "platform/net/ServerConfig.h"
#include "platform/window/Window.h"
#include "suggest/ExampleWD.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"

#include <QApplication>

// Order matters: the shared context is reset before any field is set, and the server config is
// reset before useMailProgram, because useMailProgram copies whatever config is current and
// changes only its mail fields.
void SuggestFixture::SetUp()
{
    prefs = std::make_unique<TolvekPrefs>(FolderItem(dir.filePath("Preferences_02")), "685");
    mail = std::make_unique<testsupport::MailStandIn>();
    SuggestContext& c = SuggestContext::current();
    // SuggestContext::current() is shared by every test, so assigning a default one drops whatever
    // an earlier test left in it.
    c = SuggestContext();
    c.prefs = prefs.get();
    c.abbreviations = QStringLiteral("(n) noun\r(v) verb\r(a) adjective\r(av) adverb");
    c.showMainWindow = [this] { ++mainWindowShown; };
    // Both lists get four items each, index for index, so the "-" name is paired with -1.
    c.dictionaryList = [](QStringList& names, QList<qint32>& ids) {
        names = {"Phrase Book", "Main Dictionary", "-", "Spanish-English"};
        ids = {1, 2, -1, 3};
    };
    c.mailTimeoutMs = 10000;
    ServerConfig::setCurrent(ServerConfig());   // the defaults, whatever the shell holds
    useMailProgram(mail->program());
    c.editionCode = QStringLiteral("es902");
    c.versionCheckingTag = QStringLiteral("esdictionary");
    c.applicationName = QStringLiteral("English-Spanish Dictionary");
    c.version = QStringLiteral("902");
    // The lambda captures this and returns the shared member, so a test that fills unfoundWords
    // after SetUp is still seen through this callback.
    c.unfoundWords = [this] { return unfoundWords; };
}

void SuggestFixture::TearDown()
{
    // Windows are closed while the context and server config still hold this test's values; both
    // are reset only afterwards.
    CloseAll();
    SuggestContext::current() = SuggestContext();
    ServerConfig::resetCurrent();
}

void SuggestFixture::useMailProgram(const QString& program)
{
    // Copies the current config so that only the mail program and domain change.
    ServerConfig config = ServerConfig::current();
    config.mailProgram = program;
    config.mailDomain = QStringLiteral("example.org");
    ServerConfig::setCurrent(config);
}

void SuggestFixture::CloseAll()
{
    // Walks from the last index down, so the indices still to visit stay valid if closing a window
    // removes it from the list.
    for (int i = Window::WindowCount() - 1; i >= 0; --i) {
        Window* w = Window::WindowAt(i);
        if (qobject_cast<ModifyEntryWD*>(w) || qobject_cast<NewEntryWD*>(w) || qobject_cast<ExampleWD*>(w) ||
            qobject_cast<UnfoundWD*>(w))
            w->Close();
    }
    // Runs the pending deferred deletions now, so closed windows are gone and QPointers to them
    // read null when CloseAll returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SuggestFixture::Restart()
{
    // The file is written before the old store is replaced, so the new store reads what the old
    // one held.
    prefs->writeToFile();
    prefs = std::make_unique<TolvekPrefs>(FolderItem(dir.filePath("Preferences_02")), "685");
    // The reassignment destroys the old store, so the context must be pointed at the new one.
    SuggestContext::current().prefs = prefs.get();
}
