/*
 * Holds the building blocks the INF messages share: small elements for points, ranks, times and
 * comments, the event header, the full competitor entries, and the code tables. The larger
 * functions are put together from the small ones, and each Add function appends to the parent it
 * is given. Values come from the loaded block, where one row number indexes entries, persons and
 * performances alike. Scores are whole hundredths until PointsValue turns them into text. The
 * judges' details also depend on ResultJudgeOrder, which must be filled before AddResultCompetitor
 * runs with kind 'E'.
 */
#include "olympic/inf_shared.h"

#include <cstdio>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/code_tables.h"
#include "core/xml/xml_tree_ops.h"
#include "olympic/result_frame.h"
#include "platform/os/clock.h"
#include "platform/os/cp1252.h"
#include "platform/os/ini.h"
#include "scoring/elements/element_names.h"

namespace skx::olympic {

// The judge slot for each position of the order in which marks are written. It is shared state
// that the caller sets before each competitor of the judges' details; a value outside 0 to 14
// means no judge.
int16_t ResultJudgeOrder[15];

namespace {

// Takes up to three numbers; those the format does not use are ignored by snprintf. Text past 63
// characters is cut.
std::string Format(const char* format, int a, int b = 0, int c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

struct Clock {
  int h, m, s;
};
// 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds.
Clock Split(int32_t seconds) {
  const int h = seconds / 3600;
  return {h, seconds / 60 - h * 60, seconds % 60};
}

// The judge slot at position k of the judges' order; -1 for a position
// without judge (the order's grave accent) or a letter out of range.
int JudgeInOrder(int k) {
  const int slot = ResultJudgeOrder[k];
  return slot >= 0 && slot < 15 ? slot : -1;
}

// Shuts out 'D' and 'U' alone, so an entry with status 'N' or 'R' keeps the places and points it
// already has.
bool Finished(char status) { return status != 'D' && status != 'U'; }

}  // namespace

// The letter sets both scale and decimals. For 6543, 'I' gives "6543", '1' gives "654.3", '2'
// gives "65.43" and '3' gives "65.4". A '-' gives a dash whatever the value, and an unknown letter
// gives an empty text.
std::string PointsValue(int32_t value, char letter) {
  char text[64];
  switch (letter) {
    case 'I':
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
      break;
    case '1':
      std::snprintf(text, sizeof text, "%2.1f",
                    static_cast<double>(static_cast<float>(value) / 10.0f));
      break;
    case '2':
      std::snprintf(text, sizeof text, "%3.2f",
                    static_cast<double>(static_cast<float>(value) / 100.0f));
      break;
    case '3':
      // The division is in float, and this decides the rounding at a half: 65.45 lies just below
      // that value as a float, so 6545 prints "65.4", while a division in double would print
      // "65.5".
      std::snprintf(text, sizeof text, "%2.1f",
                    static_cast<double>(static_cast<float>(value) / 100.0f));
      break;
    case '-':
      return "-";
    default:
      return "";
  }
  return text;
}

xml::XmlNode* AddFsPoints(xml::XmlNode* parent, int32_t value, const char* type, char letter,
                          const char* extraName, const char* extraValue) {
  xml::XmlNode* points = AddResultElement(parent, "FS_Points");
  SetResultAttribute(points, "Type", type);
  SetResultAttribute(points, "Value", PointsValue(value, letter));
  // The extra attribute is optional; without a name the extra value is not looked at.
  if (extraName != nullptr && extraName[0] != '\0')
    SetResultAttribute(points, extraName, extraValue);
  return points;
}

// Letter 'E' turns a zero rank into an empty value. With another letter a zero is written as "0".
xml::XmlNode* AddFsRank(xml::XmlNode* parent, int32_t value, const char* type, char letter) {
  xml::XmlNode* rank = AddResultElement(parent, "FS_Rank");
  SetResultAttribute(rank, "Type", type);
  SetResultAttribute(rank, "Value", letter == 'E' && value == 0 ? "" : std::to_string(value));
  return rank;
}

// Writes a time of day twice, as nine digits and in readable form. 52245 seconds give "143045000"
// and "14:30:45"; without seconds they give "143000000" and "14:30", so the digits keep their
// length.
xml::XmlNode* AddGTime(xml::XmlNode* parent, int32_t seconds, const char* type, bool withSeconds) {
  xml::XmlNode* time = AddResultElement(parent, "G_Time");
  SetResultAttribute(time, "Type", type);
  xml::XmlNode* value = AddResultElement(time, "Time");
  const Clock c = Split(seconds);
  if (withSeconds) {
    SetResultAttribute(value, "Value", Format("%02d%02d%02d", c.h, c.m, c.s) + "000");
    SetResultAttribute(value, "Format", Format("%02d:%02d:%02d", c.h, c.m, c.s));
  } else {
    SetResultAttribute(value, "Value", Format("%02d%02d", c.h, c.m) + "00000");
    SetResultAttribute(value, "Format", Format("%02d:%02d", c.h, c.m));
  }
  return time;
}

// Meant for a duration, as the readable form has no leading zero and drops the hours below one
// hour: 390 seconds give "6:30", 3725 give "1:02:05". The Value keeps the full nine digits,
// "000630000" for 390.
xml::XmlNode* AddFsNote(xml::XmlNode* parent, int32_t seconds, const char* type) {
  xml::XmlNode* note = AddResultElement(parent, "FS_Note");
  SetResultAttribute(note, "Type", type);
  xml::XmlNode* value = AddResultElement(note, "Time");
  const Clock c = Split(seconds);
  SetResultAttribute(value, "Value", Format("%02d%02d%02d", c.h, c.m, c.s) + "000");
  SetResultAttribute(
      value, "Format",
      seconds <= 3599 ? Format("%d:%02d", c.m, c.s) : Format("%d:%02d:%02d", c.h, c.m, c.s));
  return note;
}

xml::XmlNode* AddFsComment(xml::XmlNode* parent, const char* text, const char* type) {
  xml::XmlNode* comment = AddResultElement(parent, "FS_Comment");
  // An empty text leaves the element without content, and an empty type leaves out the attribute.
  // Both arguments are read at their first character, so neither may be null.
  if (comment != nullptr && text[0] != '\0') xml::SetXmlText(comment, text);
  if (type[0] != '\0') SetResultAttribute(comment, "Type", type);
  return comment;
}

// Stamps the local date of the computer at the time of writing. 'G' selects the name with the
// prefix, any other letter the plain one.
xml::XmlNode* AddAsOf(xml::XmlNode* parent, char letter) {
  xml::XmlNode* asOf = AddResultElement(parent, letter == 'G' ? "G_As_Of" : "As_Of");
  const os::LocalTime now = os::NowLocal();
  SetResultAttribute(AddResultElement(asOf, "Date"), "Value",
                     Format("%04d%02d%02d", now.year, now.month, now.day));
  return asOf;
}

namespace {

// The schedule row the segment loader found for the loaded segment; null
// when the segment has none.
const store::TimRecord* LoadedScheduleRow() {
  const store::TimRecord* row = block::CurrentTimeRow;
  // The row must belong to the current segment; otherwise the date of another segment could end up
  // in the header.
  if (row == nullptr || row->SCP_ID == 0 || block::CurrentSegment == nullptr ||
      row->SCP_ID != block::CurrentSegment->SCP_ID)
    return nullptr;
  return row;
}

}  // namespace

// Both elements are created even without a schedule row; the date then simply has no Value.
xml::XmlNode* AddEventDateTime(xml::XmlNode* parent) {
  xml::XmlNode* when = AddResultElement(parent, "Event_Date_Time");
  xml::XmlNode* date = AddResultElement(when, "Date");
  if (const store::TimRecord* row = LoadedScheduleRow())
    SetResultAttribute(date, "Value", row->TIM_DATE);
  return when;
}

int AddEventHeader(xml::XmlNode* parent, const std::string& resultCode, bool withEvent,
                   bool withDate, bool withStartTime) {
  xml::XmlNode* header = AddResultElement(parent, "G_Event_Header");
  xml::XmlNode* venue = AddResultElement(header, "G_Venue");
  SetResultAttribute(venue, "Code",
                     os::IniReadString(IniFilePath, "Venue", "Code", "???").substr(0, 254));
  if (withEvent) {
    xml::XmlNode* event = AddResultElement(header, "G_Event");
    SetResultAttribute(event, "Discipline_ID", "FS");
    // Characters 3 to 5 are the event and character 6 is the phase: "ABCDEFG" gives "DEF" and "G".
    // The length tests keep substr inside the text, and a shorter code gives an empty attribute.
    SetResultAttribute(event, "Code", resultCode.size() >= 6 ? resultCode.substr(3, 3) : "");
    SetResultAttribute(event, "Phase_ID", resultCode.size() >= 7 ? resultCode.substr(6, 1) : "");
  }
  const store::TimRecord* row = LoadedScheduleRow();
  // A start time brings the date along even when withDate is false. Without a schedule row the
  // whole element is left out.
  if ((withDate || withStartTime) && row != nullptr) {
    xml::XmlNode* when = AddResultElement(header, "G_Event_Date_Time");
    SetResultAttribute(AddResultElement(when, "Date"), "Value", row->TIM_DATE);
    if (withStartTime) AddGTime(when, row->TIM_BEGTIM, "STR_T", false);
  }
  return 1;
}

// Writes one competitor in the shape its kind asks for. 'S' has rank and segment points, 'T' the
// places of the segments and the total, 'D' adds the component, element and deduction sums, and
// 'E' goes on to the single elements, the judges' marks and the deductions by type. The order of
// the calls is the order in the document.
xml::XmlNode* AddResultCompetitor(xml::XmlNode* parent, const store::PctRecord& person,
                                  const store::ParRecord& entry,
                                  const store::PrfRecord& performance, char kind) {
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  xml::XmlNode* competitor = AddResultElement(parent, "FS_Competitor");
  SetResultAttribute(competitor, "Type", CompetitorTypeCode(category.CAT_TYPE));
  SetResultAttribute(competitor, "Comp_Id", person.PCT_REGNUM);
  if (kind == 'E') SetResultAttribute(competitor, "Start", std::to_string(performance.PRF_STNUM));
  if (kind == 'S')
    SetResultAttribute(competitor, "Status", performance.PRF_QUALIF == 'X' ? "Q" : "");

  const bool active = entry.PAR_STAT == 'A';
  if ((kind == 'S' || kind == 'D' || kind == 'E') && active) {
    AddFsRank(competitor, performance.PRF_PLACE, "FNL_RNK", 'Z');
    AddFsPoints(competitor, performance.PRF_POINTS, "SEG_PNT", '2');
  }
  if (kind == 'T') {
    for (int j = 0; j < 3; ++j) {
      // Index j ties the place to the loaded segment in the same position, whose short name
      // becomes the rank type. A place of zero is not written.
      if (entry.PAR_PLACEn[j] > 0 && Finished(entry.PAR_STAT))
        AddFsRank(competitor, entry.PAR_PLACEn[j], block::LoadedSegments[j].SCP_SNAM, 'Z');
    }
    if (active) AddFsRank(competitor, entry.PAR_TPLACE, "FNL_RNK", 'Z');
    if (entry.PAR_TPOINT > 0 && Finished(entry.PAR_STAT))
      AddFsPoints(competitor, entry.PAR_TPOINT, "TOT_PNT", '2');
  }
  if (kind == 'D') {
    AddFsPoints(competitor, performance.PRF_M2RES, "COM_PNT", '2');
    for (int c = 0; c < 10; ++c) {
      // An empty criterion name marks an unused component. The index is not closed up, because the
      // mark and the point type are found by the same c.
      if (segment.SCP_CRITnn[c][0] == '\0') continue;
      AddFsPoints(competitor, performance.PRF_CnnPNL[c],
                  PointTypeCode(category.CAT_TYPE, segment.SCP_TYPE, c), '2');
    }
  }
  if (kind == 'D' || kind == 'E') {
    AddFsPoints(competitor, performance.PRF_M1RES, "ELE_PNT", '2');
    // Deductions are held as positive amounts and shown as negative ones: 200 becomes "-2.00".
    AddFsPoints(competitor, -performance.DeductionTotal, "DED_PNT", '2');
  }
  // The other kinds are complete here; what follows is the judges' details.
  if (kind != 'E') return competitor;

  AddFsPoints(competitor, performance.PRF_M2RES, "PRG_PNT", '2');
  int32_t baseTotal = 0;
  for (int e = 0; e < 20; ++e) {
    // The base value is added before the test for an empty code, so the total covers all 20 slots.
    baseTotal += performance.PRF_XBVEnn[e];
    const char* code = performance.PRF_XNAEnn[e];
    if (code[0] == '\0') continue;
    xml::XmlNode* element = AddResultElement(competitor, "FS_Element");
    // The number is the slot plus one, so an empty slot between two elements leaves a gap in the
    // numbering.
    SetResultAttribute(element, "Number", std::to_string(e + 1));
    SetResultAttribute(element, "Name", code);
    const char* info = performance.PRF_EnnINF[e];
    // The note is passed on only if it holds at least one of the four signs; otherwise the
    // attribute is empty.
    SetResultAttribute(element, "Info", std::strpbrk(info, "<e!F") != nullptr ? info : "");
    xml::XmlNode* list = AddResultElement(element, "FS_Points_List");
    SetResultAttribute(list, "Type", "ELE_PNT");
    if (performance.PRF_EnnWBP[e] != 0) {
      AddFsPoints(list, performance.PRF_XBVEnn[e], "BASE", '2', "Credit", "x");
    } else {
      AddFsPoints(list, performance.PRF_XBVEnn[e], "BASE", '2');
    }
    AddFsPoints(list, performance.PRF_EnnPNL[e], "GOE", '2');
    // Nine marks are written for every listed element, with a dash where there is none, so the
    // columns line up. Position k goes through the drawn order: if it holds slot 4, column k shows
    // the mark of slot 4.
    for (int k = 0; k < 9; ++k) {
      const int16_t mark =
          JudgeInOrder(k) < 0 ? block::GOE_EMPTY : performance.PRF_EnnJnn[e][JudgeInOrder(k)];
      // An element with a base value of zero shows dashes even where marks were entered.
      if (mark == block::GOE_EMPTY || performance.PRF_XBVEnn[e] == 0) {
        AddFsPoints(list, 0, "JDG", '-');
      } else {
        // The stored mark is a code that GoeOfCode turns into the whole number shown.
        AddFsPoints(list, GoeOfCode(mark), "JDG", 'I');
      }
    }
    AddFsPoints(list, performance.PRF_EnnRES[e], "SCR", '2');
  }
  // A closing element numbered "TOT" holds the sum of the base values and the element score.
  xml::XmlNode* total = AddResultElement(competitor, "FS_Element");
  SetResultAttribute(total, "Number", "TOT");
  SetResultAttribute(total, "Name", "");
  xml::XmlNode* totalList = AddResultElement(total, "FS_Points_List");
  SetResultAttribute(totalList, "Type", "ELE_PNT");
  AddFsPoints(totalList, baseTotal, "BASE", '2');
  AddFsPoints(totalList, performance.PRF_M1RES, "SCR", '2');

  for (int c = 0; c < 10; ++c) {
    if (segment.SCP_CRITnn[c][0] == '\0') continue;
    xml::XmlNode* list = AddResultElement(competitor, "FS_Points_List");
    SetResultAttribute(list, "Type", PointTypeCode(category.CAT_TYPE, segment.SCP_TYPE, c));
    // Multiplies both factors in whole numbers and rounds half up by adding 50 before the
    // division. With 75 and 15 this is 75 * 150 = 11250, plus 50, divided by 100: 113, shown as
    // "1.13".
    AddFsPoints(list, (segment.SCP_CRFRnn[c] * (segment.SCP_CRFRGN * 10) + 50) / 100, "FCT", '2');
    for (int k = 0; k < 9; ++k) {
      const int16_t mark =
          JudgeInOrder(k) < 0 ? block::COMPONENT_EMPTY : performance.PRF_CnnJnn[c][JudgeInOrder(k)];
      if (mark == block::COMPONENT_EMPTY) {
        AddFsPoints(list, 0, "JDG", '-');
      } else {
        // Component marks are stored in hundredths and need no conversion, unlike the element
        // marks above.
        AddFsPoints(list, mark, "JDG", '2');
      }
    }
    AddFsPoints(list, performance.PRF_CnnPNL[c], "SCR", '2');
  }
  xml::XmlNode* deductions = AddResultElement(competitor, "FS_Points_List");
  SetResultAttribute(deductions, "Type", "DED_PNT");
  const bool dance = category.CAT_TYPE == 'D';
  for (int s = 0; s < 17; ++s) {
    // In dance, slot 5 has no line of its own: its amount is added to slot 4 below. With 100 in
    // slot 4 and 50 in slot 5, one line shows "-1.50".
    if (dance && s == 5) continue;
    int32_t amount = performance.PRF_DEDnn[s];
    if (dance && s == 4) amount += performance.PRF_DEDnn[5];
    // Slots without a deduction are not written, so the list can be empty.
    if (amount > 0) AddFsPoints(deductions, -amount, DeductionTypeCode(category.CAT_TYPE, s), '2');
  }
  return competitor;
}

xml::XmlNode* AddFsElement(xml::XmlNode* parent, int number, const char* name,
                           const char* longName) {
  xml::XmlNode* element = AddResultElement(parent, "FS_Element");
  SetResultAttribute(element, "Number", std::to_string(number));
  SetResultAttribute(element, "Name", name);
  // The long name becomes a comment without a type. The comment element is there even when the
  // name is empty.
  AddFsComment(element, longName, "");
  return element;
}

// Returns null and adds nothing when no loaded entry has the id. The options switch the optional
// parts on, and those parts appear in the order of the tests below.
xml::XmlNode* AddStartListCompetitor(xml::XmlNode* parent, int32_t parId,
                                     const store::TtmRecord* timetableRow,
                                     const StartListCompetitorOptions& options) {
  // A timetable row takes precedence over the id passed in.
  if (timetableRow != nullptr) parId = timetableRow->PAR_ID;
  // The first loaded entry of that id in the entries' order; an id that no
  // loaded entry carries is not listed.
  int row = -1;
  for (int i = 0; i < block::Live->EntryCount && i < block::MAX_ENTRIES; ++i) {
    if (block::Entries[i].PAR_ID == parId) {
      row = i;
      break;
    }
  }
  if (row < 0) return nullptr;
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const store::ParRecord& entry = block::Entries[row];
  const store::PrfRecord& performance = block::Performances[row];
  const store::PctRecord& person = block::EntryPersons[row];

  xml::XmlNode* competitor = AddResultElement(parent, "FS_Competitor");
  SetResultAttribute(competitor, "Type", CompetitorTypeCode(category.CAT_TYPE));
  SetResultAttribute(competitor, "Start", std::to_string(performance.PRF_STNUM));
  SetResultAttribute(competitor, "Comp_Id", person.PCT_REGNUM);
  if (options.standing) {
    // The interim place after the previous segment: PAR_IPLAC1 before the second.
    const int previous = segment.SCP_NWCAT - 2;
    // Before the second segment SCP_NWCAT is 2, so the index is 0. Before the first it is -1 and
    // the rank is written as "0", since 'Z' does not blank a zero.
    AddFsRank(competitor, previous >= 0 && previous < 6 ? entry.PAR_IPLACn[previous] : 0, "CUR_RNK",
              'Z');
    AddFsPoints(competitor, entry.PAR_TPOINT, "CUR_PNT", '2');
  }
  if (options.plannedPoints) AddFsPoints(competitor, performance.PRF_PTOSKA, "PLN_SKT", '3');
  // The times exist only in the timetable row, so without one they are left out even when asked
  // for.
  if (options.times && timetableRow != nullptr) {
    AddGTime(competitor, timetableRow->TTM_BEGTIM, "STR_T", true);
    AddGTime(competitor, timetableRow->TTM_ENDTIM, "FSH_T", true);
  }
  if (options.coach) AddFsComment(competitor, person.PCT_COANAM, "COA");
  if (options.musicKind == 1) AddFsComment(competitor, person.PCT_SPMNAM, "MUS");
  if (options.musicKind == 2) AddFsComment(competitor, person.PCT_FSMNAM, "MUS");
  if (options.plannedElementsKind > 0) {
    // Kind 1 has 8 planned slots, any other positive kind 13. An empty slot still gets its
    // numbered element, so the list has a fixed length.
    const int count = options.plannedElementsKind == 1 ? 8 : 13;
    for (int i = 0; i < count; ++i) {
      const char* code = performance.PRF_PNAEnn[i];
      if (code[0] == '\0') {
        AddFsElement(competitor, i + 1, "", "");
        continue;
      }
      const std::string name =
          scoring::CanonicalElementCode(category.CAT_TYPE, segment.SCP_TYPE, code, 32);
      // The long name is looked up from the canonical code, not from the code as it was entered,
      // so the two steps must stay in this order.
      const std::string longName =
          scoring::ElementLongName(category.CAT_TYPE, segment.SCP_TYPE, name.c_str(), 32, 1);
      AddFsElement(competitor, i + 1, name.c_str(), longName.c_str());
    }
  }
  return competitor;
}

// Kind 'P' writes the rank and the season's bests themselves. Any other kind writes two parallel
// lists, new and previous, and needs the entry; without one both lists stay empty.
xml::XmlNode* AddBestScoreCompetitor(xml::XmlNode* parent, const store::PctRecord& person,
                                     const store::BstRecord& bests, const store::ParRecord* entry,
                                     char kind) {
  // Season bests: segments 1-3 in columns 5-7, the total in column 8.
  const int32_t* season = &bests.BST_nPBSCR[4];
  // A score of zero means that there is none and is shown as a dash instead of "0.00".
  const auto letter = [](int32_t score) { return score == 0 ? '-' : '2'; };
  xml::XmlNode* competitor = AddResultElement(parent, "FS_Competitor");
  SetResultAttribute(competitor, "Type", CompetitorTypeCode(block::LoadedCategory->CAT_TYPE));
  SetResultAttribute(competitor, "Comp_Id", person.PCT_REGNUM);
  if (kind == 'P') {
    // Without a season total there is no rank to show: 'E' makes the value empty.
    if (season[3] == 0) {
      AddFsRank(competitor, 0, "RNK", 'E');
    } else {
      AddFsRank(competitor, bests.BestPlaces[1][3], "RNK", 'Z');
    }
    const char* const dance[] = {"CD", "OD", "FD"};
    const char* const other[] = {"SP", "FS"};
    const bool isDance = bests.BST_CATTYP == 'D';
    // Dance has three segment bests and the other types two; the names above are matched by index.
    for (int j = 0; j < (isDance ? 3 : 2); ++j)
      AddFsPoints(competitor, season[j], isDance ? dance[j] : other[j], letter(season[j]));
    AddFsPoints(competitor, season[3], "TOT_PNT", letter(season[3]));
    return competitor;
  }
  xml::XmlNode* fresh = AddResultElement(competitor, "FS_Points_List");
  SetResultAttribute(fresh, "Type", "NEW");
  xml::XmlNode* previous = AddResultElement(competitor, "FS_Points_List");
  SetResultAttribute(previous, "Type", "PRV");
  if (entry == nullptr) return competitor;
  for (int j = 0; j < 3; ++j) {
    const char* name = block::LoadedSegments[j].SCP_SNAM;
    if (name[0] == '\0') continue;
    const int32_t old = season[j];
    const int32_t points = entry->PAR_POINTn[j];
    // Both lists get a line for each named segment, so they stay parallel. A best of 6000 and a
    // score of 6250 give "62.50" as new and "60.00" as previous; a score that is no improvement
    // gives a dash in both.
    if (old < points) {
      AddFsPoints(fresh, points, name, '2');
      AddFsPoints(previous, old, name, letter(old));
    } else {
      AddFsPoints(fresh, 0, name, '-');
      AddFsPoints(previous, 0, name, '-');
    }
  }
  // A new total needs a finished category and an active entry, the same rule by which
  // WriteNewSeasonBests selects its rows.
  if (season[3] < entry->PAR_TPOINT && entry->PAR_STAT == 'A' &&
      block::LoadedCategory->CAT_STAT == 'D') {
    AddFsPoints(fresh, entry->PAR_TPOINT, "TOT_PNT", '2');
    AddFsPoints(previous, season[3], "TOT_PNT", letter(season[3]));
  } else {
    AddFsPoints(fresh, 0, "TOT_PNT", '-');
    AddFsPoints(previous, 0, "TOT_PNT", '-');
  }
  return competitor;
}

const char* CompetitorTypeCode(char categoryType) {
  switch (categoryType) {
    case 'S':
      return "SNG";
    case 'P':
    case 'D':
      return "PRS";
    case 'T':
      return "TEA";
    default:
      return "???";
  }
}

const char* PointTypeCode(char categoryType, char segmentType, int component) {
  static const char* const kSkating[] = {"SKL_PNT", "TRS_PNT", "PXC_PNT", "CHC_PNT", "INT_PNT"};
  static const char* const kCompulsory[] = {"SKL_PNT", "TIM_PNT", "PXC_PNT", "INT_PNT", "???"};
  static const char* const kDance[] = {"SKL_PNT", "LFM_PNT", "PRF_PNT", "CHO_PNT", "ITM_PNT"};
  if (component < 0 || component > 4) return "???";
  if (categoryType == 'S' || categoryType == 'P' || categoryType == 'T') return kSkating[component];
  if (categoryType == 'D') return segmentType == 'C' ? kCompulsory[component] : kDance[component];
  return "???";
}

const char* DeductionTypeCode(char categoryType, int slot) {
  static const char* const kDance[] = {"CSTM", "TIME", "ILEM", "INTR",
                                       "XTRA", "???",  "EXT",  "FALL"};
  static const char* const kOther[] = {"CSTM", "TIME", "VMUS", "ILEL",
                                       "FALL", "INTR", "???",  "???"};
  if (slot < 0 || slot > 7) return "???";
  return categoryType == 'D' ? kDance[slot] : kOther[slot];
}

// The numbers are positions in block::Officials. Seat 19 has no role here and falls to the
// default.
const char* OfficialSeatRoleCode(int seat) {
  if (seat >= 0 && seat <= 14) return "JDG";
  switch (seat) {
    case 15:
      return "RFR";
    case 16:
      return "TCH_CTR";
    case 17:
      return "TCH_SPC";
    case 18:
      return "AST_TSP";
    case 20:
      return "DOP";
    case 21:
      return "ROP";
    default:
      return "???";
  }
}

const char* GetCrsResultStatusName(char status) {
  switch (status) {
    case 'A':
      return "RNK";
    case 'D':
      return "DSQ";
    case 'N':
      return "NRE";
    case 'R':
      return "WD";
    case 'U':
      return "DQB";
    default:
      return "???";
  }
}

// Compares the first 50 characters in upper case, byte by byte, so an accented capital sorts after
// 'Z'. Equal names give 0, and a sort that uses this may leave them in either order.
int ComparePersonsByPrintName(int16_t firstEntry, int16_t secondEntry) {
  const std::string a =
      os::UpperCase1252(std::string(block::EntryPersons[firstEntry].PCT_PLNAME).substr(0, 50));
  const std::string b =
      os::UpperCase1252(std::string(block::EntryPersons[secondEntry].PCT_PLNAME).substr(0, 50));
  const int result = std::strcmp(a.c_str(), b.c_str());
  return result < 0 ? -1 : result > 0 ? 1 : 0;
}

}  // namespace skx::olympic
