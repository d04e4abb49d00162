#include "setup/segment_setup/segment_setup.h"

#include <memory>

#include "core/util/text_copy.h"
#include "setup/segment_setup/builtin_setup.h"
#include "setup/segment_setup/setup_template_hook.h"

namespace skx::setup {
namespace {

constexpr char kNoCode = static_cast<char>(0xFF);
constexpr int16_t kNoMajority = -1;

// Empty components and deductions, the codes "none" and no majority slot.
void ClearComponentsAndDeductions(store::ScpRecord& segment) {
  for (int i = 0; i < PROGRAM_COMPONENTS; ++i) {
    segment.SCP_CRITnn[i][0] = '\0';
    segment.SCP_CRSHnn[i][0] = '\0';
    segment.SCP_CRFRnn[i] = 0;
  }
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    segment.SCP_DEDUnn[i][0] = '\0';
    segment.SCP_DEFRnn[i] = 0;
    segment.SCP_DEEDnn[i] = kNoCode;
    segment.SCP_DEVCnn[i] = kNoCode;
  }
  for (int16_t& majority : segment.SCP_DEMJnn) majority = kNoMajority;
}

void TakeTemplate(const store::ScpRecord& setup, store::ScpRecord& segment) {
  CopyText(segment.SCP_NAME, setup.SCP_NAME);
  CopyText(segment.SCP_TVNAME, setup.SCP_TVNAME);
  CopyText(segment.SCP_SNAM, setup.SCP_SNAM);
  segment.SCP_FACTOR = setup.SCP_FACTOR;
  segment.SCP_MPRIO = setup.SCP_MPRIO;
  segment.SCP_OFPTIM = setup.SCP_OFPTIM;
  segment.SCP_OFPTLI = setup.SCP_OFPTLI;
  segment.SCP_OFPT2H = setup.SCP_OFPT2H;
  segment.SCP_WBG_ID = setup.SCP_WBG_ID;
  segment.SCP_QCRITI = setup.SCP_QCRITI;
  segment.SCP_QNUM = setup.SCP_QNUM;
  segment.SCP_ELFRH2 = setup.SCP_ELFRH2;
  segment.SCP_ELBVF2 = setup.SCP_ELBVF2;
  segment.SCP_CRFRGN = setup.SCP_CRFRGN;
  for (int i = 0; i < PROGRAM_COMPONENTS; ++i) {
    CopyText(segment.SCP_CRITnn[i], setup.SCP_CRITnn[i]);
    CopyText(segment.SCP_CRSHnn[i], setup.SCP_CRSHnn[i]);
    segment.SCP_CRFRnn[i] = setup.SCP_CRFRnn[i];
  }
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    CopyText(segment.SCP_DEDUnn[i], setup.SCP_DEDUnn[i]);
    segment.SCP_DEFRnn[i] = setup.SCP_DEFRnn[i];
    segment.SCP_DEEDnn[i] = setup.SCP_DEEDnn[i];
    segment.SCP_DEVCnn[i] = setup.SCP_DEVCnn[i];
  }
  for (int m = 0; m < 3; ++m) segment.SCP_DEMJnn[m] = setup.SCP_DEMJnn[m];
}

}  // namespace

int ApplySegmentSetup(ui::Window* owner, char competitionType, const store::CatRecord& category,
                      store::ScpRecord& segment, const char* fileName, bool force) {
  auto setup = std::make_unique<store::ScpRecord>();
  ClearComponentsAndDeductions(*setup);
  bool found = false;
  if (competitionType != INTERNATIONAL_COMPETITION) {
    const int imported =
        ImportSegmentSetup(owner, category, segment, *setup, fileName == nullptr ? "" : fileName);
    // A cancelled file choice changes nothing, whatever force asks.
    if (imported < 0) return 0;
    found = imported == 1;
  }
  if (!found && !force) return 0;
  ClearComponentsAndDeductions(segment);
  if (found) {
    TakeTemplate(*setup, segment);
    return 1;
  }
  ApplyBuiltInComponents(category, segment);
  ApplyBuiltInDeductions(category, segment);
  return 1;
}

}  // namespace skx::setup
