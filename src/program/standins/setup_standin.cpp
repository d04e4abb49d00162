#include "program/standins/setup_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::setup {

using standins::RecordStandInCall;

namespace {

std::string Text(const char* text) { return text ? text : "(none)"; }

}  // namespace

void BrowseNations() { RecordStandInCall("BrowseNations"); }
void BrowseElements() { RecordStandInCall("BrowseElements"); }
void BrowseDifficultyGroups() { RecordStandInCall("BrowseDifficultyGroups"); }
void BrowseVerificationGroups() { RecordStandInCall("BrowseVerificationGroups"); }
void BrowseCodeConversions() { RecordStandInCall("BrowseCodeConversions"); }
void EditStartingOrder() { RecordStandInCall("EditStartingOrder"); }
void ShowRandomJudgesDraw() { RecordStandInCall("ShowRandomJudgesDraw"); }
void AssignAccreditationNumbers() { RecordStandInCall("AssignAccreditationNumbers"); }

void ClearCrsPersonData(const char* type, const char* function) {
  RecordStandInCall("ClearCrsPersonData " + Text(type) + " " + Text(function));
}

void ClearOdfPersonData(const char* type, const char* function) {
  RecordStandInCall("ClearOdfPersonData " + Text(type) + " " + Text(function));
}

void SetTestCrsData(const char* type, const char* function) {
  RecordStandInCall("SetTestCrsData " + Text(type) + " " + Text(function));
}

void SetRegistrationNumbers(const char* type, const char* function) {
  RecordStandInCall("SetRegistrationNumbers " + Text(type) + " " + Text(function));
}

void SetOfficialRegistrationNumbers(const char* type, const char* function) {
  RecordStandInCall("SetOfficialRegistrationNumbers " + Text(type) + " " + Text(function));
}

void ClearWorldStandings(char categoryType, char gender) {
  RecordStandInCall(std::string("ClearWorldStandings ") + categoryType + " " + gender);
}

}  // namespace skx::setup
