// The commands of received lines, one function each, for the dispatcher.
// Each checks the length and ranges of its fields and ignores a line that
// does not fit.
#pragma once

#include <string>

namespace skx::ui {
struct Window;
}

namespace skx::run {

void ReceiveElement(const std::string& line, int live);
void ReceiveElementTime(const std::string& line);
void ReceiveElementInfo(const std::string& line, int live);
void ReceiveElementReview(const std::string& line, int live);
void ReceiveFirstHalf(const std::string& line);
void ReceiveElementDeduction(const std::string& line, int live);
void ReceiveElementDeductionKind(const std::string& line, int live);

void ReceiveGrade(const std::string& line, int live);
void ReceiveComponentMark(const std::string& line, int live);
void ReceiveDeductionVote(const std::string& line, int live);
void ReceiveDeduction(const std::string& line, int live);
void ReceiveConfirmation(const std::string& line, int live);
void ReceiveHelpRequest(const std::string& line, int live);

// The element 0-19 of the two digits at pos, or -1.
int ElementField(const std::string& line, size_t pos);
// The judge slot of the position 1-15 at pos; -1 unmapped; -2 out of range.
int JudgeField(const std::string& line, size_t pos, int* position);
// The line sent back unchanged.
void Echo(const std::string& line, int live);
// A judge's change after a confirmation withdraws it.
void WithdrawConfirmation(int slot, int live);

}  // namespace skx::run
