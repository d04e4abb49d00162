// Notices of the storage kit for the program's log: a tag of another
// program that the kit cannot keep, a write refused because of it. The kit
// has no log of its own; the database layer fills the hook when it opens the
// data folder (core/store/database_open.cpp), the tools print to stderr.
#pragma once

#include <string>

namespace skx::xbase {

using NoticeHook = void (*)(const std::string& text);

// Replaces the hook (null: notices are dropped).
void SetNoticeHook(NoticeHook hook);

// Passes `text` on, but only the first time this process sees it, so that a
// table opened again and again logs its unusable tag once.
void NoticeOnce(const std::string& text);

}  // namespace skx::xbase
