// GoogleTest's own place for printers of other libraries' types (its
// gtest-printers.h includes this file by this path, and the tests' include
// path finds this one first). Without them a failing check shows a QString
// as "2-byte object <70-00>" per character and a QByteArray as a list of
// chars; with them both read as quoted text, unprintable bytes escaped.
#ifndef GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PRINTERS_H_
#define GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PRINTERS_H_

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>

// In the global namespace, Qt's own, where argument-dependent lookup finds them.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    ::testing::internal::PrintStringTo(bytes.toStdString(), os);
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    ::testing::internal::PrintStringTo(text.toStdString(), os);
}

#endif // GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PRINTERS_H_
