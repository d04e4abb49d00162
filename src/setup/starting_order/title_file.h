// The title text file of a starting order, for the video titles: one line
// per numbered entry with its position and names, written to the folder of
// [General] "DVDTitleDest".
#pragma once

#include <string>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// The lines of the loaded entries in starting order (sorted here), each
// ending with CR LF, umlauts folded: "01 G. NAME NAT" for a single skater,
// "01 NAME - NAME NAT" for a couple or team.
std::string StartingOrderTitleText();

// "Title-<category>-<segment>.txt" with every character a file name cannot
// hold (path separators, ':' '*' '?' '"' '<' '>' '|' and control
// characters) left out, so the file lands in its folder whatever the names
// hold.
std::string TitleFileName(const char* categoryName, const char* segmentShortName);

// Writes the text of the loaded segment to its title file; when the folder
// does not exist, or the file cannot be written, a box over owner says so.
// True when written.
bool WriteStartingOrderTitleFile(ui::Window* owner);

}  // namespace skx::setup
