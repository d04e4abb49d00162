// The person dialog: one procedure for the dialogs of single persons,
// couples, teams and clubs. It edits the record of a person search in place;
// the caller writes the PCT row when it ends with OK. The dialog itself writes
// the roster rows of singles and couples, and its sub-dialogs their rows.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

struct PersonSearch;

// Control ids of the person dialogs.
inline constexpr int PERSON_ID_ID = 2319;
inline constexpr int PERSON_STATUS_ID = 2338;
inline constexpr int PERSON_FEMALE_ID = 2916;
inline constexpr int PERSON_MALE_ID = 2917;
inline constexpr int PERSON_TITLE_ID = 2327;
inline constexpr int PERSON_GNAME_ID = 2328;
inline constexpr int PERSON_GNAMEI_ID = 2934;
inline constexpr int PERSON_FNAME_ID = 2332;
inline constexpr int PERSON_FNAMEC_ID = 2329;
inline constexpr int PERSON_ALREP_ID = 2938;
inline constexpr int PERSON_NAT_ID = 2330;
inline constexpr int PERSON_BDAY_ID = 2243;
inline constexpr int PERSON_HEIGHT_ID = 2309;
inline constexpr int PERSON_FEET_ID = 2310;
inline constexpr int PERSON_CLUB_SHORT_ID = 2326;
inline constexpr int PERSON_SNAME_ID = 2322;
inline constexpr int PERSON_CNAME_ID = 2323;
inline constexpr int PERSON_PLNAME_ID = 2333;
inline constexpr int PERSON_PSNAME_ID = 2334;
inline constexpr int PERSON_CITY_ID = 3091;
inline constexpr int PERSON_CLUB_ID = 2340;
inline constexpr int PERSON_MAN_CLUB_ID = 2339;
inline constexpr int PERSON_WOMAN_ID = 2341;
inline constexpr int PERSON_MAN_ID = 2342;
inline constexpr int PERSON_COACH1_ID = 2262;
inline constexpr int PERSON_COACH2_ID = 2263;
inline constexpr int PERSON_RHYTHM_IDS[5] = {2961, 2962, 3000, 3002, 3003};
inline constexpr int PERSON_CALC_NAMES_ID = 2256;
inline constexpr int PERSON_MORE_NAMES_ID = 2257;
inline constexpr int PERSON_ELEMENTS1_ID = 2258;
inline constexpr int PERSON_ELEMENTS2_ID = 2259;
inline constexpr int PERSON_ORIS_ID = 2260;
inline constexpr int PERSON_BESTS_ID = 2261;
inline constexpr int PERSON_OSIS_ID = 2264;
inline constexpr int PERSON_MEMBERS_ID = 2317;
inline constexpr int CMD_PERSON_CALC_NAMES = 40169;
inline constexpr int CMD_PERSON_MORE_NAMES = 40166;
inline constexpr int CMD_PERSON_ELEMENTS1 = 40167;
inline constexpr int CMD_PERSON_ELEMENTS2 = 40168;
inline constexpr int CMD_PERSON_ORIS = 40170;
inline constexpr int CMD_PERSON_BESTS = 40171;
inline constexpr int CMD_PERSON_TEXTS = 40199;

// A rhythm list left without a choice stores this code.
inline constexpr int16_t NO_DANCE_RHYTHM = 48;

// Opens the dialog of the type ("PER", "COU", "PTS", "TEA", "CLU") on the
// search's record: 1 (OK) or 2 (Cancel); 2 without a dialog for other types.
int EditPerson(const char* type, PersonSearch* search);

intptr_t PersonDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// Derives the names from the open person dialog's fields into its record
// and shows the derived forms.
void CalcPersonNamesInDialog(ui::Window* dialog);

}  // namespace skx::setup
