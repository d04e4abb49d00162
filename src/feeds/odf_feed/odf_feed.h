// The ODF feed's entry: an output definition whose ODF flag is set becomes one
// message about the loaded level, saved into the ODF folder and then sent
// whole on both notification channels (distribute) or opened (show). The PDF
// feed's distribute sends its printed report through the same writer.
//
// User-interface thread only.
#pragma once

#include <string>

#include "core/store/records.h"
#include "feeds/odf/odf_status.h"
#include "feeds/odf/odf_writer.h"

namespace skx::feeds {

// The mode the "ODF" page passes: nothing is built for its code.
inline constexpr int ODF_SETTINGS_MODE = -1;

// The feed entry: mode 1 show, 2 distribute, -1 the settings page. A code
// without a builder produces nothing. 0 when the message of a code that has
// a builder was not saved (an error says why: its folder cannot take it),
// else 1.
int SendOdfMessage(const store::OouRecord& definition, int mode);

// The PDF that the PDF feed printed for the definition (the file of that
// name in the PDF folder), sent as a "DT_PDF" message under the level's
// result-system code; a box when it is missing. 1 when it went out, 0 when
// it did not (the box says why).
int SendOdfPdfReport(const store::OouRecord& definition, const std::string& resultCode,
                     const std::string& pdfFileName);

// "UNOFFICIAL" or "OFFICIAL" after the loaded segment's schedule status;
// empty for any other status and when no segment is loaded.
std::string GetSegmentResultStatus();

// What the result status of the loaded level depends on; the linked
// categories of a team competition are counted only when `withLinks`.
OdfStatusInputs LoadedOdfStatusInputs(bool withLinks);

// Where finished messages go. By default both notification channels and the
// desktop's opener; tests put their own. Returns the transport it replaces.
OdfTransport SetOdfTransport(OdfTransport transport);

}  // namespace skx::feeds
