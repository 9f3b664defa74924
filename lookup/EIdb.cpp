// EIdb: declares the two tables on the database object, books first since
// Dictionary links to it.
#include "lookup/EIdb.h"

EIdb::EIdb()
    : booksT(std::make_unique<BooksTable>())
    , dic(std::make_unique<DicTable>(*booksT))
{
    declareTable(*booksT);
    declareTable(*dic);
}
