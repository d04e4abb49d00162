// Words of reports and pages in the report languages.
#pragma once

namespace skx {

// The languages by letter, in the order of the table's columns: English,
// German, Dutch, Norwegian, French.
inline constexpr const char* REPORT_LANGUAGES = "EGDNF";
inline constexpr int TRANSLATION_ROWS = 126;

// One row per English word; a missing translation is a null entry. The table
// ends with a row whose English text is null.
struct TranslationRow {
  const char* text[5];
};
extern const TranslationRow TranslationTable[TRANSLATION_ROWS + 1];

// The word in the language of letter (lower case counts as upper; an unknown
// letter gives English). A word without a row comes back as it is; a row
// without that language shows the box "Translation missing ..." and gives the
// English text. Takes one ring slot per call.
const char* TranslateWord(const char* word, char language);

}  // namespace skx
