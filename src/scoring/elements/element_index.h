// Indexes of the element list by short name and by id, so that a lookup
// costs the same wherever its element sits in the list (a championship list
// holds 4,000 elements, and a segment's calculation looks thousands of
// codes up).
//
// The indexes describe the list as it stands: every slot, the empty ones
// included, so that a lookup through them finds exactly the slot a scan from
// the first slot would. LoadElementList rebuilds them; ClearElementList marks
// them stale, and code that writes slots of ElementList directly (names,
// groups or ids) calls ElementListChanged afterwards. A stale index is
// rebuilt by the next lookup.
#pragma once

#include <cstdint>
#include <string_view>

namespace skx::scoring {

// The list's short names, groups or ids changed: rebuild before the next
// lookup.
void ElementListChanged();

// Builds the indexes from the list now.
void IndexElementList();

// The slots, in list order, whose ELM_SNAME in upper case (Windows-1252) is
// upperName and whose ELM_GROUP is group (an empty group matches a NUL or a
// blank one).
class SlotRange {
 public:
  SlotRange(const int16_t* first, const int16_t* last) : first_(first), last_(last) {}
  const int16_t* begin() const { return first_; }
  const int16_t* end() const { return last_; }

 private:
  const int16_t* first_;
  const int16_t* last_;
};
SlotRange SlotsNamed(std::string_view upperName, char group);

// The first slot whose ELM_SNAME in upper case is upperName, whatever its
// group; -1 when none.
int FirstSlotNamed(std::string_view upperName);

// The first slot whose ELM_ID is id; -1 when none.
int FirstSlotWithId(int32_t id);

}  // namespace skx::scoring
