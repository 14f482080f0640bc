/*
 * Reads look first at the queue of kept writes and go to the registry store only when nothing
 * there touches the key, so a caller sees its own writes even while the store is locked. Writes
 * pass through one routine that first tries to empty the queue, then applies the new write, and
 * queues it if the store is still busy. Order in the queue is what keeps saves and deletions
 * correct, so nothing may be applied ahead of an older entry.
 */
#include "platform/settings_store.h"

#include "platform/text_file.h"

#include <algorithm>

namespace {

// An empty section gives the application's own key: app "A" and section "S" make
// Software\ProgramSettings\A\S, and without the section Software\ProgramSettings\A.
QString keyName(const QString& app, const QString& section) {
  QString path = SettingsStore::kRoot + u'\\' + app;
  if (!section.isEmpty()) path += u'\\' + section;
  return path;
}

QByteArray keyPath(const QString& app, const QString& section) { return textfile::encode(keyName(app, section)); }

// Names compare as the store compares them: without regard to case.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

SettingsStore::Read SettingsStore::read(const QString& app, const QString& section, const QString& key) const {
  if (app.isEmpty() || section.isEmpty() || key.isEmpty()) return {Read::Missing, {}};
  if (const std::optional<Read> kept = pendingRead(app, section, key)) return *kept;
  reg::HKEY h = 0;
  // Only ERROR_BUSY counts as locked; other failures read as missing, so callers fall back to
  // their default.
  if (const long r = registry_.RegOpenKeyA(reg::HKEY_CURRENT_USER, keyPath(app, section), &h))
    return {r == reg::ERROR_BUSY ? Read::Locked : Read::Missing, {}};
  std::uint32_t type = reg::REG_NONE;
  QByteArray data;
  const long r = registry_.RegQueryValueExA(h, textfile::encode(key), &type, &data);
  // Closed before the result is judged, so the early returns below leave no handle open.
  registry_.RegCloseKey(h);
  if (r == reg::ERROR_BUSY) return {Read::Locked, {}};
  if (r != reg::ERROR_SUCCESS || type != reg::REG_SZ) return {Read::Missing, {}};
  // Stored with its terminating zero; read back without it.
  if (data.endsWith('\0')) data.chop(1);
  return {Read::Found, textfile::decode(data)};
}

std::optional<QString> SettingsStore::ReadSetting(const QString& app, const QString& section,
                                                  const QString& key) const {
  const Read r = read(app, section, key);
  if (r.state == Read::Locked) return std::nullopt;
  return r.value;
}

QString SettingsStore::GetSetting(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultText) const {
  const Read r = read(app, section, key);
  return r.state == Read::Found ? r.value : defaultText;
}

// Runs from the newest kept write to the oldest, and the first one that touches the key decides.
// With K=1 kept and then a deletion of its section, K is missing; a later K=2 makes it found
// again.
std::optional<SettingsStore::Read> SettingsStore::pendingRead(const QString& app, const QString& section,
                                                              const QString& key) const {
  for (auto w = pending_.rbegin(); w != pending_.rend(); ++w) {
    if (!same(w->app, app)) continue;
    if (w->section.isEmpty()) return Read{Read::Missing, {}};
    if (!same(w->section, section)) continue;
    if (w->key.isEmpty()) return Read{Read::Missing, {}};
    if (!same(w->key, key)) continue;
    if (w->value) return Read{Read::Found, *w->value};
    return Read{Read::Missing, {}};
  }
  return std::nullopt;
}

bool SettingsStore::SaveSetting(const QString& app, const QString& section, const QString& key,
                                const QString& value) {
  if (app.isEmpty() || section.isEmpty() || key.isEmpty()) return false;
  return write({app, section, key, value}, Keep::Later);
}

bool SettingsStore::SaveSettingNow(const QString& app, const QString& section, const QString& key,
                                   const QString& value) {
  if (app.isEmpty() || section.isEmpty() || key.isEmpty()) return false;
  return write({app, section, key, value}, Keep::Never);
}

bool SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key) {
  if (app.isEmpty()) return false;
  // Without a section the key is dropped too, since apply() takes an empty key as the sign to
  // delete a whole registry key.
  return write({app, section, section.isEmpty() ? QString() : key, std::nullopt}, Keep::Later);
}

// True means written or kept for later; with Keep::Never a busy store gives false and nothing is
// queued.
bool SettingsStore::write(Write w, Keep keep) {
  if (!pending_.empty()) {
    // The store was locked a moment ago: the earlier writes go first, and
    // this call does not wait for it a second time.
    reg::RegistryStore::WaitBudget noWait(registry_, 0);
    FlushPending();
  }
  // Stays busy when older writes remain, so the new one queues behind them instead of overtaking.
  long r = reg::ERROR_BUSY;
  if (pending_.empty()) r = apply(w);
  if (r != reg::ERROR_BUSY || keep == Keep::Never) return r == reg::ERROR_SUCCESS;
  // A later save of the same key replaces a kept one, unless a deletion
  // kept after that one must come between them.
  if (w.value) {
    const auto last = std::find_if(pending_.rbegin(), pending_.rend(), [&](const Write& k) {
      return !k.value || (same(k.app, w.app) && same(k.section, w.section) && same(k.key, w.key));
    });
    // next(last).base() is the forward iterator to the very element last points at. With K=1, L=2
    // kept, saving K=3 leaves L=2, K=3; with K=1, then a deletion, the search stops at the
    // deletion and K=3 is appended.
    if (last != pending_.rend() && last->value) pending_.erase(std::next(last).base());
  }
  pending_.push_back(std::move(w));
  return true;
}

bool SettingsStore::FlushPending() {
  while (!pending_.empty()) {
    // The busy entry stays at the front with the rest behind it, so the next flush resumes in the
    // same order.
    if (apply(pending_.front()) == reg::ERROR_BUSY) return false;
    // Made, or refused for good (the store then told why): either way done.
    pending_.erase(pending_.begin());
  }
  return true;
}

long SettingsStore::apply(const Write& w) {
  if (w.value) {
    long code = reg::ERROR_SUCCESS;
    // The code is used rather than the returned bool, because callers must tell a busy store from
    // a refusal.
    reg::writeText(registry_, reg::HKEY_CURRENT_USER, keyName(w.app, w.section), w.key, *w.value, &code);
    return code;
  }
  // A section, or the whole application, goes with everything below it.
  if (w.key.isEmpty()) return registry_.RegDeleteKeyA(reg::HKEY_CURRENT_USER, keyPath(w.app, w.section));
  reg::HKEY h = 0;
  if (const long r = registry_.RegOpenKeyA(reg::HKEY_CURRENT_USER, keyPath(w.app, w.section), &h)) return r;
  const long r = registry_.RegDeleteValueA(h, textfile::encode(w.key));
  registry_.RegCloseKey(h);
  return r;
}
