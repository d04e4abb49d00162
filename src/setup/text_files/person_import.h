// The person import of a "|"-separated text file: each line a person with,
// optionally, its club, the couple or team it belongs to and that one's club,
// an entry into a category of the event and the event official row. Persons
// found by their registration key are taken as they are stored; clubs,
// couples and teams found by their key (by name only among those of their
// kind that hold none) and categories found by name are used, the missing
// ones made.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace skx::setup {

inline constexpr int PERSON_IMPORT_FIELDS = 25;

// The first person whose PCT_REGNO is the text; 0 when none, and always for
// an empty or blank key (persons without a key are not one person).
int32_t FindPersonByRegNo(const std::string& key);
// The first row of the kind (PCT_TYPE "CLU", "COU", "TEA" ...) whose
// PCT_CNAME is the text; 0 when none. A row of another kind of that name is
// no match: a couple named as a skater is not the skater.
int32_t FindPersonByName(const std::string& kind, const std::string& name);
// The first category of the event with that name; 0 when none.
int32_t FindCategoryByName(const std::string& name, int32_t eventId);
// The first entry of the person in the category; 0 when none.
int32_t FindEntry(int32_t personId, int32_t categoryId);
// The first official row of the person in the event; 0 when none.
int32_t FindEventOfficial(int32_t personId, int32_t eventId);

// Imports every line of the file, read as DecodeTextFile decides (UTF-8,
// Windows-1252 or UTF-16 with its mark), each line whole; the number of
// lines imported. Blanks of every kind around a field are read past, letters
// the tables lack stored as their nearest, a text longer than its field cut
// to it, a birth date read from yyyymmdd or yyyy-mm-dd. A line of blanks and
// separators is an empty line. Not imported: a line of fewer than 25
// fields, one holding a zero byte or a control character, a key (person,
// club, couple or team) the table cannot hold as written or that a row of
// another kind holds, a birth date of another form, one
// that would make a person without a name (fields 7 and 10 empty) or a
// couple or team without one (field 16 set, 19 empty). A file refused as a
// whole imports nothing, and one that holds no line says so. Each line not
// imported and each text stored other than as written (a field past the
// 25th: dropped; couple fields without the couple's key: not used) is
// logged and named by its line in one warning box at the end (at most 100
// of them), a text quoted as written. The finders' tables are read once for
// the whole file.
int ImportPersonLines(std::FILE* file, int32_t eventId);

// Imports the file of that path (program text) as ImportPersonLines does;
// a file that cannot be read (a folder, missing, not readable) imports
// nothing and a warning box and the log say why: -1.
int ImportPersonFile(const std::string& path, int32_t eventId);

// Asks for the event and the file and imports it. 0; -1 when nothing was
// chosen or the file cannot be read (said in a box).
int32_t ImportPersonsText();

}  // namespace skx::setup
