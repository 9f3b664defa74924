// AppRun: the in-process start-up harness.
#include "tests/app/AppRun.h"

#include "app/Menu.h"
#include "platform/window/Window.h"
#include "tests/support/FixtureDatabase.h"

#include <QApplication>
#include <QDirIterator>
#include <QPointer>
#include <QTimer>

namespace {

// Same order as the folder values in SetUp and the slots of m_savedEnv.
const char* const kEnv[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "DICT_RESOURCES_DIR"};

// Tab-separated rows of English, Spanish, an empty field and a dictionary name; under "contain",
// "apple" matches three of the five.
const char* const kFixture =
    "good morning\tbuenos días\t\tPhrase Book\n"
    "apple\tmanzana\t\tMain Dictionary\n"
    "apple tree\tmanzano\t\tMain Dictionary\n"
    "pineapple\tpiña\t\tMain Dictionary\n"
    "cool\tguay\t\tSlang\n";

// Deferred deletes first, then the events those deletions and everything else left queued.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

void AppRun::SetUp()
{
    ASSERT_TRUE(root.isValid());
    for (const QString& dir : {configDir(), dataDir(), resourcesDir()})
        ASSERT_TRUE(QDir().mkpath(dir));
    // The three variables point into the temporary root, with the previous values kept for
    // TearDown.
    const QString values[3] = {configDir(), dataDir(), resourcesDir()};
    for (int i = 0; i < 3; ++i) {
        // qgetenv returns a null array for an unset variable, and TearDown relies on that to unset
        // it again rather than set it empty.
        m_savedEnv[i] = qgetenv(kEnv[i]);
        qputenv(kEnv[i], values[i].toUtf8());
    }
    // fixtureDir is removed at the end of SetUp, so the built database must be copied out before
    // then.
    QTemporaryDir fixtureDir;
    const QString built = buildFixtureDatabase(fixtureDir, QString::fromUtf8(kFixture));
    ASSERT_FALSE(built.isEmpty());
    ASSERT_TRUE(QFile::copy(built, resourcesDir() + QStringLiteral("/database_01.vdb")));
}

// The application goes before the variables are restored, so nothing it does on the way out reads
// the outer values.
void AppRun::TearDown()
{
    discard();
    for (int i = 0; i < 3; ++i) {
        if (m_savedEnv[i].isNull())
            qunsetenv(kEnv[i]);
        else
            qputenv(kEnv[i], m_savedEnv[i]);
    }
}

App* AppRun::start(bool speech)
{
    App::Options options;
    // Each splash is counted, and the optional hook runs at the splash's point in start-up.
    options.showSplash = [this] {
        ++splashes;
        if (duringSplash)
            duringSplash();
    };
    // Without realQuit a quit request is only counted and answered true, so the real quit path is
    // not taken.
    if (!realQuit) {
        options.quit = [this] {
            ++quits;
            return true;
        };
    }
    options.lookUpWord = lookUpWord;
    if (speech)
        options.speech.output = SpeechMBS::Output::Memory;
    else
        options.speech.audioDevice = false;
    // A previous App, if any, is destroyed when this one replaces it.
    app = std::make_unique<App>(options);
    app->SetMenuBar(Menu::Instance());
    app->AddMenuHandlers();
    app->Event_Open();
    QCoreApplication::processEvents();
    return app.get();
}

int AppRun::runLoop(const std::function<void()>& afterStart)
{
    realQuit = true;
    App::Options options;
    options.showSplash = [this] { ++splashes; };
    options.speech.audioDevice = false;
    app = std::make_unique<App>(options);
    app->SetMenuBar(Menu::Instance());
    app->AddMenuHandlers();
    // Posted before Run posts Event_Open, so the inner one runs after it.
    QTimer::singleShot(0, [afterStart] { QTimer::singleShot(0, afterStart); });
    bool stopped = false;
    // A guard of 15 s ends a loop that never exits, and the flag makes the result -1 whatever
    // status Run returns.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&stopped] {
        stopped = true;
        QCoreApplication::exit(-1);
    });
    guard.start(15000);
    const int status = app->Run();
    flushDeletes();
    // Quit-on-last-window-closed is set back to Qt's default after the run.
    QApplication::setQuitOnLastWindowClosed(true);
    return stopped ? -1 : status;
}

void AppRun::quit()
{
    ASSERT_TRUE(app);
    // Quit's own way, without its loop: typed text asked about, then the end.
    Window::ConfirmQuitAll();
    app->End(App::Presence::UserAtHand);
    flushDeletes();
    // The close event comes after End and after the deferred deletes, and then the application
    // object goes.
    app->Event_Close();
    app.reset();
}

void AppRun::discard()
{
    app.reset();
    flushDeletes();
    // Deleting one window may take others with it.
    QList<QPointer<Window>> windows;
    // QPointer turns null when deleting one window also deletes another, and deleting a null
    // pointer does nothing.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget))
            windows << window;
    }
    for (const QPointer<Window>& window : windows)
        delete window.data();
}

QStringList AppRun::entriesBelow(const QString& dir)
{
    QStringList found;
    // Hidden entries are included and subfolders are walked; sorting makes listings comparable
    // whatever order the file system gives.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(dir).relativeFilePath(it.next());
    found.sort();
    return found;
}
