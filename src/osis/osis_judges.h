// The judges' marks of the performance being skated, for the private
// clients: one judge's Judge_Data, and the two rows of component medians.
// Judge slots 0-13 belong to the seats 1-14, slot 14 to the referee's seat
// 16.
#pragma once

namespace skx::osis {

// Part 2 text message of the slot (0-14); 1 without sending when the
// slot's seat is empty or the slot is out of range, else 0.
int SendOsisJudgeData(int slot, int reset);
// SendOsisJudgeData(slot, 0).
int SendOsisJudgeMarks(int slot);
// The run window's entry when a slot's state changed.
int OsisJudgeUpdate(int slot);
// Part 2 "MED" text message. 0.
int SendOsisMedians();

}  // namespace skx::osis
