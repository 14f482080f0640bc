/*
 * Keeps a tree of registry keys and their typed values in one SQLite database that several
 * processes may share. A public Reg call starts its wait allowance, then a lower-case method turns
 * the handle into a key row id, opens the database on first need and steps cached statements; the
 * result leaves through failed(), which reports trouble with the store. Handles live in memory and
 * map to row ids, so a key can vanish under an open handle, and the methods check for that. Paths
 * and names arrive as Shift-JIS bytes and are looked up by an upper-cased copy. Creating and
 * deleting keys run in explicit transactions, while a value is written or deleted by a single
 * statement that commits by itself.
 */
#include "platform/registry.h"

#include "platform/system_errors.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

namespace reg {

namespace {

// The three roots are rows 1 to 3 of the keys table.
constexpr std::int64_t kRootIds[] = {1, 2, 3};
// Ids above this belong to ordinary keys, which can be deleted; the roots at or below it skip the
// check for a vanished key.
constexpr std::int64_t kLastRootId = 3;

// Indexes into kSql and into the statement cache, so the order here must match the order of the
// texts there.
enum Sql {
  kBegin,
  kCommit,
  kRollback,
  kFindChild,
  kKeyExists,
  kInsertKey,
  kUpsertValue,
  kQueryValue,
  kDeleteValue,
  kDeleteSubtreeValues,
  kDeleteSubtreeKeys,
  kSqlCount
};

// Every statement takes its texts as bound parameters only.
const char* const kSql[kSqlCount] = {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2",
    "SELECT 1 FROM keys WHERE id = ?1",
    "INSERT OR IGNORE INTO keys(parent, name, fold) VALUES(?1, ?2, ?3)",
    // A value written again with the same bytes changes no page of the file.
    "INSERT INTO vals(key, name, fold, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data "
    "WHERE type IS NOT excluded.type OR data IS NOT excluded.data",
    "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2",
    "DELETE FROM vals WHERE key = ?1 AND fold = ?2",
    "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM keys k JOIN sub ON k.parent = sub.id) "
    "DELETE FROM vals WHERE key IN sub",
    "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM keys k JOIN sub ON k.parent = sub.id) "
    "DELETE FROM keys WHERE id IN sub",
};

// Can run again on a database that already has the tables: nothing is created or inserted twice.
// The roots rely on their fixed ids for that, because UNIQUE(parent, fold) treats NULL parents as
// different from one another. For other keys that constraint is what lets kInsertKey ignore a
// duplicate.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS keys("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"  // never reused, so a stale handle finds nothing
    " parent INTEGER,"                        // NULL for the roots
    " name BLOB NOT NULL,"                    // as created, Shift-JIS
    " fold TEXT NOT NULL,"                    // upper-cased, for the lookup
    " UNIQUE(parent, fold));"
    "CREATE TABLE IF NOT EXISTS vals("
    " key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,"
    " name BLOB NOT NULL,"
    " fold TEXT NOT NULL,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " PRIMARY KEY(key, fold)) WITHOUT ROWID;"
    "INSERT OR IGNORE INTO keys(id, parent, name, fold) VALUES"
    " (1, NULL, 'HKEY_CLASSES_ROOT', 'HKEY_CLASSES_ROOT'),"
    " (2, NULL, 'HKEY_CURRENT_USER', 'HKEY_CURRENT_USER'),"
    " (3, NULL, 'HKEY_LOCAL_MACHINE', 'HKEY_LOCAL_MACHINE');"
    "PRAGMA user_version = 1;";

// Maps an SQLite result to a Win32 error code. The writing flag only chooses between the two
// general codes at the end.
long fromSqlite(int rc, bool writing) {
  // Extended codes keep their primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY.
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return ERROR_SUCCESS;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ERROR_BUSY;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return ERROR_ACCESS_DENIED;
    case SQLITE_CANTOPEN:
      return ERROR_CANTOPEN;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return ERROR_BADDB;
    default:
      return writing ? ERROR_CANTWRITE : ERROR_CANTREAD;
  }
}

