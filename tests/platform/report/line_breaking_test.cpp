#include "platform/report/line_breaking.h"

#include <gtest/gtest.h>

#include <string>

namespace skx::report {
namespace {

// A monospaced measure, one unit a character, that counts the characters
// it is asked to measure.
struct CountingMeasure {
  long long measured = 0;
  MeasureText Function() {
    return [this](QStringView text) {
      measured += text.size();
      return static_cast<double>(text.size());
    };
  }
};

std::vector<std::string> Lines(const std::vector<QString>& lines) {
  std::vector<std::string> out;
  for (const QString& l : lines) out.push_back(l.toStdString());
  return out;
}

TEST(LineBreaking, BreaksAtBlanksAndInsideWordsWiderThanTheRoom) {
  const struct {
    const char* text;
    double room;
    std::vector<std::string> lines;
  } cases[] = {
      {"Senior Men Free Skating", 10, {"Senior Men", "Free", "Skating"}},
      {"  two   blanks  ", 20, {"two blanks"}},
      {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"to abcdefghijkl mn", 5, {"to", "abcde", "fghij", "kl mn"}},
      {"", 10, {""}},
      {"wide", 0.5, {"w", "i", "d", "e"}},  // a character wider than the room stands alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CountingMeasure measure;
    EXPECT_EQ(Lines(BreakParagraph(QString::fromUtf8(c.text), c.room, measure.Function())),
              c.lines);
  }
}

// Breaking costs time in proportion to the text's length: a word of 4,000
// characters in a narrow box, and as many characters of words in a wide one.
TEST(LineBreaking, EachCharacterIsMeasuredABoundedNumberOfTimes) {
  for (const int length : {1000, 4000}) {
    SCOPED_TRACE(length);
    const QString word(length, u'x');
    CountingMeasure narrow;
    const auto pieces = BreakParagraph(word, 25, narrow.Function());
    ASSERT_EQ(pieces.size(), static_cast<size_t>((length + 24) / 25));
    EXPECT_LE(narrow.measured, 6LL * length);

    QString words;
    for (int i = 0; i < length / 5; ++i) words += u"word ";
    for (const double room : {30.0, 1e9}) {
      CountingMeasure measure;
      const auto lines = BreakParagraph(words, room, measure.Function());
      for (const QString& l : lines) EXPECT_LE(l.size(), room);
      EXPECT_LE(measure.measured, 6LL * length);
    }
  }
}

}  // namespace
}  // namespace skx::report
