/*
 * Writes the category catalogue into an OSIS document by walking two tables in tag order.
 * AddOsisCategories reads all segments into one list, and AddCategoryRow picks those of its
 * category from it; the team category links follow in a second pass. The walks select a tag and
 * move the position in the shared CatTable and TccTable without restoring either, so a caller must
 * not count on its old row.
 */
#include "osis/osis_catalogue.h"

#include <vector>

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/conversions.h"
#include "core/util/setup_lists.h"
#include "osis/osis_values.h"
#include "platform/xbase/table.h"
#include "setup/schedule/record_lists.h"
#include "shared/codes/odf_texts.h"

namespace skx::osis {
namespace {

void AddCategoryRow(OsisDom& dom, xml::XmlNode* categories, const store::CatRecord& category,
                    const std::vector<store::ScpRecord>& segments, bool usOsis) {
  xml::XmlNode* element = dom.Add(categories, "Category");
  SetOsisCategoryAttributes(dom, element, category);
  xml::XmlNode* list = dom.Add(element, "Segments");
  for (const store::ScpRecord& segment : segments) {
    // The whole list is scanned for each category, and its order is kept in the output. A segment
    // whose category has no row appears nowhere.
    if (segment.CAT_ID != category.CAT_ID) continue;
    xml::XmlNode* row = dom.Add(list, "Segment");
    dom.Set(row, "ID", IntToText(segment.SCP_ID, false));
    dom.Set(row, "cat_id", IntToText(segment.CAT_ID, false));
    dom.Set(row, "Name", segment.SCP_NAME);
    dom.Set(row, "Abbreviation", segment.SCP_SNAM);
    dom.Set(row, "Type", CharToText(segment.SCP_TYPE));
    dom.Set(row, "ExtDt", segment.SCP_EXTDT);
    dom.Set(row, "Medal", IntToText(segment.SCP_MED, false));
    // The attribute is left out altogether, not written empty, when usOsis is false.
    if (usOsis) dom.Set(row, "Factor_Second_Half", SecondHalfFactorText(segment.SCP_ELFRH2));
  }
}

}  // namespace

void SetOsisCategoryAttributes(OsisDom& dom, xml::XmlNode* element,
                               const store::CatRecord& category) {
  dom.Set(element, "ID", IntToText(category.CAT_ID, false));
  dom.Set(element, "Name", category.CAT_NAME);
  dom.Set(element, "Level", CategoryLevelName(category.CAT_LEVEL, 1));
  dom.Set(element, "Gender", CharToText(category.CAT_GENDER));
  dom.Set(element, "Type", CategoryTypeCode(category.CAT_TYPE));
  dom.Set(element, "tec_id", IntToText(category.TEC_ID, false));
  dom.Set(element, "ExtDt", category.CAT_EXTDT);
  dom.Set(element, "TypeName", feeds::GetDisciplineName(category.CAT_TYPE, category.CAT_GENDER));
}

void SetOsisTeamCategoryAttributes(OsisDom& dom, xml::XmlNode* element,
                                   const store::TccRecord& link) {
  dom.Set(element, "ID", IntToText(link.TCC_ID, false));
  dom.Set(element, "cat_id", IntToText(link.CAT_ID, false));
  dom.Set(element, "nwtec", IntToText(link.TCC_NWTEC, false));
  dom.Set(element, "tec_id", IntToText(link.TEC_ID, false));
}

void AddOsisCategories(OsisDom& dom, xml::XmlNode* parent, bool usOsis) {
  std::vector<store::ScpRecord> segments;
  // Tested before the first element is added, so parent stays unchanged on this failure.
  if (setup::ListSegments(segments) < 0) return;
  xml::XmlNode* categories = dom.Add(parent, "Categories");
  xbase::Table* table = store::CatTable;
  // With no table or no such tag, the Categories element stays but is empty.
  if (table != nullptr && store::SelectTag(table, "CAT_ID") >= 0) {
    for (table->Top(); !table->Eof(); table->Skip(1)) {
      // Cleared for each row, so no field of the previous category can be carried over.
      store::CatRecord category{};
      (void)store::CatAccess(-1, store::ACCESS_READ, &category);
      AddCategoryRow(dom, categories, category, segments, usOsis);
    }
  }
  // Added before the table is tested, so it is present even without any team category.
  xml::XmlNode* teamCategories = dom.Add(parent, "TeamCategories");
  table = store::TccTable;
  if (table != nullptr && store::SelectTag(table, "TCC_ID") >= 0) {
    for (table->Top(); !table->Eof(); table->Skip(1)) {
      store::TccRecord link{};
      (void)store::TccAccess(-1, store::ACCESS_READ, &link);
      SetOsisTeamCategoryAttributes(dom, dom.Add(teamCategories, "TeamCategory"), link);
    }
  }
}

}  // namespace skx::osis
