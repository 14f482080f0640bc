#pragma once
// Another process's hold on the registry store: the test peer keeps an
// exclusive transaction open on it, in the given journal mode ("wal" or
// "delete", the rollback journal), from the constructor until release().
// With the rollback journal nobody else can even read the store meanwhile.

#include <QProcess>
#include <QString>

namespace testing_support {

class PeerStoreLock {
 public:
  PeerStoreLock(const QString& file, const QString& journalMode) {
    process_.start(QStringLiteral(PB32_TEST_PEER), {QStringLiteral("lock-store"), file, journalMode});
    locked_ = process_.waitForReadyRead(10000) && process_.readLine().trimmed() == "locked";
  }
  ~PeerStoreLock() { release(); }
  PeerStoreLock(const PeerStoreLock&) = delete;
  PeerStoreLock& operator=(const PeerStoreLock&) = delete;

  bool locked() const { return locked_; }
  // Ends the transaction and the peer.
  void release() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) process_.kill();
    process_.waitForFinished(1000);
  }

 private:
  QProcess process_;
  bool locked_ = false;
};

}  // namespace testing_support
