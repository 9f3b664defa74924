// An Int32 array the preferences store can hold as one value (type code 20);
// the application keeps the selected dictionaries' record IDs in one.
#pragma once

#include <QList>
#include <memory>

class PrefsReadStream;
class PrefsWriteStream;

class PrefsIntArray
{
public:
    PrefsIntArray() = default;
    ~PrefsIntArray();

    QList<qint32> arr;

    // Value of code 20: Int32 highest index (-1 when empty), then the elements.
    void read(PrefsReadStream& stream);
    void write(PrefsWriteStream& stream) const;
    std::shared_ptr<PrefsIntArray> clone() const;
};
