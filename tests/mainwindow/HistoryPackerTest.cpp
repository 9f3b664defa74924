// The history's packer on its real worker thread: packed forms come back on
// the GUI thread in order and read back the same, and a packer destroyed with
// a pack in flight (the program quitting) waits for it and hands nothing back.
#include "mainwindow/HistoryPacker.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

HistoryPack packOf(int entry, const QByteArray& text)
{
    HistoryPack pack;
    pack.entry = entry;
    pack.text = text;
    pack.scrap = QByteArray("\x00\x01", 2) + text;
    pack.records = {{QStringLiteral("W"), QString::fromUtf8(text)}, {QStringLiteral("D"), QStringLiteral("Main")}};
    return pack;
}

TEST(HistoryPacker, PacksOnItsWorkerAndHandsBackOnTheWindowsThread)
{
    HistoryPacker packer;
    QThread* packedOn = nullptr;
    QObject::connect(&packer, &HistoryPacker::packed, [&packedOn] { packedOn = QThread::currentThread(); });
    QThread* workedOn = nullptr;
    packer.setPack([&workedOn](HistoryPack& pack) {
        workedOn = QThread::currentThread();
        pack.pack();
    });
    QSignalSpy spy(&packer, &HistoryPacker::packed);
    const QByteArray page = QByteArray("  casa\r\thouse; home\r").repeated(200);
    packer.pack({packOf(1, page)});
    packer.pack({packOf(2, "  perro\r"), packOf(3, "  gato\r")});
    packer.pack({});   // nothing to send
    ASSERT_TRUE(spy.wait(10000));
    if (spy.count() < 2)
        ASSERT_TRUE(spy.wait(10000));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_NE(workedOn, QThread::currentThread());
    EXPECT_EQ(packedOn, QThread::currentThread());

    const auto first = spy.at(0).at(0).value<HistoryPacks>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].entry, 1);
    EXPECT_LT(first[0].packedText.size(), page.size() / 10);
    EXPECT_EQ(qUncompress(first[0].packedText), page);
    EXPECT_EQ(first[0].packedText, qCompress(page)) << "the stored bytes stay qCompress's";
    const auto second = spy.at(1).at(0).value<HistoryPacks>();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].entry, 2);
    EXPECT_EQ(second[1].entry, 3);
    EXPECT_EQ(qUncompress(second[1].packedScrap), QByteArray("\x00\x01", 2) + "  gato\r");
    Collection records;
    records.Add(QStringLiteral("  gato\r"), QStringLiteral("W"));
    records.Add(QStringLiteral("Main"), QStringLiteral("D"));
    EXPECT_EQ(second[1].packedRecords, Collection::packedForm(records.itemsToPack()));
}

// Quitting while the worker packs: the destructor waits for that pack, and
// neither it nor the request queued behind it is handed back.
TEST(HistoryPacker, DestroyedWithAPackInFlightWaitsAndHandsNothingBack)
{
    QSemaphore started, release;
    auto packer = std::make_unique<HistoryPacker>();
    int handedBack = 0;
    QObject::connect(packer.get(), &HistoryPacker::packed, [&handedBack] { ++handedBack; });
    packer->setPack([&](HistoryPack& pack) {
        started.release();
        release.acquire();
        pack.pack();
    });
    packer->pack({packOf(1, QByteArray("  uno\r").repeated(500))});
    packer->pack({packOf(2, "  dos\r")});
    ASSERT_TRUE(started.tryAcquire(1, 10000));
    std::thread releaser([&release] {
        QThread::msleep(50);
        release.release(2);
    });
    packer.reset();
    releaser.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(handedBack, 0);
}

} // namespace