// Names compare as the platform did: without regard to case, in every script.
QByteArray fold(const QByteArray& name) {
  bool ascii = true;
  for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  // Upper-casing byte by byte is right for plain ASCII only. The second byte of a double-byte
  // character can equal a lower-case letter and would be changed, so other names go through
  // Unicode. The result is a lookup key; the name as given is stored beside it.
  if (ascii) return name.toUpper();
  return textfile::decode(name).toUpper().toUtf8();
}

// The gap from 0xA0 to 0xDF is left out because Shift-JIS has its single-byte katakana there.
bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Splits a Shift-JIS key path at "\" bytes that are characters of their own:
// the second byte of a double-byte character may have the same code.
std::vector<QByteArray> splitPath(const QByteArray& path, bool* ok) {
  std::vector<QByteArray> parts;
  QByteArray part;
  *ok = true;
  for (qsizetype i = 0; i < path.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    // Takes both bytes at once, so 0x83 0x5C stays one character although 0x5C is the code of the
    // backslash. A lead byte at the very end has no partner and is kept as an ordinary byte.
    if (isLeadByte(c) && i + 1 < path.size()) {
      part += path[i];
      part += path[++i];
    } else if (c == '\\') {
      // An empty part means a leading or doubled backslash: "\a" and "a\\b" clear the flag. The
      // loop still runs to the end, so the caller must look at ok before using the parts.
      if (part.isEmpty()) *ok = false;
      parts.push_back(part);
      part.clear();
    } else {
      part += path[i];
    }
  }
  // One trailing backslash is accepted: "a\b\" gives the same two parts as "a\b". An empty path
  // gives no parts and stays valid.
  if (!part.isEmpty()) parts.push_back(part);
  return parts;
}

// Resets a statement when the call that used it ends.
class Use {
 public:
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  // The statements are cached and shared, so each must be reset before its next use. A SELECT left
  // on a row would also keep its read transaction open. The scope of a Use therefore decides when
  // the statement is free again.
  ~Use() {
    if (s_) {
      sqlite3_reset(s_);
      sqlite3_clear_bindings(s_);
    }
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  sqlite3_stmt* operator->() const { return s_; }
  explicit operator bool() const { return s_ != nullptr; }
  sqlite3_stmt* get() const { return s_; }
  void bind(int i, std::int64_t v) { sqlite3_bind_int64(s_, i, v); }
  // SQLITE_TRANSIENT makes SQLite copy the bytes. Callers pass temporaries such as
  // fold(valueName), which are gone before step() runs.
  void bindText(int i, const QByteArray& t) { sqlite3_bind_text(s_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT); }
  // An empty blob is bound as a blob of no bytes, never as NULL.
  void bindBlob(int i, const QByteArray& b) {
    // A QByteArray without data could hand SQLite a null pointer, which binds NULL and breaks the
    // NOT NULL columns.
    if (b.isEmpty()) sqlite3_bind_zeroblob(s_, i, 0);
    else sqlite3_bind_blob(s_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
  }
  int step() { return sqlite3_step(s_); }

 private:
  sqlite3_stmt* s_;
};

// Makes a folder with its missing parents; false with the system's reason
// for the first one that could not be made.
bool makeFolder(const QString& folder, QString* reason) {
  QStringList missing;
  for (QString f = QDir::cleanPath(folder); !QFileInfo::exists(f);) {
    // The walk goes upwards, so putting each folder in front leaves parents before children: with
    // only /a present, /a/b/c gives /a/b, then /a/b/c.
    missing.prepend(f);
    const QString up = QFileInfo(f).path();
    // The top of the path is its own parent; without this test the loop would not end there.
    if (up == f) break;
    f = up;
  }
  for (const QString& f : missing) {
    // EEXIST counts as success, since another process may make the same folder between the check
    // and this call.
    if (mkdir(QFile::encodeName(f).constData(), 0777) != 0 && errno != EEXIST) {
      *reason = syserr::describe(errno, f);
      return false;
    }
  }
  return true;
}

}  // namespace

// Tries PB32_REGISTRY as the full file path, then XDG_CONFIG_HOME, then .config in the home
// folder. With a home of /home/u the result is /home/u/.config/pb32/registry.sqlite. An empty
// result means that no home was found, and open() turns it into ERROR_CANTOPEN.
QString RegistryStore::defaultPath() {
  const QString named = qEnvironmentVariable("PB32_REGISTRY");
  if (!named.isEmpty()) return named;
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  // The base directory rules ignore a relative XDG_CONFIG_HOME.
  if (config.isEmpty() || QDir::isRelativePath(config)) {
    // Without HOME the home folder is "/" to Qt, and the store would make
    // /.config at the root of the file system: ask the password database.
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || QDir::isRelativePath(home)) {
      const passwd* user = getpwuid(getuid());
      home = user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
      // An empty path counts as relative too, so a missing password entry and a relative folder
      // both end as an empty home.
      if (QDir::isRelativePath(home)) home.clear();
    }
    if (home.isEmpty()) return QString();
    config = home + QStringLiteral("/.config");
  }
  return config + QStringLiteral("/pb32/registry.sqlite");
}

