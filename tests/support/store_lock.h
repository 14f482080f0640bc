#pragma once
// Another process's hold on the registry store: a write transaction on its
// own connection, released by a thread after the given time.

#include <QString>
#include <chrono>
#include <sqlite3.h>
#include <thread>

namespace testing_support {

class StoreLock {
 public:
  StoreLock(const QString& file, std::chrono::milliseconds held) {
    sqlite3_open(file.toUtf8().constData(), &db_);
    locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    release_ = std::thread([this, held] {
      std::this_thread::sleep_for(held);
      sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    });
  }
  ~StoreLock() {
    release_.join();
    sqlite3_close(db_);
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  bool locked() const { return locked_; }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
  std::thread release_;
};

}  // namespace testing_support
