// EIdb: the dictionary database, with its tables "Dictionary" (dic) and
// "books" (booksT). The program opens the file read-only with Open; only
// the importer makes a new one with Create.
#pragma once

#include "lookup/BooksTable.h"
#include "lookup/DicTable.h"
#include "platform/database/VDatabase.h"

#include <memory>

class EIdb : public VDatabase
{
public:
    EIdb();

    std::unique_ptr<BooksTable> booksT;
    std::unique_ptr<DicTable> dic;
};
