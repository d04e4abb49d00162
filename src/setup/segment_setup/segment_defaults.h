// The first step of a segment's scoring setup: names, times, factor,
// tie-break, time-limit kind, status and verification group from the
// category and the segment type.
#pragma once

#include "core/store/records.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// Sets those members of the segment in place; names go through the event's
// printing language. A pattern dance whose factor is not the full one shows
// "Please check Segment Factor of Pattern Dance!" when an owner is given.
void SetSegmentDefaults(ui::Window* owner, const store::EvtRecord& event,
                        const store::CatRecord& category, store::ScpRecord& segment);

}  // namespace skx::setup
