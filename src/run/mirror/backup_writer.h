// The texts the primary sends its backup: one small CalcBackup XML document
// per step of the run, built from the loaded event, category, segment and
// the competition in memory, and handed to SendBackupText. On a
// receive-only instance every entry point returns at once.
#pragma once

#include <string>

namespace skx::run {

// The run window's mirror events: 'I' INI, 'U' STA, '_' CST, 'E' ELM,
// 'f' DED, 'g' EJG, '7' RRK, '#' JDA (value: the judge position 0-14),
// 'N' NXT, 'Z' PRV, ';' TCR (value: the seconds). Other letters are ignored.
void SendBackupEvent(char letter, int value = 0);
// BTN: a command id of the run window.
void SendBackupButton(int command);
// SCR: one line of the judges' scoring system, without its line end.
void SendBackupScoreCommand(const std::string& line);
// The run's state, for a backup that lacks texts that were given up: the
// loaded segment with every competitor's statuses, elements, deductions and
// marks in texts that load it, and, while the run window is open, the INI
// that opens it at the current competitor with what it has so far. Nothing
// without a loaded segment.
void SendBackupState();

// The text the last builder made (empty before the first); for tests.
std::string LastBackupText();

}  // namespace skx::run
