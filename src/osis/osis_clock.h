// The messages that keep clients in step with time: the schedule status of
// the loaded segment, the running clock (sent only when its text changed)
// and the clock actions of the run window's clock buttons.
#pragma once

namespace skx::osis {

// Text message "T01", Part 1: the Schedule_Status of SCP_STAT C-F with its
// start time; the root alone for any other status. 0.
int SendOsisScheduleStatus();

// SendOsisClockState(0). 0.
int SendOsisClock();
// The running clock "TIM", Part 1, when the running time differs from the
// one last sent; four blanks when the flag is set. 0.
int SendOsisClockState(int blank);
// The clock action of the code (after a changed running time), always
// Part 1; four blanks as running time when the flag is set. 0.
int SendOsisClockAction(int part, const char* code, int blank);
// SendOsisClockAction(part, code, 0).
int SendOsisTimerAction(int part, const char* code);

// Forgets the running time last sent, so that the next clock message goes
// out even when the time did not change.
void ForgetOsisRunningTime();

}  // namespace skx::osis
