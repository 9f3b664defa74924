// The program's four file types, declared once at start-up before the
// application object exists.
#pragma once

#include <QString>
#include <memory>

struct FileType {
    QString Name;
    QString Extensions; // separated by ";"
    QString MacType;
    QString MacCreator;
    bool registered = false;
};

namespace FileTypes {

inline std::unique_ptr<FileType> pUntitledType;
inline std::unique_ptr<FileType> pVirtualvolumeData;
inline std::unique_ptr<FileType> pDictionaryStartupData;
inline std::unique_ptr<FileType> pTextTabSeparatedValues;

// Creates and registers the four types in table order.
void Initialize();
// Drops them when the program ends.
void Release();

} // namespace FileTypes
