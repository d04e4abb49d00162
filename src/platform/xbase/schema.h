// Plain descriptions of a table's fields and tags, and the layout of its
// records as the file stores them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skx::xbase {

// Field types the kit reads and writes.
inline constexpr char kCharacterField = 'C';
inline constexpr char kNumericField = 'N';
inline constexpr char kFloatField = 'F';  // read like N
inline constexpr char kDateField = 'D';
inline constexpr char kLogicalField = 'L';

struct FieldDef {
  std::string name;  // at most 10 characters, stored upper case
  char type = kCharacterField;
  int length = 0;    // C: 1..65535 (above 255 the high byte goes in the decimals byte)
  int decimals = 0;  // N and F only
};

struct TagDef {
  std::string name;        // at most 10 characters
  std::string expression;  // key expression, kept verbatim (leading blanks too)
  std::string filter;      // filter expression, empty when none
  bool unique = false;
  bool descending = false;
  // A unique tag that refuses a second row with an equal key (kUnique), as
  // the program's id tags must. Other unique tags hold the first row of each
  // key and take any row, as other xBase programs keep them. Not stored in
  // the file: openers name these tags (OpenOptions::id_tags).
  bool refuses_duplicates = false;
};

// One field as it sits in a record: byte 0 of a record is the deletion flag,
// the first field starts at offset 1.
struct FieldLayout {
  std::string name;  // as stored in the file (upper case)
  char type = kCharacterField;
  int offset = 0;
  int length = 0;
  int decimals = 0;
};

struct RecordLayout {
  std::vector<FieldLayout> fields;
  int record_length = 1;
  // Upper-case name -> first field of that name, for layouts of many
  // fields: records of a thousand fields are moved field by field by name,
  // so a scan per lookup would cost a million comparisons. Built by the
  // first lookup, so that a table never searched by name (most of those a
  // reopen of the data folder opens) never pays for it.
  mutable std::unordered_map<std::string, int> name_index;
  mutable bool names_indexed = false;

  // Index of the field with this name in any letter case, -1 when none.
  int FindField(std::string_view name) const;
  // The fields are complete (or changed): the next lookup indexes them anew.
  void IndexNames() {
    name_index.clear();
    names_indexed = false;
  }

 private:
  void BuildNameIndex() const;
};

// The layout of records with these fields (offsets from their lengths).
RecordLayout LayoutOf(const std::vector<FieldDef>& fields);

}  // namespace skx::xbase
