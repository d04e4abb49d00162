// The lists of the performance being skated, for the private clients: its
// elements as the technical panel enters and confirms them, and its
// deductions with the judges' votes on the majority deductions.
#pragma once

namespace skx::osis {

// Part 2 "ELM" message. flag 'I' lists the codes as entered, any other the
// executed codes; withCounts adds Confirmed and NoOfCountingElements.
void SendOsisElementList(char flag, bool withCounts);

// Part 2 "DED" message.
void SendOsisDeductionList();

}  // namespace skx::osis
