/*
 * Builds a numbered plain-text list of the loaded entries in starting order and writes it to the
 * configured folder. The text is put together before the folder is looked at, so the shared start
 * order is sorted even when nothing gets written. A missing folder or a failed write ends in a
 * message box and false, and only a finished file is logged.
 */
#include "setup/starting_order/title_file.h"

#include <algorithm>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/file_search.h"
#include "core/util/text_edit.h"
#include "core/util/text_files.h"
#include "core/util/text_ring.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/ui/message_box.h"
#include "scoring/calc/start_order.h"
#include "setup/starting_order/setting_paths.h"

namespace skx::setup {
namespace {

constexpr const char* kDefaultFolder = ".";

// Bytes from 0x80 up pass, so accented letters in a name are kept.
bool FileNameCanHold(unsigned char c) {
  return c >= 0x20 && c != 0x7F && std::strchr("/\\:*?\"<>|", c) == nullptr;
}

// The folder as the key names it, however long.
std::string TitleFolder() {
  const std::string configured =
      os::IniReadPath(IniFilePath, "General", "DVDTitleDest", kDefaultFolder);
  return SettingPath("General.DVDTitleDest", configured, kDefaultFolder);
}

}  // namespace

// The sort has to come first, because the loop reads the order it leaves in StartOrder. The number
// printed is the place q + 1, not PRF_STNUM, and an entry without a start number is left out but
// still uses up its place.
std::string StartingOrderTitleText() {
  (void)scoring::SortByStartNumber();
  std::string text;
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int q = 0; q < count; ++q) {
    const int row = block::StartOrder[q].row;
    if (block::Performances[row].PRF_STNUM <= 0) continue;
    const store::PctRecord& person = block::EntryPersons[row];
    // The precision in "%2.2d" pads with a zero: place 3 gives "03", place 12 gives "12".
    const char* line =
        std::strcmp(person.PCT_TYPE, "PER") == 0
            ? RingFormat("%2.2d %s %s %s", q + 1, person.PCT_GNAMEI, person.PCT_FNAMEC,
                         person.PCT_NAT)
            : RingFormat("%2.2d %s - %s %s", q + 1, block::EntryPartners1[row].PCT_FNAMEC,
                         block::EntryPartners2[row].PCT_FNAMEC, person.PCT_NAT);
    text += FoldUmlauts(RingCopy(line));
    text += "\r\n";
  }
  return text;
}

std::string TitleFileName(const char* categoryName, const char* segmentShortName) {
  std::string name = std::string("Title-") + categoryName + "-" + segmentShortName;
  // Characters are dropped, not replaced: "Men/A" with segment "SP" gives "Title-MenA-SP.txt".
  name.erase(std::remove_if(name.begin(), name.end(),
                            [](char c) { return !FileNameCanHold(static_cast<unsigned char>(c)); }),
             name.end());
  return name + ".txt";
}

bool WriteStartingOrderTitleFile(ui::Window* owner) {
  const std::string text = StartingOrderTitleText();
  const std::string folder = TitleFolder();
  if (!FileExists(folder.c_str())) {
    ui::ShowMessageBox(owner, "Cannot locate DVD title destination Path", "Error", ui::kBoxOk);
    return false;
  }
  const std::string path = os::JoinPath(
      folder, TitleFileName(block::LoadedCategory->CAT_NAME, block::CurrentSegment->SCP_SNAM));
  // Binary mode keeps the CR LF pairs as they are; text mode on Windows would turn each into CR CR
  // LF.
  if (WriteTextFile(text.c_str(), path.c_str(), "wb") != 1) {
    ui::ShowMessageBox(owner, "Cannot write DVD title file " + path, "Error", ui::kBoxOk);
    return false;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Starting order: title file %s written.",
             path.c_str());
  return true;
}

}  // namespace skx::setup
