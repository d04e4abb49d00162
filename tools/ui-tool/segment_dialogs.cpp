/*
 * Opens one of three set-up dialogs directly for a stored segment, following the segment's key to
 * its category and the category's to its event, then setting the browse selection before the
 * dialog runs. An empty string means success; any other result is the error text.
 */
#include "segment_dialogs.h"

#include <memory>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "setup/browse/browse_context.h"
#include "setup/events_panels/judges_panel_dialog.h"
#include "setup/events_panels/segment_parameters_dialog.h"
#include "setup/events_panels/segment_time_data.h"
#include "setup/selection/selection_state.h"

namespace ui_tool {

namespace store = skx::store;
namespace setup = skx::setup;

std::string OpenSegmentDialog(int32_t segmentId, const std::string& which) {
  // Checked before any row is read or selection changed, so a misspelt name leaves the program's
  // state as it was.
  if (which != "judges" && which != "parameters" && which != "time-data")
    return "segment-dialog takes judges, parameters or time-data, not " + which;
  auto segment = std::make_unique<store::ScpRecord>();
  auto category = std::make_unique<store::CatRecord>();
  auto event = std::make_unique<store::EvtRecord>();
  if (store::ScpAccess(segmentId, store::ACCESS_READ, segment.get()) != 0)
    return "no segment " + std::to_string(segmentId);
  if (store::CatAccess(segment->CAT_ID, store::ACCESS_READ, category.get()) != 0 ||
      store::EvtAccess(category->EVT_ID, store::ACCESS_READ, event.get()) != 0)
    return "the category or event of segment " + std::to_string(segmentId) + " is missing";
  // These globals and the caption keep their new values after the dialog closes; nothing here
  // restores them.
  setup::BrowseEventId = event->EVT_ID;
  setup::BrowseCategoryId = category->CAT_ID;
  setup::BrowseCurrentId = segmentId;
  const std::string caption = std::string(event->EVT_SNAME) + " - " + category->CAT_NAME;
  skx::CopyText(setup::SelectionCaption, sizeof setup::SelectionCaption, caption.c_str());
  int result = 0;
  if (which == "judges")
    result = setup::ShowJudgesPanelDialog({segment.get(), category.get(), event.get()});
  else if (which == "parameters")
    result = setup::ShowSegmentParameterDialog(*segment, event->EVT_CMPTYP);
  else
    (void)setup::EditSegmentTimeData(*segment);
  // Only the first two dialogs set result, so time-data never reaches this write. A result other
  // than 1 skips it too, yet still returns success.
  if (result == 1 && store::ScpAccess(segmentId, store::ACCESS_WRITE, segment.get()) != 0)
    return "the segment row could not be written";
  return {};
}

}  // namespace ui_tool