// Touches no file: the database is opened by the first call that needs it. The cache gets its full
// size here so that statement() can index it directly.
RegistryStore::RegistryStore(QString databasePath) : path_(std::move(databasePath)) {
  statements_.assign(kSqlCount, nullptr);
}

RegistryStore::~RegistryStore() {
  // Statements belong to the connection and are finalized before it closes; empty slots are null,
  // which SQLite accepts.
  for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
  if (db_) sqlite3_close_v2(db_);
}

// Takes effect at the next beginCall(), and only while no WaitBudget is in force.
void RegistryStore::setBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

// Opens the database once; later calls return at the first line. After a failure db_ stays null,
// so the next call tries again from the start, and openError_ holds the reason for
// failureReason(), which has no connection to ask.
long RegistryStore::open() {
  if (db_) return ERROR_SUCCESS;
  if (path_.isEmpty()) {
    openError_ = QStringLiteral("no home folder: HOME is not set and the password database names none");
    return ERROR_CANTOPEN;
  }
  if (!makeFolder(QFileInfo(path_).absolutePath(), &openError_)) return ERROR_CANTOPEN;
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(QFile::encodeName(path_).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    const int e = db ? sqlite3_system_errno(db) : 0;
    openError_ = e ? syserr::describe(e, path_) : QString::fromUtf8(sqlite3_errstr(rc));
    // SQLite usually hands out a connection even when opening fails, and it must be closed as
    // well. The reason is read first because it belongs to that connection.
    sqlite3_close_v2(db);
    return ERROR_CANTOPEN;
  }
  db_ = db;
  // setValue() needs the extended codes to tell a foreign key failure from other broken
  // constraints.
  sqlite3_extended_result_codes(db_, 1);
  // Every wait for another process's lock asks onBusy, which keeps to the
  // call's allowance.
  sqlite3_busy_handler(db_, &RegistryStore::onBusy, this);
  const long r = createSchema();
  if (r != ERROR_SUCCESS) {
    const int e = sqlite3_system_errno(db_);
    openError_ = e ? syserr::describe(e, path_) : QString::fromUtf8(sqlite3_errmsg(db_));
    // No cached statement can belong to this connection yet, because createSchema() prepares its
    // own and statement() is used only after open() has succeeded.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  return r;
}

long RegistryStore::createSchema() {
  // This setting belongs to the connection, not the file, so it is made at each open. Without it a
  // value could be written under a deleted key, and setValue() would not get its
  // ERROR_KEY_DELETED.
  sqlite3_exec(db_, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  // WAL lets a reader go on while another process writes; commits need no
  // flush to the disk, checkpoints do.
  sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &s, nullptr);
  int version = 0;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) version = sqlite3_column_int(s, 0);
  }
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE && rc != SQLITE_OK) return fromSqlite(rc, false);
  // The version number is written in the same transaction as the tables, so 1 or more means that
  // the schema is complete and no write lock is needed.
  if (version >= 1) return ERROR_SUCCESS;
  // Two processes may both have read version 0. The second waits here for the first to commit and
  // then runs the schema again, which changes nothing.
  rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  // A failed step can leave the transaction open; autocommit is off exactly as long as one is.
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return fromSqlite(rc, true);
}

