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
    checker->setProduct({.name = context.ApplicationName,
                         .version = context.version,
                         .localization = QStringLiteral("english"),
                         .tag = context.versionCheckingTag});
    checker->setUnderWay(CheckUnderWay::begin());
    checker->CallCheckForUpdate();
    deleteLater();
}
