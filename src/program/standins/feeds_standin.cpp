/*
 * Records ODF sends and page registration as text lines, with the definition's OOU_ORISID where
 * there is one; no message is built.
 */
#include "program/standins/feeds_standin.h"

#include "program/standins/standin_calls.h"

namespace skx::feeds {

using standins::RecordStandInCall;

// The result is 0 for every definition and mode.
int SendOdfMessage(const store::OouRecord& definition, int mode) {
  RecordStandInCall(std::string("SendOdfMessage ") + definition.OOU_ORISID + " " +
                    std::to_string(mode));
  return 0;
}

void RegisterOdfPage() { RecordStandInCall("RegisterOdfPage"); }

int SendOdfPdfReport(const store::OouRecord& definition, const std::string& resultCode) {
  RecordStandInCall(std::string("SendOdfPdfReport ") + definition.OOU_ORISID + " " + resultCode);
  return 0;
}

}  // namespace skx::feeds
