/*
 * Answers element lookups by name, by name and group, or by id with binary searches over sorted
 * copies of the element list. ElementListChanged only marks the copies stale, and the next lookup
 * rebuilds them through Current. Code that alters ElementList therefore has to call it, or lookups
 * keep returning slots by the old contents. The slot number is the last sort criterion, so among
 * duplicates the lowest slot comes first.
 */
#include "scoring/elements/element_index.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "core/store/letter_codes.h"
#include "platform/os/cp1252.h"
#include "scoring/elements/element_lists.h"

namespace skx::scoring {
namespace {

constexpr size_t kNameSize = sizeof store::ElmRecord{}.ELM_SNAME;

struct NameEntry {
  char name[kNameSize];  // upper case, not terminated: length counts
  uint8_t length;
  char group;
  int16_t slot;

  std::string_view Name() const { return {name, length}; }
};

// Groups as the index keeps them: the NUL the program writes for an empty
// group and the blank of another program's row are one empty group.
char GroupKey(char group) { return store::IsEmptyCode(group) ? '\0' : group; }

bool NameGroupLess(const NameEntry& a, const NameEntry& b) {
  return std::make_tuple(a.Name(), a.group, a.slot) < std::make_tuple(b.Name(), b.group, b.slot);
}

struct Index {
  bool stale = true;
  std::vector<NameEntry> byName;                  // by name, group, slot
  // Kept as a separate contiguous array so that SlotsNamed can return a run of slots as two plain
  // pointers.
  std::vector<int16_t> slots;                     // the slots of byName, in its order
  std::vector<NameEntry> firstOfName;             // one per name: its first slot
  std::vector<std::pair<int32_t, int16_t>> byId;  // by id, slot
};

Index& TheIndex() {
  static Index index;
  return index;
}

const Index& Current() {
  Index& index = TheIndex();
  if (index.stale) IndexElementList();
  return index;
}

}  // namespace

void ElementListChanged() { TheIndex().stale = true; }

void IndexElementList() {
  Index& index = TheIndex();
  index.byName.clear();
  index.byId.clear();
  index.byName.reserve(ELEMENT_LIST_SLOTS);
  index.byId.reserve(ELEMENT_LIST_SLOTS);
  for (int slot = 0; slot < ELEMENT_LIST_SLOTS; ++slot) {
    // Every slot is indexed, unused ones included; those with an empty name form a run of their
    // own with length 0.
    const store::ElmRecord& e = ElementList[slot];
    NameEntry entry{};
    // The bounded length also covers a name that fills its field without a terminating NUL.
    entry.length = static_cast<uint8_t>(strnlen(e.ELM_SNAME, kNameSize));
    for (size_t i = 0; i < entry.length; ++i) entry.name[i] = os::ToUpper1252(e.ELM_SNAME[i]);
    entry.group = GroupKey(e.ELM_GROUP);
    entry.slot = static_cast<int16_t>(slot);
    index.byName.push_back(entry);
    index.byId.emplace_back(e.ELM_ID, static_cast<int16_t>(slot));
  }
  std::sort(index.byName.begin(), index.byName.end(), NameGroupLess);
  std::sort(index.byId.begin(), index.byId.end());

  index.slots.clear();
  index.firstOfName.clear();
  for (const NameEntry& entry : index.byName) {
    index.slots.push_back(entry.slot);
    // Equal names are adjacent but ordered by group before slot, so the first one met need not
    // have the lowest slot. For one name in group 'P' at slot 40 and group 'S' at slot 7, the
    // entry starts with 40 and is lowered to 7.
    if (index.firstOfName.empty() || index.firstOfName.back().Name() != entry.Name()) {
      index.firstOfName.push_back(entry);
    } else if (entry.slot < index.firstOfName.back().slot) {
      index.firstOfName.back().slot = entry.slot;
    }
  }
  index.stale = false;
}

// The name must already be in upper case, as the index is. The returned pointers lead into the
// index and are valid only until it is rebuilt.
SlotRange SlotsNamed(std::string_view upperName, char group) {
  const Index& index = Current();
  const auto key = std::make_pair(upperName, GroupKey(group));
  // Slots are left out of the comparison, so the two bounds enclose the whole run of this name and
  // group; without a match they coincide and the range is empty.
  const auto first = std::lower_bound(
      index.byName.begin(), index.byName.end(), key,
      [](const NameEntry& e, const auto& k) { return std::make_pair(e.Name(), e.group) < k; });
  const auto last = std::upper_bound(
      first, index.byName.end(), key,
      [](const auto& k, const NameEntry& e) { return k < std::make_pair(e.Name(), e.group); });
  const int16_t* slots = index.slots.data();
  return {slots + (first - index.byName.begin()), slots + (last - index.byName.begin())};
}

int FirstSlotNamed(std::string_view upperName) {
  const Index& index = Current();
  const auto found =
      std::lower_bound(index.firstOfName.begin(), index.firstOfName.end(), upperName,
                       [](const NameEntry& e, std::string_view name) { return e.Name() < name; });
  if (found == index.firstOfName.end() || found->Name() != upperName) return -1;
  return found->slot;
}

int FirstSlotWithId(int32_t id) {
  const Index& index = Current();
  // Pairing the id with the smallest possible slot makes the search stop at the first pair of that
  // id, which holds its lowest slot.
  const auto found = std::lower_bound(index.byId.begin(), index.byId.end(),
                                      std::make_pair(id, std::numeric_limits<int16_t>::min()));
  if (found == index.byId.end() || found->first != id) return -1;
  return found->second;
}

}  // namespace skx::scoring
