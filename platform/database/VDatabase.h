// VDatabase: one connection to a dictionary database file. The program
// opens an existing file read-only and queries it with the old engine's SQL
// dialect; only the build tools create and fill a file.
#pragma once

#include "platform/database/VCursor.h"
#include "platform/database/VIndexHint.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class VTable;
class CandidateIndex;
struct SqlRowRestriction;
struct sqlite3;
struct sqlite3_stmt;

class VDatabase
{
public:
    VDatabase();
    virtual ~VDatabase();
    VDatabase(const VDatabase&) = delete;
    VDatabase& operator=(const VDatabase&) = delete;

    // Opens an existing file read-only; a missing or unreadable file, or one
    // that is no database, raises VException. Nothing is ever created here.
    void Open(const QString& path);
    // Creates a new file holding the declared tables, empty, open for
    // writing; an existing file raises VException. For the build tools.
    void Create(const QString& path);
    void Close();
    bool IsOpen() const;
    QString Path() const;

    // Runs a SELECT of the dialect (see SqlDialect.h). The cursor arguments
    // are accepted for the callers' sake and change nothing. keepRows >= 0:
    // every row is counted, only the first keepRows are held.
    std::unique_ptr<VCursor> SqlSelect(const QString& query, int cursorLocation = 1, int lockType = 2,
                                       int direction = 1, int keepRows = -1);

    // The same rows as SqlSelect(query, ..., keepRows), found through the
    // candidate indexes the importer stores beside the tables; query is a
    // look-up's SELECT and hint names the index and key its planner chose.
    // Index hits are tested by the query's own conditions wherever the index
    // cannot decide alone. Null when the database holds no sound index for
    // it (an older file, a damaged index, no index for the hint): the caller
    // then scans with SqlSelect.
    std::unique_ptr<VCursor> SqlSelectIndexed(const QString& query, const VIndexHint& hint, int keepRows);

    // Asked now and then while a statement runs on this connection: when it
    // answers true the statement stops and fails with VException. Set and
    // cleared on the connection's thread; the check itself may look at state
    // another thread changes. Unset: statements run to their end.
    void SetCancelCheck(std::function<bool()> cancelled);

    // Groups the AddRecord calls of a bulk load into one write.
    void BeginTransaction();
    void Commit();

protected:
    // Declares a table of this database (in creation order); the caller
    // keeps ownership.
    void declareTable(VTable& table);

private:
    // Virtual-machine steps between two cancel checks: a fraction of a
    // millisecond, too rare to cost anything.
    static constexpr int kCancelCheckSteps = 10000;
    static int cancelRequested(void* database);
    friend class VTable;
    friend class VIndexWriter;
    friend class CandidateIndex;
    sqlite3* handle() const;
    // Prepared and bound; the caller finalizes.
    sqlite3_stmt* prepareTranslated(const QString& query, const SqlRowRestriction* restriction);
    qint64 insertRecord(VTable& table);
    void forgetTable(VTable* table);
    void execute(const char* sql);
    [[noreturn]] void fail(int code, const QString& what) const;

    std::function<bool()> cancelCheck_;
    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::vector<VTable*> tables_;
};
