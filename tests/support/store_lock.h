#pragma once
// Another process's hold on the registry store: a write transaction on its
// own connection, held until the test releases it (or the lock goes out of
// scope). releaseAfter() lets it go by itself after a while, for a call that
// is meant to wait and see the lock go.

#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace testing_support {

class StoreLock {
 public:
  explicit StoreLock(const QString& file) {
    sqlite3_open(file.toUtf8().constData(), &db_);
    locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~StoreLock() {
    release();
    sqlite3_close(db_);
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  bool locked() const { return locked_; }

  // Ends the hold after `after` at the latest; release() ends it sooner.
  void releaseAfter(std::chrono::milliseconds after) {
    timer_ = std::thread([this, after] {
      std::unique_lock<std::mutex> hold(mutex_);
      releaseAsked_.wait_for(hold, after, [this] { return released_; });
      commit();
    });
  }

  void release() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      released_ = true;
    }
    releaseAsked_.notify_all();
    if (timer_.joinable()) timer_.join();
    std::lock_guard<std::mutex> hold(mutex_);
    commit();
  }

 private:
  // Called with mutex_ held; the first call ends the transaction.
  void commit() {
    if (!committed_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    committed_ = true;
  }

  sqlite3* db_ = nullptr;
  bool locked_ = false;
  std::mutex mutex_;
  std::condition_variable releaseAsked_;
  bool released_ = false;
  bool committed_ = false;
  std::thread timer_;
};

}  // namespace testing_support
