// The master-data files of the result folder: the nations (nat.xml), the
// judges among the persons (off.xml) and the participants of the loaded
// category (cat_men.xml, cat_women.xml, cat_dance.xml, cat_pairs.xml or
// cat.xml). Each is built in XMLDom2 under the root of the program's own
// format and saved into the INF folder of the result folder; none is
// announced.
#pragma once

#include "core/store/records.h"

namespace skx::olympic {

// nat.xml, every nation in NAT_ID order. 1, or -1 when the nations table
// has no NAT_ID tag (nothing saved).
int WriteNationsFile();
// off.xml, every person with the function JDG in PCT_ID order. 1, or -1
// when the persons table has no PCT_ID tag.
int WriteOfficialsFile();
// The participants file of the loaded category, the entries in start order
// with their athletes. 1.
int WriteParticipantsFile();

// The participants file's name for the category: by gender first (M men,
// F women), then by type (D dance, P pairs), else "cat.xml".
const char* ParticipantsFileName(const store::CatRecord& category);

}  // namespace skx::olympic
