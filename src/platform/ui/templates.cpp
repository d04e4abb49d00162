/*
 * Parses the text form of dialogs and menus and keeps the results in a registry looked up by name.
 * Text is read line by line: each line is split into tokens, and the parser's open dialog or menu
 * decides how they are understood. The first lookup or addition loads the embedded .dlg files, so
 * templates added later replace embedded ones of the same name. The registry is shared between
 * threads under its mutex.
 */
#include "platform/ui/templates.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/os/cp1252.h"
#include "resources/embedded.h"

namespace skx::ui {
namespace {

// quoted tells a text from a bare word of the same spelling, so that "12" in quotes is not taken
// for a number.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits one line into bare words and quoted texts ("a \"b\"", with \\ \n \t).
bool Tokenize(std::string_view line, std::vector<Token>* out, std::string* why) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // Commas count as blanks, so they may separate values or be left out. Skipping \r lets files
    // with CRLF line ends parse too.
    if (c == ' ' || c == '\t' || c == '\r' || c == ',') {
      ++i;
      continue;
    }
    // A comment starts only where a token could start: in a#b the # is part of the word.
    if (c == '#' || (c == '/' && i + 1 < line.size() && line[i + 1] == '/')) break;
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // After a backslash n and t become control characters, and any other character stands for
        // itself, which is how a quote gets into a text.
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          d = e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
        t.text.push_back(d);
      }
      if (!closed) {
        *why = "unterminated text";
        return false;
      }
      t.text = os::Utf8ToCp1252(t.text);
    } else {
      // A quote also ends a bare word, so x"y" gives the word x and the text y.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
             line[i] != ',' && line[i] != '"')
        t.text.push_back(line[i++]);
    }
    out->push_back(std::move(t));
  }
  return true;
}

// A lone _ means -1, for controls that need no id of their own. Base 0 lets strtol read 0x10 as 16
// and also 010 as octal 8. Trailing characters make the word invalid.
bool ToInt(const Token& t, int* v) {
  if (t.quoted || t.text.empty()) return false;
  if (t.text == "_") {
    *v = -1;
    return true;
  }
  char* end = nullptr;
  long n = std::strtol(t.text.c_str(), &end, 0);
  if (*end != '\0') return false;
  *v = static_cast<int>(n);
  return true;
}

// The keys view string literals, which live as long as the program, so a token is looked up
// without copying it. Case matters.
const std::map<std::string_view, uint32_t>& StyleWords() {
  static const std::map<std::string_view, uint32_t> words = {
      {"HIDDEN", kStyleHidden},         {"DISABLED", kStyleDisabled},
      {"NOTABSTOP", kStyleNoTabStop},   {"GROUP", kStyleGroup},
      {"DEFAULT", kStyleDefault},       {"OWNERDRAW", kStyleOwnerDraw},
      {"READONLY", kStyleReadOnly},     {"UPPERCASE", kStyleUpperCase},
      {"NUMBER", kStyleNumber},         {"MULTILINE", kStyleMultiLine},
      {"PASSWORD", kStylePassword},     {"SORT", kStyleSort},
      {"DROPDOWN", kStyleDropDown},     {"FULLROWSELECT", kStyleFullRowSelect},
      {"GRIDLINES", kStyleGridLines},   {"NOHEADER", kStyleNoHeader},
      {"SINGLESEL", kStyleSingleSel},   {"SHOWSELALWAYS", kStyleShowSelAlways},
      {"EDITLABELS", kStyleEditLabels}, {"RIGHT", kStyleAlignRight},
      {"CENTER", kStyleAlignCenter},    {"BORDER", kStyleBorder},
      {"WANTRETURN", kStyleWantReturn}, {"HSCROLL", kStyleHScroll},
      {"FIXEDFONT", kStyleFixedFont},   {"CHILD", kStyleChild},
      {"RESIZABLE", kStyleResizable},   {"MAXIMIZEBOX", kStyleMaximizeBox},
      {"NOCLOSE", kStyleNoCloseBox},    {"TOOLWINDOW", kStyleToolWindow},
  };
  return words;
}

