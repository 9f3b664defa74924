// RegexFunction: the REGEX operator of the dialect, as SQLite's regexp()
// function backed by PCRE2 (UTF mode, JIT, one compile per statement).
#pragma once

struct sqlite3;

// Match limit per tested value: a pathological pattern fails the query
// instead of hanging the look-up.
inline constexpr unsigned kRegexMatchLimit = 1000000;

// Registers regexp(pattern, subject) on the connection; returns an SQLite
// result code.
int registerRegexFunction(sqlite3* db);
