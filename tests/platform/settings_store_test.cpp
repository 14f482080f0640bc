/*
 * Checks SettingsStore, which keeps each setting as a text value in a RegistryStore, under a key
 * for the application and section below kRoot. The plain tests save and read through SettingsStore
 * and, where the stored form matters, look at or write the same value through the registry
 * underneath. The locked tests let another process hold the file: writes are then accepted and
 * kept, reads take them into account, and FlushPending or the next write carries them into the
 * file in their order.
 */
#include "platform/settings_store.h"
#include "support/peer_store_lock.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace reg;

namespace {

const QString kApp = QStringLiteral("Pelbrook32");
const QString kSetting = QStringLiteral("Setting");
const QString kKako = QStringLiteral("Kako");

// The settings work on the fixture's own registry, so a test can write through one and look
// through the other. The members depend on each other in the order they stand.
class SettingsStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  RegistryStore registry{dir.filePath(QStringLiteral("registry.sqlite"))};
  SettingsStore settings{registry};

  // The raw value under the registry key that holds a section.
  QByteArray raw(const QString& section, const QByteArray& name, std::uint32_t* type = nullptr) {
    // Builds the path by hand, for example kRoot\\Pelbrook32\\Setting, so the test also pins down
    // where a section lies.
    const QByteArray path = (SettingsStore::kRoot + u'\\' + kApp + u'\\' + section).toLatin1();
    return testing_support::storedValue(registry, HKEY_CURRENT_USER, path, name, type);
  }
};

TEST_F(SettingsStoreTest, AMissingKeyReadsAsTheEmptyText) {
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Type")), QString());
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Type"), QStringLiteral("0")), QStringLiteral("0"));
  ASSERT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("Other"), QStringLiteral("1")));
  // The section now exists but the key does not, and the answer is the same as before. A value
  // saved in one section must not show in another.
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Type")), QString());
  EXPECT_EQ(settings.GetSetting(kApp, kKako, QStringLiteral("Other")), QString());
}

TEST_F(SettingsStoreTest, TextsComeBackAsTheyWereSaved) {
  const QString texts[] = {
      QStringLiteral("1"),
      QString(),
      QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3 の予想①"),
      QStringLiteral("line one\r\nline two\r\n"),
      QStringLiteral("C:\\PB\\ソフト"),
      QString(3000, QChar(u'表')),
  };
  int i = 0;
  for (const QString& t : texts) {
    const QString key = QStringLiteral("Key%1").arg(i++);
    ASSERT_TRUE(settings.SaveSetting(kApp, kKako, key, t)) << key.toStdString();
    // The default differs from every sample, so a saved empty text, which must come back empty,
    // cannot be confused with a value that was not found. The last sample takes 6000 bytes in
    // Shift-JIS, and the second byte of each character is the code of a backslash.
    EXPECT_EQ(settings.GetSetting(kApp, kKako, key, QStringLiteral("default")), t) << key.toStdString();
  }
}

TEST_F(SettingsStoreTest, ValuesAreShiftJisTextWithATerminatingZero) {
  ASSERT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("Memo"), QStringLiteral("ｶ①")));
  std::uint32_t type = 0;
  // The half-width letter is the single byte b6, the circled one is the pair 87 40, and the final
  // 00 ends the text.
  EXPECT_EQ(raw(kSetting, "Memo", &type), QByteArray::fromHex("b6874000"));
  EXPECT_EQ(type, REG_SZ);
  ASSERT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("Memo"), QString()));
  // Saving the empty text stores one zero byte; it does not remove the value.
  EXPECT_EQ(raw(kSetting, "Memo"), QByteArray("\0", 1));
}

TEST_F(SettingsStoreTest, ReadsWhatOthersWroteUnderTheKey) {
  HKEY h = 0;
  const QByteArray path = (SettingsStore::kRoot + QStringLiteral("\\Pelbrook32\\Setting")).toLatin1();
  ASSERT_EQ(registry.RegCreateKeyA(HKEY_CURRENT_USER, path, &h), ERROR_SUCCESS);
  // Made from a literal, the data is the three bytes of abc without a terminating zero. Reading
  // must stop at the end of the data and not count on a zero being there.
  ASSERT_EQ(registry.RegSetValueExA(h, "NoZero", 0, REG_SZ, "abc"), ERROR_SUCCESS);
  ASSERT_EQ(registry.RegSetValueExA(h, "Number", 0, 4, QByteArray::fromHex("01000000")), ERROR_SUCCESS);
  registry.RegCloseKey(h);
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("nozero")), QStringLiteral("abc"));
  // Only text values are settings.
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Number"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(SettingsStoreTest, KeysIgnoreCase) {
  ASSERT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("MainForm.Top"), QStringLiteral("120")));
  // Application, section and key are all spelled differently, and still the one value is replaced.
  ASSERT_TRUE(settings.SaveSetting(QStringLiteral("PELBROOK32"), QStringLiteral("setting"),
                                   QStringLiteral("mainform.top"), QStringLiteral("240")));
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("MainForm.Top")), QStringLiteral("240"));
}