// A control word stands for a kind plus the style bits it starts with; words on the line add to
// them.
struct KindWord {
  ControlKind kind;
  uint32_t style;
};

const std::map<std::string_view, KindWord>& KindWords() {
  static const std::map<std::string_view, KindWord> words = {
      {"PUSHBUTTON", {ControlKind::PushButton, 0}},
      {"DEFPUSHBUTTON", {ControlKind::PushButton, kStyleDefault}},
      {"CHECKBOX", {ControlKind::CheckBox, 0}},
      {"AUTO3STATE", {ControlKind::CheckBox, kStyleThreeState}},
      {"RADIOBUTTON", {ControlKind::RadioButton, 0}},
      {"GROUPBOX", {ControlKind::GroupBox, kStyleNoTabStop}},
      {"LTEXT", {ControlKind::Text, kStyleNoTabStop}},
      {"RTEXT", {ControlKind::Text, kStyleNoTabStop | kStyleAlignRight}},
      {"CTEXT", {ControlKind::Text, kStyleNoTabStop | kStyleAlignCenter}},
      {"PICTURE", {ControlKind::Picture, kStyleNoTabStop}},
      {"EDITTEXT", {ControlKind::Edit, 0}},
      {"LISTBOX", {ControlKind::ListBox, 0}},
      {"COMBOBOX", {ControlKind::ComboBox, 0}},
      {"LISTVIEW", {ControlKind::ListView, 0}},
      {"TABCONTROL", {ControlKind::TabControl, 0}},
      {"PROGRESS", {ControlKind::Progress, kStyleNoTabStop}},
      {"DATEPICKER", {ControlKind::DatePicker, 0}},
  };
  return words;
}

// A line parser with two kinds of open state: dialog_ inside a dialog, menuStack_ inside a menu.
// At most one is in use, since a new block starts only when both are empty. Each step returns
// false with a reason in why, and Run adds the place.
class Parser {
 public:
  Parser(std::string_view source, TemplateSet* set) : source_(source), set_(set) {}

  // Stops at the first bad line and reports it as source:line: reason. Blank and comment lines
  // give no tokens but are still counted, so line numbers match the text.
  bool Run(std::string_view text, std::string* error) {
    size_t pos = 0;
    // The last line needs no line break. For "MENU M\nEND" (10 characters) the second line starts
    // at 7 and ends at 10, then pos becomes 11 and the loop ends.
    while (pos <= text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      std::vector<Token> tokens;
      std::string why;
      if (!Tokenize(text.substr(pos, end - pos), &tokens, &why) ||
          (!tokens.empty() && !Line(tokens, &why))) {
        char buf[64];
        std::snprintf(buf, sizeof buf, ":%d: ", line_);
        *error = std::string(source_) + buf + why;
        return false;
      }
      pos = end + 1;
    }
    if (dialog_ || !menuStack_.empty()) {
      *error = std::string(source_) + ": missing END at end of text";
      return false;
    }
    return true;
  }

 private:
  // Adds bits to those already in style, so the starting bits of a control word are kept. Quoted
  // tokens are refused here, which catches a text in the wrong place.
  bool Styles(const std::vector<Token>& t, size_t from, uint32_t* style, std::string* why) {
    for (size_t i = from; i < t.size(); ++i) {
      if (t[i].quoted) {
        *why = "unexpected text \"" + t[i].text + "\"";
        return false;
      }
      auto it = StyleWords().find(t[i].text);
      if (it == StyleWords().end()) {
        *why = "unknown style " + t[i].text;
        return false;
      }
      *style |= it->second;
    }
    return true;
  }

  // Needs at least one token, which Run checks. Open blocks are tried first, so a DIALOG line
  // before the previous END is reported as a bad control line.
  bool Line(const std::vector<Token>& t, std::string* why) {
    const std::string& word = t[0].text;
    if (dialog_) return DialogLine(t, why);
    if (!menuStack_.empty()) return MenuLine(t, why);
    if (word == "DIALOG") return DialogHead(t, why);
    if (word == "MENU") {
      if (t.size() != 2) {
        *why = "MENU takes a name";
        return false;
      }
      set_->menus.push_back(MenuTemplate{t[1].text, {}});
      // The stack holds the item list now being filled; the menu's own list is its bottom entry.
      menuStack_.push_back(&set_->menus.back().items);
      return true;
    }
    *why = "expected DIALOG or MENU, found " + word;
    return false;
  }

