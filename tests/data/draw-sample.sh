#!/usr/bin/env bash
# Draws the judged sample from a built dictionary: 50 rows of each book,
# chosen by a fixed scramble of their row ids, so the next import is judged
# on rows drawn the same way. Prints book, headword, translation (TSV);
# tests/data/sample-verdicts.tsv adds a reader's verdict to each.
# Usage: tests/data/draw-sample.sh build/resources/database_01.vdb [ROWS MULTIPLIER MODULUS]
# The larger second draw (tests/data/sample-verdicts-150.tsv) is
#   tests/data/draw-sample.sh build/resources/database_01.vdb 150 2246822519 4294967291
set -euo pipefail
db="$1"
rows="${2:-50}"
multiplier="${3:-2654435761}"
modulus="${4:-4294967311}"
sqlite3 -separator $'\t' "$db" "
  SELECT b.bookName, d.original, d.translated FROM books b JOIN (
    SELECT myBook, original, translated,
           ROW_NUMBER() OVER (PARTITION BY myBook ORDER BY (RecID * $multiplier) % $modulus) AS n
    FROM Dictionary) d ON d.myBook = b.RecID
  WHERE d.n <= $rows ORDER BY b.RecID, d.n;"
