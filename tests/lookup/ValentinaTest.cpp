// Engine start and shut-down: CacheSize reports the size given, 0 when the
// engine is not running; a connection keeps working across ShutDown.
#include "lookup/EIdb.h"
#include "platform/database/Valentina.h"
#include "tests/support/FixtureDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Valentina, StartsWithItsCacheAndShutsDown)
{
    QTemporaryDir dir;
    const QString path = buildFixtureDatabase(dir, QStringLiteral("uno\tone\t\tMain Dictionary\n"));

    Valentina::Init(10485760);
    EXPECT_EQ(Valentina::CacheSize(), 10485760);
    {
        EIdb db;
        db.Open(path);
        Valentina::ShutDown();
        EXPECT_EQ(Valentina::CacheSize(), 0);
        EXPECT_EQ(db.SqlSelect(QStringLiteral("SELECT original FROM Dictionary"))->RecordCount(), 1);
    }
    Valentina::Init(0);
    EXPECT_EQ(Valentina::CacheSize(), 0);
    Valentina::Init(10485760);
    EXPECT_EQ(Valentina::CacheSize(), 10485760);
    Valentina::ShutDown();
}
