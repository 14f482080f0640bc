#pragma once
// The installer's work: Install, ReSetup and Uninstall over the installed-file
// table, each a sequence of named steps (source check, install copy, keep
// copy, move, rollback) over the table. The order keeps every moment of a run
// recoverable: the uninstall registration is written once every copy stands
// and before the first distribution file leaves its folder, so that a run
// stopped half way is finished by the next start's "再ｾｯﾄｱｯﾌﾟ" (from the
// distribution copies kept in the program folder) or "ｱﾝｲﾝｽﾄｰﾙ".

#include "setup/file_ops.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace setup {

class SetupProgram;

// The installed-file table: entries 0 to FileCount - 1.
struct FileTable {
  static constexpr int kMaxFiles = 7;
  std::array<QString, kMaxFiles> SourceName;
  std::array<QString, kMaxFiles> InstallName;
  // 1 when the current run's install copy handled the entry.
  std::array<std::int16_t, kMaxFiles> CopiedFlag{};
  std::int16_t FileCount = 0;

  // Fills SourceName, InstallName and FileCount.
  void Fill();
};

class InstallWork {
 public:
  explicit InstallWork(SetupProgram& program) : p(program) {}

  FileTable table;
  // Every change to the disk goes through here.
  FileOps ops;

  // From the installer's folder into the target folder of SetUpForm.FLabel.
  void Install();
  // Installs anew into programFolder from the distribution copies kept there
  // (the registration's folder, RegisteredProgramFolder()); with "" it
  // installs from the installer's folder into the default target. The
  // registration goes when the run fails and is written anew when it succeeds.
  void ReSetup(const QString& programFolder);
  void Uninstall();

 private:
  // What one run of Install or ReSetup has done so far.
  struct Run {
    QString source;  // ending in "/"
    QString target;  // without a trailing "/"
    bool reSetup = false;
    // Installing from the program folder itself: nothing to keep or move.
    bool inPlace = false;
    // The last failure of a copy or delete; number 0 while there is none.
    FileError last;
    // Why a level of the target folder could not be made.
    FileError folderError;
    // The folder levels this run created, deepest last.
    QStringList createdFolders;
    // A file that this run put into the target folder where none was before,
    // and for a copy under the distribution name the distribution file it
    // copies, which must stay in one of the two folders.
    struct Placed {
      QString path;
      QString source;
    };
    std::vector<Placed> placed;
    bool registered = false;
    bool failed() const { return last.number != 0; }
  };

  void installFiles(Run& run);
  // The target folder with the levels above it that are missing.
  void MakeTarget(Run& run);
  // Every distribution file beside the installer; else the message naming the first missing.
  bool SourceCheck(Run& run);
  void InstallCopy(Run& run);
  void KeepCopy(Run& run);
  void Move(Run& run);
  // Takes back what the run added and puts the distribution files it moved
  // back beside the installer; the installer ends.
  void Rollback(Run& run);
  // The uninstall registration of the target folder.
  void Register(const QString& target);
  void DeleteRegistration();
  // Copies from onto to; a file that was not there before is the run's to take back.
  void place(Run& run, const QString& from, const QString& to, const QString& distFile);
  bool kept(int i) const;

  SetupProgram& p;
};

}  // namespace setup
