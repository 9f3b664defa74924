// FileTypes: the table of the program's file types. Linux keeps no registry of
// Mac type and creator codes, so registering only marks the type as declared.
#include "app/FileTypes.h"

namespace FileTypes {

namespace {

std::unique_ptr<FileType> declare(const char* name, const char* extensions, const char* macType,
                                  const char* macCreator)
{
    auto type = std::make_unique<FileType>();
    type->Name = QString::fromLatin1(name);
    type->Extensions = QString::fromLatin1(extensions);
    type->MacType = QString::fromLatin1(macType);
    type->MacCreator = QString::fromLatin1(macCreator);
    type->registered = true;
    return type;
}

} // namespace

void Initialize()
{
    pUntitledType = declare("", ".prefs;.pref;.inf", "pref", "ZI1z");
    pVirtualvolumeData = declare("virtualvolume/data", "", "bina", "");
    pDictionaryStartupData = declare("Dictionary/StartupData", "", "stdt", "ZI1z");
    pTextTabSeparatedValues = declare("text/tab-separated-values", ".tsv", "TEXT", "????");
}

void Release()
{
    pUntitledType.reset();
    pVirtualvolumeData.reset();
    pDictionaryStartupData.reset();
    pTextTabSeparatedValues.reset();
}

} // namespace FileTypes