// The fewer names are given, the more goes: a key takes one value, a section takes all its values,
// and an application takes all its sections. Neighbour is there to show that another application
// is left alone.
TEST_F(SettingsStoreTest, DeletingAKeyASectionOrTheApplication) {
  auto save = [&](const QString& section, const char* key) {
    ASSERT_TRUE(settings.SaveSetting(kApp, section, QString::fromLatin1(key), QStringLiteral("v")));
  };
  save(kSetting, "Top");
  save(kSetting, "Left");
  save(kKako, "Row0");
  ASSERT_TRUE(settings.SaveSetting(QStringLiteral("Neighbour"), kSetting, QStringLiteral("Top"), QStringLiteral("n")));

  EXPECT_TRUE(settings.DeleteSetting(kApp, kSetting, QStringLiteral("Top")));
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Top")), QString());
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Left")), QStringLiteral("v"));
  // Deleting what is already gone answers false, so the caller can tell that nothing was removed.
  EXPECT_FALSE(settings.DeleteSetting(kApp, kSetting, QStringLiteral("Top")));

  EXPECT_TRUE(settings.DeleteSetting(kApp, kSetting));
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Left")), QString());
  EXPECT_EQ(settings.GetSetting(kApp, kKako, QStringLiteral("Row0")), QStringLiteral("v"));
  EXPECT_FALSE(settings.DeleteSetting(kApp, kSetting));

  save(kSetting, "Top");
  EXPECT_TRUE(settings.DeleteSetting(kApp));
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Top")), QString());
  EXPECT_EQ(settings.GetSetting(kApp, kKako, QStringLiteral("Row0")), QString());
  EXPECT_EQ(settings.GetSetting(QStringLiteral("Neighbour"), kSetting, QStringLiteral("Top")), QStringLiteral("n"));
  // An empty application name is refused and not taken as the root under which all applications
  // lie.
  EXPECT_FALSE(settings.DeleteSetting(QString()));
}

TEST(SettingsStoreFiles, AStoreThatRefusesWritesSaysSo) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The path leads through a plain file, so this store can never open. Unlike a write that meets a
  // lock, a write here is not kept for later: it fails at once.
  RegistryStore registry(dir.filePath(QStringLiteral("file/registry.sqlite")));
  SettingsStore settings(registry);
  EXPECT_FALSE(settings.SaveSetting(kApp, kSetting, QStringLiteral("Top"), QStringLiteral("1")));
  EXPECT_EQ(settings.GetSetting(kApp, kSetting, QStringLiteral("Top"), QStringLiteral("d")), QStringLiteral("d"));
  EXPECT_FALSE(settings.DeleteSetting(kApp, kSetting));
}

