// The TV feed's entry and its message writer: one builder per message code,
// the finished document saved as CODE_MESSAGE.tvd into each output folder
// (distribute) or as .xml into the first folder and opened (show).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/store/records.h"
#include "feeds/tv/obs_builder.h"

namespace skx::feeds {

class ObsMessageWriter {
 public:
  ObsMessageWriter(std::string sessionName, int32_t sessionNumber, SessionDate sessionDate);
  ~ObsMessageWriter();

  // The first folder given for a key stays.
  void AddOutputPath(const std::string& key, const std::string& folder);
  // Frees the builder held, then makes the one of the code (none for an
  // unknown code). The code of the output level names it, the event's code
  // for "FSCFG".
  void CreateBuilder(const std::string& messageCode);
  void Build();
  // Empty key: saves into every folder that exists, in key order, and gives
  // an empty text; a folder that does not exist is skipped and logged. With
  // a key: saves into that folder and gives the path (also when the folder
  // was missing); an unknown key gives an empty text.
  std::string Save(const std::string& extension, const std::string& key);
  // Saves as .xml under the key and opens the file with the desktop opener.
  void Show(const std::string& key);

  OBSBuilder* builder() { return builder_.get(); }

  // code_MESSAGE.ext; a character of the code other than a letter, a digit,
  // '-' or '_' becomes '_', so a stored code cannot reach another folder.
  static std::string MakeFileName(const std::string& code, const std::string& messageCode,
                                  const std::string& extension);
  static std::string MakePath(const std::string& folder, const std::string& fileName);

 private:
  std::unique_ptr<OBSBuilder> builder_;
  std::map<std::string, std::string> outputPaths_;
  ObsSession session_;
};

// The feed entry: mode 2 distributes (FSCFG first before an FSUNI), any
// other mode shows. An unknown code writes nothing. 0.
int SendObsMessage(const store::OouRecord& definition, int mode);

}  // namespace skx::feeds
