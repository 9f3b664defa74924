#!/usr/bin/env bash
# Draws rows whose first translation differs between two imports: rows of the
# same book, headword and part-of-speech mark (an Apertium row's leading
# "n.", "v.", ...; the first such row of each), ROWS of them chosen by a fixed
# scramble of book and headword. Prints book, headword, mark, the old first
# translation, the new one, the old row and the new row (TSV).
# Usage: tests/data/draw-reordered.sh OLD.vdb NEW.vdb [ROWS SEED]
# tests/data/sample-verdicts-reordered-58.tsv is (the old import: f4440ea's dict-import and lists)
#   tests/data/draw-reordered.sh /tmp/old-58.vdb build/resources/database_01.vdb 80 58
set -euo pipefail
old="$1" new="$2" rows="${3:-80}" seed="${4:-58}"
# Mark, then the first translation: the text before the first ", " or ";"
# outside brackets, without a leading sense number.
rows_of() {
  sqlite3 -separator $'\t' "$1" "SELECT b.bookName, d.original, d.translated FROM Dictionary d
    JOIN books b ON b.RecID = d.myBook ORDER BY d.RecID" |
  awk -F'\t' -v OFS='\t' '{
    t = $3; mark = ""
    if (match(t, /^((prop|adj|adv|pron|prep|conj|det|interj|num|abbr|n|v|vaux|vbmod|cnjadv|predet|cnjcoo|cnjsub)\. )+/)) {
      mark = substr(t, 1, RLENGTH - 1); t = substr(t, RLENGTH + 1) }
    sub(/^1\. /, "", t)
    first = ""; depth = 0
    for (i = 1; i <= length(t); i++) { c = substr(t, i, 1)
      if (c == "(") depth++; else if (c == ")") depth--
      else if (depth == 0 && (c == ";" || (c == "," && substr(t, i + 1, 1) == " "))) break
      first = first c }
    key = $1 SUBSEP $2 SUBSEP mark
    if (!(key in seen)) { seen[key]; print $1, $2, mark, first, $3 } }'
}
join -t $'\t' <(rows_of "$old" | awk -F'\t' -v OFS='\t' '{print $1 "|" $2 "|" $3, $4, $5}' | LC_ALL=C sort -t $'\t' -k1,1) \
              <(rows_of "$new" | awk -F'\t' -v OFS='\t' '{print $1 "|" $2 "|" $3, $4, $5}' | LC_ALL=C sort -t $'\t' -k1,1) |
awk -F'\t' '$2 != $4' |
while IFS=$'\t' read -r key oldfirst oldrow newfirst newrow; do
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$(printf '%s %s' "$seed" "$key" | sha256sum | cut -c1-16)" \
    "${key//|/$'\t'}" "$oldfirst" "$newfirst" "$oldrow" "$newrow"
done | LC_ALL=C sort | head -n "$rows" | cut -f2-
