/*
 * Runs the modal choice dialogs over the shared Selection. A Select function copies the caller's
 * ids into Selection, sets the levels below to none and opens a dialog whose procedure fills the
 * lists and writes each new choice straight back into Selection. Only after OK are the ids copied
 * out, the chosen rows read from the store and the caption built, so Cancel leaves the caller's
 * values alone even though Selection may have changed. The participant dialog works on the loaded
 * entries of the competition block instead.
 */
#include "setup/selection/select_dialogs.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/util/text_copy.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/selection/selection_lists.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

// Captions made of two parts are cut to 80 characters plus the terminator; the segment caption has
// the full SELECTION_CAPTION_SIZE.
constexpr int kShortCaptionSize = 81;

const char* MissingChoiceText(int32_t requirement) {
  switch (requirement) {
    case kNeedEvent:
      return "Event not selected!";
    case kNeedCategory:
      return "Category not selected!";
    case kNeedSegment:
      return "Segment not selected!";
    case kNeedTeamCompetition:
      return "Team competition not selected!";
    default:
      return "Team not selected!";
  }
}

// Reads the id of the level that RunSelection has set; kNeedTeam is served by the default branch,
// as in MissingChoiceText.
int32_t ChosenAtRequirement() {
  switch (Selection.requirement) {
    case kNeedEvent:
      return Selection.eventId;
    case kNeedCategory:
      return Selection.categoryId;
    case kNeedSegment:
      return Selection.segmentId;
    case kNeedTeamCompetition:
      return Selection.teamCompetitionId;
    default:
      return Selection.teamId;
  }
}

// OK is accepted only with a choice at the dialog's level.
void Confirm(ui::Window* dialog) {
  // The fill takes the first row of a level by default, so -1 normally means there was no row to
  // offer, for example a category without segments. The dialog stays open after the message.
  if (ChosenAtRequirement() == -1) {
    ui::ShowMessageBox(ShellMainWindow(), MissingChoiceText(Selection.requirement), "ERROR!",
                       ui::kBoxOk | ui::kBoxIconWarning);
    return;
  }
  ui::EndDialog(dialog, ui::kIdOk);
}

// The item data is the store id attached when the row was added, not the row index. No highlighted
// row gives -1, the same value that stands for no choice.
int32_t SelectedData(ui::Window* dialog, int list) {
  const int row = ui::ListCurSel(dialog, list);
  return row < 0 ? -1 : static_cast<int32_t>(ui::ListItemData(dialog, list, row));
}

using Filler = void (*)(ui::Window* dialog);

// The messages both hierarchy dialogs share; choose takes a new choice of a
// list and clears the levels below it.
intptr_t HierarchyDialog(ui::Window* dialog, unsigned message, uintptr_t wParam, Filler fill,
                         bool (*choose)(int list, int32_t id)) {
  switch (message) {
    case ui::kMsgInitDialog:
      fill(dialog);
      return 1;
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      const int code = ui::CommandCode(wParam);
      if (id == ui::kIdOk) {
        Confirm(dialog);
        return 1;
      }
      if (id == ui::kIdCancel) {
        ui::EndDialog(dialog, ui::kIdCancel);
        return 1;
      }
      // The list id is not tested, so a double click in any of the lists confirms with whatever
      // the required level holds at that moment.
      if (code == ui::kListDoubleClick) {
        Confirm(dialog);
        return 1;
      }
      // A control that choose does not know returns false and leaves the message unhandled. After
      // a true result the lists are rebuilt, because the levels below now stand at -1 and the fill
      // gives them their first rows: a newly chosen category comes up with its first segment.
      if (code == ui::kListSelChange && choose(id, SelectedData(dialog, id))) {
        fill(dialog);
        ui::RedrawWindow(dialog);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

// Each level clears the ones below it, since their ids belong to the former parent. An id of -1 is
// stored as well, and the refill then takes the first row of that list.
bool ChooseEventLevel(int list, int32_t id) {
  switch (list) {
    case EVENT_LIST_ID:
      Selection.eventId = id;
      Selection.categoryId = -1;
      Selection.segmentId = -1;
      return true;
    case CATEGORY_LIST_ID:
      Selection.categoryId = id;
      Selection.segmentId = -1;
      return true;
    case SEGMENT_LIST_ID:
      Selection.segmentId = id;
      return true;
    default:
      return false;
  }
}

// Follows the same parent rule for event, team competition and team; categoryId and segmentId are
// not touched here.
bool ChooseTeamLevel(int list, int32_t id) {
  switch (list) {
    case EVENT_LIST_ID:
      Selection.eventId = id;
      Selection.teamCompetitionId = -1;
      Selection.teamId = -1;
      return true;
    case TEAM_COMPETITION_LIST_ID:
      Selection.teamCompetitionId = id;
      Selection.teamId = -1;
      return true;
    case TEAM_LIST_ID:
      Selection.teamId = id;
      return true;
    default:
      return false;
  }
}

int RunSelection(const char* resource, int32_t requirement, ui::Procedure proc) {
  // The requirement has to be set before the dialog starts, because Confirm judges OK by it.
  Selection.requirement = requirement;
  return static_cast<int>(ui::RunModalDialog(resource, ShellMainWindow(), std::move(proc)));
}

// The copy is bounded by SELECTION_CAPTION_SIZE, not by the real buffer, so a text that is not
// null has to be that large.
void GiveCaption(char* text, const char* caption) {
  if (text != nullptr) CopyText(text, SELECTION_CAPTION_SIZE, caption);
}

// A blank or zero status counts as active just like 'A'; an entry with any other status is passed
// over by the proposal.
bool IsActive(const store::ParRecord& entry) {
  return entry.PAR_STAT == 'A' || entry.PAR_STAT == ' ' || entry.PAR_STAT == '\0';
}

// StartOrder turns a starting position into a row, and that one row index serves Performances,
// Entries and EntryPersons alike. The position must be below EntryCount.
const store::PrfRecord& PerformanceAt(int position) {
  return block::Performances[block::StartOrder[position].row];
}

}  // namespace

// One procedure serves SELECT_EVT, SELECT_CAT and SELECT_SCP; Selection.requirement alone tells
// which level OK must have.
intptr_t EventSelectionDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                  intptr_t) {
  return HierarchyDialog(dialog, message, wParam, FillEventSelectionLists, ChooseEventLevel);
}

intptr_t TeamSelectionDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  return HierarchyDialog(dialog, message, wParam, FillTeamSelectionLists, ChooseTeamLevel);
}

