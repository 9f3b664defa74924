#!/usr/bin/env bash
# Draws reader's-list lines added between two commits (by book, headword and
# translation) for judging: ROWS of the English-headword books and ROWS of the
# Spanish-headword books, chosen by a fixed scramble of each line's text, and
# prints each with the row the built dictionary shows for it (book, headword,
# list line's translation, row as imported; TSV).
# Usage: tests/data/draw-new-rows.sh OLD NEW DATABASE [ROWS SEED]
# tests/data/sample-verdicts-new-rows.tsv is
#   tests/data/draw-new-rows.sh f4440ea 5c2a4d4 build/resources/database_01.vdb 50 58
set -euo pipefail
old="$1" new="$2" db="$3" rows="${4:-50}" seed="${5:-58}"
list=tools/importer/supplementary-rows.tsv
keys() { git show "$1:$list" | grep -v '^#' | cut -f1-3 | LC_ALL=C sort -u; }
added="$(LC_ALL=C comm -13 <(keys "$old") <(keys "$new"))"
draw() {
  grep -P "^($1)\t" <<<"$added" | while IFS= read -r line; do
    printf '%s\t%s\n' "$(printf '%s %s' "$seed" "$line" | sha256sum | cut -c1-16)" "$line"
  done | LC_ALL=C sort | head -n "$rows" | cut -f2-
}
{ draw 'Main Dictionary|English-Spanish \(Apertium\)'; draw 'Spanish-English|Spanish-English \(Apertium\)'; } |
while IFS=$'\t' read -r book headword translation; do
  q() { printf "'%s'" "${1//\'/\'\'}"; }
  shown="$(sqlite3 "$db" "SELECT group_concat(d.translated, ' | ') FROM Dictionary d JOIN books b ON b.RecID = d.myBook
    WHERE b.bookName = $(q "$book") AND d.original = $(q "$headword")")"
  printf '%s\t%s\t%s\t%s\n' "$book" "$headword" "$translation" "${shown:-(no row)}"
done
