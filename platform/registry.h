#pragma once
// The registry store: keys with sub-keys and typed values, in one SQLite
// database per user, with the six functions the programs call and result
// codes like the original platform's (0 success). Key names compare without
// regard to case and keep the case they were created with; a value holds the
// exact bytes written (REG_SZ text arrives as Shift-JIS bytes with its
// terminating zero). Deleting a key removes its sub-keys. Both programs may use
// the store at once: every change is one transaction, with a busy timeout.
// Every statement is prepared with bound parameters.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace reg {

using HKEY = std::uint32_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_ACCESS_DENIED = 5;
constexpr long ERROR_INVALID_HANDLE = 6;
constexpr long ERROR_INVALID_PARAMETER = 87;
constexpr long ERROR_BUSY = 170;
constexpr long ERROR_BADDB = 1009;
constexpr long ERROR_CANTOPEN = 1011;
constexpr long ERROR_CANTREAD = 1012;
constexpr long ERROR_CANTWRITE = 1013;
constexpr long ERROR_KEY_DELETED = 1018;

constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_SZ = 1;

class RegistryStore {
 public:
  // The database file named by the environment variable PB32_REGISTRY, else
  // registry.sqlite in the pb32 folder of the user's configuration folder
  // (XDG_CONFIG_HOME, or .config in the home folder: HOME, else the one the
  // password database names). Empty when there is no home folder: the store
  // then works without a file and refuses every call with ERROR_CANTOPEN.
  static QString defaultPath();

  explicit RegistryStore(QString databasePath = defaultPath());
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  const QString& path() const { return path_; }
  // How long a call waits for another process's transaction before it gives
  // up with ERROR_BUSY (1000 ms unless set).
  void setBusyTimeout(int milliseconds);

  // While one lives, the calls of the store share one wait of at most the
  // given milliseconds for another process's lock (0: no wait at all), in
  // place of the busy timeout of each call; a busy store then answers
  // ERROR_BUSY at once. Budgets nest: the inner one applies until it ends.
  class WaitBudget {
   public:
    WaitBudget(RegistryStore& store, int milliseconds);
    ~WaitBudget();
    WaitBudget(const WaitBudget&) = delete;
    WaitBudget& operator=(const WaitBudget&) = delete;

   private:
    RegistryStore& store_;
    std::optional<QDeadlineTimer> outer_;
  };

  // Called when a call fails because the store cannot be opened, read or
  // written (never for a busy store or a missing key), with the reason in
  // the system's words.
  std::function<void(const QString& reason)> onFailure;

  // Sub-key paths separate their parts with "\"; texts are Shift-JIS bytes.
  long RegCreateKeyA(HKEY hKey, const QByteArray& subKey, HKEY* result);
  long RegOpenKeyA(HKEY hKey, const QByteArray& subKey, HKEY* result);
  long RegSetValueExA(HKEY hKey, const QByteArray& valueName, std::uint32_t reserved, std::uint32_t type,
                      const QByteArray& data);
  // On success *type and *data hold the value's type and its bytes as written.
  long RegQueryValueExA(HKEY hKey, const QByteArray& valueName, std::uint32_t* type, QByteArray* data);
  // Deletes the key subKey below hKey with all its sub-keys and values; an
  // empty subKey or a root key is refused.
  long RegDeleteKeyA(HKEY hKey, const QByteArray& subKey);
  long RegDeleteValueA(HKEY hKey, const QByteArray& valueName);
  long RegCloseKey(HKEY hKey);

 private:
  long createKey(HKEY hKey, const QByteArray& subKey, HKEY* result);
  long openKey(HKEY hKey, const QByteArray& subKey, HKEY* result);
  long setValue(HKEY hKey, const QByteArray& valueName, std::uint32_t reserved, std::uint32_t type,
                const QByteArray& data);
  long queryValue(HKEY hKey, const QByteArray& valueName, std::uint32_t* type, QByteArray* data);
  long deleteKey(HKEY hKey, const QByteArray& subKey);
  long deleteValue(HKEY hKey, const QByteArray& valueName);
  QString failureReason(long code) const;
  long open();
  long resolve(HKEY hKey, std::int64_t* keyId);
  long walk(std::int64_t parent, const QByteArray& subKey, bool create, std::int64_t* keyId);
  sqlite3_stmt* statement(int which);
  long createSchema();
  long keyGone(std::int64_t keyId);
  long transaction(int which);
  long newHandle(std::int64_t keyId, HKEY* result);

  // Starts the wait allowance of one call; failed() reports a failure that
  // is the store's own.
  void beginCall();
  long failed(long code);
  static int onBusy(void* self, int count);

  std::vector<sqlite3_stmt*> statements_;
  int busyTimeoutMs_ = 1000;
  std::optional<QDeadlineTimer> budget_;
  QDeadlineTimer callDeadline_;
  QString openError_;

  QString path_;
  sqlite3* db_ = nullptr;
  std::map<HKEY, std::int64_t> handles_;
  HKEY nextHandle_ = 1;
};

// Writes one text value as REG_SZ in the ANSI code page, the key subKey below
// hKey created with any missing parents; valueName "" writes the key's
// default value. False when the key could not be created or the value
// written; *code, when given, takes the store's result code.
bool writeText(RegistryStore& registry, HKEY hKey, const QString& subKey, const QString& valueName,
               const QString& value, long* code = nullptr);

}  // namespace reg
