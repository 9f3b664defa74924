// A String array the preferences store can hold as one value (type code 21);
// the application keeps the words not found in one.
#pragma once

#include <QStringList>
#include <memory>

class PrefsReadStream;
class PrefsWriteStream;

class PrefStringArray
{
public:
    PrefStringArray() = default;
    ~PrefStringArray();

    QStringList arr;

    std::shared_ptr<PrefStringArray> clone() const;
    // What the file keeps of one element: its UTF-8 cut to the 1-byte
    // count, between characters.
    static QString storedElement(const QString& text);
    // Value of code 21: Int32 highest index, then per element a 1-byte count
    // and its UTF-8 bytes, not scrambled.
    void read(PrefsReadStream& stream);
    void write(PrefsWriteStream& stream) const;
};
