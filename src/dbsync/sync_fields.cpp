/*
 * Turns records into change texts and back, driven by a table's list of fields instead of code per
 * table. The writer walks the fields in order, compares each item with the old record's and
 * appends either its value or the unchanged mark. The reader splits a text the same way, loads the
 * receiver's own row and lays only the given items over it, so a marked item keeps the receiver's
 * value. Both take the record's first four bytes as its id.
 */
#include "dbsync/sync_fields.h"

#include <cstring>

#include "core/log/log.h"
#include "core/util/conversions.h"
#include "dbsync/sync_format.h"

namespace skx::dbsync {

namespace {

const char* Item(const void* record, const SyncField& field, int item) {
  // The stride counts only from the second item on: offset 8 and stride 4 put item 2 at byte 16.
  return static_cast<const char*>(record) + field.offset + static_cast<size_t>(item) * field.stride;
}

char* Item(void* record, const SyncField& field, int item) {
  return static_cast<char*>(record) + field.offset + static_cast<size_t>(item) * field.stride;
}

int32_t LongAt(const char* at) {
  int32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

int16_t ShortAt(const char* at) {
  int16_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

std::string_view TextAt(const char* at, uint16_t width) {
  // A text that fills its whole width needs no terminating zero here, since the search stops at
  // the width.
  return std::string_view(at, strnlen(at, width));
}

bool ItemEqual(const SyncField& field, const char* now, const char* before) {
  switch (field.kind) {
    case SyncKind::Long:
      return LongAt(now) == LongAt(before);
    case SyncKind::Short:
      return ShortAt(now) == ShortAt(before);
    case SyncKind::Char:
    case SyncKind::CharAsText:
    case SyncKind::ByteNumber:
      return *now == *before;
    case SyncKind::Text:
      // Only the characters before the first zero count, so leftover bytes behind a shorter text
      // do not make a change.
      return TextAt(now, field.width) == TextAt(before, field.width);
    default:
      return true;
  }
}

// The text of one item; a character that the format cannot carry inside a
// text becomes a blank, and *replaced tells the caller.
void AppendItem(std::string& text, const SyncField& field, const char* at, bool inList,
                bool* replaced) {
  switch (field.kind) {
    case SyncKind::Long:
      text += std::to_string(LongAt(at));
      return;
    case SyncKind::Short:
      text += std::to_string(ShortAt(at));
      return;
    case SyncKind::Char: {
      const bool breaks = *at == SYNC_FIELD_SEPARATOR || (inList && *at == SYNC_ITEM_SEPARATOR);
      if (breaks) *replaced = true;
      text += breaks ? std::string(1, ' ') : EncodeSyncChar(*at);
      return;
    }
    case SyncKind::ByteNumber:
      // Going through signed char fixes the sign whatever plain char is on the platform: byte 0xE4
      // travels as -28, which the reader casts back to the same byte.
      text += std::to_string(static_cast<int>(static_cast<signed char>(*at)));
      return;
    // The absent kinds must not touch the item pointer, which is null for them.
    case SyncKind::AbsentLong:
    case SyncKind::AbsentShort:
      text += '0';
      return;
    case SyncKind::AbsentChar:
      return;
    case SyncKind::Text:
    case SyncKind::CharAsText: {
      // A one-character member holding 0 gives an empty view and so an empty piece, which the
      // reader takes as clearing it.
      const std::string_view value =
          field.kind == SyncKind::Text ? TextAt(at, field.width) : TextAt(at, 1);
      for (char c : value) {
        const bool breaks = c == SYNC_FIELD_SEPARATOR || c == SYNC_FRAME_START ||
                            c == SYNC_FRAME_END || (inList && c == SYNC_ITEM_SEPARATOR);
        if (breaks) *replaced = true;
        text += breaks ? ' ' : c;
      }
      // A text of the one unchanged byte would read as "unchanged".
      if (value.size() == 1 && value[0] == SYNC_UNCHANGED) {
        text.back() = ' ';
        *replaced = true;
      }
      return;
    }
  }
}

bool IsAbsent(SyncKind kind) {
  return kind == SyncKind::AbsentLong || kind == SyncKind::AbsentShort ||
         kind == SyncKind::AbsentChar;
}

// Lays one received piece over the item; false for a number that is none.
bool ReadItem(const SyncField& field, std::string_view piece, char* at) {
  switch (field.kind) {
    case SyncKind::Long:
    case SyncKind::Short:
    case SyncKind::ByteNumber:
    case SyncKind::AbsentLong:
    case SyncKind::AbsentShort: {
      // The mark is tested before parsing, because it would fail as a number. An empty piece does
      // fail, and the whole record is then refused.
      if (!IsSyncFieldGiven(piece)) return true;
      int32_t value = 0;
      if (!ParseSyncNumber(piece, &value)) return false;
      if (field.kind == SyncKind::Long) {
        std::memcpy(at, &value, sizeof value);
      } else if (field.kind == SyncKind::Short) {
        const int16_t small = static_cast<int16_t>(value);
        std::memcpy(at, &small, sizeof small);
      } else if (field.kind == SyncKind::ByteNumber) {
        *at = static_cast<char>(value);
      }
      return true;
    }
    case SyncKind::Char:
      if (IsSyncFieldFilled(piece)) *at = piece[0];
      return true;
    case SyncKind::CharAsText:
      if (IsSyncFieldGiven(piece)) *at = piece.empty() ? '\0' : piece[0];
      return true;
    case SyncKind::Text:
      if (IsSyncFieldGiven(piece)) {
        // The member is cleared to its width, so that no rest of the old
        // value stays behind the new one.
        const size_t length = std::min<size_t>(piece.size(), field.width);
        // The member must have width + 1 bytes: the extra one keeps a zero behind a text of full
        // width. Longer pieces are cut to the width.
        std::memset(at, 0, field.width + 1u);
        std::memcpy(at, piece.data(), length);
      }
      return true;
    case SyncKind::AbsentChar:
      return true;
  }
  return true;
}

void LogRefused(const SyncTable& table, const char* what, size_t found, size_t expected) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
             "DBSync: %s update dropped: %s %zu where %zu belong", table.code, what, found,
             expected);
}

}  // namespace

std::string EncodeSyncRecord(const SyncTable& table, const void* newRecord, const void* oldRecord,
                             bool sendAll) {
  std::string text = "U|";
  text += table.code;
  text += '|';
  text += std::to_string(LongAt(static_cast<const char*>(newRecord)));
  for (const SyncField& field : table.fields) {
    text += SYNC_FIELD_SEPARATOR;
    bool replaced = false;
    for (int i = 0; i < field.count; ++i) {
      if (i > 0) text += SYNC_ITEM_SEPARATOR;
      const char* now = IsAbsent(field.kind) ? nullptr : Item(newRecord, field, i);
      // The old record is read only when sendAll is off. An absent field then counts as unchanged;
      // with sendAll it travels as 0 or empty. A list 10,20,30 that was 10,25,30 becomes
      // mark,20,mark.
      const bool unchanged =
          !sendAll && (now == nullptr || ItemEqual(field, now, Item(oldRecord, field, i)));
      if (unchanged)
        text += SYNC_UNCHANGED;
      else
        AppendItem(text, field, now, field.count > 1, &replaced);
    }
    if (replaced) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "DBSync: %s %d field %s held a separator; sent with a blank in its place",
                 table.code, LongAt(static_cast<const char*>(newRecord)), field.name);
    }
  }
  return text;
}

