// Accreditation numbers: every person who takes part gets a number from
// 4060000 upward, and every person row left without a number is deleted.
#pragma once

#include <cstdint>
#include <functional>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int32_t FIRST_ACCREDITATION_NUMBER = 4060000;

inline constexpr int ACCREDITATION_DONE = 0;
inline constexpr int ACCREDITATION_DECLINED = 1;

// Asked with the number of person rows that would be deleted, before any row
// changes; true goes ahead.
using ConfirmPersonDeletion = std::function<bool(int rows)>;

// Competitors found among the entries, officials found among the event
// officials and couples found among the entries are numbered in PCT_ID order
// with status 'A' (those not found lose number and status); then the two
// partners of every numbered couple are numbered in turn. Every person row
// left without a number is deleted with its delete record for the peers.
// When rows would be deleted, confirm is asked first and a No changes
// nothing. ACCREDITATION_DONE, ACCREDITATION_DECLINED, or -1 when PCT, PAR or
// OPE has no tag "PCT_ID" (nothing changes).
[[nodiscard]] int AssignAccreditationNumbers(const ConfirmPersonDeletion& confirm);

// The menu command: asks with a box owned by the window.
void AssignAccreditationNumbersAsking(ui::Window* owner);

}  // namespace skx::setup
