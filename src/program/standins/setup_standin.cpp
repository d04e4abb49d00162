#include "program/standins/setup_standin.h"

#include "program/standins/standin_calls.h"

namespace skx::setup {

using standins::RecordStandInCall;

void BrowseNations() { RecordStandInCall("BrowseNations"); }
void BrowseElements() { RecordStandInCall("BrowseElements"); }
void BrowseDifficultyGroups() { RecordStandInCall("BrowseDifficultyGroups"); }
void BrowseVerificationGroups() { RecordStandInCall("BrowseVerificationGroups"); }
void BrowseCodeConversions() { RecordStandInCall("BrowseCodeConversions"); }
void EditStartingOrder() { RecordStandInCall("EditStartingOrder"); }
void ShowRandomJudgesDraw() { RecordStandInCall("ShowRandomJudgesDraw"); }

}  // namespace skx::setup
