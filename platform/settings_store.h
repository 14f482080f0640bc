#pragma once
// The per-user settings store: text values addressed by application, section
// and key, kept under HKEY_CURRENT_USER of the registry store at
// "Software\ProgramSettings\<application>\<section>". A missing key reads as
// the empty text. Deleting a section (or the whole application) removes its
// keys with it.
//
// Another process may hold the store locked. A write that finds it so is
// kept and made at the next chance (the next write, or FlushPending), all
// kept writes in the order they were asked for; reads see the kept writes.

#include "platform/registry.h"

#include <QString>
#include <optional>
#include <vector>

class SettingsStore {
 public:
  static inline const QString kRoot = QStringLiteral("Software\\ProgramSettings");

  explicit SettingsStore(reg::RegistryStore& registry) : registry_(registry) {}

  // A value that cannot be read now (the store is locked) reads as defaultText too.
  QString GetSetting(const QString& app, const QString& section, const QString& key,
                     const QString& defaultText = QString()) const;
  // The value, the empty text when it is missing or the store cannot be used
  // at all; nothing when another process holds the store locked just now.
  std::optional<QString> ReadSetting(const QString& app, const QString& section, const QString& key) const;
  // False when the store refused the write; a locked store keeps it for later.
  bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
  // Written now or not at all (false): for a value that is taken afresh
  // again and again, where a kept copy would only be out of date.
  bool SaveSettingNow(const QString& app, const QString& section, const QString& key, const QString& value);
  // An empty key deletes the whole section; an empty section the whole application.
  bool DeleteSetting(const QString& app, const QString& section = QString(), const QString& key = QString());

  // Makes the kept writes in order while the store lets it; true when none is left.
  bool FlushPending();
  bool HasPending() const { return !pending_.empty(); }

 private:
  // A save (value set) or a deletion of a key, a section (key empty) or the
  // whole application (section empty).
  struct Write {
    QString app, section, key;
    std::optional<QString> value;
  };
  enum class Keep { Later, Never };
  bool write(Write w, Keep keep);
  long apply(const Write& w);
  struct Read {
    enum State { Found, Missing, Locked } state;
    QString value;
  };
  Read read(const QString& app, const QString& section, const QString& key) const;
  // What the kept writes say of a key; nothing when they do not touch it.
  std::optional<Read> pendingRead(const QString& app, const QString& section, const QString& key) const;

  reg::RegistryStore& registry_;
  std::vector<Write> pending_;
};
