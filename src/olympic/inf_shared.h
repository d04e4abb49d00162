// The elements every INF message is built from: points, ranks, times,
// notes, comments, the event header, the as-of date and the competitor in
// its result form, with the code tables that name them. Each builder
// appends its element as the last child of the parent it is given.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::xml {
class XmlNode;
}

namespace skx::olympic {

// 15 judge positions (0-based) in which the judges' details list marks.
extern int16_t ResultJudgeOrder[15];

// FS_Points: letter "I" the integer, "1" tenths with one decimal, "2"
// hundredths with two, "3" hundredths with one, "-" a dash. The divisions
// are made in single precision, as the receiving systems round them.
std::string PointsValue(int32_t value, char letter);
xml::XmlNode* AddFsPoints(xml::XmlNode* parent, int32_t value, const char* type, char letter,
                          const char* extraName = "", const char* extraValue = "");
// FS_Rank: letter "E" writes 0 as an empty value, "Z" always the number.
xml::XmlNode* AddFsRank(xml::XmlNode* parent, int32_t value, const char* type, char letter);
// G_Time with its Time child; hours are not wrapped at 24.
xml::XmlNode* AddGTime(xml::XmlNode* parent, int32_t seconds, const char* type, bool withSeconds);
// FS_Note with a duration.
xml::XmlNode* AddFsNote(xml::XmlNode* parent, int32_t seconds, const char* type);
// FS_Comment with the text; Type only when type is not empty.
xml::XmlNode* AddFsComment(xml::XmlNode* parent, const char* text, const char* type);
// G_As_Of (letter 'G') or As_Of, dated today.
xml::XmlNode* AddAsOf(xml::XmlNode* parent, char letter);
// Event_Date_Time with the date of the loaded segment's schedule row (a
// Date without value when there is none).
xml::XmlNode* AddEventDateTime(xml::XmlNode* parent);
// G_Event_Header with the venue, the event part of the result code, and the
// date and start time of the loaded segment's schedule row.
int AddEventHeader(xml::XmlNode* parent, const std::string& resultCode, bool withEvent,
                   bool withDate, bool withStartTime);
// FS_Competitor in its result form: kinds 'S' segment, 'T' category, 'D'
// with components, 'E' judges' details.
xml::XmlNode* AddResultCompetitor(xml::XmlNode* parent, const store::PctRecord& person,
                                  const store::ParRecord& entry,
                                  const store::PrfRecord& performance, char kind);

// FS_Competitor in its start-list form for the loaded entry of parId (the
// timetable row's entry when a row is given): standing before the segment,
// planned value, times of the row, coach, music and planned elements
// (kind 1 eight, any other positive kind thirteen).
struct StartListCompetitorOptions {
  bool times = false;
  bool plannedPoints = false;
  bool standing = false;
  int musicKind = 0;
  bool coach = false;
  int plannedElementsKind = 0;
};
xml::XmlNode* AddStartListCompetitor(xml::XmlNode* parent, int32_t parId,
                                     const store::TtmRecord* timetableRow,
                                     const StartListCompetitorOptions& options);
// FS_Element of a planned element with its long name as comment.
xml::XmlNode* AddFsElement(xml::XmlNode* parent, int number, const char* name,
                           const char* longName);

// FS_Competitor in its best-score form: kind 'P' the season bests (entry
// list), 'N' the new and previous bests (entry needed).
xml::XmlNode* AddBestScoreCompetitor(xml::XmlNode* parent, const store::PctRecord& person,
                                     const store::BstRecord& bests, const store::ParRecord* entry,
                                     char kind);

// Code tables.
const char* CompetitorTypeCode(char categoryType);
const char* PointTypeCode(char categoryType, char segmentType, int component);
const char* DeductionTypeCode(char categoryType, int slot);
const char* OfficialSeatRoleCode(int seat);
// INF result statuses: A RNK, D DSQ, N NRE, R WD, U DQB, else "???".
const char* GetCrsResultStatusName(char status);
// Upper-cased print names of the two entries, first 50 characters.
int ComparePersonsByPrintName(int16_t firstEntry, int16_t secondEntry);

}  // namespace skx::olympic