int SelectEvent(int32_t* eventId, char* text) {
  Selection.eventId = *eventId;
  // With the lower levels at none, the fill gives them their first rows. Selection may therefore
  // hold a category and a segment after the call, though only the event id is handed out.
  Selection.categoryId = -1;
  Selection.segmentId = -1;
  const int result = RunSelection("SELECT_EVT", kNeedEvent, EventSelectionDialogProc);
  if (result != ui::kIdOk) return result;
  *eventId = Selection.eventId;
  // Filling the lists reads one event after another into Selection.event and leaves the last one
  // there, so the chosen row has to be read again by its id before its name is used.
  store::EvtAccess(*eventId, store::ACCESS_READ, &Selection.event);
  UpdateShellTitle(Selection.event.EVT_SNAME);
  GiveCaption(text, Selection.event.EVT_SNAME);
  return result;
}

int SelectCategory(int32_t* eventId, int32_t* categoryId, char* text) {
  Selection.eventId = *eventId;
  Selection.categoryId = *categoryId;
  Selection.segmentId = -1;
  const int result = RunSelection("SELECT_CAT", kNeedCategory, EventSelectionDialogProc);
  if (result != ui::kIdOk) return result;
  *eventId = Selection.eventId;
  *categoryId = Selection.categoryId;
  store::EvtAccess(*eventId, store::ACCESS_READ, &Selection.event);
  store::CatAccess(*categoryId, store::ACCESS_READ, &Selection.category);
  UpdateShellTitle(Selection.event.EVT_SNAME);
  char caption[kShortCaptionSize];
  std::snprintf(caption, sizeof caption, "%s - %s", Selection.event.EVT_SNAME,
                Selection.category.CAT_NAME);
  GiveCaption(text, caption);
  return result;
}

int SelectSegment(int32_t* eventId, int32_t* categoryId, int32_t* segmentId, char* text) {
  // All three ids are preset so that the fill highlights the caller's current path; an id of -1
  // makes that level start on its first row.
  Selection.eventId = *eventId;
  Selection.categoryId = *categoryId;
  Selection.segmentId = *segmentId;
  const int result = RunSelection("SELECT_SCP", kNeedSegment, EventSelectionDialogProc);
  if (result != ui::kIdOk) return result;
  *eventId = Selection.eventId;
  *categoryId = Selection.categoryId;
  *segmentId = Selection.segmentId;
  store::EvtAccess(*eventId, store::ACCESS_READ, &Selection.event);
  store::CatAccess(*categoryId, store::ACCESS_READ, &Selection.category);
  store::ScpAccess(*segmentId, store::ACCESS_READ, &Selection.segment);
  UpdateShellTitle(Selection.event.EVT_SNAME);
  char caption[SELECTION_CAPTION_SIZE];
  std::snprintf(caption, sizeof caption, "%s - %s - %s", Selection.event.EVT_SNAME,
                Selection.category.CAT_NAME, Selection.segment.SCP_NAME);
  GiveCaption(text, caption);
  return result;
}

int SelectTeamCompetition(int32_t* eventId, int32_t* teamCompetitionId, char* text) {
  Selection.eventId = *eventId;
  Selection.teamCompetitionId = *teamCompetitionId;
  Selection.teamId = -1;
  const int result = RunSelection("SELECT_TEC", kNeedTeamCompetition, TeamSelectionDialogProc);
  if (result != ui::kIdOk) return result;
  *eventId = Selection.eventId;
  *teamCompetitionId = Selection.teamCompetitionId;
  store::EvtAccess(*eventId, store::ACCESS_READ, &Selection.event);
  store::TecAccess(*teamCompetitionId, store::ACCESS_READ, &Selection.teamCompetition);
  char caption[kShortCaptionSize];
  std::snprintf(caption, sizeof caption, "%s - %s", Selection.event.EVT_SNAME,
                Selection.teamCompetition.TEC_NAME);
  GiveCaption(text, caption);
  return result;
}