  // Builds the dialog in a local and adds it only when the whole line is valid. FONT and MENU may
  // stand anywhere among the styles: they are taken out with their values, and what remains goes
  // to Styles.
  bool DialogHead(const std::vector<Token>& t, std::string* why) {
    DialogTemplate d;
    if (t.size() < 7 || t[1].quoted || !ToInt(t[2], &d.x) || !ToInt(t[3], &d.y) ||
        !ToInt(t[4], &d.cx) || !ToInt(t[5], &d.cy) || !t[6].quoted) {
      *why = "expected DIALOG name x y width height \"caption\" styles...";
      return false;
    }
    d.name = t[1].text;
    d.caption = t[6].text;
    std::vector<Token> rest;
    for (size_t i = 7; i < t.size(); ++i) {
      if (t[i].text == "FONT" && !t[i].quoted) {
        if (i + 2 >= t.size() || !t[i + 1].quoted || !ToInt(t[i + 2], &d.fontPoints)) {
          *why = "expected FONT \"family\" points";
          return false;
        }
        d.fontFamily = t[i + 1].text;
        // Skips the family and the points; the loop's own step moves past them to the next word.
        i += 2;
      } else if (t[i].text == "MENU" && !t[i].quoted) {
        if (i + 1 >= t.size()) {
          *why = "expected MENU name";
          return false;
        }
        d.menu = t[++i].text;
      } else {
        rest.push_back(t[i]);
      }
    }
    if (!Styles(rest, 0, &d.style, why)) return false;
    set_->dialogs.push_back(std::move(d));
    // Stays valid until END, because no other dialog is added while this one is open.
    dialog_ = &set_->dialogs.back();
    return true;
  }

  // For DEFPUSHBUTTON 1 10 20 50 14 "OK" GROUP, the style starts as kStyleDefault, token 6 becomes
  // the text, and GROUP is added from token 7 on. Without a text the styles start at token 6.
  bool DialogLine(const std::vector<Token>& t, std::string* why) {
    if (t[0].text == "END" && t.size() == 1) {
      dialog_ = nullptr;
      return true;
    }
    auto kind = KindWords().find(t[0].text);
    ControlTemplate c;
    if (kind == KindWords().end() || t.size() < 6 || !ToInt(t[1], &c.id) || !ToInt(t[2], &c.x) ||
        !ToInt(t[3], &c.y) || !ToInt(t[4], &c.cx) || !ToInt(t[5], &c.cy)) {
      *why = "expected KIND id x y width height [\"text\"] styles..., found " + t[0].text;
      return false;
    }
    c.kind = kind->second.kind;
    c.style = kind->second.style;
    size_t next = 6;
    if (next < t.size() && t[next].quoted) c.text = t[next++].text;
    if (!Styles(t, next, &c.style, why)) return false;
    // An explicit TABSTOP-less kind stays out of the tab order unless asked.
    dialog_->controls.push_back(std::move(c));
    return true;
  }

  // Adds to the innermost open list. END closes one level, so a popup needs its own END before the
  // one of its menu.
  bool MenuLine(const std::vector<Token>& t, std::string* why) {
    std::vector<MenuItemTemplate>* items = menuStack_.back();
    const std::string& word = t[0].text;
    if (word == "END" && t.size() == 1) {
      menuStack_.pop_back();
      return true;
    }
    if (word == "SEPARATOR" && t.size() == 1) {
      MenuItemTemplate m;
      m.separator = true;
      items->push_back(std::move(m));
      return true;
    }
    MenuItemTemplate m;
    size_t next = 0;
    if (word == "POPUP" && t.size() >= 2 && t[1].quoted) {
      m.isPopup = true;
      m.text = t[1].text;
      next = 2;
    } else if (word == "MENUITEM" && t.size() >= 3 && ToInt(t[1], &m.id) && t[2].quoted) {
      m.text = t[2].text;
      next = 3;
    } else {
      *why = "expected POPUP \"text\", MENUITEM id \"text\", SEPARATOR or END";
      return false;
    }
    for (; next < t.size(); ++next) {
      if (t[next].text == "GRAYED") {
        m.grayed = true;
      } else if (t[next].text == "CHECKED") {
        m.checked = true;
      } else {
        *why = "unknown menu flag " + t[next].text;
        return false;
      }
    }
    items->push_back(std::move(m));
    // The address is taken after the push, from the element in the list. It holds while the popup
    // is open: only the top list grows, so the list containing this item cannot move it until END
    // has popped the entry.
    if (items->back().isPopup) menuStack_.push_back(&items->back().popup);
    return true;
  }

