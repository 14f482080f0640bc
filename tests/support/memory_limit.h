#pragma once
// Makes every allocation of this process that would grow its address space
// past a size fail, as on a machine without the memory, until the object goes
// out of scope. Under AddressSanitizer, whose shadow memory takes the address
// space, it cannot be used: available() says so.

#include <QFile>
#include <QRegularExpression>
#include <sys/resource.h>

namespace testing_support {

class AddressSpaceLimit {
 public:
  static bool available() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
  }
  // The process's address space now, in bytes.
  static rlim_t inUse() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const auto m = QRegularExpression(QStringLiteral("VmSize:\\s*(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? rlim_t(m.captured(1).toULongLong()) * 1024 : 0;
  }

  // Room for this many more bytes than the process holds now.
  explicit AddressSpaceLimit(rlim_t moreBytes) {
    getrlimit(RLIMIT_AS, &old_);
    rlimit limit = old_;
    limit.rlim_cur = inUse() + moreBytes;
    setrlimit(RLIMIT_AS, &limit);
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &old_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit old_{};
};

}  // namespace testing_support
