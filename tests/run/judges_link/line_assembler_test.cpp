/*
 * Checks how bytes from a judges' line, arriving in bursts of any size, become complete lines. An
 * assembler keeps the unfinished text between calls of Feed and hands each line to a callback at
 * its CR. The tests cover the three ways standing text is discarded: it grows too long, a command
 * sent again cuts it off, or it stalls. The last two tests cover the time a line needs on a serial
 * port and the separation of assemblers.
 */
#include "run/judges_link/line_assembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skx::run {
namespace {

// All parts go through one assembler, so a line may span several of them. Text still without its
// CR at the end is not in the result.
std::vector<std::string> FeedAll(LineAssembler& assembler, const std::vector<std::string>& parts) {
  std::vector<std::string> lines;
  for (const std::string& part : parts)
    assembler.Feed(part.data(), part.size(),
                   [&](const std::string& line) { lines.push_back(line); });
  return lines;
}

struct AssemblyCase {
  const char* name;
  std::vector<std::string> parts;  // bytes as they arrive, burst by burst
  std::vector<std::string> lines;  // complete lines
};

TEST(LineAssembler, CompletesLinesAtCrOnly) {
  // Built by count, since a string made from the literal would end at the NUL and be empty.
  const std::string nul(1, '\0');
  // One character more than the longest line kept, which is 101.
  const std::string overlong(102, 'G');
  const std::vector<AssemblyCase> cases = {
      {"CR LF", {"E013T\r\n"}, {"E013T"}},
      {"LF alone never completes", {"E013T\nX\n"}, {}},
      {"leading NUL dropped", {nul + "X\r"}, {"X"}},
      {"split across bursts", {"G01", "05-", "2\r", "\nX\r\n"}, {"G0105-2", "X"}},
      {"101 characters kept", {std::string(101, 'A') + "\r"}, {std::string(101, 'A')}},
      {"over-long dropped whole", {overlong + "\rX\r"}, {"X"}},
      {"over-long tail not applied", {overlong + "TAIL", "MORE\r\nF011\r"}, {"F011"}},
      {"empty line not processed by LF", {"\n\r\n"}, {""}},
  };
  for (const AssemblyCase& c : cases) {
    // A new assembler for each case, as some cases leave unfinished text that would run into the
    // next.
    LineAssembler assembler;
    EXPECT_EQ(FeedAll(assembler, c.parts), c.lines) << c.name;
  }
}

// A line sent again into the half of itself that stood: where the half can
// only hold numbers, the command letter that begins the line sent again
// cuts the half off. Lines that carry letters are never cut.
TEST(LineAssembler, AHalfLineIntoWhichANewLineBeginsIsDropped) {
  const std::string nul(1, '\0');
  // In "mark", the second M cuts off M05017 and M05017.25 remains. A letter directly after the
  // command letter cuts nothing, so MM05017.25 stays whole and the run of G grows until it is
  // dropped as over-long.
  const std::vector<AssemblyCase> cases = {
      {"mark", {"M05017", "M05017.25\r\n"}, {"M05017.25"}},
      {"grade in one burst", {"G0302G0302-1\r"}, {"G0302-1"}},
      {"other command", {"M0501F011\r"}, {"F011"}},
      {"vote", {"KJ0310-1KJ0310-1.00\r"}, {"KJ0310-1.00"}},
      {"time", {"e010.3e010.35\r"}, {"e010.35"}},
      {"after a leading NUL", {nul + "M0501M05017.25\r"}, {"M05017.25"}},
      {"K and the second letter of its command",
       {"KE01-1.0\rKM011-0.5\rKJ0310-1.00\rK01 -1.0\r"},
       {"KE01-1.0", "KM011-0.5", "KJ0310-1.00", "K01 -1.0"}},
      {"lines carrying letters",
       {"E01FSTW1\rE023LoE023Lo\rI01#F\rsN\rZR\r?R01\rV1\r"},
       {"E01FSTW1", "E023LoE023Lo", "I01#F", "sN", "ZR", "?R01", "V1"}},
      {"a command alone", {"MM05017.25\r"}, {"MM05017.25"}},
      {"no number line already", {"M0501xM05017.25\r"}, {"M0501xM05017.25"}},
      {"run of command letters", {std::string(200, 'G') + "\rX\r"}, {"X"}},
  };
  for (const AssemblyCase& c : cases) {
    LineAssembler assembler;
    EXPECT_EQ(FeedAll(assembler, c.parts), c.lines) << c.name;
  }
}

TEST(LineAssembler, AStalledHalfLineIsDroppedAndTheLineSentAgainTaken) {
  std::vector<std::string> lines;
  const auto take = [&](const std::string& line) { lines.push_back(line); };
  LineAssembler assembler("IRJudge1");
  assembler.Feed("E023L", 5, take);
  // The L in this half rules out a cut by the next command letter, so without the drop the text
  // would run on as E023LE023Lo.
  assembler.DropStalled(108);
  assembler.Feed("E023Lo\r", 7, take);
  assembler.DropStalled(108);  // nothing stands: nothing happens
  // An over-long line stays dropped up to its end.
  const std::string overlong(102, 'A');
  assembler.Feed(overlong.data(), overlong.size(), take);
  assembler.DropStalled(108);
  assembler.Feed("TAIL\rX\r", 7, take);
  EXPECT_EQ(lines, (std::vector<std::string>{"E023Lo", "X"}));
}

TEST(LineAssembler, ALineTakesItsTimeAtTheSpeedOfTheSerialLine) {
  net::SerialSettings settings;
  settings.baudRate = 9600;
  settings.byteSize = 8;
  // 1030 bits at 9600 baud take 107.3 ms, rounded up.
  EXPECT_EQ(SerialLineTimeMs(settings), 108u);  // 103 characters of 10 bits
  settings.baudRate = 1200;
  settings.byteSize = 7;
  settings.parity = net::kParityEven;
  settings.stopBits = net::kTwoStopBits;
  // A start bit, 7 data bits, parity and 2 stop bits make 11 bits a character: 1133 bits at 1200
  // baud take 944.2 ms, rounded up.
  EXPECT_EQ(SerialLineTimeMs(settings), 945u);
  settings.baudRate = 115200;
  // The same 1133 bits would take under 10 ms here, so the lower limit applies.
  EXPECT_EQ(SerialLineTimeMs(settings), JUDGES_LINE_STALL_MIN_MS);
}

// Two lines are fed in turns while both are unfinished. With shared text, the M of the second
// would cut off the G0101 of the first.
TEST(LineAssembler, EachLineKeepsItsOwnText) {
  LineAssembler first("IRJudge1");
  LineAssembler second("IRJudge2");
  std::vector<std::string> lines;
  const auto take = [&](const std::string& line) { lines.push_back(line); };
  first.Feed("G0101", 5, take);
  second.Feed("M0102", 5, take);
  first.Feed("2\r", 2, take);
  second.Feed("7.25\r", 5, take);
  EXPECT_EQ(lines, (std::vector<std::string>{"G01012", "M01027.25"}));
}

}  // namespace
}  // namespace skx::run
