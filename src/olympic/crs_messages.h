// The CRS messages: the athletes (X01), officials (X02) and couples and
// teams (X30) of the person table, the schedule of the loaded event (X05),
// and the start list (X34), segment results (X35) and category results with
// medallists (X36) of the loaded category. Each builds its document in
// XMLDom2 and saves it as the current message file (result_frame.h); each
// returns 1, or -1 when its data cannot be read.
#pragma once

namespace skx::olympic {

// modificationType: empty lists every athlete with [CRSMessages]
// X01AllMsgType as indicator; "N" those with status 'N', "U" those with
// status 'C'; any other text none.
int WriteCrsAthleteLists(const char* modificationType);
// The same for the officials, with X02AllMsgType.
int WriteCrsOfficials(const char* modificationType);
int WriteCrsTeamLists();

int WriteCrsScheduleList();
int WriteCrsStartList();
int WriteCrsResults();
// mode 'E': an empty Results root, nothing loaded.
int WriteCrsMedallistResults(char mode);

}  // namespace skx::olympic
