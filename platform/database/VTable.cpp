// VTable: field declarations, the record buffer and the SQL text that
// creates the table and inserts into it (names come from code, never input).
#include "platform/database/VTable.h"
#include "platform/database/VDatabase.h"
#include "platform/database/VException.h"

#include <sqlite3.h>

namespace {

// Wraps a name in double quotes and doubles any quote inside it, so the name a"b becomes "a""b".
QByteArray quoted(const QString& name)
{
    QString text = name;
    return '"' + text.replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
}

} // namespace

VTable::VTable(const QString& name) : name_(name) {}

// Tells the owning database to drop its pointer to this table, so the database is not left holding
// a table that no longer exists.
VTable::~VTable()
{
    if (database_)
        database_->forgetTable(this);
}

// fields_ and buffer_ grow together, one entry each per field, so field i's value is always
// buffer_[i].
void VTable::AddVarCharField(const QString& name, int maxLength)
{
    fields_.push_back({ name, FieldKind::VarChar, maxLength, {} });
    buffer_.emplace_back(QString());
}

void VTable::AddObjectPtrField(const QString& name, const VTable& target)
{
    fields_.push_back({ name, FieldKind::ObjectPtr, 0, target.Name() });
    buffer_.emplace_back(qint64(0));
}

void VTable::AddDateTimeField(const QString& name)
{
    fields_.push_back({ name, FieldKind::DateTime, 0, {} });
    buffer_.emplace_back(std::monostate());
}

// A name that exists with a different kind is treated like an unknown name and throws
// SQLITE_MISMATCH; the search never goes on to a later field of the same name.
int VTable::fieldIndex(const QString& field, FieldKind kind) const
{
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name == field) {
            if (fields_[i].kind != kind)
                break;
            return int(i);
        }
    }
    throw VException(SQLITE_MISMATCH, QStringLiteral("Table %1 has no field %2 of that kind").arg(name_, field));
}

void VTable::SetBlank()
{
    for (size_t i = 0; i < fields_.size(); ++i) {
        switch (fields_[i].kind) {
        case FieldKind::VarChar: buffer_[i] = QString(); break;
        case FieldKind::ObjectPtr: buffer_[i] = qint64(0); break;
        case FieldKind::DateTime: buffer_[i] = std::monostate(); break;
        }
    }
}

// maxLength counts code points, so with maxLength 3 the text "a😀b" (four UTF-16 units but three
// code points) passes the toUcs4 check and is kept whole; only text with more code points than
// maxLength is cut.
QString VTable::Fitted(const QString& field, const QString& value) const
{
    const int maxLength = fields_[size_t(fieldIndex(field, FieldKind::VarChar))].maxLength;
    if (value.size() <= maxLength)
        return value; // never more code points than UTF-16 units
    const QList<uint> codePoints = value.toUcs4();
    return codePoints.size() > maxLength
        ? QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), maxLength)
        : value;
}

void VTable::SetString(const QString& field, const QString& value)
{
    buffer_[size_t(fieldIndex(field, FieldKind::VarChar))] = Fitted(field, value);
}

QString VTable::GetString(const QString& field) const
{
    return std::get<QString>(buffer_[size_t(fieldIndex(field, FieldKind::VarChar))]);
}

void VTable::SetLong(const QString& field, qint64 value)
{
    buffer_[size_t(fieldIndex(field, FieldKind::ObjectPtr))] = value;
}

// A valid date is kept as text in the form yyyy-MM-dd HH:mm:ss, and an invalid one becomes
// monostate, the no-date value.
void VTable::SetDateTime(const QString& field, const QDateTime& value)
{
    const size_t i = size_t(fieldIndex(field, FieldKind::DateTime));
    if (value.isValid())
        buffer_[i] = value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else
        buffer_[i] = std::monostate();
}

qint64 VTable::AddRecord()
{
    if (!database_)
        throw VException(SQLITE_MISUSE, QStringLiteral("Table %1 belongs to no database").arg(name_));
    return database_->insertRecord(*this);
}

QByteArray VTable::createStatement() const
{
    // RecID is declared INTEGER PRIMARY KEY, which makes it SQLite's row id, and the field columns
    // follow in the order they were declared.
    QByteArray sql = "CREATE TABLE " + quoted(name_) + " (\"RecID\" INTEGER PRIMARY KEY";
    for (const Field& f : fields_) {
        sql += ", " + quoted(f.name);
        switch (f.kind) {
        case FieldKind::VarChar: sql += " TEXT NOT NULL DEFAULT ''"; break;
        case FieldKind::ObjectPtr: sql += " INTEGER REFERENCES " + quoted(f.target) + "(\"RecID\")"; break;
        case FieldKind::DateTime: sql += " TEXT"; break;
        }
    }
    return sql + ')';
}

// Placeholders follow the order of fields_, so buffer_[i] binds to slot i+1; RecID is left out so
// that SQLite assigns it.
QByteArray VTable::insertStatement() const
{
    QByteArray columns;
    QByteArray values;
    for (size_t i = 0; i < fields_.size(); ++i) {
        columns += (i ? ", " : "") + quoted(fields_[i].name);
        values += (i ? ", ?" : "?");
    }
    return "INSERT INTO " + quoted(name_) + " (" + columns + ") VALUES (" + values + ')';
}
