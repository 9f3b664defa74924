// The dictionary the set-up imports, open for a look-up's queries; a test
// on it is skipped where it has not been built.
#pragma once

#include "lookup/EIdb.h"
#include "tests/support/BuiltDictionary.h"

#include <QFileInfo>
#include <gtest/gtest.h>

class BuiltDictionaryFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(path))
            GTEST_SKIP() << "no imported dictionary at " << path.toStdString();
        db.Open(path);
    }

    const QString path = testsupport::builtDictionaryPath();
    EIdb db;
};
