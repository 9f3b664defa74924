// VDatabase: one connection to a dictionary database file. The program
// opens an existing file read-only and queries it with the old engine's SQL
// dialect; only the build tools create and fill a file.
#pragma once

#include "platform/VCursor.h"

#include <QString>
#include <memory>
#include <vector>

class VTable;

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
    // are accepted for the callers' sake and change nothing.
    std::unique_ptr<VCursor> SqlSelect(const QString& query, int cursorLocation = 1, int lockType = 2,
                                       int direction = 1);

    // Groups the AddRecord calls of a bulk load into one write.
    void BeginTransaction();
    void Commit();

protected:
    // Declares a table of this database (in creation order); the caller
    // keeps ownership.
    void declareTable(VTable& table);

private:
    friend class VTable;
    qint64 insertRecord(VTable& table);
    void forgetTable(VTable* table);
    void execute(const char* sql);
    [[noreturn]] void fail(int code, const QString& what) const;

    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::vector<VTable*> tables_;
};
