/*
 * Builds a one-entry fixture dictionary and then replaces its Dictionary table with a recursive
 * view that produces rows without end. The look-up index tables are dropped so a look-up has to
 * read that view. On failure it reports ADD_FAILURE and returns an empty path.
 */
#include "tests/support/EndlessDatabase.h"

#include "tests/support/FixtureDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

QString buildEndlessDatabase(const QTemporaryDir& dir)
{
    const QString path = buildFixtureDatabase(dir, QStringLiteral("casa\thouse\t\tMain Dictionary\n"),
                                              QStringLiteral("endless.vdb"));
    // An empty path means buildFixtureDatabase has already reported the failure.
    if (path.isEmpty())
        return path;
    // Without the candidate indexes every look-up scans the view.
    const char* const sql = "BEGIN;"
                            "DROP TABLE lookupWordStarts; DROP TABLE lookupShortAnswers; DROP TABLE lookupBooks;"
                            "DROP TABLE lookupUnindexed; DROP TABLE lookupIndexInfo;"
                            "ALTER TABLE Dictionary RENAME TO DictionaryRows;"
                            "CREATE VIEW Dictionary AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
                            " SELECT i AS RecID, 'casa' AS original, 'house' AS translated, '' AS searchAlt,"
                            " 'zzz' || i AS searchIn, 1 AS myBook FROM n;"
                            "COMMIT;";
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        ADD_FAILURE() << "endless database: " << sqlite3_errmsg(db);
    // The handle is closed whether the open or the exec failed.
    sqlite3_close(db);
    return ok ? path : QString();
}
