// BgVersionCheckThread: fills a background checker and starts it.
#include "preferences/BgVersionCheckThread.h"

#include "preferences/BgVersionCheck.h"
#include "preferences/UpdateCheckContext.h"
#include "ui/AppFlags.h"

#include <QCoreApplication>

BgVersionCheckThread::BgVersionCheckThread(QObject* parent) : QObject(parent) {}

void BgVersionCheckThread::Run()
{
    QMetaObject::invokeMethod(this, &BgVersionCheckThread::Event_Run, Qt::QueuedConnection);
}

void BgVersionCheckThread::Event_Run()
{
    const UpdateCheckContext& context = UpdateCheckContext::current();
    auto* checker = new BgVersionCheck(QCoreApplication::instance());
    checker->productLocalization = QStringLiteral("english");
    checker->productName = context.ApplicationName;
    checker->productTag = context.versionCheckingTag;
    checker->productVersion = context.version;
    AppFlags::updateCheckInProgress = true;
    checker->CallCheckForUpdate();
    deleteLater();
}
