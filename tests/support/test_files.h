#pragma once
// Files for tests of any layer: draw lines, the shipped files of the source
// tree, and the bytes of a file or a registry value as they stand.

#include "platform/registry.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace testing_support {

// One 79-character draw line in the record layout.
QString drawLine(int drawNo, const QString& n4, const QString& n3, std::int64_t n4Straight = 0,
                 std::int64_t n4Box = 0, std::int64_t n4SetStraight = 0, std::int64_t n4SetBox = 0,
                 std::int64_t n3Straight = 0, std::int64_t n3Box = 0, std::int64_t n3SetStraight = 0,
                 std::int64_t n3SetBox = 0, std::int64_t n3Mini = 0);

// The shipped data file data/pb32.pbd of the source tree.
QString shippedDataFile();
// The folder that holds the built pb32.exe and Number.dll.
QString binaryDir();
// The published results of one game that pb32.pbd is made from
// (data/numbers3_results.csv, data/numbers4_results.csv): one row of cells per
// draw, draw 1 first, the heading dropped (draw_no, draw_date, winning_number,
// the digits, the prizes). A table that cannot be read fails the test.
std::vector<QStringList> resultsTable(bool numbers3);

// The bytes of a file as they stand on disk ("<unreadable>" when it cannot be read).
inline QByteArray readBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// The bytes of a registry value as stored (its type through type), or
// "<code>" with the result code when the key or the value cannot be read.
inline QByteArray storedValue(reg::RegistryStore& store, reg::HKEY root, const QByteArray& key, const QByteArray& name,
                              std::uint32_t* type = nullptr) {
  reg::HKEY h = 0;
  if (const long r = store.RegOpenKeyA(root, key, &h)) return "<" + QByteArray::number(qint64(r)) + ">";
  QByteArray data;
  const long r = store.RegQueryValueExA(h, name, type, &data);
  store.RegCloseKey(h);
  return r ? "<" + QByteArray::number(qint64(r)) + ">" : data;
}

}  // namespace testing_support
