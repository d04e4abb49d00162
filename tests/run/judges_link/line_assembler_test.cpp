#include "run/judges_link/line_assembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skx::run {
namespace {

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
  const std::string nul(1, '\0');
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
    LineAssembler assembler;
    EXPECT_EQ(FeedAll(assembler, c.parts), c.lines) << c.name;
  }
}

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
