// Dialog and menu templates: the compiled-in description of every dialog
// (caption, size in dialog units, controls with id, kind, text, geometry and
// style) and every menu, read from the small text format of src/resources.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skx::ui {

enum class ControlKind {
  PushButton,
  CheckBox,
  RadioButton,
  GroupBox,
  Text,     // static text (LTEXT, RTEXT, CTEXT)
  Picture,  // static picture: icon or bitmap resource, or an image set at run time
  Edit,
  ListBox,
  ComboBox,
  ListView,
  TabControl,
  Progress,
  DatePicker,  // a calendar date, or none
};

// Style words of controls and dialogs. One set for both keeps the parser small.
enum StyleBits : uint32_t {
  kStyleHidden = 1u << 0,
  kStyleDisabled = 1u << 1,
  kStyleNoTabStop = 1u << 2,
  kStyleGroup = 1u << 3,    // first control of a radio group
  kStyleDefault = 1u << 4,  // default push button
  kStyleOwnerDraw = 1u << 5,
  kStyleReadOnly = 1u << 6,
  kStyleUpperCase = 1u << 7,
  kStyleNumber = 1u << 8,  // edit takes digits only
  kStyleMultiLine = 1u << 9,
  kStylePassword = 1u << 10,
  kStyleSort = 1u << 11,      // list box / combo keep their items sorted
  kStyleDropDown = 1u << 12,  // editable combo; without it a combo is a drop-down list
  kStyleFullRowSelect = 1u << 13,
  kStyleGridLines = 1u << 14,
  kStyleNoHeader = 1u << 15,
  kStyleSingleSel = 1u << 16,
  kStyleShowSelAlways = 1u << 17,
  kStyleEditLabels = 1u << 18,
  kStyleAlignRight = 1u << 19,   // RTEXT, right-aligned edit
  kStyleAlignCenter = 1u << 20,  // CTEXT, centred edit
  kStyleThreeState = 1u << 21,
  kStyleBorder = 1u << 22,  // sunken frame around a static
  kStyleWantReturn = 1u << 23,
  kStyleHScroll = 1u << 24,
  kStyleFixedFont = 1u << 25,  // list box / edit in the fixed-pitch font
  // Dialog styles.
  kStyleChild = 1u << 26,  // created inside its owner's client area
  kStyleResizable = 1u << 27,
  kStyleMaximizeBox = 1u << 28,
  kStyleNoCloseBox = 1u << 29,
  kStyleToolWindow = 1u << 30,
};

struct ControlTemplate {
  ControlKind kind = ControlKind::Text;
  int id = -1;                       // -1: a control nobody addresses (labels, frames)
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string text;                  // Windows-1252; a picture names its image resource id here
  uint32_t style = 0;
};

struct DialogTemplate {
  std::string name;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string caption;               // Windows-1252
  uint32_t style = 0;
  std::string fontFamily;                 // empty: the program's dialog font
  int fontPoints = 0;                     // 0: the program's dialog font size
  std::string menu;                       // name of a MENU template shown in the dialog, or empty
  std::vector<ControlTemplate> controls;  // in tab order
};

struct MenuItemTemplate {
  int id = 0;        // 0 with an empty text and no popup: separator
  std::string text;  // Windows-1252, '&' marks the mnemonic, '\t' the shortcut text
  bool separator = false;
  bool grayed = false;
  bool checked = false;
  std::vector<MenuItemTemplate> popup;  // non-empty or isPopup: a popup
  bool isPopup = false;
};

struct MenuTemplate {
  std::string name;
  std::vector<MenuItemTemplate> items;
};

struct TemplateSet {
  std::vector<DialogTemplate> dialogs;
  std::vector<MenuTemplate> menus;
};

// Parses one resource text into set. On a syntax error returns false and
// describes the line in *error ("file:line: message"); set keeps what was
// read before the error.
bool ParseTemplates(std::string_view text, std::string_view sourceName, TemplateSet* set,
                    std::string* error);

// The program's templates: every resource text compiled in from
// src/resources, parsed once on first use. A parse error of a compiled-in
// text is a build mistake and aborts with its message.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const MenuTemplate* FindMenuTemplate(std::string_view name);

// Adds templates at run time (tests, tools). Later definitions of a name
// replace earlier ones. Returns false with *error on a syntax error.
bool AddTemplates(std::string_view text, std::string* error);

}  // namespace skx::ui
