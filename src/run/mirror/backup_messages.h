// One builder per CalcBackup text the primary sends: each empties the
// backup document, builds the text from the loaded segment and the live
// score record and hands it to the transport. They do not ask whether this
// instance may send; the entry points of backup_writer.h do.
#pragma once

#include <string_view>

namespace skx::run {

// INI: the run window was opened (event, category, segment, the current
// competitor with everything).
void SendBackupIni();
// STA: the statuses of category, segment, time schedule and team competition.
void SendBackupSta();
// CST: the statuses of every entry of the category, or of the current one.
void SendBackupCst(bool allEntries);
// ELM, DED, EJG, RRK: the current competitor's elements, deductions,
// judges' marks, or all three.
void SendBackupElm();
void SendBackupDed();
void SendBackupEjg();
void SendBackupRrk();
// JDA: one judge's marks and Enter flag (judge position 0-14).
void SendBackupJda(int judge);
// NXT, PRV: next or previous competitor, no data.
void SendBackupNxt();
void SendBackupPrv();
// TCR: a time correction in seconds (0 when the dialog was cancelled).
void SendBackupTcr(int seconds);
// BTN: a command id of the run window.
void SendBackupBtn(int command);
// SCR: one line of the judges' scoring system.
void SendBackupScr(std::string_view line);
// The loaded segment whole, for a backup that lacks texts the primary gave
// up: CST texts that load the segment (LoadData 1) with its event, category,
// segment (with its start fields) and a group of entries each, every part of
// every entry (the current competitor's from the live record), then, while
// the run window is open, INI. False, and nothing sent, without a loaded
// segment.
bool SendBackupSegmentState();

}  // namespace skx::run
