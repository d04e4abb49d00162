#include "exchange/import/import_document.h"

#include <fcntl.h>

#include <cstring>
#include <string>

#include "core/log/log.h"
#include "core/util/message_box.h"
#include "core/xml/xml_document.h"
#include "platform/os/file.h"
#include "platform/os/paths.h"

namespace skx::exchange {

namespace {

constexpr size_t kReasonChars = 200;
constexpr char kDeclaration[] = "<?xml";
constexpr unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};

}  // namespace

bool ImportFileReadable(const char* path) {
  return os::File::Open(os::NativePath(path), O_RDONLY).is_open();
}

bool FileStartsWithDeclaration(const char* path) {
  os::File file = os::File::Open(os::NativePath(path), O_RDONLY);
  if (!file.is_open()) return false;
  char head[sizeof kUtf8Mark + sizeof kDeclaration] = {};
  const ssize_t count = file.ReadAt(0, head, sizeof head);
  if (count <= 0) return false;
  std::string_view bytes(head, static_cast<size_t>(count));
  if (bytes.size() >= sizeof kUtf8Mark && std::memcmp(head, kUtf8Mark, sizeof kUtf8Mark) == 0)
    bytes.remove_prefix(sizeof kUtf8Mark);
  return bytes.substr(0, sizeof kDeclaration - 1) == kDeclaration;
}

bool LoadImportDocument(xml::XmlDocument& document, const char* path) {
  if (document.Load(path) == 1) return true;
  const std::string reason = document.LoadFailureReason().substr(0, kReasonChars);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Failed to loadXML: %s", reason.c_str());
  RefuseImportDocument(std::string("The file ") + path + " cannot be imported:\n" + reason);
  return false;
}

void RefuseImportDocument(const std::string& text) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", text.c_str());
  ShowMainWindowBox(text.c_str(), IMPORT_BOX_CAPTION, BoxIcon::Error);
}

}  // namespace skx::exchange
