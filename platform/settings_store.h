#pragma once
// The per-user settings store: text values addressed by application, section
// and key, kept under HKEY_CURRENT_USER of the registry store at
// "Software\ProgramSettings\<application>\<section>". A missing key reads as
// the empty text. Deleting a section (or the whole application) removes its
// keys with it.

#include "platform/registry.h"

#include <QString>

class SettingsStore {
 public:
  static inline const QString kRoot = QStringLiteral("Software\\ProgramSettings");

  explicit SettingsStore(reg::RegistryStore& registry) : registry_(registry) {}

  QString GetSetting(const QString& app, const QString& section, const QString& key,
                     const QString& defaultText = QString()) const;
  // False when the store refused the write.
  bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
  // An empty key deletes the whole section; an empty section the whole application.
  bool DeleteSetting(const QString& app, const QString& section = QString(), const QString& key = QString());

 private:
  reg::RegistryStore& registry_;
};
