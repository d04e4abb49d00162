#include "load_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "common/harness.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/judges_report_rows.h"
#include "core/store/last_ids.h"
#include "core/store/new_records.h"
#include "core/store/record_fields.h"
#include "core/store/record_mappings.h"
#include "core/store/record_transfer.h"
#include "core/store/records.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_handles.h"
#include "core/util/times.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/os/text_encoding.h"
#include "platform/xbase/date_text.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/segment/record_init.h"

namespace datafolder_tool {

namespace {

using namespace skx::store;

// Writes the record into the current (just appended) row.
using RowWriter = int32_t (*)(void* record);

// Fills a new record as the program fills one before the file's columns
// are read into it (null: all zero).
using RecordStart = void (*)(void* record);

struct Loader {
  const char* code;
  RowWriter write;
  RecordStart start = nullptr;
};

#define SKX_WRITER(Code, Type, call)                                                       \
  {                                                                                        \
    Code, [](void* r) -> int32_t { return call(-1, ACCESS_WRITE, static_cast<Type*>(r)); } \
  }

const Loader kLoaders[] = {
    SKX_WRITER("BST", BstRecord, BstAccess),
    SKX_WRITER("CAT", CatRecord, CatAccess),
    SKX_WRITER("CTE", CteRecord, CteAccess),
    SKX_WRITER("CVM", CvmRecord, CvmAccess),
    SKX_WRITER("DGR", DgrRecord, DgrAccess),
    SKX_WRITER("ELL", EllRecord, EllAccess),
    SKX_WRITER("ELM", ElmRecord, ElmAccess),
    SKX_WRITER("EVT", EvtRecord, EvtAccess),
    SKX_WRITER("MES", MesRecord, MesAccess),
    SKX_WRITER("MOT", MotRecord, MotAccess),
    SKX_WRITER("NAT", NatRecord, NatAccess),
    SKX_WRITER("NEN", NenRecord, NenAccess),
    SKX_WRITER("OOU", OouRecord, OouAccess),
    SKX_WRITER("OPE", OpeRecord, OpeAccess),
    SKX_WRITER("PAR", ParRecord, ParAccess),
    SKX_WRITER("PAT", PatRecord, PatAccess),
    SKX_WRITER("PCD", PcdRecord, PcdAccess),
    SKX_WRITER("PCT", PctRecord, PctAccess),
    SKX_WRITER("PEL", PelRecord, PelAccess),
    SKX_WRITER("PER", PerRecord, PerAccess),
    SKX_WRITER("TCC", TccRecord, TccAccess),
    SKX_WRITER("TEC", TecRecord, TecAccess),
    SKX_WRITER("TEM", TemRecord, TemAccess),
    SKX_WRITER("TIM", TimRecord, TimAccess),
    SKX_WRITER("TTM", TtmRecord, TtmAccess),
    SKX_WRITER("WBG", WbgRecord, WbgAccess),
    SKX_WRITER("WBP", WbpRecord, WbpAccess),
    SKX_WRITER("JE4", Je4Record, WriteJe4Record),
    SKX_WRITER("JES", JesRecord, WriteJesRecord),
    SKX_WRITER("JEV", JevRecord, WriteJevRecord),
    // A performance the file leaves unmarked holds the empty marks (GOE 9,
    // component -9, vote -99), as every performance the program makes does.
    {"PRF",
     [](void* r) -> int32_t { return PrfAccess(-1, ACCESS_WRITE, static_cast<PrfRecord*>(r), 1); },
     [](void* r) { (void)skx::scoring::InitPrfRecord(static_cast<PrfRecord*>(r)); }},
    // A segment the file gives no factor has the factors 1.0 and no majority
    // deduction, as a new segment of the program has.
    {"SCP",
     [](void* r) -> int32_t { return ScpAccess(-1, ACCESS_WRITE, static_cast<ScpRecord*>(r)); },
     [](void* r) { (void)StartScpRecord(static_cast<ScpRecord*>(r)); }},
};

#undef SKX_WRITER

// True when a row of the table already holds the id.
bool IdExists(skx::xbase::Table* table, const char* idField, int32_t id) {
  return table->SelectTag(idField) == skx::xbase::kOk && table->SeekNumber(id) == skx::xbase::kOk;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "datafolder-tool: %s\n", skx::os::Cp1252ToUtf8(message).c_str());
  return 2;
}

// The largest id the id field keeps in its digits (and a 32-bit id holds).
int32_t LargestId(const FieldDescription& idField) {
  int64_t largest = 1;
  for (int digit = 0; digit < idField.length && largest <= INT32_MAX; ++digit) largest *= 10;
  return static_cast<int32_t>(std::min<int64_t>(largest - 1, INT32_MAX));
}

// An id cell: blank (0, a new id is given) or digits the id field keeps.
bool ReadId(const std::string& cell, int32_t largest, int32_t* id) {
  const std::string text(skx::os::Trim(cell));
  *id = 0;
  if (text.empty()) return true;
  if (text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const int64_t value = std::stoll(text);
  if (value > largest) return false;
  *id = static_cast<int32_t>(value);
  return true;
}

// What the cells of a column hold, so that a cell the table cannot read is
// refused instead of being stored as 0 or left blank.
enum class CellForm {
  Text,         // any text
  WholeNumber,  // a number field without decimals, or a number held in a text field
  Number,       // a number field with decimals
  Date,         // yyyymmdd
  Time,         // h:m:s up to 99:59:59
};

// The type code the table's record mapping reads the field with, 0 for a
// field that has no member.
char MappedCode(const RecordMapping& mapping, const std::string& name) {
  for (const MappedField& field : MappedFields(mapping)) {
    if (field.use == MappedFieldUse::Always && field.name == name) return field.map->code;
  }
  return 0;
}

CellForm FormOf(const FieldDescription& field, const RecordMapping& mapping) {
  const char code = MappedCode(mapping, field.name);
  if (field.type == 'D') return CellForm::Date;
  if (code == 'T') return CellForm::Time;
  if (field.type == 'N') return field.decimals > 0 ? CellForm::Number : CellForm::WholeNumber;
  if (code == 'I' || code == 'L' || code == '0') return CellForm::WholeNumber;
  return CellForm::Text;
}

// A sign, digits and nothing after them but a point and zeros ("12", "-3",
// "4.00"): what a field without decimals keeps as it is written.
bool IsWholeNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  if (digits == 0) return false;
  text.remove_prefix(digits);
  return text.empty() || (text.front() == '.' && text.find_first_not_of('0', 1) == text.npos);
}

// A decimal number as the number fields read it ("-0.42", "+4.2", ".5"),
// nothing after it.
bool IsNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Whether the minutes and seconds of a time that reads whole stay below 60
// ("10:61:00" is none).
bool ClockPartsFit(const std::string& text) {
  std::istringstream parts(text);
  std::string part;
  for (int index = 0; std::getline(parts, part, ':'); ++index) {
    if (index > 0 && std::atoi(part.c_str()) >= 60) return false;
  }
  return true;
}

// Why a number that reads does not fit its number field, empty when it
// does: more decimals than the field keeps, or more characters than its
// width holds as the table writes it. Either would store another value.
std::string NumberUnfit(const FieldDescription& field, const std::string& cell) {
  const double value = std::strtod(cell.c_str(), nullptr);
  const double scale = std::pow(10.0, field.decimals);
  const double kept = std::round(value * scale) / scale;
  if (std::fabs(kept - value) > 1e-9 * std::max(1.0, std::fabs(value)))
    return "has more decimals than the field keeps (" + std::to_string(field.decimals) + ")";
  char written[64];
  const int width = std::snprintf(written, sizeof written, "%.*f", field.decimals, kept);
  if (field.type == 'N' && width > field.length) {
    const int whole = field.length - (field.decimals > 0 ? field.decimals + 1 : 0);
    const std::string largest = std::string(static_cast<size_t>(std::max(whole, 1)), '9') +
                                (field.decimals > 0 ? "." + std::string(field.decimals, '9') : "");
    return "does not fit the field (" + std::to_string(field.length) + " characters: -" +
           largest.substr(1) + " to " + largest + ")";
  }
  return {};
}

// Why the cell (blanks around it trimmed, not empty) is not what its column
// holds, empty when it is.
std::string CellRefused(CellForm form, const FieldDescription& field, const std::string& cell) {
  switch (form) {
    case CellForm::Text:
      return {};
    case CellForm::WholeNumber:
      return IsWholeNumber(cell) ? NumberUnfit(field, cell) : "is no whole number";
    case CellForm::Number:
      return IsNumber(cell) ? NumberUnfit(field, cell)
                            : "is no number (digits with a point before the decimals: -0.42)";
    case CellForm::Date:
      return skx::xbase::IsValidDateText(cell) ? "" : "is no date (yyyymmdd: 20260212)";
    case CellForm::Time:
      return skx::HmsReadsWhole(cell.c_str()) && skx::HmsFits(cell.c_str()) && ClockPartsFit(cell)
                 ? ""
                 : "is no time the table keeps (hh:mm:ss up to 99:59:59, minutes and seconds "
                   "below 60)";
  }
  return {};
}

// The grade columns of an element row in grade order -5 to +5; grade 0 is
// the base value.
constexpr const char* kGradeColumns[] = {"ELM_VAL8", "ELM_VAL9",  "ELM_VAL1", "ELM_VAL2",
                                         "ELM_VAL3", "ELM_VAL4",  "ELM_VAL5", "ELM_VAL6",
                                         "ELM_VAL7", "ELM_VAL10", "ELM_VAL11"};
constexpr int kBaseColumn = 5;

template <size_t N>
bool HoldsText(const char (&field)[N], const char* text) {
  std::string upper(field, strnlen(field, N));
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find(text) != std::string::npos;
}

// An element's grade values are the points a grade adds to the base value:
// a minus grade never adds points, a plus grade never takes any away. Only an
// ice dance code's NTMIST part stands for its whole element, whatever its
// values are. Empty when the row passes, else why it does not.
std::string ElementValuesRefused(const ElmRecord& element) {
  if (HoldsText(element.ELM_SNAME, "NTMIST") || HoldsText(element.ELM_SNAMWL, "NTMIST")) return {};
  for (int column = 0; column < 11; ++column) {
    const int grade = column - kBaseColumn;
    const int16_t value = element.ELM_VAL[column];
    if ((grade < 0 && value > 0) || (grade > 0 && value < 0)) {
      char text[200];
      std::snprintf(text, sizeof text,
                    "%s (grade %+d) is %.2f: a grade's value is the points it adds to the base "
                    "value ELM_VAL4, at most 0 for the grades -5 to -1 and at least 0 for +1 to +5",
                    kGradeColumns[column], grade, value / 100.0);
      return text;
    }
  }
  return {};
}

// The most characters a text column keeps: its field's length, or less
// where the record's member holds fewer.
size_t TextCapacity(const FieldDescription& field, const RecordMapping& mapping) {
  size_t capacity = field.length;
  for (const MappedField& mapped : MappedFields(mapping)) {
    if (mapped.use != MappedFieldUse::Always || mapped.name != field.name) continue;
    if (mapped.map->code == 'C') capacity = 1;
    if (mapped.map->code == 'S' && mapped.map->capacity > 0)
      capacity = std::min<size_t>(capacity, mapped.map->capacity - 1u);
  }
  return capacity;
}

// A cell in a message: whole when short, else its start and its length, so
// that a runaway cell does not flood the terminal.
constexpr size_t kQuotedWhole = 80;
constexpr size_t kQuotedStart = 40;

std::string CellStart(const std::string& cell) {
  return cell.size() <= kQuotedWhole ? "\"" + cell + "\""
                                     : "\"" + cell.substr(0, kQuotedStart) + "...\"";
}

std::string Quoted(const std::string& cell) {
  if (cell.size() <= kQuotedWhole) return CellStart(cell);
  return CellStart(cell) + " (" + std::to_string(cell.size()) + " characters)";
}

// A cell stored other than as written: letters the table's code page lacks
// became the nearest ones it holds.
struct AlteredCell {
  int line;
  std::string column;
  std::string stored;
};

}  // namespace

