// Restarting every interface of the program on the operator's demand.
#pragma once

namespace skx {

// Asks first (No is the default); on Yes reopens the backup mirror, the
// database synchronisation, the live feed and the judges' system lines, and
// refreshes the connection status and the interfaces menu.
void RestartAllInterfaces();

}  // namespace skx
