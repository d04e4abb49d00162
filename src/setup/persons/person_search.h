// The person search (PCT_FIND) and its list (PCT_LIST_DLG): find a person,
// couple, team or club by the first letters of its search name or by its id,
// list every row of a kind, edit, create or delete one. The master-data
// commands open the chosen row for editing; person links take its id.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// One search, owned by its caller. The record is the person shown, edited or
// chosen; its PCT_ID is the search's result.
struct PersonSearch {
  store::PctRecord PersonSearchRecord;
  int32_t SelectedPersonId;  // the row chosen in the list; -1: its first row
  char WantedType[4];        // PER, COU, PTS, TEA, CLU, or MIX (any competitor)
  char WantedFunction[4];    // CMP, JDG, COA, or empty
};

// The window property through which the search dialogs reach the search.
inline constexpr char PERSON_SEARCH_PROPERTY[] = "PCT_SEARCH_DATA";
inline constexpr char MIXED_PERSON_TYPE[] = "MIX";

// Control ids of the search and list dialogs.
inline constexpr int FIND_NAME_ID = 2322;
inline constexpr int FIND_ID_ID = 2319;
inline constexpr int FIND_CNAME_ID = 2323;
inline constexpr int FIND_GET_ID = 2320;
inline constexpr int FIND_LIST_ID = 2317;
inline constexpr int FIND_EDIT_ID = 2324;
inline constexpr int FIND_NEW_ID = 2321;
inline constexpr int FIND_CLEAR_ID = 2325;
inline constexpr int FOUND_LIST_ID = 2318;
inline constexpr int FOUND_NEW_ID = 2341;
inline constexpr int FOUND_CHANGE_ID = 2342;
inline constexpr int FOUND_DELETE_ID = 2343;

// Zero-fills the search, starts it from the id and sets the wanted kind
// (an absent function is the empty text).
void StartPersonSearch(PersonSearch* search, int32_t startId, const char* type,
                       const char* function);

// Runs the search modally. With an owner the control must be a person link
// (else -1, nothing opens); OK puts the chosen id into it. With openEditor 1
// the chosen person opens in the person dialog, whose OK writes the row; the
// result is then that dialog's. Otherwise 1 (OK) or 2 (Cancel).
int FindPerson(const char* type, const char* function, ui::Window* owner, int linkControl,
               int openEditor);
// A click on a person link: the search on the link, then its caption from
// the id it holds now. True when the search ended with OK.
bool SearchPersonLink(ui::Window* dialog, int link, const char* type, const char* function);
// The PCT_ID chosen, or -1 when the search was cancelled.
int32_t FindPersonId(const char* type, const char* function);

intptr_t PersonFindDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam);
intptr_t PersonListDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam);
void FillPersonFoundList(ui::Window* dialog, PersonSearch* search);
// A row the mixed search lists: a single competitor, a couple or a
// synchronized skating team.
bool IsMixedCompetitor(const store::PctRecord& row);

// Writes a record the person dialog confirmed: a new one (wasNew) gets the
// next id when it has none and a row of its own; then the row of its id is
// written. 0, or -1 when the row could not be written.
int StoreEditedPerson(store::PctRecord* person, bool wasNew);

// Deletes the person's row with its bests and planned-elements rows; each
// deletion goes to the peer instance. Program texts and roster rows stay.
void DeletePersonRows(int32_t personId);

}  // namespace skx::setup
