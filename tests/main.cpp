// Test entry: a headless QApplication around GoogleTest, so widget and
// event-loop tests run in the same process as the pure ones.
#include <QApplication>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own settings in the caller's shell (a local versions
    // server, a mail program, a resources folder ...) would change what the
    // tests see: every test starts from the defaults and sets what it needs.
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
        if (name.startsWith(QLatin1String("DICT_")))
            qunsetenv(name.toLocal8Bit().constData());
    }
    // A modal window or alert that a test leaves open (a fault, a missed
    // answer) closes itself, written on stderr, instead of holding the
    // suite; tests answer their own windows long before this.
    for (const char* variable : {"DICT_MODAL_CLOSE_MS", "DICT_ALERT_ANSWER_MS"})
        qputenv(variable, "15000");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