// Prepares a statement on first use and keeps it until the store is destroyed. The connection must
// be open. The slot stays null after a failure, so the next use tries again, and callers see a
// null statement as ERROR_BADDB. There is one object for each text, so two live uses of the same
// text would disturb each other.
sqlite3_stmt* RegistryStore::statement(int which) {
  sqlite3_stmt*& s = statements_[std::size_t(which)];
  if (!s && sqlite3_prepare_v3(db_, kSql[which], -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    s = nullptr;
  }
  return s;
}

long RegistryStore::transaction(int which) {
  Use st(statement(which));
  if (!st) return ERROR_BADDB;
  return fromSqlite(st.step(), true);
}

// Needs no database, so callers run it before open(): a bad handle is refused without creating a
// file. The root handles are consecutive numbers, and their distance from the first one picks the
// row id.
long RegistryStore::resolve(HKEY hKey, std::int64_t* keyId) {
  if (hKey >= HKEY_CLASSES_ROOT && hKey <= HKEY_LOCAL_MACHINE) {
    *keyId = kRootIds[hKey - HKEY_CLASSES_ROOT];
    return ERROR_SUCCESS;
  }
  const auto it = handles_.find(hKey);
  if (it == handles_.end()) return ERROR_INVALID_HANDLE;
  *keyId = it->second;
  return ERROR_SUCCESS;
}

// ERROR_KEY_DELETED when another call (or process) deleted the key.
long RegistryStore::keyGone(std::int64_t keyId) {
  Use st(statement(kKeyExists));
  if (!st) return ERROR_BADDB;
  st.bind(1, keyId);
  const int rc = st.step();
  if (rc == SQLITE_ROW) return ERROR_SUCCESS;
  return rc == SQLITE_DONE ? ERROR_KEY_DELETED : fromSqlite(rc, false);
}

// Follows a path down from parent, one lookup for each part, and with create set adds the parts
// that are missing. An empty path yields the parent itself. keyId is written only on success.
// Callers that set create must hold a write transaction, so that a failure halfway can be undone.
long RegistryStore::walk(std::int64_t parent, const QByteArray& subKey, bool create, std::int64_t* keyId) {
  bool ok = true;
  const std::vector<QByteArray> parts = splitPath(subKey, &ok);
  if (!ok) return ERROR_INVALID_PARAMETER;
  // Checks the starting key only where the lookups would not reveal its loss. Opening a path under
  // a deleted key simply finds no child and gives ERROR_FILE_NOT_FOUND, but an empty path would
  // succeed, and an insert would hang new keys on a missing parent.
  if (parent > kLastRootId && (parts.empty() || create)) {
    if (const long r = keyGone(parent)) return r;
  }
  std::int64_t id = parent;
  for (const QByteArray& part : parts) {
    const QByteArray folded = fold(part);
    // The first round looks the part up and, if it is missing, inserts it; the second round reads
    // the id of the new row. For "a\b" with only "a" present, "a" takes one round and "b" two.
    // Each round ends the scope of its Use, which resets the shared lookup statement for the next.
    for (int attempt = 0; attempt < 2; ++attempt) {
      Use find(statement(kFindChild));
      if (!find) return ERROR_BADDB;
      find.bind(1, id);
      find.bindText(2, folded);
      const int rc = find.step();
      if (rc == SQLITE_ROW) {
        id = sqlite3_column_int64(find.get(), 0);
        break;
      }
      if (rc != SQLITE_DONE) return fromSqlite(rc, create);
      if (!create || attempt == 1) return ERROR_FILE_NOT_FOUND;
      Use insert(statement(kInsertKey));
      if (!insert) return ERROR_BADDB;
      insert.bind(1, id);
      insert.bindBlob(2, part);
      insert.bindText(3, folded);
      if (const int irc = insert.step(); irc != SQLITE_DONE) return fromSqlite(irc, true);
    }
  }
  *keyId = id;
  return ERROR_SUCCESS;
}

// Every open gets a number of its own, even for the same key, so closing one handle leaves the
// others valid.
long RegistryStore::newHandle(std::int64_t keyId, HKEY* result) {
  const HKEY h = nextHandle_++;
  handles_[h] = keyId;
  *result = h;
  return ERROR_SUCCESS;
}

// Opens the key, creating the missing parts of its path. The result is 0 on failure, and a handle
// is given out only after the commit, so it cannot refer to a row that was rolled back.
long RegistryStore::createKey(HKEY hKey, const QByteArray& subKey, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = 0;
  std::int64_t parent = 0, id = 0;
  if (const long r = resolve(hKey, &parent)) return r;
  if (const long r = open()) return r;
  // Most calls find the whole path and need no write transaction.
  long r = walk(parent, subKey, false, &id);
  if (r == ERROR_FILE_NOT_FOUND) {
    // Takes the write lock before the second walk, which looks the path up again because another
    // process may have created part of it in the meantime.
    if ((r = transaction(kBegin))) return r;
    r = walk(parent, subKey, true, &id);
    if (r == ERROR_SUCCESS) r = transaction(kCommit);
    // Skipped when SQLite has already rolled back by itself. The outcome of the rollback is
    // dropped so that the caller gets the first error.
    if (r != ERROR_SUCCESS && !sqlite3_get_autocommit(db_)) transaction(kRollback);
  }
  if (r != ERROR_SUCCESS) return r;
  return newHandle(id, result);
}

long RegistryStore::openKey(HKEY hKey, const QByteArray& subKey, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = 0;
  std::int64_t parent = 0, id = 0;
  if (const long r = resolve(hKey, &parent)) return r;
  if (const long r = open()) return r;
  if (const long r = walk(parent, subKey, false, &id)) return r;
  return newHandle(id, result);
}

// Inserts or replaces a value in one statement. On replacement only type and data change, so the
// name keeps the spelling of its first writing: setting "COLOR" after "Color" updates the same row
// and leaves "Color".
long RegistryStore::setValue(HKEY hKey, const QByteArray& valueName, std::uint32_t reserved, std::uint32_t type,
                             const QByteArray& data) {
  if (reserved != 0) return ERROR_INVALID_PARAMETER;
  std::int64_t id = 0;
  if (const long r = resolve(hKey, &id)) return r;
  if (const long r = open()) return r;
  Use st(statement(kUpsertValue));
  if (!st) return ERROR_BADDB;
  st.bind(1, id);
  st.bindBlob(2, valueName);
  st.bindText(3, fold(valueName));
  st.bind(4, type);
  st.bindBlob(5, data);
  const int rc = st.step();
  if (rc == SQLITE_DONE) return ERROR_SUCCESS;
  // The key row is gone: the value has no key to live in.
  if (rc == SQLITE_CONSTRAINT_FOREIGNKEY) return ERROR_KEY_DELETED;
  return fromSqlite(rc, true);
}

long RegistryStore::queryValue(HKEY hKey, const QByteArray& valueName, std::uint32_t* type, QByteArray* data) {
  std::int64_t id = 0;
  if (const long r = resolve(hKey, &id)) return r;
  if (const long r = open()) return r;
  {
    // The inner block ends this read before keyGone() starts another one.
    Use st(statement(kQueryValue));
    if (!st) return ERROR_BADDB;
    st.bind(1, id);
    st.bindText(2, fold(valueName));
    const int rc = st.step();
    if (rc == SQLITE_ROW) {
      // Both outputs are optional, and neither is touched unless the value was found.
      if (type) *type = std::uint32_t(sqlite3_column_int64(st.get(), 0));
      if (data) {
        const void* bytes = sqlite3_column_blob(st.get(), 1);
        // The size decides, not the pointer, because SQLite returns a null pointer for a blob of
        // no bytes. The bytes are copied, since they last only until the statement is reset.
        const int size = sqlite3_column_bytes(st.get(), 1);
        *data = size > 0 ? QByteArray(static_cast<const char*>(bytes), size) : QByteArray("", 0);
      }
      return ERROR_SUCCESS;
    }
    if (rc != SQLITE_DONE) return fromSqlite(rc, false);
  }
  // No row can mean that the value is missing or that its whole key is gone; the caller gets a
  // different code for each.
  if (id > kLastRootId) {
    if (const long r = keyGone(id)) return r;
  }
  return ERROR_FILE_NOT_FOUND;
}

// Deletes a key with everything below it, in one transaction, so other processes see the whole
// subtree or nothing of it. Handles into the subtree stay in the map, and since row ids are not
// reused they cannot reach a later key of the same name.
long RegistryStore::deleteKey(HKEY hKey, const QByteArray& subKey) {
  std::int64_t parent = 0, id = 0;
  if (const long r = resolve(hKey, &parent)) return r;
  // An empty path would name the key of the handle itself, so it is refused.
  if (subKey.isEmpty()) return ERROR_INVALID_PARAMETER;
  if (const long r = open()) return r;
  if (const long r = transaction(kBegin)) return r;
  long r = walk(parent, subKey, false, &id);
  if (r == ERROR_SUCCESS && id <= kLastRootId) r = ERROR_ACCESS_DENIED;
  // Values go first: both statements find the subtree through the rows of the keys table, which
  // the second one removes.
  for (int which : {kDeleteSubtreeValues, kDeleteSubtreeKeys}) {
    if (r != ERROR_SUCCESS) break;
    Use st(statement(which));
    if (!st) {
      r = ERROR_BADDB;
      break;
    }
    st.bind(1, id);
    r = fromSqlite(st.step(), true);
  }
  if (r == ERROR_SUCCESS) r = transaction(kCommit);
  if (r != ERROR_SUCCESS && !sqlite3_get_autocommit(db_)) transaction(kRollback);
  return r;
}

long RegistryStore::deleteValue(HKEY hKey, const QByteArray& valueName) {
  std::int64_t id = 0;
  if (const long r = resolve(hKey, &id)) return r;
  if (const long r = open()) return r;
  Use st(statement(kDeleteValue));
  if (!st) return ERROR_BADDB;
  st.bind(1, id);
  st.bindText(2, fold(valueName));
  const int rc = st.step();
  if (rc != SQLITE_DONE) return fromSqlite(rc, true);
  // The DELETE succeeds even when it matches nothing, so the row count tells whether the value
  // existed. A deleted key gives the same ERROR_FILE_NOT_FOUND here.
  return sqlite3_changes(db_) > 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

// The calls of the programs: each with its own wait allowance, and a failure
// of the store itself reported.
long RegistryStore::RegCreateKeyA(HKEY hKey, const QByteArray& subKey, HKEY* result) {
  // Comes before any database work, because onBusy() measures each wait against the deadline set
  // here, including the waits of a first open().
  beginCall();
  return failed(createKey(hKey, subKey, result));
}

long RegistryStore::RegOpenKeyA(HKEY hKey, const QByteArray& subKey, HKEY* result) {
  beginCall();
  return failed(openKey(hKey, subKey, result));
}

long RegistryStore::RegSetValueExA(HKEY hKey, const QByteArray& valueName, std::uint32_t reserved,
                                   std::uint32_t type, const QByteArray& data) {
  beginCall();
  return failed(setValue(hKey, valueName, reserved, type, data));
}

long RegistryStore::RegQueryValueExA(HKEY hKey, const QByteArray& valueName, std::uint32_t* type,
                                     QByteArray* data) {
  beginCall();
  return failed(queryValue(hKey, valueName, type, data));
}

long RegistryStore::RegDeleteKeyA(HKEY hKey, const QByteArray& subKey) {
  beginCall();
  return failed(deleteKey(hKey, subKey));
}

long RegistryStore::RegDeleteValueA(HKEY hKey, const QByteArray& valueName) {
  beginCall();
  return failed(deleteValue(hKey, valueName));
}

// Copying a budget copies its end time, not a fresh duration. With a budget of 200 ms, a call that
// waits 150 ms leaves about 50 ms for the next ones.
void RegistryStore::beginCall() { callDeadline_ = budget_ ? *budget_ : QDeadlineTimer(busyTimeoutMs_); }

// SQLite calls this each time it meets a lock. Returning 0 gives up, and the call ends with
// ERROR_BUSY; returning 1 tries again.
int RegistryStore::onBusy(void* self, int) {
  const QDeadlineTimer& deadline = static_cast<RegistryStore*>(self)->callDeadline_;
  const qint64 left = deadline.remainingTime();
  if (left == 0) return 0;
  // A negative remainder means a deadline that never expires. Sleeps last at most 5 ms and not
  // beyond the deadline: with 3 ms left it asks for 3.
  sqlite3_sleep(int(left < 0 || left > 5 ? 5 : left));
  return 1;
}

// Passes the code through unchanged and tells onFailure only about trouble with the store.
// Ordinary answers such as a missing key, a bad handle or ERROR_BUSY are not reported.
long RegistryStore::failed(long code) {
  switch (code) {
    case ERROR_CANTOPEN:
    case ERROR_BADDB:
    case ERROR_CANTREAD:
    case ERROR_CANTWRITE:
    case ERROR_ACCESS_DENIED:
      if (onFailure) onFailure(failureReason(code));
      break;
    default:
      break;
  }
  return code;
}

// Goes from the most exact reason to the least: the system's error, then SQLite's message, then a
// general text for the code. It reads the state of the connection, so it must run before any
// further database call.
QString RegistryStore::failureReason(long code) const {
  if (!db_) return openError_;
  if (const int e = sqlite3_system_errno(db_)) return syserr::describe(e, path_);
  const int rc = sqlite3_errcode(db_);
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) return QString::fromUtf8(sqlite3_errmsg(db_));
  // The failing statement was rolled back since: its kind in the library's words.
  switch (code) {
    case ERROR_ACCESS_DENIED: return QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY));
    case ERROR_BADDB: return QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB));
    default: return QString::fromUtf8(sqlite3_errstr(SQLITE_IOERR));
  }
}

