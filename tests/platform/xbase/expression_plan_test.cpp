/*
 * Checks that an index key built through a compiled plan equals, byte for byte, the key the
 * expression interpreter gives. Random records are laid out by one shared layout, with number,
 * date and text fields that are often damaged, and each key expression is run over the same set
 * twice: once with its plan and once on a copy of the tag whose plan was dropped. A second test
 * holds the boundary from the other side: expressions that compile but have a shape outside the
 * plans must yield no plan, which leaves them to the interpreter.
 */
#include "platform/xbase/expression_plan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/xbase/cdx_table_keys.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/result.h"

namespace skx::xbase {
namespace {

// The widths are chosen for their edges: HUGE holds more digits than a double keeps exactly, and
// SHORTDAY is two bytes short of a full yyyymmdd date, so 20240229 is cut to 202402 there.
RecordLayout PlanLayout() {
  return LayoutOf({{"NAME", 'C', 12, 0},
                   {"CODE", 'C', 3, 0},
                   {"ID", 'N', 8, 0},
                   {"SCORE", 'N', 7, 2},
                   {"BIG", 'N', 12, 4},
                   {"RATE", 'F', 10, 3},
                   {"HUGE", 'N', 20, 0},
                   {"BORN", 'D', 8, 0},
                   {"SHORTDAY", 'D', 6, 0},
                   {"OK", 'L', 1, 0}});
}

// Texts a number field may hold, written by this program or another one,
// or damaged: blanks, signs, leading zeros, more decimals than the field
// has, too many digits for a double, stray bytes.
const char* const kNumberTexts[] = {"",
                                    "-",
                                    "+",
                                    ".",
                                    "-.",
                                    "0",
                                    "-0",
                                    "-0.00",
                                    "+5",
                                    "1.",
                                    ".5",
                                    "-.5",
                                    "007",
                                    "1e5",
                                    "1.155",
                                    "-1.155",
                                    "0.005",
                                    "99999",
                                    "-99999",
                                    "12.345",
                                    "5-",
                                    "- 5",
                                    "\t42",
                                    "12345678901234567890",
                                    "0.000000000000000001",
                                    "123456789012.25",
                                    "1.5",
                                    "2.5",
                                    "-2.5",
                                    "999.999",
                                    "\0\0\x31",
                                    "abc",
                                    "3.14159265358979"};

const char* const kDateTexts[] = {"20240229", "19991231", "        ", "2024",
                                  "abcdefgh", "20231301", "00000000", "2023-1-1"};

// The NUL is appended as a counted string because a literal converted from a char pointer would
// end at it.
std::string RandomText(std::mt19937& rng, int length) {
  // Letters of both cases, accented Windows-1252 letters, blanks and NULs.
  static const std::string kBytes =
      std::string("abcxyzABCXYZ 019-.") + "\xE9\xE0\xF6\xFF\xDF\x9A\x8A" + std::string(1, '\0');
  std::string text;
  // The modulus is length + 1, so both an empty text and one that fills the field can occur; for
  // CODE, n runs from 0 to 3.
  const int n = static_cast<int>(rng() % static_cast<unsigned>(length + 1));
  for (int i = 0; i < n; ++i) text += kBytes[rng() % kBytes.size()];
  return text;
}

// A number as another program may have written it, or as this one writes
// it: as wide as the field, with the field's decimals.
std::string RandomNumber(std::mt19937& rng, int width, int decimals) {
  // About a third of the numbers come from the fixed list, so odd forms meet every numeric field
  // often.
  if (rng() % 3 == 0) return kNumberTexts[rng() % std::size(kNumberTexts)];
  // Gives -1000.000 to 1000.000 in steps of 0.001. The low end overflows SCORE: -1000.00 needs
  // eight characters and the field has seven, so FormatNumber fills it with asterisks.
  const double value = (static_cast<double>(rng() % 2000001) - 1000000.0) / 1000.0;
  if (rng() % 2 == 0) return FormatNumber(value, width, decimals);
  return FormatNumber(value, 20, static_cast<int>(rng() % 2 ? decimals : rng() % 5));
}

// A record with every field filled from the lists above, placed at random
// inside the field and cut to it.
std::string RandomRecord(std::mt19937& rng, const RecordLayout& layout) {
  // Starting from blanks means a text shorter than its field leaves blanks behind it, and byte 0
  // stays free for the deletion flag.
  std::string record(static_cast<size_t>(layout.record_length), ' ');
  record[0] = rng() % 5 == 0 ? '*' : ' ';
  for (const FieldLayout& f : layout.fields) {
    std::string text;
    switch (f.type) {
      case 'C':
        text = RandomText(rng, f.length);
        break;
      case 'D':
        text = kDateTexts[rng() % std::size(kDateTexts)];
        break;
      case 'L':
        text = std::string(1, "TFYN ?"[rng() % 6]);
        break;
      default:
        text = RandomNumber(rng, f.length, f.decimals);
        // Right-aligned as numbers are stored, or left-aligned by hand.
        if (rng() % 4 != 0 && text.size() < static_cast<size_t>(f.length))
          text.insert(0, static_cast<size_t>(f.length) - text.size(), ' ');
        break;
    }
    // The replace below swaps exactly text.size() bytes for as many, so after this cut a field
    // cannot spill into its neighbour or change the record's length.
    text.resize(std::min(text.size(), static_cast<size_t>(f.length)));
    record.replace(static_cast<size_t>(f.offset), text.size(), text);
  }
  return record;
}

TEST(KeyPlan, GivesTheInterpretersKeyForEveryRecord) {
  const RecordLayout layout = PlanLayout();
  const char* const kKeys[] = {"NAME",
                               "UPPER(NAME)",
                               "STR(ID,8)",
                               "STR(ID,3)",
                               "STR(SCORE,7,2)",
                               "STR(SCORE)",
                               "STR(SCORE,4,1)",
                               "STR(BIG,9,1)",
                               "STR(BIG,16,6)",
                               "STR(RATE,5)",
                               "STR(HUGE,20)",
                               "STR(HUGE,25,3)",
                               "DTOS(BORN)",
                               "DTOS(SHORTDAY)",
                               "CODE+STR(SCORE,7,2)",
                               "UPPER(CODE+NAME)",
                               "UPPER(NAME)+DTOS(BORN)+STR(ID,8)",
                               "'x'+NAME+\"Yz\"",
                               "UPPER('ab\xe9'+CODE)",
                               "ID",
                               "SCORE",
                               "RATE",
                               "BORN",
                               "SHORTDAY"};
  // The seed is fixed and the values are drawn with plain modulo, so each run builds the same
  // records and a record number in a failure message can be found again.
  std::mt19937 rng(4242);
  std::vector<std::string> records;
  for (int i = 0; i < 4000; ++i) records.push_back(RandomRecord(rng, layout));
  for (const char* key : kKeys) {
    SCOPED_TRACE(key);
    CdxTableTag tag;
    std::string error;
    ASSERT_EQ(CdxCompileTag(TagDef{"T", key, "", false, false}, layout, &tag, &error), kOk)
        << error;
    // Without a plan both sides below would go through the interpreter and the comparison would
    // prove nothing.
    ASSERT_TRUE(tag.plan.has_value());
    CdxTableTag interpreted = tag;
    interpreted.plan.reset();
    // A character key as long as the expression, and as another program may
    // have sized it in the file: shorter and longer.
    std::vector<int> lengths = {tag.spec.key_length};
    // Numeric and date keys keep their one length; character keys are tried at three. STR(ID,8),
    // for instance, is compared at 8, 1 and 13 bytes, which covers both cutting and padding.
    if (tag.spec.type == CdxKeyType::Character)
      lengths.insert(lengths.end(), {1, tag.spec.key_length + 5});
    for (const int length : lengths) {
      // Both tags must get the same length, or the keys would differ for a reason that has nothing
      // to do with the plan.
      tag.spec.key_length = interpreted.spec.key_length = length;
      for (size_t i = 0; i < records.size(); ++i) {
        const std::string want = CdxRecordKey(interpreted, records[i].data(), 1);
        ASSERT_EQ(CdxRecordKey(tag, records[i].data(), 1), want)
            << "record " << i << ": [" << records[i] << "] length " << length;
      }
    }
  }
}

// Each text sits close to a shape that does have a plan: STR(ID,8) has one but STR(ID+1,8) does
// not, and ID alone has one but ID+SCORE does not. Code that widens the plans has to move the text
// from here to the key list above.
TEST(KeyPlan, LeavesOtherShapesToTheInterpreter) {
  const RecordLayout layout = PlanLayout();
  for (const char* text : {"TRIM(NAME)+CODE", "STR(ID+1,8)", "LEFT(NAME,3)", "OK", "RECNO()",
                           "IIF(OK,NAME,CODE)", "STR(VAL(CODE),5)", "ID+SCORE"}) {
    SCOPED_TRACE(text);
    Expression expression;
    std::string error;
    // Compiling must succeed first, so that a missing plan says something about the shape and not
    // about a bad expression.
    ASSERT_EQ(Expression::Compile(text, layout, &expression, &error), kOk) << error;
    EXPECT_FALSE(KeyPlan::For(expression).has_value());
  }
}

}  // namespace
}  // namespace skx::xbase