int SelectTeam(int32_t* eventId, int32_t* teamCompetitionId, int32_t* teamId, char* text) {
  Selection.eventId = *eventId;
  Selection.teamCompetitionId = *teamCompetitionId;
  Selection.teamId = *teamId;
  const int result = RunSelection("SELECT_CTE", kNeedTeam, TeamSelectionDialogProc);
  if (result != ui::kIdOk) return result;
  *eventId = Selection.eventId;
  *teamCompetitionId = Selection.teamCompetitionId;
  *teamId = Selection.teamId;
  store::EvtAccess(*eventId, store::ACCESS_READ, &Selection.event);
  // The chosen team goes into resultTeam, because team is the record that the list walk reads its
  // rows into.
  store::CteAccess(*teamId, store::ACCESS_READ, &Selection.resultTeam);
  char caption[kShortCaptionSize];
  std::snprintf(caption, sizeof caption, "%s - %s", Selection.event.EVT_SNAME,
                Selection.resultTeam.CTE_NAT);
  GiveCaption(text, caption);
  return result;
}

int SelectEventAsCurrent(int32_t* eventId, int32_t*, int32_t*, char* text) {
  const int result = SelectEvent(eventId, text);
  if (result != ui::kIdOk) return result;
  // Reached only after OK. Both loaded ids are cleared together with the switch to level 'E', so
  // the block does not go on naming a category or segment loaded before the event was chosen.
  block::Live->LoadedCategoryId = -1;
  block::Live->LoadedSegmentId = -1;
  block::Live->SelectionLevel = 'E';
  return result;
}

// Finds the last locked entry in starting order and returns the first active, numbered entry after
// it. With positions 0 to 4 active and numbered and 0 and 1 locked, last is 1 and the result is 2;
// with nothing locked the scan starts at 0. An unlocked entry before the last locked one is not
// proposed.
int ProposedParticipantRow() {
  const int count = block::Live->EntryCount;
  int last = -1;
  for (int position = 0; position < count; ++position) {
    if (PerformanceAt(position).PRF_LOCK == 1) last = position;
  }
  // When the last locked entry has no numbered entry after it, stay on it.
  if (last > 0 && (last + 1 >= count || PerformanceAt(last + 1).PRF_STNUM == 0)) --last;
  // Where last was stepped back, the scan begins at the locked entry itself: with five entries and
  // position 4 locked, last becomes 3 and position 4 is proposed again if it is active and
  // numbered.
  for (int position = last + 1; position < count; ++position) {
    const int row = block::StartOrder[position].row;
    if (IsActive(block::Entries[row]) && block::Performances[row].PRF_STNUM != 0) return position;
  }
  return -1;
}

intptr_t ParticipantSelectionDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                        intptr_t) {
  switch (message) {
    case ui::kMsgInitDialog: {
      const int count = block::Live->EntryCount;
      for (int position = 0; position < count; ++position) {
        const int row = block::StartOrder[position].row;
        const int16_t number = block::Performances[row].PRF_STNUM;
        // A starting number of 0 means the entry has none, so it gets no row.
        if (number == 0) continue;
        char text[128];
        std::snprintf(text, sizeof text, "%d\t%s", number, block::EntryPersons[row].PCT_PLNAME);
        ui::ListAddItem(dialog, PARTICIPANT_LIST_ID, text, position);
      }
      // When nothing can be proposed, the highlight falls back to the row that SelectParticipant
      // took from the caller's position.
      const int proposed = ProposedParticipantRow();
      ui::ListSetCurSel(dialog, PARTICIPANT_LIST_ID,
                        proposed >= 0 ? proposed : Selection.participantRow);
      return 1;
    }
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      const int code = ui::CommandCode(wParam);
      if (id == ui::kIdOk || (id == PARTICIPANT_LIST_ID && code == ui::kListDoubleClick)) {
        const int row = ui::ListCurSel(dialog, PARTICIPANT_LIST_ID);
        // Without a highlighted row there is no entry to hand on.
        if (row < 0) {
          ui::EndDialog(dialog, ui::kIdCancel);
          return 1;
        }
        Selection.participantRow = row;
        ui::EndDialog(dialog, ui::kIdOk);
        return 1;
      }
      if (id == ui::kIdCancel) {
        ui::EndDialog(dialog, ui::kIdCancel);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

// The caller counts from 1 and the dialog from 0: position 5 opens on row 4 when there is no
// proposal, and row 4 comes back as 5. On Cancel the position is not written.
int SelectParticipant(int16_t* position) {
  Selection.participantRow = *position - 1;
  const int result = static_cast<int>(
      ui::RunModalDialog("SELECT_PART", ShellMainWindow(), ParticipantSelectionDialogProc));
  if (result == ui::kIdOk) *position = static_cast<int16_t>(Selection.participantRow + 1);
  return result;
}

}  // namespace skx::setup
