// The distribution folder that the build lays out: the installer, its
// toolkit library and the seven files it installs, under their names.
#include "install_fixture.h"

#include "windows/program.h"

using namespace install_testing;

namespace {

// Both macros expand to string literals, so the slash is joined at compile time and a bare file
// name can be appended to either folder.
const QString kDist = QStringLiteral(PB32_DIST_DIR "/");
const QString kBin = QStringLiteral(PB32_BIN_DIR "/");

}  // namespace

TEST(DistTest, HoldsTheInstallerItsToolkitAndTheSevenDistributionFiles) {
  // The whole listing is compared, so a stray file fails as surely as a missing one. Names sort by
  // character code, capitals first, which is why Access.url stands before pb32.cn_.
  EXPECT_EQ(filesIn(kDist), (QStringList{"Access.url", "Number.dl_", "SetUp_Pb.exe", "SetupKit.dll", "pb32.cn_",
                                         "pb32.ex_", "pb32.hl_", "pb32.pb_", "readme.txt"}));
  EXPECT_TRUE(QFileInfo(kDist + "SetUp_Pb.exe").isExecutable());
  EXPECT_TRUE(QFileInfo(kDist + "pb32.ex_").isExecutable());
}

TEST(DistTest, UnderscoreFilesArePlainCopiesOfTheProgramFolder) {
  const std::pair<QString, QString> pairs[] = {{"pb32.ex_", "pb32.exe"},
                                               {"pb32.hl_", "Pb32.hlp"},
                                               {"pb32.pb_", "pb32.pbd"},
                                               {"pb32.cn_", "Pb32.cnt"},
                                               {"Number.dl_", "Number.dll"}};
  for (const auto& [dist, program] : pairs) {
    SCOPED_TRACE(dist.toStdString());
    const QByteArray shipped = bytes(kBin + program);
    // Two empty reads would compare equal below, so the program folder's file has to hold
    // something first.
    EXPECT_GT(shipped.size(), 0);
    EXPECT_EQ(bytes(kDist + dist), shipped);
  }
}

TEST(DistTest, ProgramFolderHoldsNeitherTheReadmeNorTheShortcut) {
  EXPECT_FALSE(QFileInfo::exists(kBin + "readme.txt"));
  EXPECT_FALSE(QFileInfo::exists(kBin + "Access.url"));
}

TEST(DistTest, ReadmeIsUtf8WithCrLfAndTellsHowToStartAndUninstall) {
  const QByteArray raw = bytes(kDist + "readme.txt");
  ASSERT_FALSE(raw.isEmpty());
  // UTF-8, as the desktop's editors read a text file; no byte-order mark.
  const QString text = QString::fromUtf8(raw);
  // A malformed byte decodes to U+FFFD and is written back as three other bytes, so the round trip
  // shows it.
  EXPECT_EQ(text.toUtf8(), raw);
  EXPECT_FALSE(raw.startsWith("\xEF\xBB\xBF"));
  EXPECT_FALSE(text.contains(QChar(0xFFFD)));
  EXPECT_TRUE(raw.endsWith("\r\n"));
  // Equal counts mean that LF and CR occur only as pairs: "a\r\nb\n" would give two LF against one
  // pair and fail.
  EXPECT_EQ(raw.count("\n"), raw.count("\r\n"));
  EXPECT_EQ(raw.count("\r"), raw.count("\r\n"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Pelbrook32  Version5.10\r\n")));
  for (const char* needle : {"SetUp_Pb.exe", "pb32.exe", "Program Files/PB", "ｱﾝｲﾝｽﾄｰﾙ", "起動"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(needle))) << needle;
}

TEST(DistTest, InternetShortcutPointsAtTheMakersHomePage) {
  EXPECT_EQ(bytes(kDist + "Access.url"), ("[InternetShortcut]\r\nURL=" + kMakerHomePage + "\r\n").toLatin1());
}
