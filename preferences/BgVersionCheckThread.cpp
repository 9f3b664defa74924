// BgVersionCheckThread: fills a background checker and starts it.
#include "preferences/BgVersionCheckThread.h"

#include "preferences/BgVersionCheck.h"
#include "preferences/Cron.h"
#include "preferences/UpdateCheckContext.h"

#include <QCoreApplication>

BgVersionCheckThread::BgVersionCheckThread(QObject* parent) : QObject(parent) {}

void BgVersionCheckThread::Run()
{
    QMetaObject::invokeMethod(this, &BgVersionCheckThread::Event_Run, Qt::QueuedConnection);
}

void BgVersionCheckThread::Event_Run()
{
    const UpdateCheckContext& context = UpdateCheckContext::current();
    // Owned by the run's timer, so a quit while it waits ends it with the
    // run: ended with the application object, its socket would outlive Qt.
    QObject* owner = context.CheckTimer ? static_cast<QObject*>(context.CheckTimer) : QCoreApplication::instance();
    auto* checker = new BgVersionCheck(owner);
    checker->productLocalization = QStringLiteral("english");
    checker->productName = context.ApplicationName;
    checker->productTag = context.versionCheckingTag;
    checker->productVersion = context.version;
    checker->underWay = CheckUnderWay::begin();
    checker->CallCheckForUpdate();
    deleteLater();
}
