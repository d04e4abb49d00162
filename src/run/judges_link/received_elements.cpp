// The element commands of received lines: E, e, I, R, Q, KE and KM.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "core/util/times.h"
#include "run/judges_link/info_marks.h"
#include "run/judges_link/line_fields.h"
#include "run/judges_link/line_text.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/link_settings.h"
#include "run/judges_link/received_commands.h"
#include "run/judges_link/received_lines.h"
#include "run/judges_link/state_lines.h"
#include "run/judges_link/timing_log.h"
#include "run/marks/mark_counts.h"
#include "scoring/calc/element_kind.h"

namespace skx::run {

namespace {

constexpr size_t kElementCodeChars = 100;
// One character less than the record's field, so that a time cut to this length leaves room for
// the terminating null.
constexpr size_t kElementTimeChars = sizeof(block::LiveScoreRecord::ElementTimes[0]) - 1;
constexpr int kOwnDeduction = 10;  // the element's own deduction, after the ten kinds
// The column of the row's sum: the kinds sit in 0-9 and the own deduction in 10.
// ReevaluateElements writes the same column as a plain 11.
constexpr int kDeductionSum = 11;
constexpr int kDeductionKinds = 10;

block::LiveScoreRecord& Live() { return *block::Live; }

// Time and half are stored together because the half is worked out from the time and the segment's
// half-time; a time written alone would leave the old half standing.
void SetElementTime(int e, const std::string& time) {
  CopyText(Live().ElementTimes[e], time.c_str());
  Live().ElementHalves[e] =
      static_cast<int16_t>(ElementHalfByTime(block::CurrentSegment->SCP_OFPT2H, time.c_str()));
}

bool InfoCategory(char type) { return type == 'S' || type == 'P' || type == 'D' || type == 'T'; }

// The value goes in before the sum is recomputed, since the sum is taken from the live record
// itself. kind is a column index, not the digit of the line.
void SetElementDeduction(int e, int kind, int16_t value) {
  Live().ElementDeductions[e][kind] = value;
  Live().ElementDeductions[e][kDeductionSum] = static_cast<int16_t>(ElementDeductionSum(Live(), e));
}

}  // namespace

// A new code is stored, marked 'X' and, if the element has no time yet, stamped with the clock. An
// empty one clears the code, confirmation and info mark but keeps the time. Either way the line is
// answered and the panel's confirmation is taken back.
void ReceiveElement(const std::string& line, int live) {
  if (line.size() < 3) return;
  const int e = ElementField(line, 1);
  if (e < 0) return;
  block::LiveScoreRecord& rec = Live();
  const char type = block::LoadedCategory->CAT_TYPE;
  std::string code = TextField(line, 3, kElementCodeChars);
  if (code.empty()) {
    rec.EnteredElements[e][0] = '\0';
    rec.ElementConfirmations[e] = ' ';
    rec.ElementInfos[e][0] = '\0';
  } else {
    // The letter goes before the code is stored, so "FSTW" in ice dance is kept as "STW". The echo
    // below still returns the line as it came.
    if (StripDanceLeadLetter(code, type)) rec.ElementVerificationFlags[e] = 1;
    CopyText(rec.EnteredElements[e], code.c_str());
    rec.ElementConfirmations[e] = 'X';
    // A corrected code keeps the time of the first entry; the clock is taken only for an element
    // without one.
    if (rec.ElementTimes[e][0] == '\0') {
      if (rec.ClockState == 2) {
        // strnlen limits the read to the array, in case the text fills it without a terminating
        // null.
        std::string clock(rec.ClockText, strnlen(rec.ClockText, sizeof rec.ClockText));
        if (clock.size() > kElementTimeChars) clock.resize(kElementTimeChars);
        SetElementTime(e, clock);
      }
      if (IsBackupInstance == 0 && rec.ElementTimes[e][0] != '\0')
        ReplyIRJudge(LineText("e%02d%s", e + 1, rec.ElementTimes[e]), live, TimingLogOn ? 1 : 0,
                     "SendIVR");
    }
  }
  Echo(line, live);
  if (!code.empty()) {
    bool noValue = false;
    const char dance =
        scoring::EffectiveDanceCode(*block::CurrentSegment, *block::CurrentPerformance);
    // noValue is handed to this call to be filled, so the call has to come before the validity
    // line that reads it.
    ReplyIRJudge(CanonicalLine(e, code.c_str(), dance, &noValue), live, 0, "SendIVR");
    // The validity goes out also for replayed lines.
    (void)SendIRJudgeLine(LineText("D%2.2d%c\r\n", e + 1, noValue ? 'N' : 'V').c_str());
  } else {
    ReplyIRJudge(LineText("B%02d", e + 1), live, 0, "SendIVR");
  }
  if (InfoCategory(type)) {
    // The stored mark is passed in along with the code. After an empty code it was cleared above,
    // so no old mark carries over.
    const std::string info =
        ElementInfoMark(code.c_str(), rec.ElementInfos[e], type, LinkSettings.multiChar);
    CopyText(rec.ElementInfos[e], info.c_str());
    ReplyIRJudge(LineText("I%02d%s", e + 1, InfoMarkToWire(info).c_str()), live, 0, "SendIVR");
  }
  // A change to an element voids what the panel confirmed. "F200" is answered only if there was a
  // confirmation to take back.
  if (rec.ElementsConfirmed == 1) {
    rec.ElementsConfirmed = 0;
    ReplyIRJudge("F200", live, 0, "SendIVR");
  }
}

void ReceiveElementTime(const std::string& line) {
  if (line.size() < 3) return;
  const int e = ElementField(line, 1);
  if (e < 0) return;
  const std::string time = TextField(line, 3, line.size());
  if (!ElementTimeInRange(time)) return LogValueOutOfRange(line, "element time");
  SetElementTime(e, time);
}

void ReceiveElementInfo(const std::string& line, int live) {
  if (line.size() < 3) return;
  const int e = ElementField(line, 1);
  if (e < 0) return;
  const std::string text = TextField(line, 3, line.size());
  CopyText(Live().ElementInfos[e], InfoMarkFromWire(text).c_str());
  Echo(line, live);
}

// "R053" sets the review of element 5 (index 4) to 3. A missing or non-digit character counts as
// 0, and the line is echoed in both cases.
void ReceiveElementReview(const std::string& line, int live) {
  if (line.size() < 3) return;
  const int e = ElementField(line, 1);
  if (e < 0) return;
  const char digit = line.size() > 3 ? line[3] : '0';
  Live().ElementReviews[e] =
      static_cast<int16_t>(std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : 0);
  Echo(line, live);
}

void ReceiveFirstHalf(const std::string& line) {
  if (line.size() < 3) return;
  const int e = ElementField(line, 1);
  if (e < 0) return;
  // Just before the half-time; a segment without one gives 0.00, never a
  // negative time.
  const int seconds = std::max(0, block::CurrentSegment->SCP_OFPT2H - 1);
  // A half-time of 120 gives 119 seconds and the text "1.59". The half is not set here directly:
  // SetElementTime derives it from that text.
  SetElementTime(e, LineText("%d.%02d", seconds / 60, seconds % 60).substr(0, kElementTimeChars));
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "Reset time code to 1st half: element %d", e + 1);
}

