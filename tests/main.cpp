// Test entry: a headless QApplication around GoogleTest, so widget and
// event-loop tests run in the same process as the pure ones.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A modal window or alert that a test leaves open (a fault, a missed
    // answer) closes itself, written on stderr, instead of holding the
    // suite; tests answer their own windows long before this.
    for (const char* variable : {"DICT_MODAL_CLOSE_MS", "DICT_ALERT_ANSWER_MS"}) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, "15000");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