SyncDecode DecodeSyncRecord(const SyncTable& table, std::string_view fields, void* record,
                            char operation) {
  std::memset(record, 0, table.recordSize);
  // The text begins with the id, the operation and table code being already taken off, so piece f
  // + 1 belongs to field f.
  const std::vector<std::string_view> pieces = SplitTextViews(fields, SYNC_FIELD_SEPARATOR);
  if (pieces[0].empty()) return SyncDecode::Ignored;
  int32_t id = 0;
  if (!ParseSyncNumber(pieces[0], &id)) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "DBSync: %s text dropped: no record id",
               table.code);
    return SyncDecode::Refused;
  }
  // A delete needs only the id, so its field count is not checked.
  if (operation == 'D') {
    std::memcpy(record, &id, sizeof id);
    return SyncDecode::Delete;
  }
  if (pieces.size() != table.fields.size() + 1) {
    LogRefused(table, "fields", pieces.size() - 1, table.fields.size());
    return SyncDecode::Refused;
  }
  // Checked before anything is read, so that a refused text costs no read.
  std::vector<std::vector<std::string_view>> items(table.fields.size());
  for (size_t f = 0; f < table.fields.size(); ++f) {
    const SyncField& field = table.fields[f];
    // Single fields stay unsplit, since a comma in them is plain content that the writer lets
    // through.
    if (field.count == 1) continue;
    items[f] = SplitTextViews(pieces[f + 1], SYNC_ITEM_SEPARATOR);
    if (items[f].size() != field.count) {
      LogRefused(table, (std::string("items of ") + field.name).c_str(), items[f].size(),
                 field.count);
      return SyncDecode::Refused;
    }
  }
  // The row has to be read before the fields are laid over it, or it would overwrite them.
  const bool found = table.readLocal(id, record);
  // Written after readLocal, so that the record carries the received id whatever the accessor put
  // there.
  std::memcpy(record, &id, sizeof id);
  for (size_t f = 0; f < table.fields.size(); ++f) {
    const SyncField& field = table.fields[f];
    for (int i = 0; i < field.count; ++i) {
      const std::string_view piece = field.count == 1 ? pieces[f + 1] : items[f][i];
      char* at = IsAbsent(field.kind) ? nullptr : Item(record, field, i);
      // A bad number is found only here, when earlier fields already lie over the record. After
      // Refused the record may be partly filled and must not be applied.
      if (!ReadItem(field, piece, at)) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                   "DBSync: %s update dropped: field %s is not a number", table.code, field.name);
        return SyncDecode::Refused;
      }
    }
  }
  return found ? SyncDecode::Update : SyncDecode::Insert;
}

}  // namespace skx::dbsync
