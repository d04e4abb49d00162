// The writers of a person's registration: the discipline with its events,
// the world standing and the personal and season bests of each event, and
// the marks of a substitute, a couple of a team and a skater who only
// competes for a team.
#pragma once

#include <string>

#include "core/store/records.h"

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::feeds {

// The first bests row of the person (full scan in BST_ID order); all zero
// when there is none or the table has no BST_ID tag. Moves the table's row.
store::BstRecord FindPersonBests(int32_t personId);

class OdfDisciplineWriter {
 public:
  explicit OdfDisciplineWriter(xml::XmlDocument& document) : document_(document) {}

  // "Discipline" with the event-level code and IFId (the federation id when
  // there is one); with [ODFMessages] UniName 1 and a university name, the
  // three university entries.
  xml::XmlNode* CreateDiscipline(const store::PctRecord& person);
  // "DisciplineEntry" n: 1 university name, 2 city, 3 short name.
  xml::XmlNode* CreateDisciplineEntry(const store::PctRecord& person, int n);

  // The discipline with one "RegisteredEvent" per entry of the person (his
  // own or his couple's). A skater whose only entry is in a team category is
  // also registered a second time as not participating. The participant
  // table keeps its tag and row; a row whose category cannot be read ends
  // the list there.
  xml::XmlNode* CreateDisciplineWithEvents(const store::PctRecord& person);

  // "RegisteredEvent" of the category with the world standing and bests
  // (when the person has bests), and the substitute, couple and
  // not-participating marks.
  xml::XmlNode* CreateRegisteredEvent(const store::CatRecord& category,
                                      const store::BstRecord& bests, const store::PctRecord& person,
                                      bool hasBests, bool notParticipating, bool onlyTeam);

 private:
  xml::XmlDocument& document_;
};

}  // namespace skx::feeds
