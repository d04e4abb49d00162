// What program verification uses of the element lists and the code
// analysis: kinds, lookups, canonical codes, base values and the rules of a
// verification group, gathered under one name so the checkers read
// "elements::ClassifyElement" and nothing else.
#pragma once

#include "scoring/calc/base_value.h"
#include "scoring/calc/element_kind.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/element_names.h"
#include "scoring/elements/verification_groups.h"

namespace skx::verify::elements {

using scoring::ANY_CALC_GROUP;
using scoring::CanonicalElementCode;
using scoring::ClassifyElement;
using scoring::DanceElementFactor;
using scoring::ElementBaseValue;
using scoring::ElementList;
using scoring::ElementShortCode;
using scoring::FindElement;
using scoring::FindVerificationRules;
using scoring::GroupRule;
using scoring::RULE_CODES;
using scoring::RULE_SLOTS;

}  // namespace skx::verify::elements