void ReceiveElementDeduction(const std::string& line, int live) {
  if (line.size() < 3) return;
  const int e = ElementField(line, 2);
  if (e < 0) return;
  const std::optional<float> value = ValueField(line, 4, 0.0f);
  if (!value) return LogValueNotANumber(line);
  if (!DeductionInRange(*value)) return LogValueOutOfRange(line, "deduction");
  SetElementDeduction(e, kOwnDeduction, DeductionFromValue(*value));
  Echo(line, live);
}

void ReceiveElementDeductionKind(const std::string& line, int live) {
  // Five characters guarantee that line[4], the digit of the kind, exists before it is read.
  if (line.size() < 5) return;
  const int e = ElementField(line, 2);
  if (e < 0 || !std::isdigit(static_cast<unsigned char>(line[4]))) return;
  // The kind has one digit; 0 stands for kind 10, which BackupOut files
  // write so that it reads back as kind 10.
  const int kind = line[4] == '0' ? kDeductionKinds : line[4] - '0';
  const std::optional<float> value = ValueField(line, 5, 0.0f);
  if (!value) return LogValueNotANumber(line);
  if (!DeductionInRange(*value)) return LogValueOutOfRange(line, "deduction");
  // Kinds 1-10 go to columns 0-9: "KM0530.5" puts the 0.5 for kind 3 of element 5 into row 4,
  // column 2.
  SetElementDeduction(e, kind - 1, DeductionFromValue(*value));
  Echo(line, live);
}

}  // namespace skx::run
