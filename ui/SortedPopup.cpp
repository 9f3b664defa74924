// SortedPopup: a popup's rows as a sorted list.
#include "ui/SortedPopup.h"

#include <QComboBox>
#include <cstring>

namespace {

// StrComp mode 0: byte order of the UTF-8 text, case-sensitive.
int strCompBinary(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    const int c = std::memcmp(x.constData(), y.constData(), std::min(x.size(), y.size()));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

// The halving search shared by SortedInsert and SearchWithListSorted: the
// row found, or -1 with lastMid set to where the search ended.
qint32 halvingSearch(const QComboBox* popup, const QString& text, qint32& lastMid)
{
    qint32 low = 0, high = popup->count() - 1;
    lastMid = 0;
    while (low <= high) {
        lastMid = (low + high) / 2;
        const int c = strCompBinary(popup->itemText(lastMid), text);
        if (c == 0)
            return lastMid;
        if (c == 1)
            high = lastMid - 1;
        else
            low = lastMid + 1;
    }
    return -1;
}

} // namespace

namespace SortedPopup {

void SortedInsert(QComboBox* popup, const QString& text)
{
    if (popup->count() == 0)
        popup->addItem(text);
    qint32 mid = 0;
    if (halvingSearch(popup, text, mid) >= 0)
        return;
    if (strCompBinary(popup->itemText(mid), text) == 1)
        popup->insertItem(mid, text);
    else
        popup->insertItem(mid + 1, text);
}

qint32 SearchWithListSorted(const QComboBox* popup, const QString& text)
{
    qint32 mid = 0;
    return halvingSearch(popup, text, mid);
}

qint32 Search(const QComboBox* popup, const QString& text)
{
    for (qint32 i = 0; i < popup->count(); ++i)
        if (popup->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace SortedPopup
