// The two stages of applying a received CalcBackup text, one function per
// step, on the message ApplyBackupMessage has read and checked. The data
// stage writes statuses to the tables and values into the competition
// block or the live record; the command stage acts on the run window.
#pragma once

#include <cstdint>
#include <string>

namespace skx::ui {
struct Window;
}

namespace skx::run {

// Data stage: 0 when the event, category or segment did not match (or the
// segment of a loading text could not be loaded), else 1.
int ApplyBackupData(int load);
bool ReadBackupEvent();
bool ReadBackupCategory();
bool ReadBackupSegment();
void ReadBackupTeamEvent();
void ReadBackupCompetitors();
void ReadBackupTeams();

// Command stage.
void DispatchBackupCommand(const std::string& command);
void ApplyBackupButton();
void ApplyBackupScoreCommands();
void ApplyBackupTimeCorrection();
void ApplyBackupJudgeData();
void ApplyBackupNext();
void ApplyBackupPrevious();

// What the reader remembers between texts; -1 for an id it has not (or no
// longer) got.
struct BackupReaderState {
  ui::Window* marksWindow;
  bool marksWindowOpen;
  int32_t eventId, categoryId, segmentId, activeStartNumber;
};
BackupReaderState CurrentBackupReaderState();
// Forgets the run window and the ids, as at start-up; for tests.
void ResetBackupReaderState();

}  // namespace skx::run
