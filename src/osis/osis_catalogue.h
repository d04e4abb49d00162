// The whole data folder's categories with their segments, and its team
// categories, for clients of events that work with delivered codes.
#pragma once

#include "core/store/records.h"
#include "osis/osis_document.h"

namespace skx::osis {

// The attributes of a category (ID to TypeName) and of a team category link,
// as Segment_Start writes them for the loaded one and the catalogue for every
// row.
void SetOsisCategoryAttributes(OsisDom& dom, xml::XmlNode* element,
                               const store::CatRecord& category);
void SetOsisTeamCategoryAttributes(OsisDom& dom, xml::XmlNode* element,
                                   const store::TccRecord& link);

// Appends Categories (every category row in id order, each with its
// segments, highest segment id first) and TeamCategories (every team
// category row) to parent. Nothing is added when the segment table has no
// SCP_ID tag.
void AddOsisCategories(OsisDom& dom, xml::XmlNode* parent, bool usOsis);

}  // namespace skx::osis
