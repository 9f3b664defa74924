// Popups kept in ascending byte order (case-sensitive): insert in place and
// find by halving; and a plain search ignoring letter case.
#pragma once

#include <QString>

class QComboBox;

namespace SortedPopup {

// Inserts text in its place unless present.
void SortedInsert(QComboBox* popup, const QString& text);
// Row of text found by halving, -1 when absent.
qint32 SearchWithListSorted(const QComboBox* popup, const QString& text);
// First row equal to text ignoring letter case, -1 when none.
qint32 Search(const QComboBox* popup, const QString& text);

} // namespace SortedPopup
