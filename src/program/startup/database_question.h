// The question whether to actualise a database whose tables lack fields
// (command 102, posted when a table mapper meets a missing field).
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx {

// Asks once per run, whatever the answer. On Yes the tables are restructured
// and the program ends through its normal shutdown (window destroyed, tables
// closed), so nothing written is lost.
void AskDatabaseOutOfDate(ui::Window* window);

// The missing-field hook of the table mappers: posts command 102 to the main
// window and returns at once, on whichever thread the mapper runs.
void PostDatabaseOutOfDate(const char* fieldName);

}  // namespace skx
