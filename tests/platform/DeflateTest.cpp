// The reused compressor makes qCompress's bytes, whatever came before: stored
// history and snapshots read back the same.
#include "platform/core/Deflate.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QByteArray resultPage(int entries)
{
    QByteArray page;
    for (int i = 0; i < entries; ++i)
        page += "apple \xe2\x80\x94 manzana " + QByteArray::number(i) + "\r1. fruit; 2. tree\r";
    return page;
}

QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same incompressible bytes on every run.
    QRandomGenerator generator(47);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

TEST(Deflate, MakesQCompressBytesForEveryInputInAnyOrder)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"one byte", QByteArray("a")},
        {"a result page", resultPage(120)},
        {"a large page", resultPage(5000)},
        {"incompressible", noise(70000)},
        {"a short page after the large ones", resultPage(3)},
        {"no bytes", QByteArray()},
        {"a page again", resultPage(120)},
    };
    // The cases run in this order on one thread, so small and empty inputs follow large ones. Each
    // must still match qCompress byte for byte.
    for (const auto& c : cases) {
        const QByteArray packed = Deflate::compressed(c.bytes);
        EXPECT_EQ(packed, qCompress(c.bytes)) << c.what;
        EXPECT_EQ(qUncompress(packed), c.bytes) << c.what;
    }
}

TEST(Deflate, EachThreadHasItsOwnCompressor)
{
    const QByteArray page = resultPage(400);
    QByteArray other;
    // Both threads compress the same page at once, and other is read only after wait returns.
    QThread* thread = QThread::create([&] { other = Deflate::compressed(page); });
    thread->start();
    const QByteArray here = Deflate::compressed(page);
    thread->wait();
    delete thread;
    EXPECT_EQ(here, qCompress(page));
    // Equal results show that neither thread's compressor disturbed the other.
    EXPECT_EQ(other, here);
}

} // namespace
