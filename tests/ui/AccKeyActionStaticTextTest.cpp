// AccKeyActionStaticText and LabelForFocusObjBind: receivers act in binding
// order before the label's own event; the accelerator key moves the focus.
#include "ui/AccKeyActionStaticText.h"
#include "ui/LabelForFocusObjBind.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Appends its own name to a log shared with the test, so the order in which a label performs its
// receivers can be read back. The log is held by reference and must outlive the Recorder.
struct Recorder : actionNotificationReceiver
{
    Recorder(QStringList& log, QString name) : log(log), name(std::move(name)) {}
    void PerformAction() override { log << name; }
    QStringList& log;
    QString name;
};

TEST(AccKeyActionStaticText, ReceiversActInBindingOrderBeforeTheLabelEvent)
{
    AccKeyActionStaticText label(QStringLiteral("&Size:"));
    QStringList log;
    // The slot records "event", so its place in the log shows whether the receivers ran before or
    // after the label's own signal.
    QObject::connect(&label, &AccKeyActionStaticText::AcceleretorKey, [&] { log << "event"; });
    label.Event_AcceleratorKey();
    EXPECT_EQ(log, QStringList{"event"}) << "no receiver: only the event";

    log.clear();
    // Bound as first then second, and the log must show that order followed by the event.
    Recorder first(log, "first"), second(log, "second");
    label.addActionNotificationReceiver(&first);
    label.addActionNotificationReceiver(&second);
    label.Event_AcceleratorKey();
    EXPECT_EQ(log, (QStringList{"first", "second", "event"}));

    log.clear();
    label.removeActionNotificationReceiver(&first);
    // Removing a receiver that is no longer bound must neither throw nor disturb the remaining
    // one.
    label.removeActionNotificationReceiver(&first); // not bound any more: no change
    label.Event_AcceleratorKey();
    EXPECT_EQ(log, (QStringList{"second", "event"}));
}

TEST(LabelForFocusObjBind, AcceleratorKeyMovesTheFocusToTheBoundControl)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* label = new AccKeyActionStaticText(QStringLiteral("Show &text as:"), &window);
    auto* popup = new QComboBox(&window);
    layout->addWidget(edit);
    layout->addWidget(label);
    layout->addWidget(popup);
    // Gives the combo box a focus policy that accepts keyboard focus, so hasFocus can turn true
    // when the binding moves focus there.
    popup->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    // Keyboard focus only settles in an active window, so the test waits for activation before
    // placing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus starts on the edit, so a move to the popup can be seen.
    edit->setFocus();

    QPointer<LabelForFocusObjBind> binding = new LabelForFocusObjBind;
    binding->bind(label, popup);
    // Alt+T matches the "&t" mnemonic in the label's text "Show &text as:".
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(popup->hasFocus());

    // The binding is never deleted by the test; the QPointer going null shows it was destroyed
    // along with the label.
    delete label;
    EXPECT_TRUE(binding.isNull()) << "the binding lives as long as its label";
}

TEST(LabelForFocusObjBind, SourceThatIsNotALabelIsRefused)
{
    QLineEdit notALabel;
    QComboBox popup;
    LabelForFocusObjBind binding;
    EXPECT_THROW(binding.bind(&notALabel, &popup), std::invalid_argument);
    // An unbound binding has nothing to move focus to, and performing it must raise logic_error.
    EXPECT_THROW(binding.PerformAction(), std::logic_error);
}

} // namespace
