// What a key does in a GOE or component field of the marks dialogs, and
// what the field does once the key is in: complete the mark, move on, or
// empty itself.
#pragma once

#include <cstdint>
#include <string>

namespace skx::run {

inline constexpr int GOE_FIELD_CHARS = 2;
inline constexpr int COMPONENT_FIELD_CHARS = 5;
// A component text of this many typed characters moves the focus on.
inline constexpr int COMPONENT_ADVANCE_LENGTH = 4;
inline constexpr int MARK_TEXT_SIZE = 16;

enum class KeyVerdict {
  Refuse,      // not taken; the warning beep sounds
  Accept,      // taken as typed
  ClearFirst,  // the field is emptied, then the key is taken (a sign starts a new grade)
};

// ch is the typed character, '\b' for backspace.
KeyVerdict GoeKey(char ch);
// ',' is taken and stands for '.'.
KeyVerdict ComponentKey(char ch);

// After a key: the GOE field holds a whole grade (not a sign alone) and the
// focus moves on.
bool GoeFieldComplete(const char* text);

// After a key in a component field: what the field shows next and whether
// the focus moves on.
struct ComponentStep {
  // The text is no mark of the scale, nor the start of one (8.3, 10.25, 11):
  // the key that would make it is refused with the warning beep.
  bool refuse = false;
  bool replace = false;  // the field shows `text` instead of what was typed
  bool advance = false;  // the focus moves to the next field
  char text[MARK_TEXT_SIZE] = "";
};
ComponentStep ComponentAfterKey(const char* typed);

// The text of an edit once the typed character replaces the selected
// characters from..to (from == to: inserted at the caret); a backspace
// removes the selection, or the character before the caret.
std::string TextAfterKey(const std::string& text, int from, int to, char ch);

}  // namespace skx::run