// Another process holds the store: every write is kept, in order, and reads
// see the kept writes; once the store is free they go in, and what they left
// alone is as it was. With the rollback journal a value no write touched
// cannot be read meanwhile, and says so.
TEST(SettingsStoreLocked, WritesKeptWhileAnotherProcessHoldsTheStoreGoInInOrder) {
  // With the write-ahead log, readers can go on beside the peer; with the rollback journal, its
  // lock shuts them out as well. Some expected reads therefore depend on the mode.
  for (const char* mode : {"wal", "delete"}) {
    SCOPED_TRACE(mode);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.sqlite"));
    {
      // The block ends these stores before the peer takes its lock.
      RegistryStore seed(file);
      SettingsStore s(seed);
      ASSERT_TRUE(s.SaveSetting(kApp, kSetting, QStringLiteral("A"), QStringLiteral("old")));
      ASSERT_TRUE(s.SaveSetting(kApp, kSetting, QStringLiteral("B"), QStringLiteral("b")));
      ASSERT_TRUE(s.SaveSetting(kApp, kSetting, QStringLiteral("Z"), QStringLiteral("z")));
      ASSERT_TRUE(s.SaveSetting(kApp, kKako, QStringLiteral("C"), QStringLiteral("c")));
      ASSERT_TRUE(s.SaveSetting(kApp, kKako, QStringLiteral("D"), QStringLiteral("d")));
    }
    testing_support::PeerStoreLock lock(file, QLatin1String(mode));
    ASSERT_TRUE(lock.locked());
    RegistryStore registry(file);
    registry.setBusyTimeout(50);
    SettingsStore settings(registry);
    // The peer holds the store until it is told: a call that waited for it
    // would never come back.
    EXPECT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("A"), QStringLiteral("1")));
    // B is saved and then deleted under another case, so it must end up gone. Likewise A becomes 1
    // and later 3 under the name "a", and the last write counts.
    EXPECT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("B"), QStringLiteral("2")));
    EXPECT_TRUE(settings.DeleteSetting(kApp, kSetting, QStringLiteral("b")));
    // Order matters here too: the whole section goes first and C is saved after it, so C lives on
    // as "new" while D is gone.
    EXPECT_TRUE(settings.DeleteSetting(kApp, kKako));
    EXPECT_TRUE(settings.SaveSetting(kApp, kKako, QStringLiteral("C"), QStringLiteral("new")));
    EXPECT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("a"), QStringLiteral("3")));
    EXPECT_TRUE(settings.HasPending());
    // A value taken afresh each time is not kept.
    EXPECT_FALSE(settings.SaveSettingNow(kApp, kSetting, QStringLiteral("N"), QStringLiteral("n")));

    const struct {
      const QString& section;
      const char* key;
      // No value means that the setting could not be read, which differs from the empty text for
      // one that is known to be absent.
      std::optional<QString> value;
    } during[] = {
        {kSetting, "A", QStringLiteral("3")},
        {kSetting, "B", QString()},
        {kKako, "C", QStringLiteral("new")},
        {kKako, "D", QString()},
        {kSetting, "N", qstrcmp(mode, "wal") == 0 ? std::optional<QString>(QString()) : std::nullopt},
        {kSetting, "Z", qstrcmp(mode, "wal") == 0 ? std::optional<QString>(QStringLiteral("z")) : std::nullopt},
    };
    // A, B, C and D are answered from the kept writes alone, so they read the same in both modes;
    // D follows from the kept delete of its section. N and Z were not touched by a kept write and
    // need the file, so they can be read only with the write-ahead log.
    for (const auto& d : during)
      EXPECT_EQ(settings.ReadSetting(kApp, d.section, QLatin1String(d.key)), d.value) << d.key;
    // The peer still holds the lock, so nothing can go in and the kept writes stay for the next
    // try.
    EXPECT_FALSE(settings.FlushPending());

    lock.release();
    EXPECT_TRUE(settings.FlushPending());
    EXPECT_FALSE(settings.HasPending());
    // New stores have no kept writes of their own, so what they read is what the file holds.
    RegistryStore after(file);
    SettingsStore stored(after);
    const struct {
      const QString& section;
      const char* key;
      const char* value;
    } expected[] = {
        {kSetting, "A", "3"}, {kSetting, "B", "<none>"}, {kSetting, "Z", "z"},
        {kSetting, "N", "<none>"}, {kKako, "C", "new"}, {kKako, "D", "<none>"},
    };
    // The default marks a value that is not in the file, so a deleted setting cannot pass for an
    // empty one.
    for (const auto& e : expected)
      EXPECT_EQ(stored.GetSetting(kApp, e.section, QLatin1String(e.key), QStringLiteral("<none>")),
                QString::fromUtf8(e.value))
          << e.key;
  }
}

// The next write is a chance for the kept ones: they go in first, in order.
TEST(SettingsStoreLocked, TheNextWriteMakesTheKeptOnesFirst) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("registry.sqlite"));
  RegistryStore registry(file);
  registry.setBusyTimeout(50);
  SettingsStore settings(registry);
  ASSERT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("A"), QStringLiteral("0")));
  {
    testing_support::PeerStoreLock lock(file, QStringLiteral("wal"));
    ASSERT_TRUE(lock.locked());
    // A save followed by a delete of the same key: made in the wrong order, they would leave "1"
    // in the file. The peer's lock ends with this block.
    EXPECT_TRUE(settings.SaveSetting(kApp, kSetting, QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_TRUE(settings.DeleteSetting(kApp, kSetting, QStringLiteral("A")));
  }
  // This save is in another section, yet it must carry the kept writes in as well, with no call to
  // FlushPending.
  EXPECT_TRUE(settings.SaveSetting(kApp, kKako, QStringLiteral("B"), QStringLiteral("2")));
  EXPECT_FALSE(settings.HasPending());
  RegistryStore after(file);
  SettingsStore stored(after);
  // If the kept writes had been dropped, the "0" saved at the start would still be here.
  EXPECT_EQ(stored.GetSetting(kApp, kSetting, QStringLiteral("A"), QStringLiteral("<none>")), QStringLiteral("<none>"));
  EXPECT_EQ(stored.GetSetting(kApp, kKako, QStringLiteral("B")), QStringLiteral("2"));
}

}  // namespace
