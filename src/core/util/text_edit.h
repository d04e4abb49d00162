// Editing of element codes, names and other program texts (Windows-1252).
// Results marked "ring" live in the text ring (core/util/text_ring.h).
#pragma once

namespace skx {

// Upper case with accented letters (é -> É).                          ring
char* UpperCaseText(const char* text);
// Without every occurrence of c.                                        ring
char* RemoveChar(const char* text, char c);
// The first occurrence of pattern removed again and again until none is
// left, so a removal that joins a new occurrence removes that too; an empty
// pattern leaves the text unchanged.                                    ring
char* RemoveText(const char* text, const char* pattern);
// As RemoveText; returns the number of removals and, in *result, the ring slot.
int CountAndRemoveText(const char* text, const char* pattern, char** result = nullptr);
// Every occurrence of pattern replaced, scanning left to right and going on
// after each replacement.                                               ring
char* ReplaceText(const char* text, const char* pattern, const char* replacement);

// In place: every from becomes to. Returns text.
char* ReplaceChar(char* text, char from, char to);
// In place: Ä ä Ö ö Ü ü become A a O o U u; other letters stay. Returns text.
char* FoldUmlauts(char* text);
// In place: removes the blanks at the end. Returns text.
char* TrimTrailingBlanks(char* text);

// The first occurrence, or null.
const char* FindChar(const char* text, char c);
const char* FindText(const char* text, const char* pattern);

// XML texts are escaped by the XML layer itself; this returns text unchanged.
const char* XmlEscapeText(const char* text);

}  // namespace skx
