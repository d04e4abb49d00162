// Stand-in for the ODF feed: the dispatcher's ODF entry, the "ODF" page of
// the session manager and the PDF feed's distribute through the ODF writer.
// Every call is only logged.
#pragma once

#include <string>

#include "core/store/records.h"

namespace skx::feeds {

int SendOdfMessage(const store::OouRecord& definition, int mode);
void RegisterOdfPage();
// The PDF of a definition sent as an ODF message with the result code.
int SendOdfPdfReport(const store::OouRecord& definition, const std::string& resultCode);

}  // namespace skx::feeds
