/*
 * Joins event, category and segment names into a file-name prefix, going as deep as the level
 * letter asks, and cleans the whole text once at the end.
 */
#include "outputs/page_pieces/level_file_prefix.h"

#include <string>

#include "core/store/records.h"
#include "core/util/plain_file_name.h"
#include "core/util/text_copy.h"

namespace skx::outputs {

namespace {

char DisciplinePart(const store::CatRecord& category) {
  if (category.CAT_TYPE == 'P') return 'P';
  if (category.CAT_TYPE == 'D') return 'D';
  if (category.CAT_TYPE == 'T') return 'T';
  // Any gender but 'F' counts as 'M'.
  return category.CAT_GENDER == 'F' ? 'F' : 'M';
}

}  // namespace

const char* BuildLevelFilePrefix(const store::EvtRecord& event, const store::CatRecord& category,
                                 const store::ScpRecord& segment, char level) {
  static char prefix[128];
  std::string text;
  if (event.EVT_SNAME[0] != '\0') text.append(event.EVT_SNAME).append("_");
  if (level != 'E') {
    text.append(category.CAT_NAME).append("_");
    // A segment without a short name also drops the discipline part. "GP", "Team", "SP" with
    // TEC_ID 3, type 'S' and gender 'F' give "GP_Team_SP_F_".
    if (level != 'C' && segment.SCP_SNAM[0] != '\0') {
      text.append(segment.SCP_SNAM).append("_");
      if (category.TEC_ID > 0) text.append(1, DisciplinePart(category)).append("_");
    }
  }
  return CopyText(prefix, PlainFileName(text).c_str());
}

}  // namespace skx::outputs