// Puts all calls made during its lifetime under one common deadline. Budgets nest: the inner one
// replaces the outer even if it is longer, and the destructor puts the outer back, so they must
// end in reverse order.
RegistryStore::WaitBudget::WaitBudget(RegistryStore& store, int milliseconds) : store_(store), outer_(store.budget_) {
  store_.budget_ = QDeadlineTimer(milliseconds);
}

RegistryStore::WaitBudget::~WaitBudget() { store_.budget_ = outer_; }

// Works on the handle map alone and never waits for the database. Root handles are permanent, so
// closing one succeeds without effect; closing another handle twice gives ERROR_INVALID_HANDLE.
long RegistryStore::RegCloseKey(HKEY hKey) {
  if (hKey >= HKEY_CLASSES_ROOT && hKey <= HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  return handles_.erase(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// Writes a text value in three calls, creating the key if needed. "AB" is stored as three bytes
// with its zero. The steps are separate transactions, so a newly created key remains even if the
// value cannot be written.
bool writeText(RegistryStore& registry, HKEY hKey, const QString& subKey, const QString& valueName,
               const QString& value, long* code) {
  HKEY key = 0;
  long r = registry.RegCreateKeyA(hKey, textfile::encode(subKey), &key);
  if (r == ERROR_SUCCESS) {
    // The ANSI bytes and one terminating zero, all counted, so that a text
    // with double-byte characters is stored whole.
    QByteArray data = textfile::encode(value);
    data.append('\0');
    r = registry.RegSetValueExA(key, textfile::encode(valueName), 0, REG_SZ, data);
    // The result of closing is ignored so that r still tells how the write went.
    registry.RegCloseKey(key);
  }
  // The caller may pass null when true or false is enough.
  if (code) *code = r;
  return r == ERROR_SUCCESS;
}

}  // namespace reg
