// The accreditation and ORIS data of a person (PCT_ORIS) and the two fields
// of the live feed (PCT_US_OSIS). Both edit the person record in memory; the
// caller of the person dialog stores it.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int ORIS_STATUS_ID = 2313;
inline constexpr int ORIS_IOC_ID = 3088;
inline constexpr int ORIS_FEDERATION_ID = 3089;
inline constexpr int ORIS_OFFICIAL_ID = 3096;
inline constexpr int ORIS_CURRENT_ID = 3103;
inline constexpr int ORIS_MAKE_IOC_ID = 3117;
inline constexpr int ORIS_MAKE_FEDERATION_ID = 3118;
inline constexpr int OSIS_CITY_ID = 3091;
inline constexpr int OSIS_CHOREOGRAPHER_ID = 9202;

// The IOC id a person's birth date, nation and gender give; empty without a
// birth date.
void MakeIocId(const char* nation, char gender, const char* birthDay, char id[17]);

// Both are opened on a PctRecord.
intptr_t PersonOrisDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam);
intptr_t PersonUsOsisDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam);

}  // namespace skx::setup
