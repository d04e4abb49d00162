// Values the program keeps per user between runs, by key path
// ("Software\QEV\QEVSkorix") and value name, each a text or a 32-bit number.
// They live in one text file in the user's config folder. Key paths and
// names match without regard to case. Several processes may write at once:
// every write is a locked read-modify-write that replaces the file as a
// whole, so no write is lost and a reader never sees half a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skx::os {

class SettingsStore {
 public:
  // The store in the given file, named as the system names it (never
  // through the program's texts, so any folder serves); its folder is
  // created on the first write.
  explicit SettingsStore(std::string file) : file_(std::move(file)) {}

  // $XDG_CONFIG_HOME/<program>/settings.txt, or ~/.config/<program>/settings.txt.
  static std::string DefaultFile(std::string_view program);

  // Nothing when the value is absent or of the other kind.
  std::optional<std::string> ReadString(std::string_view key_path, std::string_view name) const;
  std::optional<int32_t> ReadInt(std::string_view key_path, std::string_view name) const;

  // False when the file cannot be written. Any bytes are stored as they are.
  [[nodiscard]] bool WriteString(std::string_view key_path, std::string_view name,
                                 std::string_view value);
  [[nodiscard]] bool WriteInt(std::string_view key_path, std::string_view name, int32_t value);

  // Writes the text and gives the text it replaced (nothing when the value
  // was absent or a number), both under one lock: a value another process
  // writes in between is never lost. written (may be null) says whether the
  // file could be written.
  std::optional<std::string> ExchangeString(std::string_view key_path, std::string_view name,
                                            std::string_view value, bool* written = nullptr);

  // True when the value is absent afterwards.
  [[nodiscard]] bool Delete(std::string_view key_path, std::string_view name);

  const std::string& file() const { return file_; }

 private:
  [[nodiscard]] bool Change(std::string_view key_path, std::string_view name, char kind,
                            std::optional<std::string_view> value,
                            std::optional<std::string>* previous = nullptr);

  std::string file_;
};

}  // namespace skx::os
