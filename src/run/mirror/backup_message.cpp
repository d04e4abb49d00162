/*
 * Turns a received XML tree into a plain BackupMessage and then tests that message against the
 * slot arrays it is meant for. Reading never refuses: whatever is missing becomes a default, an
 * empty optional or a cleared flag, and misfits are kept as read. The checks change nothing and
 * return the first misfit as a text for the log, or an empty string. A caller therefore reads
 * first, checks second, and applies values only when the returned text is empty.
 */
#include "run/mirror/backup_message.h"

#include <climits>
#include <cstdio>
#include <utility>

#include "core/util/competition_counts.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_node.h"

namespace skx::run {

namespace {

using xml::XmlNode;

// Marks a missing attribute inside Value only. An attribute that really holds this smallest 32-bit
// number also reads as not given.
constexpr int32_t kNotGiven = INT32_MIN;
constexpr int kMostCompetitors = 100;  // entries a segment holds
constexpr int kMostTeams = 16;
constexpr int32_t kMostFlag = 9;  // a one-digit field (SCP_START, PRF_LOCK)
constexpr int16_t kEmptyGoe = 9, kEmptyComponent = -9, kEmptyJudgeDeduction = -99;

std::string Text(XmlNode* node, const char* name) { return xml::XmlAttributeText(node, name, 0); }

int32_t Int(XmlNode* node, const char* name, int32_t defaultValue) {
  return xml::XmlAttributeInt(node, name, defaultValue);
}

// A value attribute: not given when missing, empty or blank.
std::optional<int32_t> Value(XmlNode* node, const char* name) {
  const int32_t value = xml::XmlAttributeInt(node, name, kNotGiven);
  if (value == kNotGiven) return std::nullopt;
  return value;
}

// A status letter: not given when missing or empty.
std::optional<char> Status(XmlNode* node, const char* name) {
  const char letter = xml::XmlAttributeChar(node, name, '\0');
  if (letter == '\0') return std::nullopt;
  return letter;
}

// Collects one item per node found by path. A node without a Value is kept with an empty optional,
// and one without its index attribute gets -1, which CheckValues lets through as an index to skip.
std::vector<BackupValueItem> Values(XmlNode* parent, const char* path, const char* indexName) {
  std::vector<BackupValueItem> items;
  for (XmlNode* node : parent->SelectNodes(path)) {
    BackupValueItem item;
    item.index = Int(node, indexName, -1);
    item.value = Value(node, "Value");
    items.push_back(item);
  }
  return items;
}

// The children carry no index: a value's slot is its position in the list. A child without Value
// must therefore still push the empty mark, or all later values would move down one slot.
// GOEElement values of 1, none and 2 become 1, 9, 2.
BackupJudgeGroup Group(XmlNode* root, const char* group, const char* child, int32_t empty) {
  BackupJudgeGroup result;
  XmlNode* node = root->SelectSingleNode(group);
  if (node == nullptr) return result;
  result.present = true;
  result.judge = Int(node, "JudgeNum", 0);
  for (XmlNode* value : node->SelectNodes(child))
    result.values.push_back(Int(value, "Value", empty));
  return result;
}

// Fills one competitor from its node and everything nested below it. Ids default to 0 and the
// start number to -1, which the start number check lets pass; statuses and the lock stay empty
// when not given.
BackupCompetitorItem Competitor(XmlNode* node) {
  BackupCompetitorItem c;
  c.personId = xml::XmlAttributeLong(node, "PctID", 0);
  c.entryId = xml::XmlAttributeLong(node, "ParID", 0);
  c.performanceId = xml::XmlAttributeLong(node, "PrfID", 0);
  c.startNumber = Int(node, "StartNr", -1);
  c.entryStatus = Status(node, "ParStatus");
  c.performanceStatus = Status(node, "PrfStatus");
  c.panelLock = Value(node, "PrfLock");
  for (XmlNode* e : node->SelectNodes("Elements/Element")) {
    BackupElementItem item;
    // An Element without Index names slot 0, unlike deductions and marks, whose missing index
    // becomes -1 and is skipped.
    item.index = Int(e, "Index", 0);
    item.name = Text(e, "Elm_Name");
    item.time = Text(e, "Elm_Time");
    item.info = Text(e, "Elm_Info");
    item.half = Int(e, "Elm_Half", -1);
    // Presence is asked separately because an attribute that is there but empty must stay distinct
    // from one the writer does not carry: the first sets the optional, the second leaves it empty.
    if (xml::XmlHasAttribute(e, "Elm_Entered")) item.entered = Text(e, "Elm_Entered");
    if (xml::XmlHasAttribute(e, "Elm_Confirmed"))
      item.confirmed = xml::XmlAttributeChar(e, "Elm_Confirmed", '\0');
    c.elements.push_back(std::move(item));
  }
  c.deductions = Values(node, "Deductions/Deduction", "DedIndex");
  for (XmlNode* d : node->SelectNodes("Deductions/ElmDeduction")) {
    BackupValueItem item;
    item.index = Int(d, "DedIndex", -1);
    item.second = Int(d, "ElmIndex", -1);
    item.value = Value(d, "Value");
    c.elementDeductions.push_back(item);
  }
  for (XmlNode* j : node->SelectNodes("JudgeData/Judge")) {
    BackupJudgeItem judge;
    judge.judge = Int(j, "JdgIndex", -1);
    judge.elementCount = Value(j, "JdgElements");
    judge.componentCount = Value(j, "JdgCriteria");
    judge.enter = Value(j, "JdgEnter");
    judge.goe = Values(j, "GOE", "ElmIndex");
    judge.deductions = Values(j, "Deduction", "DedIndex");
    judge.components = Values(j, "Criteria", "CrtIndex");
    c.judges.push_back(std::move(judge));
  }
  return c;
}

// The arguments are always passed on as long, so formats must use %ld, whatever integer type the
// caller holds. A format with one placeholder simply ignores b. Output is cut at 127 characters,
// which is why callers join the changing names outside the buffer.
std::string Problem(const char* format, long a, long b = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// An index of a slot array: below 0 is skipped by the reader, above the last
// slot does not fit.
bool Beyond(int32_t index, int slots) { return index >= slots; }

// The count is limited as well as each index, while repeated indexes are not looked for. With the
// three slots of a judge's deductions, indexes -1 and 2 pass, 3 is refused, and so is a fourth
// item even when all indexes fit.
std::string CheckValues(const std::vector<BackupValueItem>& items, int slots, const char* what) {
  if (int(items.size()) > slots)
    return "more " + std::string(what) + Problem(" than %ld slots", slots);
  for (const BackupValueItem& item : items)
    if (Beyond(item.index, slots)) return std::string(what) + Problem(" index %ld", item.index);
  return {};
}

std::string CheckCompetitor(const BackupCompetitorItem& c) {
  // A lock that is not given passes; a given one must be a single digit, 0 to 9.
  if (c.panelLock && (*c.panelLock < 0 || *c.panelLock > kMostFlag))
    return Problem("PrfLock %ld of start number %ld", *c.panelLock, c.startNumber);
  if (int(c.elements.size()) > PROGRAM_ELEMENTS) return "more Element than 20 slots";
  for (const BackupElementItem& e : c.elements) {
    if (Beyond(e.index, PROGRAM_ELEMENTS)) return Problem("Element Index %ld", e.index);
    // Lengths are counted in bytes, not characters, and the limits are inclusive: a time of 4
    // bytes passes and one of 5 is refused.
    if (e.name.size() > BACKUP_ELEMENT_CODE_MAX)
      return Problem("Elm_Name of element %ld too long", e.index);
    if (e.entered && e.entered->size() > BACKUP_ELEMENT_CODE_MAX)
      return Problem("Elm_Entered of element %ld too long", e.index);
    if (e.time.size() > BACKUP_ELEMENT_TIME_MAX)
      return Problem("Elm_Time of element %ld too long", e.index);
    if (e.info.size() > BACKUP_ELEMENT_INFO_MAX)
      return Problem("Elm_Info of element %ld too long", e.index);
  }
  if (std::string p = CheckValues(c.deductions, DEDUCTION_SLOTS, "Deduction"); !p.empty()) return p;
  // Each item names an element and one of its 12 slots, so the most that can be meaningful is the
  // product of the two.
  if (int(c.elementDeductions.size()) > PROGRAM_ELEMENTS * BACKUP_ELEMENT_DEDUCTION_SLOTS)
    return "more ElmDeduction than 240 slots";
  for (const BackupValueItem& d : c.elementDeductions) {
    if (Beyond(d.index, BACKUP_ELEMENT_DEDUCTION_SLOTS) || Beyond(d.second, PROGRAM_ELEMENTS))
      return Problem("ElmDeduction DedIndex %ld ElmIndex %ld", d.index, d.second);
  }
  if (int(c.judges.size()) > JUDGE_SLOTS) return "more Judge than 15 slots";
  for (const BackupJudgeItem& j : c.judges) {
    if (Beyond(j.judge, JUDGE_SLOTS)) return Problem("Judge JdgIndex %ld", j.judge);
    if (std::string p = CheckValues(j.goe, PROGRAM_ELEMENTS, "GOE"); !p.empty()) return p;
    if (std::string p = CheckValues(j.components, BACKUP_JUDGE_COMPONENTS, "Criteria"); !p.empty())
      return p;
    if (std::string p = CheckValues(j.deductions, BACKUP_JUDGE_DEDUCTIONS, "Deduction"); !p.empty())
      return p;
  }
  return {};
}

// A group that is absent passes, and so does one with fewer values than slots. A negative judge is
// refused here, although negative slot indexes are tolerated elsewhere, because this number
// applies to the whole group.
std::string CheckGroup(const BackupJudgeGroup& group, int slots, const char* what) {
  if (!group.present) return {};
  if (group.judge < 0 || group.judge >= JUDGE_SLOTS)
    return std::string(what) + Problem(" JudgeNum %ld", group.judge);
  if (int(group.values.size()) > slots)
    return std::string(what) +
           Problem(" holds %ld values for %ld slots", long(group.values.size()), slots);
  return {};
}

}  // namespace

// Each section is looked up on its own, so any mix of sections is accepted whatever the command
// says. A missing section leaves its flag false and its fields at the defaults of BackupMessage.
// The root is used without a test, so it must not be null.
BackupMessage ReadBackupMessage(XmlNode* root) {
  BackupMessage m;
  m.command = Text(root, "Command");
  m.loadData = Int(root, "LoadData", 0);
  if (XmlNode* event = root->SelectSingleNode("Event")) {
    m.hasEvent = true;
    m.eventCode = Text(event, "Code");
    m.eventId = xml::XmlAttributeLong(event, "Evt_ID", 0);
  }
  if (XmlNode* category = root->SelectSingleNode("Category")) {
    m.hasCategory = true;
    m.categoryName = Text(category, "Name");
    m.categoryId = xml::XmlAttributeLong(category, "Cat_ID", 0);
    m.categoryStatus = Status(category, "CatStatus");
  }
  if (XmlNode* segment = root->SelectSingleNode("Segment")) {
    m.hasSegment = true;
    m.segmentName = Text(segment, "Name");
    m.segmentId = xml::XmlAttributeLong(segment, "Scp_ID", 0);
    m.activeStartNumber = Int(segment, "ActStNr", -1);
    m.segmentStatus = Status(segment, "ScpStatus");
    m.timeScheduleStatus = Status(segment, "TimStatus");
    // These four stay optional instead of taking a default, so that a segment without them can be
    // told from one that sets them to 0.
    m.segmentStart = Value(segment, "Start");
    m.currentStartNumber = Value(segment, "StNrC");
    m.lastStartNumber = Value(segment, "StNrL");
    m.nextStartNumber = Value(segment, "StNrN");
  }
  if (XmlNode* team = root->SelectSingleNode("TeamEvent")) {
    m.hasTeamEvent = true;
    m.teamCompetitionId = xml::XmlAttributeLong(team, "TecID", -1);
    m.teamCompetitionStatus = Status(team, "TecStatus");
  }
  for (XmlNode* node : root->SelectNodes("Competitors/Competitor"))
    m.competitors.push_back(Competitor(node));
  for (XmlNode* node : root->SelectNodes("Teams/Team")) {
    BackupTeamItem team;
    team.teamEntryId = xml::XmlAttributeLong(node, "CteID", 0);
    team.index = Int(node, "Index", 0);
    // Team status is a plain char, so a missing letter shows as a zero character rather than as an
    // empty optional.
    team.status = xml::XmlAttributeChar(node, "CteStatus", '\0');
    m.teams.push_back(team);
  }
  // The empty mark differs by group because it has to be the one used by the slots the values go
  // to.
  m.goeElements = Group(root, "GOEElements", "GOEElement", kEmptyGoe);
  m.goeCriterias = Group(root, "GOECriterias", "GOECriteria", kEmptyComponent);
  m.judgeDeductions = Group(root, "JudgeDeductions", "JudgeDeduction", kEmptyJudgeDeduction);
  if (XmlNode* enter = root->SelectSingleNode("Enter")) {
    m.hasEnter = true;
    m.enterJudge = Int(enter, "JudgeNum", 0);
    m.enterValue = Int(enter, "Value", 0);
  }
  if (XmlNode* button = root->SelectSingleNode("Button")) {
    m.hasButton = true;
    m.button = Int(button, "Code", 0);
  }
  if (XmlNode* correction = root->SelectSingleNode("TimeCorrection"))
    m.timeCorrection = Value(correction, "Code");
  for (XmlNode* node : root->SelectNodes("ScoreCommands/ScoreCommand"))
    m.scoreCommands.push_back(Text(node, "Code"));
  return m;
}

// Limits are inclusive: with an entryLimit of 24, number 24 passes and 25 is refused. ActStNr and
// StartNr are tested only upwards, since -1 is their value when missing. The three optional fields
// also refuse negative numbers, because a missing one is already an empty optional.
std::string CheckBackupStartNumbers(const BackupMessage& m, int32_t entryLimit) {
  if (m.hasSegment && m.activeStartNumber > entryLimit)
    return Problem("ActStNr %ld beyond %ld entries", m.activeStartNumber, entryLimit);
  // The pairs hold references into the message, so the table copies no values and must not outlive
  // it.
  const std::pair<const char*, const std::optional<int32_t>&> fields[] = {
      {"StNrC", m.currentStartNumber}, {"StNrL", m.lastStartNumber}, {"StNrN", m.nextStartNumber}};
  for (const auto& [name, number] : fields)
    if (number && (*number < 0 || *number > entryLimit))
      return std::string(name) + Problem(" %ld beyond %ld entries", *number, entryLimit);
  for (const BackupCompetitorItem& c : m.competitors)
    if (c.startNumber > entryLimit)
      return Problem("StartNr %ld beyond %ld entries", c.startNumber, entryLimit);
  return {};
}

// Bounds the number of competitors before walking through them, then stops at the first misfit.
// The correction limit is 99 * 60 + 59 = 5999 seconds, so 5999 and -5999 pass and 6000 does not.
std::string CheckBackupMessage(const BackupMessage& m, int32_t entryLimit) {
  if (int(m.competitors.size()) > kMostCompetitors) return "more Competitor than 100 entries";
  if (m.timeCorrection && (*m.timeCorrection > MAX_TIME_CORRECTION_SECONDS ||
                           *m.timeCorrection < -MAX_TIME_CORRECTION_SECONDS))
    return Problem("TimeCorrection %ld beyond %ld seconds", *m.timeCorrection,
                   MAX_TIME_CORRECTION_SECONDS);
  if (std::string p = CheckBackupStartNumbers(m, entryLimit); !p.empty()) return p;
  if (m.segmentStart && (*m.segmentStart < 0 || *m.segmentStart > kMostFlag))
    return Problem("Start %ld of the segment", *m.segmentStart);
  for (const BackupCompetitorItem& c : m.competitors)
    if (std::string p = CheckCompetitor(c); !p.empty()) return p;
  if (int(m.teams.size()) > kMostTeams) return "more Team than 16 team entries";
  for (const BackupTeamItem& t : m.teams)
    if (Beyond(t.index, kMostTeams)) return Problem("Team Index %ld", t.index);
  if (std::string p = CheckGroup(m.goeElements, PROGRAM_ELEMENTS, "GOEElements"); !p.empty())
    return p;
  // Sized by PROGRAM_COMPONENTS and not by the five slots of a Judge element, since this group
  // carries one value for each program component.
  if (std::string p = CheckGroup(m.goeCriterias, PROGRAM_COMPONENTS, "GOECriterias"); !p.empty())
    return p;
  if (std::string p = CheckGroup(m.judgeDeductions, BACKUP_JUDGE_DEDUCTIONS, "JudgeDeductions");
      !p.empty())
    return p;
  // Tested only when the Enter element was there. Without a JudgeNum the reader stored 0, which
  // counts as a valid position.
  if (m.hasEnter && (m.enterJudge < 0 || m.enterJudge >= JUDGE_SLOTS))
    return Problem("Enter JudgeNum %ld", m.enterJudge);
  return {};
}

}  // namespace skx::run
