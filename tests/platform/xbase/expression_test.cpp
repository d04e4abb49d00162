/*
 * Tests the expression compiler and evaluator against stored keys and against hand-made records.
 * For the reference tables, each row named in a key listing is read from the table, its key
 * expression is evaluated, and the result is compared with the listed hex, decoded according to
 * the expression's type. The other tests build a layout and a matching record in memory, then
 * check type, length and value, the reuse of one text across layouts, and the refusal of bad
 * texts. Evaluation takes raw record bytes, so a record must match the layout its expression was
 * compiled with.
 */
#include "platform/xbase/expression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>

#include "dbf_test_support.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::xbase {
namespace {

using testing::ReferenceFolder;

// The digits are upper case because the result is compared as text with the listing. Reading each
// byte as unsigned keeps bytes from 0x80 up from giving a negative index.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The number an 8-byte sortable key stands for.
double DecodeNumericKey(const std::string& hex) {
  // The stored form makes doubles sort as plain bytes: a set top bit marks a non-negative number
  // and has only that bit flipped, while a negative number has all its bits inverted.
  // BFF0000000000000 turns back into 3FF0000000000000, which is 1.0, and 400FFFFFFFFFFFFF into
  // BFF0000000000000, which is -1.0.
  unsigned char b[8];
  for (int i = 0; i < 8; ++i)
    b[i] = static_cast<unsigned char>(std::stoi(hex.substr(i * 2, 2), nullptr, 16));
  if (b[0] & 0x80)
    b[0] &= 0x7F;
  else
    for (unsigned char& c : b) c = static_cast<unsigned char>(~c);
  // The first byte is the most significant, so shifting gives the same bits whatever the byte
  // order of the machine.
  uint64_t bits = 0;
  for (unsigned char c : b) bits = (bits << 8) | c;
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}

// A date key is stored as a day number in the same form as a numeric key, with a blank date as 0.
// The text must otherwise hold eight digits, since std::stoi throws on letters.
double JulianDay(const std::string& yyyymmdd) {
  if (yyyymmdd == "        ") return 0;
  int y = std::stoi(yyyymmdd.substr(0, 4)), m = std::stoi(yyyymmdd.substr(4, 2)),
      d = std::stoi(yyyymmdd.substr(6, 2));
  // Counting the year from March puts the leap day last. For 20240229, a is 1, yy is 6823 and mm
  // is 11, and the sum comes to 2460370.
  int a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

struct KeyRow {
  int32_t recno;
  std::string hex;
};

// Returns the rows in file order, or an empty list if the file cannot be opened.
std::vector<KeyRow> ReadKeyListing(const std::string& path) {
  std::ifstream in(os::NativePath(path), std::ios::binary);
  std::vector<KeyRow> rows;
  std::string line;
  std::getline(in, line);  // column names
  while (std::getline(in, line)) {
    // The record number lies between the first two commas and the key after the last one, so
    // columns between them do not matter.
    size_t first = line.find(',');
    size_t second = line.find(',', first + 1);
    rows.push_back(
        {std::stoi(line.substr(first + 1, second - first - 1)), line.substr(line.rfind(',') + 1)});
  }
  return rows;
}

// An empty filter means that every row belongs to the tag. For a unique tag the listing may lack
// rows whose key another row already holds.
struct ReferenceTag {
  const char* table;
  const char* tag;
  const char* key;
  const char* filter;
  bool unique;
};

// The tags of the reference tables, as their README lists them.
const ReferenceTag kReferenceTags[] = {
    {"EVENTS", "EVT_ID", "STR(EVT_ID,8)", "", false},
    {"EVENTS", "EVTCAT", "STR(EVT_ID,8)+STR(CAT_ID,8)", "", false},
    {"EVENTS", "TITLE", "UPPER(TITLE)", "", false},
    {"EVENTS", "EDATE", "DTOS(EVT_DATE)", "", false},
    {"EVENTS", "LIVE", "STR(EVT_ID,8)", ".NOT. DELETED()", false},
    {"EVENTS", "AMOUNT", "AMOUNT", "", false},
    {"EVENTS", "DATED", "EVT_DATE", "", false},
    {"EVENTS", "CITY", "UPPER(CITY)", "", true},
    {"EVENTS", "CATDATE", "STR(CAT_ID,8)+DTOS(EVT_DATE)+UPPER(TITLE)", "", false},
    {"PEOPLE", "NAME", "UPPER(LASTNAME+FIRSTNAME)", "", false},
    {"PEOPLE", "BIRTH", "DTOS(BIRTH)+STR(PERS_ID,8)", "", false},
    {"PEOPLE", "EVTPERS", "STR(EVT_ID,8)+STR(PERS_ID,8)", "", false},
    {"PEOPLE", "SCORED", "SCORE", "", false},
    {"PEOPLE", "LIVE", "UPPER(LASTNAME)", ".NOT. DELETED()", false},
    {"PEOPLE", "LASTU", "UPPER(LASTNAME)", "", true},
    {"PEOPLE", "PERS_ID", "PERS_ID", "", false},
    {"PEOPLE", "SCORESTR", "STR(SCORE,8)", "", false},
    {"CATS", "CAT_ID", "CAT_ID", "", false},
    {"CATS", "CATNAME", "UPPER(CAT_NAME)", "", false},
    {"CATS", "PARENT", "STR(PARENT,8)+STR(CAT_ID,8)", "", false},
    {"CATS", "VISIBLE", "VISIBLE", "", false},
    {"CATS", "PREFIX3", "UPPER(LEFT(CAT_NAME,3))", "", true},
    {"CATS", "WEIGHTD", "WEIGHT", ".NOT. DELETED()", false},
    {"CATS", "CREATED", "DTOS(CREATED)", "", false},
};

// Every key the reference engine stored is what the expression gives for
// that row, and filtered tags hold exactly the rows whose filter is true.
TEST(Expression, GivesTheKeysOfTheReferenceTags) {
  SKX_NEED_REFERENCE(dir);
  for (const ReferenceTag& ref : kReferenceTags) {
    SCOPED_TRACE(std::string(ref.table) + "." + ref.tag);
    OpenOptions options;
    options.read_only = true;
    // The index stays closed: the keys come from the expression alone and are compared with the
    // listing.
    options.open_index = false;
    int result = kError;
    auto table = Table::Open(dir + "/" + ref.table + ".DBF", options, &result);
    ASSERT_TRUE(table) << ResultText(result);
    // The filter stays invalid when the tag has none, and the membership check below reads that as
    // every row being in the tag.
    Expression key, filter;
    std::string error;
    ASSERT_EQ(Expression::Compile(ref.key, table->Layout(), &key, &error), kOk) << error;
    if (*ref.filter) {
      ASSERT_EQ(Expression::Compile(ref.filter, table->Layout(), &filter, &error), kOk) << error;
    }

    std::vector<KeyRow> listing =
        ReadKeyListing(dir + "/" + ref.table + "." + ref.tag + ".keys.csv");
    std::set<int32_t> listed;
    for (const KeyRow& row : listing) {
      listed.insert(row.recno);
      std::string record;
      ASSERT_EQ(table->ReadRecord(row.recno, &record), kOk);
      Value v = key.Evaluate(record.data());
      // Character keys are compared as bytes, numbers and dates as the doubles the keys decode to,
      // and logical keys as the letter T (54) or F (46).
      switch (key.Type()) {
        case ValueType::kCharacter:
          // Two hex digits stand for each byte, so STR(EVT_ID,8) must have 16: the listed key is
          // not trimmed.
          EXPECT_EQ(static_cast<int>(row.hex.size()), 2 * key.Length());
          EXPECT_EQ(Hex(v.text), row.hex) << "row " << row.recno;
          break;
        case ValueType::kNumeric:
          EXPECT_EQ(v.number, DecodeNumericKey(row.hex)) << "row " << row.recno;
          break;
        case ValueType::kDate:
          EXPECT_EQ(JulianDay(v.text), DecodeNumericKey(row.hex)) << "row " << row.recno;
          break;
        case ValueType::kLogical:
          EXPECT_EQ(v.logical ? "54" : "46", row.hex) << "row " << row.recno;
          break;
      }
    }
    // In a unique tag a row can be absent because its key is a duplicate, so absence there says
    // nothing about the filter.
    if (!ref.unique) {
      int32_t count = table->RecordCount();
      for (int32_t recno = 1; recno <= count; ++recno) {
        std::string record;
        ASSERT_EQ(table->ReadRecord(recno, &record), kOk);
        bool in_tag = !filter.Valid() || filter.IsTrue(record.data());
        // Comparing the two truth values catches both a row missing from the tag and one that
        // should not be in it.
        EXPECT_EQ(in_tag, listed.count(recno) == 1) << "row " << recno;
      }
    }
  }
}

RecordLayout ProgramLikeLayout() {
  return LayoutOf({{"EVT_ID", 'N', 8, 0},
                   {"PAR_ID", 'N', 8, 0},
                   {"WBP_PRIO", 'N', 2, 0},
                   {"NAT_QEV", 'C', 3, 0},
                   {"OPE_SNAME", 'C', 10, 0},
                   {"TIM_DATE", 'D', 8, 0},
                   {"TIM_BEGTIM", 'C', 5, 0},
                   {"ELM_POINTS", 'N', 5, 2}});
}

// Each literal has to be exactly as wide as its field, 50 bytes in all with the flag, or every
// later field would be read from the wrong place.
std::string ProgramLikeRecord(char flag) {
  //            flag EVT_ID    PAR_ID    PRIO QEV  OPE_SNAME   TIM_DATE  BEGTIM ELM_POINTS
  std::string r = std::string(1, flag) + "      12" + "    -305" + " 7" + "GER" + "Smith     " +
                  "20240229" + "09:30" + " 4.50";
  return r;
}

TEST(Expression, EvaluatesTheFormsOfTheProgramsTags) {
  RecordLayout layout = ProgramLikeLayout();
  std::string active = ProgramLikeRecord(' ');
  std::string deleted = ProgramLikeRecord('*');
  ASSERT_EQ(static_cast<int>(active.size()), layout.record_length);
  // STR without a width takes the field's own width and decimals, so ELM_POINTS gives " 4.50",
  // while STR(ELM_POINTS,8) has no decimals and rounds 4.50 up to 5.
  struct Case {
    const char* text;
    ValueType type;
    int length;
    const char* value;  // character results
    double number;
  } const cases[] = {
      {"EVT_ID", ValueType::kNumeric, 8, "", 12},
      {"                EVT_ID", ValueType::kNumeric, 8, "", 12},
      {"                NAT_QEV", ValueType::kCharacter, 3, "GER", 0},
      {"par_id", ValueType::kNumeric, 8, "", -305},
      {"str(PAR_ID,8)+str(EVT_ID,8)", ValueType::kCharacter, 16, "    -305      12", 0},
      {"Str(EVT_ID,8)+ope_sname", ValueType::kCharacter, 18, "      12Smith     ", 0},
      {"str(EVT_ID,8)+str(WBP_PRIO,4)", ValueType::kCharacter, 12, "      12   7", 0},
      {"NAT_QEV+str(par_id,8)", ValueType::kCharacter, 11, "GER    -305", 0},
      {"str(evt_id,8)+DTOS(TIM_DATE)+TIM_BEGTIM", ValueType::kCharacter, 21,
       "      122024022909:30", 0},
      {"str(ELM_POINTS,8)", ValueType::kCharacter, 8, "       5", 0},
      {"STR(ELM_POINTS)", ValueType::kCharacter, 5, " 4.50", 0},
      {"STR(ELM_POINTS,8,1)", ValueType::kCharacter, 8, "     4.5", 0},
      {"UPPER(OPE_SNAME)", ValueType::kCharacter, 10, "SMITH     ", 0},
      {"LEFT(OPE_SNAME,3)+'x'", ValueType::kCharacter, 4, "Smix", 0},
      {"SUBSTR(OPE_SNAME,2,3)", ValueType::kCharacter, 3, "mit", 0},
      {"TIM_DATE", ValueType::kDate, 8, "20240229", 0},
      {"EVT_ID + 1", ValueType::kNumeric, 8, "", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Expression e;
    std::string error;
    ASSERT_EQ(Expression::Compile(c.text, layout, &e, &error), kOk) << error;
    // The source text is kept as given, with its leading blanks and its case.
    EXPECT_EQ(e.Source(), c.text);
    EXPECT_EQ(e.Type(), c.type);
    EXPECT_EQ(e.Length(), c.length);
    Value v = e.Evaluate(active.data());
    // A numeric result is in number; character and date results are both in text, the date as
    // yyyymmdd.
    if (c.type == ValueType::kNumeric)
      EXPECT_EQ(v.number, c.number);
    else
      EXPECT_EQ(v.text, c.value);
  }
  for (const char* filter : {".not. deleted()", " .not. deleted()", "!DELETED()"}) {
    Expression e;
    ASSERT_EQ(Expression::Compile(filter, layout, &e, nullptr), kOk) << filter;
    EXPECT_EQ(e.Type(), ValueType::kLogical);
    EXPECT_TRUE(e.IsTrue(active.data())) << filter;
    EXPECT_FALSE(e.IsTrue(deleted.data())) << filter;
  }
  Expression e;
  // A single = is satisfied when GER begins with GE, whereas the == below needs the whole text to
  // match. The .F. at the end adds nothing, so the result rests on the first two terms.
  ASSERT_EQ(Expression::Compile("NAT_QEV = 'GE' .AND. EVT_ID > 10 .OR. .F.", layout, &e, nullptr),
            kOk);
  EXPECT_TRUE(e.IsTrue(active.data()));
  ASSERT_EQ(Expression::Compile("NAT_QEV == 'GE'", layout, &e, nullptr), kOk);
  EXPECT_FALSE(e.IsTrue(active.data()));
}

// An expression compiled once serves the next table with the same text only
// where its fields sit in the same places; elsewhere it is compiled anew.
TEST(Expression, TheSameTextFollowsTheFieldsOfEachLayout) {
  // In narrow, NAME is at bytes 1 to 4 and ID at 5 to 7; in wide, ID is at 1 to 5 and NAME at 6 to
  // 11. Going back to narrow after wide would show offsets kept from the wrong table.
  const RecordLayout narrow = LayoutOf({{"NAME", 'C', 4, 0}, {"ID", 'N', 3, 0}});
  const RecordLayout wide = LayoutOf({{"ID", 'N', 5, 0}, {"NAME", 'C', 6, 0}});
  const RecordLayout renamed = LayoutOf({{"name", 'C', 4, 0}, {"ID", 'N', 3, 0}});
  const RecordLayout without = LayoutOf({{"ID", 'N', 3, 0}});
  struct Case {
    const RecordLayout* layout;
    std::string record;
    const char* key;  // null: refused
  } const cases[] = {
      {&narrow, " Anna 12", "ANNA      12"}, {&wide, "    12Bence ", "BENCE       12"},
      {&narrow, " Dora  7", "DORA       7"}, {&renamed, " Eva  15", "EVA       15"},
      {&without, "   9", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    ASSERT_EQ(static_cast<int>(c.record.size()), c.layout->record_length);
    Expression e;
    const int r = Expression::Compile("UPPER(NAME)+STR(ID,8)", *c.layout, &e, nullptr);
    if (!c.key) {
      EXPECT_EQ(r, kBadExpression);
      continue;
    }
    ASSERT_EQ(r, kOk);
    EXPECT_EQ(e.Evaluate(c.record.data()).text, c.key);
  }
}

// Covers blank texts, unknown names and functions, wrong argument types or counts, a width that is
// zero or not a number, and broken syntax. Each must give an error message and leave the
// expression invalid.
TEST(Expression, RefusesWhatItCannotEvaluate) {
  RecordLayout layout = ProgramLikeLayout();
  for (const char* bad :
       {"", "   ", "NO_FIELD", "STR(NAT_QEV,8)", "UPPER(EVT_ID)", "DTOS(NAT_QEV)", "FOO(EVT_ID)",
        "STR(EVT_ID,8", "STR(EVT_ID,W)", "EVT_ID +", "NAT_QEV+EVT_ID", "EVT_ID)", "'open",
        ".NOT. EVT_ID", "STR(EVT_ID,0)", "DELETED(1)"}) {
    Expression e;
    std::string error;
    EXPECT_EQ(Expression::Compile(bad, layout, &e, &error), kBadExpression) << '"' << bad << '"';
    EXPECT_FALSE(error.empty()) << '"' << bad << '"';
    EXPECT_FALSE(e.Valid());
  }
}

}  // namespace
}  // namespace skx::xbase
