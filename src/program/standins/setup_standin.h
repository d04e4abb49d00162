// Stand-in for the master data and event setup: the start-up services and the
// browsers and commands of the menu. Every call is only logged; the choosers
// confirm what they were offered.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

void BrowseNations();
void BrowseElements();
void BrowseDifficultyGroups();
void BrowseVerificationGroups();
void BrowseCodeConversions();

void EditStartingOrder();
void ShowRandomJudgesDraw();
void ClearWorldStandings(char categoryType, char gender);
void ClearCrsPersonData(const char* type, const char* function);
void ClearOdfPersonData(const char* type, const char* function);
void SetTestCrsData(const char* type, const char* function);
void SetRegistrationNumbers(const char* type, const char* function);
void SetOfficialRegistrationNumbers(const char* type, const char* function);
void AssignAccreditationNumbers();

}  // namespace skx::setup
