// VCursor: the rows of one SqlSelect, read by 1-based column index. The rows
// are fetched when the query runs, so RecordCount is known at once and the
// cursor outlives nothing but itself. A select may hold only its first rows
// (a look-up shows 120): RecordCount still counts them all, and the cursor
// moves over the rows it holds.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

class VVarCharField
{
public:
    explicit VVarCharField(QString value) : value_(std::move(value)) {}
    QString GetString() const { return value_; }

private:
    QString value_;
};

class VULongField
{
public:
    explicit VULongField(quint32 value) : value_(value) {}
    quint32 Value() const { return value_; }

private:
    quint32 value_;
};

class VCursor
{
public:
    // No rows, for a select its caller knows finds nothing.
    static std::unique_ptr<VCursor> Empty(int columns) { return std::unique_ptr<VCursor>(new VCursor(columns)); }

    int RecordCount() const { return total_ >= 0 ? total_ : rows_; }
    // The rows the cursor holds and can move over.
    int HeldCount() const { return rows_; }
    // 1-based number of the current row; 0 when there is none.
    int Position() const { return position_; }
    // True when the cursor stands on a row after the move.
    bool FirstRecord();
    bool NextRecord();

    // Column `index` (1-based) of the current row as text; NULL reads as "".
    VVarCharField VarCharField(int index) const;
    // Column `index` as an unsigned 32-bit number; NULL reads as 0.
    VULongField ULongField(int index) const;

    int ColumnCount() const { return columns_; }

private:
    friend class VDatabase;
    friend class CandidateIndex;
    explicit VCursor(int columns) : columns_(columns) {}
    void setRecordCount(int total) { total_ = total; }
    void appendCell(const char* data, size_t size, bool isNull);
    void finishRow();
    // Bytes of the cell; nullptr for NULL. Throws VException without a row.
    const char* cell(int index, size_t& size) const;

    int columns_;
    int rows_ = 0;
    int total_ = -1; // -1: every row is held
    int position_ = 0;
    std::string bytes_;          // every cell's text, back to back
    std::vector<size_t> starts_; // per cell, where its text starts in bytes_
    std::vector<bool> nulls_;
};
