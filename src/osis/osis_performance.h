// The performance and result messages: one document message per call whose
// content the command character chooses - the current performance's
// details, one of the four result lists, all lists at once, or the Action
// alone - and the detail block (criteria, deductions, elements) of one
// performance that the details and the segment result list share.
#pragma once

#include "core/store/records.h"
#include "osis/osis_document.h"

namespace skx::osis {

// command: 'a'/'z' Prf_Details, 'b' segment result, 'c' category result,
// 'd' start list, 'e' team result (team competitions only), 'I'/'%' all
// four, anything else the Action alone. summary 1: the short lists. 0.
int SendOsisPerformance(char command, int summary, int part);

// The criteria, deduction and element lists of a performance under parent.
// live: the element codes, counts and review flags of the live record
// (Prf_Details); otherwise the performance's stored codes (result lists).
void AddPerformanceDetailBlock(OsisDom& dom, xml::XmlNode* parent,
                               const store::PrfRecord& performance, bool live);

// Deduction_List of 17 deductions in hundredths: those above 0, the 5th
// with its Ded_Count.
void AddDeductionList(OsisDom& dom, xml::XmlNode* parent, const int16_t* deductions);

// The number of falls that a fall deduction of the given hundredths counts
// in this category, as the Ded_Count of deduction 5 shows it.
std::string FallCountText(int16_t deduction);

}  // namespace skx::osis
