/*
 * Fills the type and dance combos of the element dialog to suit an element group. Each type table
 * pairs a visible text with the one-letter code kept in the record, and the group letter decides
 * which table is added. Both functions empty their combo before filling and finally enable it only
 * for groups that have a choice to offer. Groups 'C' and 'D' get dances and no types; the groups
 * with type tables get the reverse.
 */
#include "setup/masterdata/element_groups.h"

#include <cstring>
#include <span>

#include "core/fields/combo_items.h"
#include "platform/ui/controls.h"
#include "setup/events/dance_combo.h"

namespace skx::setup {
namespace {

// Codes have a meaning only together with the group: 'O' is "Spin" here, "Side-by-Side Spin" for
// pairs and "Synchronized Spin" in the synchronized table. Changing a code would orphan the
// records that store it.
constexpr ComboEntry kSinglesTypes[] = {
    {"Jump", 'J'},          {"Jump Combination", 'C'}, {"Jump Sequence", 'L'}, {"Spin", 'O'},
    {"Step Sequence", 'S'}, {"Spiral Sequence", 'U'},  {"Move", 'B'},
};

constexpr ComboEntry kPairsTypes[] = {
    {"Side-by-Side Jump", 'J'},
    {"Jump Combination", 'C'},
    {"Jump Sequence", 'L'},
    {"Throw Jump", 'V'},
    {"Side-by-Side Spin", 'O'},
    {"Pair Spin", 'Q'},
    {"Lift", 'M'},
    {"Twist Lift", 'N'},
    {"Step Sequence", 'S'},
    {"Spiral Sequence", 'U'},
    {"Death Spiral", 'A'},
    {"Pivot Figure", 'Y'},
    {"Move", 'B'},
};

// "Pattern" belongs to the rhythm dance only.
constexpr ComboEntry kPatternType = {"Pattern", 'a'};
// "Lift" must stay first, because ElementTypeCombo splits the table after one entry to insert
// "Pattern".
constexpr ComboEntry kDanceTypes[] = {
    {"Lift", 'M'},
    {"Lift Combination", 'X'},
    {"Spin", 'O'},
    {"Step Sequence", 'S'},
    {"Combination Step Sequences", 'j'},
    {"Twizzle", 'T'},
    {"Combination Set of Twizzles", 'c'},
    {"Transition", '-'},
};

constexpr ComboEntry kSynchroTypes[] = {
    {"Linear Block", 'o'},       {"Pivoting Block", 'D'},    {"Rotating Circle", 'E'},
    {"Traveling Circle", 'l'},   {"Linear Line", 'F'},       {"Pivoting Line", 'k'},
    {"Rotating Wheel", 'p'},     {"Traveling Wheel", 'W'},   {"Intersection", 'I'},
    {"Moves in the field", 'G'}, {"Synchronized Spin", 'O'}, {"No Hold Step Seq", 'S'},
    {"Block Step Seq", 'd'},     {"Circle Step Seq", 'e'},   {"Combination element", 'K'},
    {"Pair element", 'P'},       {"Spiral element", 'b'},    {"Creative element", 'f'},
    {"Group Lift element", 'g'}, {"Moves element", 'h'},     {"Choreographic element", 'i'},
    {"Twizzle element", 'n'},    {"Mixed element", 'm'},     {"Artistic Block", 'q'},
    {"Artistic Line", 'r'},      {"Artistic Circle", 's'},   {"Artistic Wheel", 't'},
};

// Takes a span so that whole tables, parts of one and a single entry can be added alike.
void AddEntries(ui::Window* dialog, std::span<const ComboEntry> entries) {
  for (const ComboEntry& entry : entries)
    AddComboItem(dialog, ELEMENT_TYPE_COMBO_ID, entry.text, entry.data);
}

}  // namespace

void ElementTypeCombo(ui::Window* dialog, char group) {
  // Removes the entries of the previous group, which would otherwise remain when the group
  // changes.
  ResetCombo(dialog, ELEMENT_TYPE_COMBO_ID);
  switch (group) {
    case 'S':
      AddEntries(dialog, kSinglesTypes);
      break;
    case 'P':
      AddEntries(dialog, kPairsTypes);
      break;
    case 'I':
    case 'O':
    case 'R':
      // For 'R' the order becomes "Lift", "Pattern", "Lift Combination" and so on, nine types in
      // all; 'I' and 'O' get the eight without "Pattern".
      AddEntries(dialog, std::span(kDanceTypes).first(1));
      if (group == 'R') AddEntries(dialog, std::span(&kPatternType, 1));
      AddEntries(dialog, std::span(kDanceTypes).subspan(1));
      break;
    case 'T':
    case 'U':
      AddEntries(dialog, kSynchroTypes);
      break;
    default:
      break;
  }
  // The blank entry is added for every group, so an element without a type can be shown and saved;
  // for unknown groups it is the only one.
  AddComboItem(dialog, ELEMENT_TYPE_COMBO_ID, " ", ' ');
  // The test for null is needed because strchr also finds the terminating null of the string and
  // would enable the combo for an empty group.
  ui::EnableItem(dialog, ELEMENT_TYPE_COMBO_ID,
                 group != '\0' && std::strchr("SPIORTU", group) != nullptr);
}

// The combo id is a parameter, so the function is not tied to one dialog.
void FillElementDanceCombo(ui::Window* dialog, int id, char group) {
  const bool pattern = group == 'C' || group == 'D';
  if (pattern) {
    (void)FillCompulsoryDanceCombo(dialog, id, group);
  } else {
    // Other groups are left with a lone blank, which replaces dances of an earlier group and gives
    // the disabled combo a valid value.
    ResetCombo(dialog, id);
    AddComboItem(dialog, id, " ", ' ');
  }
  ui::EnableItem(dialog, id, pattern);
}

}  // namespace skx::setup
