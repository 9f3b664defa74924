// VTable: a table declared in code (name and fields in order) and its record
// buffer: SetBlank, Set... per field, AddRecord. Every table also has the
// implicit RecID, SQLite's row id.
#pragma once

#include <QDateTime>
#include <QString>
#include <variant>
#include <vector>

class VDatabase;

class VTable
{
public:
    explicit VTable(const QString& name);
    virtual ~VTable();
    VTable(const VTable&) = delete;
    VTable& operator=(const VTable&) = delete;

    QString Name() const { return name_; }
    // The database the table is declared on; null before that.
    VDatabase* Database() const { return database_; }

    // Record buffer: every field to its blank value ("" for text, 0 for a
    // link, no date).
    void SetBlank();
    // Text longer than the field's length is cut to it, as the engine does.
    void SetString(const QString& field, const QString& value);
    void SetLong(const QString& field, qint64 value);
    void SetDateTime(const QString& field, const QDateTime& value);
    // value as SetString would store it in field.
    QString Fitted(const QString& field, const QString& value) const;
    // The text now in the buffer for a text field.
    QString GetString(const QString& field) const;
    // Appends the buffer as a new record of a database opened for writing;
    // returns its RecID.
    qint64 AddRecord();

protected:
    void AddVarCharField(const QString& name, int maxLength);
    void AddObjectPtrField(const QString& name, const VTable& target);
    void AddDateTimeField(const QString& name);

private:
    friend class VDatabase;
    enum class FieldKind { VarChar, ObjectPtr, DateTime };
    struct Field
    {
        QString name;
        FieldKind kind;
        int maxLength;
        QString target;
    };
    using Value = std::variant<std::monostate, QString, qint64>;

    int fieldIndex(const QString& field, FieldKind kind) const;
    QByteArray createStatement() const;
    QByteArray insertStatement() const;

    QString name_;
    std::vector<Field> fields_;
    std::vector<Value> buffer_;
    VDatabase* database_ = nullptr;
};
