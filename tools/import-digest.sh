#!/usr/bin/env bash
# Prints the digest of an imported database: a line per input of the import
# (its data files and lists, by contents, as the set-up's stamp names them),
# the schema's hash, and per table its row count and a SHA-256 of its rows in
# their stored order. tests/data/import-digest.txt holds the digest of a
# fresh import, and a test compares the built database with it; after a
# change meant to change the import's output, write it again:
#
#   tools/import-digest.sh > tests/data/import-digest.txt
#
# Argument: the database (default: build/resources/database_01.vdb).
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
db="${1:-$BUILD_DIR/resources/database_01.vdb}"
[ -r "$db" ] || { echo "import-digest: cannot read $db" >&2; exit 1; }

import_data | sed 's/^/input /'
echo "schema $(sqlite3 "$db" "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name" \
  | sha256sum | cut -d' ' -f1)"
# Virtual tables are left to their shadow tables, which hold their rows.
sqlite3 "$db" "SELECT name, sql LIKE '%WITHOUT ROWID%' FROM sqlite_master
               WHERE type = 'table' AND sql NOT LIKE 'CREATE VIRTUAL TABLE%' ORDER BY name" |
while IFS='|' read -r table withoutRowid; do
  # A date is written in the importing machine's local time ("modifyDate"):
  # taken back to UTC, the digest is the same in every time zone.
  columns="$(sqlite3 "$db" "SELECT group_concat(CASE WHEN name LIKE '%Date'
                                 THEN 'datetime(\"' || name || '\", ''utc'')' ELSE '\"' || name || '\"' END, ', ')
                            FROM pragma_table_info('$table')")"
  if [ "$withoutRowid" = 1 ]; then
    rows="SELECT $columns FROM \"$table\""
  else
    rows="SELECT rowid, $columns FROM \"$table\" ORDER BY rowid"
  fi
  count="$(sqlite3 "$db" "SELECT count(*) FROM \"$table\"")"
  echo "table $table $count $(sqlite3 -cmd '.mode quote' "$db" "$rows" | sha256sum | cut -d' ' -f1)"
done
