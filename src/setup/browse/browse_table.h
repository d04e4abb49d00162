// What one table's list hands to the shared browse frame: how its rows are
// listed, how its record buffer is read, written and prepared for a new row,
// its edit dialog and its delete questions. The frame runs the common flows
// (New, Edit, Delete, Delete all, Close) on three shared dialogs:
// DBF_BROWSE (a list box), and DBF_BROWSE1 and PAR_BROWSE (a list view whose
// fixed number of items show rows held by the frame).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/list_view.h"

namespace skx::xbase {
class Table;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

// Control ids of the three browse dialogs.
inline constexpr int BROWSE_LIST_ID = 2206;
inline constexpr int BROWSE_NEW_ID = 2207;
inline constexpr int BROWSE_DELETE_ID = 1108;
inline constexpr int BROWSE_EDIT_ID = 1109;
inline constexpr int BROWSE_CLOSE_ID = 2208;
inline constexpr int BROWSE_DELETE_ALL_ID = 1110;
inline constexpr int BROWSE_CAPTION_ID = 2233;
inline constexpr int BROWSE_COMBO_ID = 2313;
inline constexpr int BROWSE_IMPORT_ID = 2314;
inline constexpr int BROWSE_VIEW_ID = 9100;       // DBF_BROWSE1
inline constexpr int PARTICIPANT_VIEW_ID = 2318;  // PAR_BROWSE

// The rows of a list-view list: a fixed number of items shows the first
// rows; a row whose id is below 1 is empty and shows blank.
struct BrowseRows {
  struct Row {
    std::vector<std::string> texts;  // one per column
    int32_t id = -1;
  };
  std::vector<Row> rows;
  int items = 0;  // list items shown (at most rows.size())

  // Empties every row.
  void Clear();
  // Fills the next empty row; false when every row is used.
  bool Add(std::vector<std::string> texts, int32_t id);
};

struct BrowseColumn {
  const char* header;
  int width;  // pixels
  ui::ColumnAlign align = ui::ColumnAlign::Left;
};

struct BrowseTable {
  const char* caption = nullptr;  // set when the list opens; null keeps the resource's
  xbase::Table** table = nullptr;
  const char* idTag = nullptr;  // the tag a row is sought in by id

  // The table's accessor on its record buffer (id -1: the current row).
  std::function<int32_t(int32_t id, char mode)> access;
  std::function<void(int32_t id)> setBufferId;
  std::function<int32_t()> lastId;
  // Clears the buffer and sets the table's defaults of a new record.
  std::function<void()> prepareNew;
  // The edit dialog on the buffer, modal over the main window; its end code.
  std::function<intptr_t()> edit;

  const char* deleteQuestion = "Are You sure?";
  const char* deleteCaption = "Delete";
  // The rows of other tables that go with a row (may be empty); the table's
  // current row must stay where it is.
  std::function<void(int32_t id)> deleteDependents;
  // Packs the table after a single row was deleted, so the row is gone from
  // the file at once.
  bool packAfterDelete = false;

  // Delete all is offered only with a caption. keepRow (may be empty) spares
  // the rows that are not listed; the dependents go with each row.
  const char* deleteAllCaption = nullptr;
  std::function<bool()> deleteAllSkipsRow;

  // List-box lists: the tab stop (dialog units), whether static 2233 shows
  // SelectionCaption, whether the first line is selected when no line is
  // the current row, and the filler, which walks the table and calls
  // AddBrowseLine for each listed row (-1: the list tag is missing).
  int tabStop = 0;
  bool showSelection = false;
  bool selectFirstWhenUnmatched = false;
  std::function<int(ui::Window* dialog)> fill;

  // List-view lists: the columns, the number of rows and items, and the
  // filler of the rows.
  std::vector<BrowseColumn> columns;
  int rowCapacity = 0;
  int itemCount = 0;
  std::function<void(BrowseRows& rows)> fillRows;
  // The submenu of SHORTCUT_MENU that a right click in the list dialog shows
  // (null: none).
  const char* contextMenu = nullptr;

  // Lists whose New appends the row before its edit dialog opens: replaces
  // the shared New; true when the Edit flow follows on the row it made
  // current (BrowseCurrentId).
  std::function<bool(ui::Window* dialog)> appendNew;

  // Commands beyond the shared ones (buttons, menu and context-menu
  // commands); true when handled.
  std::function<bool(ui::Window* dialog, int id, int code)> command;
  // After the shared opening, and before the dialog ends with Close.
  std::function<void(ui::Window* dialog)> opened;
  std::function<void(ui::Window* dialog)> closing;
  // Asked first on Close (may be empty): false keeps the list open.
  std::function<bool(ui::Window* dialog)> mayClose;
};

// The table a list browses, read and written through its accessor into one
// record: rows are sought by id in idTag, and a row's id goes into the
// record's idMember before it is read.
template <typename Record>
void BindBrowseTable(BrowseTable& table, xbase::Table** handle, const char* idTag,
                     int32_t (*access)(int32_t, char, Record*), Record* record,
                     int32_t Record::*idMember, int32_t (*lastId)()) {
  table.table = handle;
  table.idTag = idTag;
  table.access = [access, record](int32_t id, char mode) { return access(id, mode, record); };
  table.setBufferId = [record, idMember](int32_t id) { record->*idMember = id; };
  table.lastId = lastId;
}

// Adds one line of a list-box list with the row's id as item data. The first
// line becomes the current row while there is none.
void AddBrowseLine(ui::Window* dialog, const char* text, int32_t id);

// Runs the list on resource ("DBF_BROWSE", "DBF_BROWSE1" or "PAR_BROWSE"),
// modal over the main window; the end code (the command that closed it).
intptr_t RunBrowseList(const char* resource, BrowseTable& table);

// The rows of the open list-view list (tests, row commands).
BrowseRows& CurrentBrowseRows();
// The id of the row of the selected item of the open list-view list; -1 when
// none is selected or the row is empty.
int32_t SelectedBrowseRowId(ui::Window* dialog);
// Fills the open list again after a command of its own changed its rows.
void RefillBrowseList(ui::Window* dialog);

}  // namespace skx::setup