  std::string_view source_;
  TemplateSet* set_;
  int line_ = 0;
  DialogTemplate* dialog_ = nullptr;
  std::vector<std::vector<MenuItemTemplate>*> menuStack_;
};

// The templates by name. std::less<> lets find take a string_view without building a string.
struct Registry {
  std::mutex mutex;
  bool loaded = false;
  std::map<std::string, DialogTemplate, std::less<>> dialogs;
  std::map<std::string, MenuTemplate, std::less<>> menus;

  // A template of a known name replaces the earlier one. The key is copied into the map before the
  // assignment moves the name out of d.
  void Take(TemplateSet&& set) {
    for (auto& d : set.dialogs) dialogs[d.name] = std::move(d);
    for (auto& m : set.menus) menus[m.name] = std::move(m);
  }
};

// Loads the embedded templates once, under the lock, and returns with the lock released, so
// callers must lock again before touching the maps.
Registry& TheRegistry() {
  static Registry r;
  std::lock_guard<std::mutex> lock(r.mutex);
  if (!r.loaded) {
    r.loaded = true;
    size_t count = 0;
    const resources::EmbeddedFile* files = resources::EmbeddedFiles(&count);
    for (size_t i = 0; i < count; ++i) {
      std::string_view name(files[i].name);
      // The length test comes first because size() - 4 would wrap around for a shorter name.
      if (name.size() < 4 || name.substr(name.size() - 4) != ".dlg") continue;
      TemplateSet set;
      std::string error;
      if (!ParseTemplates(
              std::string_view(reinterpret_cast<const char*>(files[i].data), files[i].size), name,
              &set, &error)) {
        // A broken embedded template is a fault of the program's own resources, so it ends the
        // program instead of leaving a dialog missing.
        std::fprintf(stderr, "resource error: %s\n", error.c_str());
        std::abort();
      }
      r.Take(std::move(set));
    }
  }
  return r;
}

}  // namespace

// Appends to what set already holds. After a failure the blocks read so far are appended as well,
// the last perhaps incomplete, so callers must check the result before using set.
bool ParseTemplates(std::string_view text, std::string_view sourceName, TemplateSet* set,
                    std::string* error) {
  // Menus hold pointers into vectors that grow; parse into a fresh set and
  // move it over so the caller's set never sees dangling positions.
  TemplateSet fresh;
  fresh.dialogs.reserve(64);
  Parser parser(sourceName, &fresh);
  std::string why;
  // Run writes its message through the pointer, so a caller without an error string gets a local
  // one.
  bool ok = parser.Run(text, error ? error : &why);
  for (auto& d : fresh.dialogs) set->dialogs.push_back(std::move(d));
  for (auto& m : fresh.menus) set->menus.push_back(std::move(m));
  return ok;
}

// The pointer outlives the lock because std::map does not move its elements when others are added.
// Adding a template of the same name changes the object it points to.
const DialogTemplate* FindDialogTemplate(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.dialogs.find(name);
  return it == r.dialogs.end() ? nullptr : &it->second;
}

const MenuTemplate* FindMenuTemplate(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.menus.find(name);
  return it == r.menus.end() ? nullptr : &it->second;
}

// All or nothing: the text is parsed into a local set before the registry is locked, and a failure
// leaves the registry as it was.
bool AddTemplates(std::string_view text, std::string* error) {
  TemplateSet set;
  if (!ParseTemplates(text, "added", &set, error)) return false;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.Take(std::move(set));
  return true;
}

}  // namespace skx::ui
