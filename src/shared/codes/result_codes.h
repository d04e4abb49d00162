// The fixed-width codes that name an event, a category (an event of a
// discipline), a team phase or a unit (a segment) in the ODF and TV feeds, the
// result files and the live feed: the 34-character result-system code and the
// 9-character short code.
//
// An event in stored-code mode (EVT_CMPTYP 'O', or [General] ODF 1) takes the
// codes delivered with its categories and segments (CAT_EXTDT, SCP_EXTDT)
// instead of composing them; a stored code that is empty or of the wrong
// length gives "???" (or "?") in place of each part taken from it.
#pragma once

#include <string>
#include <string_view>

#include "core/store/records.h"

namespace skx::feeds {

// Kinds of code, as MakeRscCode and MakeEventCode take them.
inline constexpr int CODE_EVENT = 0;
inline constexpr int CODE_CATEGORY = 1;
inline constexpr int CODE_TEAM = 2;  // the phase of a team competition's category
inline constexpr int CODE_UNIT = 3;

inline constexpr size_t RSC_CODE_LENGTH = 34;
inline constexpr size_t SHORT_CODE_LENGTH = 9;

// Part indexes of both code forms (GetRscCodePart, GetEventCodePart).
inline constexpr int CODE_PART_SPORT = 0;
inline constexpr int CODE_PART_GENDER = 1;
inline constexpr int CODE_PART_EVENT = 2;
inline constexpr int CODE_PART_UNIT = 3;
inline constexpr int CODE_PART_PHASE = 4;

// True when the event's categories and segments carry their codes.
bool UsesStoredCodes(const store::EvtRecord* event);

// The 34-character code of the given kind. Any record may be missing (an
// empty record stands in); the segment only matters for the team and unit
// kinds. The result is also kept as LastRscCode.
std::string MakeRscCode(const store::EvtRecord* event, const store::CatRecord* category,
                        const store::ScpRecord* segment, int type);

// The 9-character short code, or MakeRscCode when longForm is set; kept as
// LastRscCode as well.
std::string MakeEventCode(const store::EvtRecord* event, const store::CatRecord* category,
                          const store::ScpRecord* segment, int type, bool longForm = false);

// The kind of code that an output level letter asks for: 'E' event,
// 'C' category, 'T' team, any other letter unit.
int CodeTypeOfLevel(char level);
std::string MakeRscCodeByLevel(const store::EvtRecord* event, const store::CatRecord* category,
                               const store::ScpRecord* segment, char level, bool longForm);

// One part of a stored 34-character code: "???" when the code is not exactly
// 34 characters long, the whole code for an index outside 0..4.
std::string GetRscCodePart(std::string_view code, int part);
// One part of a stored 9-character short code, in the same way.
std::string GetEventCodePart(std::string_view code, int part);

// The latest code that MakeRscCode or MakeEventCode returned (the sport
// description of a message names the code computed just before it).
const std::string& LastRscCode();

}  // namespace skx::feeds
