/*
 * Prints a program of executed elements as tab-separated rows. PrintProgram puts the codes into a
 * blank performance record, has CalcBaseValues work on it, and then reads kinds and base values
 * back from that same record. Category and segment come from the shared competition block, so both
 * must be loaded first. Header and rows have to keep the same column order.
 */
#include "program_rows.h"

#include <string>

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "scoring/calc/base_values_loop.h"
#include "scoring/calc/element_kind.h"
#include "scoring/calc/goe_points.h"
#include "scoring/elements/element_names.h"

namespace element_tool {

using namespace skx;

namespace {

std::string Utf8(const char* text) { return os::Cp1252ToUtf8(text); }

}  // namespace

void PrintHeader(std::FILE* out) {
  std::fputs("CODE\tSHORT\tCANONICAL\tKIND\tBV", out);
  for (int grade = -5; grade <= 5; ++grade) std::fprintf(out, "\tGOE%+d", grade);
  std::fputc('\n', out);
}

void PrintProgram(const std::vector<ExecutedElement>& program, std::FILE* out) {
  store::PrfRecord performance{};
  // Elements beyond PROGRAM_ELEMENTS are dropped silently; the print loop has the same bound, so
  // it reads only slots filled here.
  for (size_t i = 0; i < program.size() && i < static_cast<size_t>(skx::PROGRAM_ELEMENTS); ++i) {
    CopyText(performance.PRF_XNAEnn[i], program[i].code.c_str());
    // Halves are stored as 1 and 2; slots after the program's last element stay 0.
    performance.PRF_EnnHLF[i] = program[i].secondHalf ? 2 : 1;
  }
  // Has to come after the loop above and before the rows, which print the base values it leaves in
  // the record.
  scoring::CalcBaseValues(&performance, 0);

  const int16_t category = block::LoadedCategory->CAT_TYPE;
  const int16_t segment = block::CurrentSegment->SCP_TYPE;
  const int16_t dance = scoring::EffectiveDanceCode(*block::CurrentSegment, performance);
  for (size_t i = 0; i < program.size() && i < static_cast<size_t>(skx::PROGRAM_ELEMENTS); ++i) {
    const char* code = performance.PRF_XNAEnn[i];
    const char kind = performance.ElementKinds[i];
    const std::string shortCode = Utf8(scoring::ElementShortCode(category, segment, code, dance));
    const std::string canonical =
        Utf8(scoring::CanonicalElementCode(category, segment, code, dance));
    // A zero kind would write a NUL byte into the text row, so a blank holds the column.
    std::fprintf(out, "%s\t%s\t%s\t%c\t%d", Utf8(code).c_str(), shortCode.c_str(),
                 canonical.c_str(), kind == '\0' ? ' ' : kind, performance.PRF_XBVEnn[i]);
    for (int grade = -5; grade <= 5; ++grade) {
      // An element without base value gets no grade points in the calculation.
      const int points = performance.PRF_XBVEnn[i] > 0
                             ? scoring::GoePointsOfMark(category, segment, code, dance, kind,
                                                        GoeCode(static_cast<int16_t>(grade)))
                             : 0;
      std::fprintf(out, "\t%d", points);
    }
    std::fputc('\n', out);
  }
}

}  // namespace element_tool
