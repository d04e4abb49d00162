// The fixed entries of the combo boxes of the event, category and segment
// dialogs: each entry's text with the letter (or number) it stores.
#pragma once

#include <cstdint>
#include <span>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// The text pointer is not owned; the tables below point at string literals, which live as long as
// the program. The data is what a record stores, so a text may be reworded freely, while a changed
// letter would no longer match saved records.
struct ComboEntry {
  const char* text;
  int32_t data;
};

// Empties the combo, adds the entries in order and selects the one whose
// data is selected (none when no entry has it).
void FillComboEntries(ui::Window* dialog, int id, std::span<const ComboEntry> entries,
                      int32_t selected);

inline constexpr ComboEntry EVENT_STATUS_ENTRIES[] = {
    {"Event announced", 'A'},   {"Entries ready", 'B'},  {"Initial draw entered", 'C'},
    {"Event in progress", 'D'}, {"Event finished", 'E'},
};
inline constexpr ComboEntry COMPETITION_TYPE_ENTRIES[] = {
    {"International Competition", 'X'}, {"non QEV international Competition", 'Y'},
    {"National Championship", 'N'},     {"Sub National Championship", 'M'},
    {"National Competition", 'P'},      {"Local Competition", 'L'},
};
// With a single entry the user has nothing to choose between, but the letter is still supplied as
// item data.
inline constexpr ComboEntry CALCULATION_ENTRIES[] = {{"QEV Judging System", 'T'}};
inline constexpr ComboEntry TRIMMED_MEAN_ENTRIES[] = {
    {"None", 'A'},
    {"Starts with 5 judges", 'B'},
    {"Starts with 6 judges", 'C'},
    {"Starts with 7 judges", 'D'},
};
// The letters follow the English names of the languages, so 'D' is Dutch and German is 'G'.
inline constexpr ComboEntry PRINTING_LANGUAGE_ENTRIES[] = {
    {"English", 'E'}, {"German", 'G'}, {"Dutch", 'D'},    {"Norwegian", 'N'},
    {"French", 'F'},  {"Slovak", 'S'}, {"Canadian", 'C'}, {"ORIS", 'O'},
};

// The letters have their own meaning in each status table: 'D' is a finished category here but an
// event still in progress in EVENT_STATUS_ENTRIES.
inline constexpr ComboEntry CATEGORY_STATUS_ENTRIES[] = {
    {"New", 'A'}, {"Entries ready", 'B'}, {"In progress", 'C'}, {"Final Result ready", 'D'}};
inline constexpr ComboEntry GENDER_ENTRIES[] = {
    {"Female", 'F'}, {"Male", 'M'}, {"Couples/Teams", 'T'}};
// 'S' is also the letter CategoryLine tests before it adds the gender.
inline constexpr ComboEntry CATEGORY_TYPE_ENTRIES[] = {
    {"Single", 'S'}, {"Pairs", 'P'}, {"Ice Dance", 'D'}, {"Synchronized", 'T'}};

// 'S' and 'F' also occur in SEGMENT_TYPE_ENTRIES with other meanings, so a segment's letter can be
// read only together with its category type. 'C' and 'D' are the letters FillCompulsoryDanceCombo
// tells apart.
inline constexpr ComboEntry DANCE_SEGMENT_TYPE_ENTRIES[] = {
    {"Pattern Dance (Without Key Points)", 'C'},
    {"Pattern Dance (With Key Points)", 'D'},
    {"Rhythm Dance", 'S'},
    {"Free Dance", 'F'},
};
inline constexpr ComboEntry SEGMENT_TYPE_ENTRIES[] = {
    {"Short Program", 'S'}, {"Free Skating", 'F'}, {"Qualifying Free Skating", 'Q'}};
// The data are digit characters, not numbers: '0' is 48, so a comparison with plain 0 would fail.
inline constexpr ComboEntry PRIORITY_ENTRIES[] = {
    {"Element score decides", '1'}, {"Program comp. decides", '2'}, {"No decision", '0'}};
inline constexpr ComboEntry TIME_LIMIT_ENTRIES[] = {
    {"max.", 'M'}, {"+- 10 sec.", 'T'}, {"approx.", 'A'}};
inline constexpr ComboEntry SEGMENT_STATUS_ENTRIES[] = {
    {"Before Draw", 'A'}, {"Starting Order ready", 'B'}, {"in Preparation", 'C'},
    {"in Progress", 'D'}, {"Segment completed", 'E'},    {"Result official", 'F'},
};
inline constexpr ComboEntry QUALIFICATION_ENTRIES[] = {
    {"None", 'A'}, {"Best X", 'B'}, {"Best X + host country", 'C'}};

}  // namespace skx::setup
