// A hand-built panel for the judges' evaluation rows: a senior singles
// category, a segment with its judges seated and one performance whose
// grades, marks and votes the tests set judge by judge.
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/store/records.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"

namespace skx::scoring::testing {

struct Panel {
  std::unique_ptr<store::CatRecord> category = std::make_unique<store::CatRecord>();
  std::unique_ptr<store::ScpRecord> segment = std::make_unique<store::ScpRecord>();
  std::unique_ptr<store::PrfRecord> performance = std::make_unique<store::PrfRecord>();
  std::unique_ptr<store::JesRecord> jes = std::make_unique<store::JesRecord>();
  std::unique_ptr<store::Je4Record> je4 = std::make_unique<store::Je4Record>();

  // Judges in seats 1..judges (persons 101..), nations "N01"...
  explicit Panel(int judges) {
    category->CAT_TYPE = 'S';
    category->CAT_LEVEL = 'S';
    store::ScpRecord& s = *segment;
    s.SCP_ID = 11;
    s.SCP_TYPE = 'S';
    s.SCP_FACTOR = 100;
    s.SCP_CRFRGN = 10;
    for (auto& factor : s.SCP_CRFRnn) factor = 100;
    for (auto& factor : s.SCP_DEFRnn) factor = 100;
    for (auto& slot : s.SCP_DEMJnn) slot = -1;
    for (int seat = 0; seat < judges; ++seat) Seat(seat, 101 + seat);
    store::PrfRecord& p = *performance;
    p.PRF_ID = 501;
    p.PAR_ID = 601;
    p.SCP_ID = 11;
    p.PRF_STNUM = 4;
    for (auto& grades : p.PRF_EnnJnn)
      for (auto& grade : grades) grade = GOE_NONE;
    for (auto& marks : p.PRF_CnnJnn)
      for (auto& mark : marks) mark = -9;
    for (auto& votes : p.PRF_DnnJnn)
      for (auto& vote : votes) vote = -99;
  }

  // seat: 0-based index into SCP_JIDnn (15 is the referee's seat 16).
  void Seat(int seat, int32_t person) {
    segment->SCP_JIDnn[seat] = person;
    char nation[6];
    std::snprintf(nation, sizeof nation, "N%02d", seat + 1);
    CopyText(segment->SCP_JNATnn[seat], nation);
  }

  // Element e (0-based) with a base value and the grades -5..+5 (9 none)
  // of judge columns 0, 1, ...
  void Grades(int e, int16_t baseValue, std::initializer_list<int> grades,
              const char* code = "3Lz") {
    performance->PRF_XBVEnn[e] = baseValue;
    CopyText(performance->PRF_XNAEnn[e], code);
    performance->ElementKinds[e] = 'J';
    int column = 0;
    for (int grade : grades)
      performance->PRF_EnnJnn[e][column++] = GoeCode(static_cast<int16_t>(grade));
  }

  // Component c (0-based) marks of judge columns 0, 1, ...
  void Marks(int c, std::initializer_list<int> marks) {
    int column = 0;
    for (int mark : marks) performance->PRF_CnnJnn[c][column++] = static_cast<int16_t>(mark);
  }
};

}  // namespace skx::scoring::testing
