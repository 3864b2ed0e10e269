#pragma once
// Text that compares without regard to case for accented letters as for
// plain ones: "PERÙ" equals "perù", in keys, lookups and LIKE searches.
// SQLite's own NOCASE and LIKE fold ASCII letters only; these fold every
// letter by Unicode case folding, one character at a time.

#include <QtGlobal>

struct sqlite3;

namespace vesk::data {

// Orders two UTF-8 texts by their case-folded characters.  Pure ASCII
// texts are ordered exactly as SQLite's NOCASE orders them, so ASCII keys
// keep their order in indexes built by either.
int compareFolded(int length1, const void *text1, int length2, const void *text2);

// Whether `text` matches the LIKE `pattern`: '%' any run of characters,
// '_' one character, `escape` (0 for none) makes the next character of
// the pattern match itself; letters match without regard to case.
bool likeFolded(const char *pattern, int patternLength, const char *text, int textLength, char32_t escape);

// Gives the connection the function LIKE (2 and 3 arguments) built on
// likeFolded.  Returns the SQLite result code.
int registerLike(sqlite3 *db);
// Replaces the collation NOCASE of the connection with compareFolded.
int registerNocase(sqlite3 *db);

// The version of the folding rule (it follows the Unicode tables Qt
// carries); a database records the version its indexes were built with.
int collationVersion();

} // namespace vesk::data
