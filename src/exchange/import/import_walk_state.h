// What the walk of an own-format file knows while it goes: which enclosing
// list elements are open (a Person means something else in each), the
// competition-block slots it fills, the ids it has matched or created, and
// one working record per table. One import runs at a time; the ids of the
// last event and category stay from one import to the next, so that the
// next segment's event choice proposes them.
#pragma once

#include <cstdint>
#include <map>

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "exchange/format/exchange_document.h"

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

struct ImportChoices;

// Seats of a segment's panel the import fills (SCP_JID01 to SCP_JID22).
inline constexpr int IMPORT_OFFICIAL_SEATS = 22;
// Partners of a couple.
inline constexpr int COUPLE_PARTNERS = 2;

struct ImportWalkState {
  bool eventSeen = false;
  bool eventStored = false;
  bool categorySeen = false;
  bool categoryStored = false;
  bool judgesListOpen = false;
  bool teamMembersOpen = false;
  bool clubListOpen = false;
  bool officialListOpen = false;
  bool teamListOpen = false;
  bool athleteListOpen = false;
  bool coupleListOpen = false;

  int32_t participantIndex = -1;  // competition-block slot of the current participant
  int32_t judgeIndex = -1;        // last officials' seat filled
  int32_t teamMemberIndex = -1;   // 0 first, 1 second partner of the current participant
  int32_t performanceIndex = -1;  // last performance slot filled
  int32_t segmentId = 0;          // SCP_ID of the current Segment element as the file has it
  int32_t eventId = 0;
  int32_t categoryId = 0;
  int32_t currentPersonId = 0;  // last person of an official, athlete or team list
  int32_t currentClubId = -1;   // that person's club
  int32_t coupleId = 0;
  int32_t partnerIds[COUPLE_PARTNERS] = {};
  int32_t partnerClubIds[COUPLE_PARTNERS] = {};
  int16_t partnerIndex = -1;
  int32_t currentGroupId = -1;  // WBG_ID of the open Verification_Group

  // The PAR_ID each participant slot had in the file, and where the file's
  // participants of the current category were stored, so that performances
  // find their participant by id in every segment of the category.
  int32_t fileParticipantIds[block::MAX_ENTRIES] = {};
  std::map<int32_t, int32_t> storedParticipantIds;

  store::EvtRecord event{};
  store::CatRecord category{};
  store::ScpRecord segment{};
  store::ElmRecord element{};
  store::EllRecord level{};
  store::DgrRecord feature{};
  store::WbgRecord group{};
  store::WbpRecord rule{};
  store::NatRecord nation{};
  store::PctRecord person{};
  store::PelRecord planned{};
};

// The walk's state and what it works with for the time of one file.
struct ImportWalk {
  ImportWalkState& state;
  const ImportChoices& choices;
  xml::XmlDocument& document;
  // Whether a declaration stands before the root, which the parsed document
  // keeps no node for.
  OpenedDocument opened;
};

// The one state of the program's imports.
ImportWalkState& ProgramImportWalkState();

}  // namespace skx::exchange
