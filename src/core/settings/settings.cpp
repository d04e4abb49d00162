/*
 * Defines the program-wide settings, all empty or zero until start-up fills them. No lock guards
 * them, and the array sizes must match the header's extern declarations.
 */
#include "core/settings/settings.h"

namespace skx {

char WorkingFolder[96] = "";
char ReportsFolder[256] = "";
char DataFolderName[256] = "";
char DataFolder[256] = "";
char LogsFolder[256] = "";
char IniFilePath[256] = "";

int IsBackupInstance = 0;
int IsStandAlone = 0;
int BvFactorComboFlag = 0;
int BvFactorCombo12Flag = 0;
int OdfEnabled = 0;
int SendOsisAlways = 0;
int ScreenWidth = 0;

char ProductVersionText[21] = "";
char DbVersionText[32] = "";

int8_t InterfacesBlocked = 0;
int8_t OfferDatabaseUpdate = 0;

}  // namespace skx
