/*
 * Registers the dialogs and menus that the tests then open by name, written in the text form that
 * AddTemplates parses. Dialog lines give a control's kind, id, position and size in dialog units,
 * caption and styles.
 */
#include "sample_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/templates.h"

namespace skx::ui::testing {

void AddSampleTemplates() {
  // Registers once per process, so each test may call this. The flag is set before parsing, so a
  // failed attempt is not repeated.
  static bool added = false;
  if (added) return;
  added = true;
  std::string error;
  // Line order matters: it sets the tab order, and GROUP starts a new group, so the hidden check
  // box 1095 ends the radio group 1020 to 1022.
  ASSERT_TRUE(AddTemplates(R"(
DIALOG SAMPLE 0 0 300 230 "Sample – every control"
  LTEXT _ 6 8 40 9 "&Name:"
  EDITTEXT 1001 50 6 100 12 UPPERCASE
  LTEXT _ 6 24 40 9 "Number:"
  EDITTEXT 1002 50 22 40 12 NUMBER RIGHT
  EDITTEXT 1003 160 6 134 28 MULTILINE
  GROUPBOX _ 6 40 144 52 "Options"
  CHECKBOX 1010 12 50 60 10 "&Active"
  AUTO3STATE 1011 12 62 60 10 "Three"
  RADIOBUTTON 1020 80 50 60 10 "Men" GROUP
  RADIOBUTTON 1021 80 62 60 10 "Women"
  RADIOBUTTON 1022 80 74 60 10 "Pairs"
  CHECKBOX 1095 12 74 60 10 "Hidden" HIDDEN GROUP
  LISTBOX 1030 6 96 144 50
  COMBOBOX 1031 160 40 134 80
  COMBOBOX 1032 160 56 134 80 DROPDOWN
  COMBOBOX 1033 160 72 134 80 SORT
  LISTVIEW 1040 160 88 134 58 FULLROWSELECT GRIDLINES EDITLABELS
  TABCONTROL 1050 6 150 144 50
  PROGRESS 1060 160 150 134 8
  PICTURE 1070 160 162 16 16 "271"
  RTEXT 1080 180 166 60 9 "Label"
  PUSHBUTTON 1090 244 162 50 16 "Link" OWNERDRAW
  PUSHBUTTON 1100 132 208 50 14 "&Apply"
  DEFPUSHBUTTON 1 188 208 50 14 "OK"
  PUSHBUTTON 2 244 208 50 14 "Cancel"
END

DIALOG SMALL 0 0 120 60 "Small"
  EDITTEXT 100 6 6 108 12
  PUSHBUTTON 200 6 24 50 14 "Open"
  DEFPUSHBUTTON 1 6 42 50 14 "OK"
  PUSHBUTTON 2 64 42 50 14 "Cancel"
END

MENU SAMPLE_MENU
  POPUP "&File"
    MENUITEM 40004 "Categories"
    MENUITEM 40010 "Grey" GRAYED
    SEPARATOR
    POPUP "More"
      MENUITEM 40020 "Deep"
    END
  END
  MENUITEM 40031 "E&xit"
END

MENU POPUP_MENU
  POPUP "Popup"
    MENUITEM 40004 "Sort Entries"
    MENUITEM 40379 "Set Qualification Mark"
  END
END
)",
                           &error))
      << error;
}

}  // namespace skx::ui::testing
