// The builders of the CIS messages. Each builds its message into XMLDom2
// from the loaded competition under the result and message codes of
// CisWriter and returns 1 when its caller is to report it, -1 when a table
// index it needs is missing (nothing built). Builders with an output take
// 'F' (save the files) or 'S' (the XML text goes inline); the sequences
// take the mode and report each of their messages themselves.
#pragma once

namespace skx::olympic {

// Unit messages.
int WriteCisUnit(char output);        // GBUNI
int WriteCisScheduleGroup(int mode);  // GBSCH, then FSCUR and FSNEX
int WriteCisSchedule();               // GBSCH
int WriteCisCurrentCompetitor();      // FSCUR
int WriteCisNextCompetitor();         // FSNEX
int WriteCisAthletes();               // GBATH
int WriteCisTeams();                  // GBTEA

// Competitor messages.
int WriteCisTeamMembers();                  // FSTME
int WriteCisOfficials();                    // FSOFC
int WriteCisElementsPlanned(char output);   // FSTEP
int WriteCisElementsExecuted(char output);  // FSTEE
int WriteCisElements(char output);          // FSTEL
int WriteCisDeductions(char output);        // FSDED

// Results messages. The two sequences give 1 when the selected segment was
// loaded again at their end.
int WriteCisSegmentDetails(char output);  // FSSDS
int WriteCisResults();                    // FSRES
int WriteCisPreviousSegments(int mode);   // FSPRV
int WriteCisAllMessages(int mode);        // FSSOD

// The line or preview of the message just built; pauseAfter spaces the
// next line of a sequence. A line naming a file that no folder got is not
// sent.
void ReportCisMessage(int mode, bool pauseAfter);

}  // namespace skx::olympic
