#pragma once
// A fresh installer run for each test: a temporary home (its data and
// configuration folders), a Windows folder, an installer folder holding the
// installer's file and the distribution files, and a registry file of its
// own, all under one temporary folder; the environment is restored after.

#include "setup/install.h"
#include "setup/main_form.h"
#include "setup/set_up_form.h"
#include "setup/setup_program.h"
#include "support/test_files.h"
#include "support/test_window_system.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace install_testing {

// Sets environment variables for the life of the object.
class ScopedEnv {
 public:
  void set(const char* name, const QString& value) {
    remember(name);
    qputenv(name, QFile::encodeName(value));
  }
  void unset(const char* name) {
    remember(name);
    qunsetenv(name);
  }
  ~ScopedEnv() {
    for (auto& [name, old] : old_) {
      if (old.second)
        qputenv(name.c_str(), old.first);
      else
        qunsetenv(name.c_str());
    }
  }

 private:
  void remember(const char* name) {
    if (old_.count(name)) return;
    old_[name] = {qgetenv(name), qEnvironmentVariableIsSet(name)};
  }
  std::map<std::string, std::pair<QByteArray, bool>> old_;
};

// The seven distribution names in table order.
inline const QStringList kDistNames{"pb32.ex_",   "pb32.hl_",   "pb32.pb_", "pb32.cn_",
                                    "readme.txt", "Number.dl_", "Access.url"};

inline QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

inline QByteArray bytes(const QString& path) { return testing_support::readBytes(path); }
inline void writeFile(const QString& path, const QByteArray& b) {
  QDir().mkpath(QFileInfo(path).path());
  testing_support::writeBytes(path, b);
}

class InstallTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  ScopedEnv env;
  forms::TestWindowSystem ws;
  std::unique_ptr<reg::RegistryStore> registry;
  std::unique_ptr<setup::SetupProgram> program;

  QString root() const { return temp.path(); }
  QString home() const { return root() + QStringLiteral("/home"); }
  QString dataHome() const { return home() + QStringLiteral("/.local/share"); }
  QString configHome() const { return home() + QStringLiteral("/.config"); }
  QString windowsDir() const { return root() + QStringLiteral("/windows/"); }
  QString installerDir() const { return root() + QStringLiteral("/dist/"); }
  QString target() const { return home() + QStringLiteral("/Program Files/PB"); }
  QString registryFile() const { return root() + QStringLiteral("/registry.sqlite"); }

  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    QDir().mkpath(home());
    env.set("HOME", home());
    env.set("XDG_DATA_HOME", dataHome());
    env.set("XDG_CONFIG_HOME", configHome());
    env.set("windir", windowsDir());
    env.set("PB32_REGISTRY", registryFile());
    QDir().mkpath(installerDir());
    writeFile(installerDir() + QStringLiteral("SetUp_Pb.exe"), "installer program");
    registry = std::make_unique<reg::RegistryStore>(registryFile());
  }
  void TearDown() override {
    EXPECT_TRUE(ws.unexpected.isEmpty()) << ws.unexpected.join(QStringLiteral("\n")).toStdString();
    program.reset();
    registry.reset();
  }

  // Small distribution files, each with its own content; pb32.ex_ executable.
  void writeDistribution() {
    for (const QString& name : kDistNames) writeFile(installerDir() + name, distContent(name));
    QFile::setPermissions(installerDir() + QStringLiteral("pb32.ex_"),
                          QFile::permissions(installerDir() + QStringLiteral("pb32.ex_")) | QFile::ExeOwner |
                              QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
  }
  static QByteArray distContent(const QString& name) { return "distributed " + name.toLatin1(); }

  // The toolkit library of the build beside the installer.
  void copyToolkit() {
    ASSERT_TRUE(QFile::copy(QStringLiteral(PB32_DIST_DIR "/SetupKit.dll"), installerDir() + "SetupKit.dll"));
  }

  // A new run of the installer, as Main prepares it: the file table, the
  // backdrop, the target folder.
  setup::SetupProgram& start(const QString& targetFolder = QString()) {
    program = std::make_unique<setup::SetupProgram>(ws, *registry, installerDir() + QStringLiteral("SetUp_Pb.exe"),
                                                    QString());
    program->work().table.Fill();
    program->mainForm().load();
    program->setUpForm().FLabel->setCaption(targetFolder.isEmpty() ? target() : targetFolder);
    return *program;
  }

  // A whole installation into the target, answering the Start-menu question.
  void install(int menuAnswer = forms::vbOK, const QString& targetFolder = QString()) {
    ws.answerMsgBox(menuAnswer);
    ws.answerMsgBox(forms::vbOK);
    start(targetFolder).work().Install();
  }

  // The registry's text value, as stored: the Shift-JIS bytes and one zero.
  QString value(reg::HKEY root, const QString& key, const QString& name) {
    std::uint32_t type = 0;
    QByteArray data = testing_support::storedValue(*registry, root, textfile::encode(key), textfile::encode(name), &type);
    if (data.startsWith('<')) return QString::fromLatin1(data);
    if (type != reg::REG_SZ || !data.endsWith('\0')) return QStringLiteral("<not a text>");
    data.chop(1);
    return textfile::decode(data);
  }
  bool keyExists(reg::HKEY root, const QString& key) {
    reg::HKEY k = 0;
    const bool ok = registry->RegOpenKeyA(root, textfile::encode(key), &k) == reg::ERROR_SUCCESS;
    if (ok) registry->RegCloseKey(k);
    return ok;
  }
  static QString uninstallKey() {
    return QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\PB");
  }
  QStringList prompts() const { return ws.prompts(); }
};

}  // namespace install_testing