int Load(const std::string& code, const std::string& file) {
  const Loader* loader = nullptr;
  for (const Loader& l : kLoaders) {
    if (code == l.code) loader = &l;
  }
  const RecordMapping* mapping = FindRecordMapping(code.c_str());
  const TableDescription* description = FindTableDescription(code.c_str());
  if (loader == nullptr || mapping == nullptr || description == nullptr)
    return Fail("no accessor for table " + code);
  std::ifstream in(skx::os::NativePath(file), std::ios::binary);
  if (!in) return Fail("cannot read " + file);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return Fail("cannot read " + file);
  // A byte-order mark (UTF-8 from a spreadsheet, UTF-16) is read past; a
  // file without one is UTF-8 or Windows-1252 as a whole.
  const skx::os::FileText text = skx::os::DecodeTextFile(bytes);
  if (!text.refusal.empty()) return Fail(file + " " + text.refusal);
  const std::vector<std::string_view> lines = skx::os::SplitLines(text.utf8);
  if (lines.empty()) return Fail("no header line in " + file);
  // Blanks around a column's name are read past, as around its values.
  std::vector<std::string> header = skx::os::Split(lines[0], '\t');
  for (std::string& name : header) name = skx::os::Utf8ToCp1252(skx::os::TrimUnicodeBlanks(name));
  const char* idField = description->fields[0].name;
  const int32_t largestId = LargestId(description->fields[0]);
  std::vector<CellForm> forms;
  std::vector<const FieldDescription*> fields;
  std::vector<size_t> textCapacities;
  for (const std::string& name : header) {
    const FieldDescription* field = FindFieldDescription(*description, name.c_str());
    if (field == nullptr) return Fail(code + " has no field " + name);
    // A second column of one field would replace the first one's values.
    const auto same = std::find(fields.begin(), fields.end(), field);
    if (same != fields.end()) {
      return Fail("line 1: " + name + " names columns " +
                  std::to_string(same - fields.begin() + 1) + " and " +
                  std::to_string(fields.size() + 1) + "; nothing was written");
    }
    forms.push_back(FormOf(*field, *mapping));
    fields.push_back(field);
    textCapacities.push_back(TextCapacity(*field, *mapping));
  }

  if (OpenDatabase() != 0) return Fail(skx::harness::DataFolderNotOpened());
  // The output definitions are opened, and made when missing, as the output
  // list makes them; the database leaves them closed.
  if (code == "OOU" && OouTable == nullptr) OouTable = OpenOrCreateTable("OOU", *description);
  skx::xbase::Table* table = *HandleSlotOf(code.c_str());
  if (table == nullptr) {
    CloseDatabase();
    return Fail("the table " + code + " cannot be opened");
  }

  // Every row is read and its id settled before anything is written, so a
  // file with one bad row leaves the table as it was.
  struct PendingRow {
    int number;
    int32_t id;
    std::unique_ptr<char[]> record;
  };
  std::vector<PendingRow> rows;
  std::set<int32_t> used;
  // Another writer of the folder must not take the ids settled here before
  // the rows are written: the append lock is held from reading the highest
  // id to the last write, as the program's own writers hold it.
  if (table->LockAppend() != skx::xbase::kOk) {
    CloseDatabase();
    return Fail("the table " + code + " cannot be locked for appending");
  }
  auto close = [table] {
    (void)table->UnlockAppend();
    CloseDatabase();
    CloseTableHandle(OouTable);
  };
  // A row that cannot be loaded refuses the whole file.
  // Rows are named by their line as an editor numbers it, blank lines
  // counted, the header line being line 1.
  auto refuse = [&close](int line, const std::string& why) {
    close();
    return Fail("line " + std::to_string(line) + ": " + why + "; nothing was written");
  };
  std::vector<AlteredCell> altered;
  int32_t highest = LastId(table, idField);
  for (size_t index = 1; index < lines.size(); ++index) {
    if (lines[index].empty()) continue;
    const int row = static_cast<int>(index) + 1;
    std::vector<std::string> cells = skx::os::Split(lines[index], '\t');
    // A cell missing or one too many would shift the row's values into the
    // columns beside theirs.
    if (cells.size() != header.size()) {
      const std::string where = cells.size() < header.size()
                                    ? "no cell for " + header[cells.size()]
                                    : "a cell past the last column, " + header.back();
      return refuse(row, where + " (the row has " + std::to_string(cells.size()) +
                             " cells, the header line " + std::to_string(header.size()) + ")");
    }
    // The cells become the attributes of an element, which the table's
    // mapping reads into the record as the XML import does.
    skx::xml::XmlDocument document;
    skx::xml::XmlNode* element = document.CreateElement("ROW");
    document.AppendChild(element);
    int32_t id = 0;
    for (size_t i = 0; i < header.size(); ++i) {
      // Blanks around a value are read past, in text cells as in numbers: a
      // one-letter field gets its letter, a name is found by its text. A cell
      // of blanks is empty. Every Unicode blank counts (a spreadsheet's
      // no-break space too); a control character is refused, as no table
      // keeps it as written.
      if (const std::string control = skx::os::ControlCharacterIn(cells[i]); !control.empty())
        return refuse(row, header[i] + " holds the control character " + control);
      bool nearest = false;
      const std::string cell =
          skx::os::Utf8ToCp1252(skx::os::TrimUnicodeBlanks(cells[i]), &nearest);
      const std::string written = skx::os::Utf8ToCp1252(cells[i]);
      if (nearest) altered.push_back({row, header[i], cell});
      if (header[i] == idField) {
        if (!ReadId(cell, largestId, &id)) {
          return refuse(row, "the id " + Quoted(written) + " is no number " + idField +
                                 " keeps (1 to " + std::to_string(largestId) + ")");
        }
      } else if (forms[i] == CellForm::Text && cell.size() > textCapacities[i]) {
        // A longer text would be cut, and stored as another than the one written.
        return refuse(row, header[i] + " " + CellStart(cell) + " has " +
                               std::to_string(cell.size()) +
                               " characters, more than the field holds (" +
                               std::to_string(textCapacities[i]) + ")");
      } else if (forms[i] != CellForm::Text) {
        const std::string refused = cell.empty() ? "" : CellRefused(forms[i], *fields[i], cell);
        if (!refused.empty()) return refuse(row, header[i] + " " + Quoted(written) + " " + refused);
      }
      if (!cell.empty()) skx::xml::SetXmlAttribute(element, header[i], cell);
    }
    if (id > 0 && (used.count(id) != 0 || IdExists(table, idField, id)))
      return refuse(row, code + " already has the id " + std::to_string(id));
    if (id <= 0) {
      if (highest >= largestId) {
        return refuse(row, "no id is left after " + std::to_string(highest) + " in " + idField);
      }
      id = highest + 1;
    }
    highest = std::max(highest, id);
    used.insert(id);
    PendingRow pending{row, id, std::unique_ptr<char[]>(new char[mapping->size])};
    std::memset(pending.record.get(), 0, mapping->size);
    if (loader->start) loader->start(pending.record.get());
    TransferRecordFields(*mapping, XFER_FROM_XML, pending.record.get(), element);
    std::memcpy(pending.record.get(), &id, sizeof(id));
    if (code == "ELM") {
      const std::string refused =
          ElementValuesRefused(*reinterpret_cast<const ElmRecord*>(pending.record.get()));
      if (!refused.empty()) return refuse(row, refused);
    }
    rows.push_back(std::move(pending));
  }

  std::printf("LINE\tID\n");
  for (const PendingRow& pending : rows) {
    const bool appended = table->AppendBlank() == skx::xbase::kOk;
    const bool written =
        appended && loader->write(pending.record.get()) == 0 && table->Flush() == skx::xbase::kOk;
    if (!written) {
      // A refused row leaves no blank row behind.
      if (appended) (void)table->Delete();
      close();
      return Fail("line " + std::to_string(pending.number) + " could not be written");
    }
    std::printf("%d\t%d\n", pending.number, pending.id);
  }
  close();
  // After the rows written, also where both go to one place.
  std::fflush(stdout);
  for (const AlteredCell& cell : altered) {
    std::fprintf(stderr,
                 "datafolder-tool: line %d: %s stored as \"%s\" (letters the table lacks became "
                 "the nearest it holds, ? where it has none)\n",
                 cell.line, cell.column.c_str(), skx::os::Cp1252ToUtf8(cell.stored).c_str());
  }
  return 0;
}

}  // namespace datafolder_tool
