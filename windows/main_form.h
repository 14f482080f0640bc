#pragma once
// The main window: the MDI frame that holds the nine resident windows, runs
// start-up and shut-down, carries the menus and saves window placement every
// second.
//
// Its code is split by concern: main_form.cpp (design, menu tree, shut-down),
// main_form_startup.cpp (the start-up sequence), main_form_placement.cpp
// (the timer's save, the first-run arrangement, the restore, WindowMove) and
// main_form_menus.cpp (the menu handlers, web links and help).

#include "platform/forms/form.h"

#include <QString>
#include <functional>
#include <optional>

class Program;

// The pages that the data-file menu opens; the maker's home page is
// kMakerHomePage, shared with the version and tips windows.
inline const QString kProductPage = QStringLiteral("http://www.drelmont.example/pelbrook/");
inline const QString kDataFileUpdatePage = QStringLiteral("http://www.drelmont.example/pelbrook/data.html");
inline const QString kBankNumbersPage =
    QStringLiteral("https://www.mizuhobank.co.jp/takarakuji/check/numbers/numbers3/index.html");

// The help file shipped beside the program.
inline const QString kHelpFileName = QStringLiteral("Pb32.hlp");

class MainForm : public forms::Form {
 public:
  explicit MainForm(Program& program);

  // The menu tree; the handlers branch on these indexes, gaps included.
  forms::ControlArray<forms::Menu> TopMenu{this, QStringLiteral("TopMenu")};
  forms::ControlArray<forms::Menu> SMF{this, QStringLiteral("SMF")};
  forms::ControlArray<forms::Menu> IMF{this, QStringLiteral("IMF")};
  forms::ControlArray<forms::Menu> HFS{this, QStringLiteral("HFS")};
  forms::ControlArray<forms::Menu> SubMenuOp{this, QStringLiteral("SubMenuOp")};
  forms::ControlArray<forms::Menu> SMW{this, QStringLiteral("SMW")};
  forms::ControlArray<forms::Menu> SMH{this, QStringLiteral("SMH")};
  forms::ControlRef<forms::Menu> menNewDataMerrow{this, QStringLiteral("menNewDataMerrow")};
  forms::ControlRef<forms::Menu> menNewDataPbA{this, QStringLiteral("menNewDataPbA")};
  forms::ControlRef<forms::Menu> menNewDataBar{this, QStringLiteral("menNewDataBar")};
  forms::ControlRef<forms::Menu> menNewDataHpA{this, QStringLiteral("menNewDataHpA")};
  forms::ControlRef<forms::Menu> menNewDataBar1{this, QStringLiteral("menNewDataBar1")};
  forms::ControlRef<forms::Menu> menNewDataDaiitiA{this, QStringLiteral("menNewDataDaiitiA")};
  forms::ControlRef<forms::Timer> Timer1{this, QStringLiteral("Timer1")};

  // Start-up and shut-down.
  void MDIForm_Load();
  void MDIForm_QueryUnload(int& Cancel, int UnloadMode);
  void MDIForm_Unload(int& Cancel);
  // Button 2 (right) pops up the Window menu; other buttons do nothing.
  void MDIForm_MouseDown(int Button, int Shift, double X, double Y);

  // Menus.
  void SMF_Click(int Index);
  void IMF_Click(int Index);
  void HFS_Click(int Index);
  void SubMenuOp_Click(int Index);
  void menNewDataMerrow_Click();
  void menNewDataPbA_Click();
  void menNewDataHpA_Click();
  void menNewDataDaiitiA_Click();
  void SMW_Click(int Index);
  void SMH_Click(int Index);

  // Window placement.
  void WindowMove(int Index);
  void Timer1_Timer();

  // The program's help file in AppDir.
  QString helpFile() const;

 protected:
  void design() override;
  void Form_Load() override { MDIForm_Load(); }
  void Form_QueryUnload(int& Cancel, int UnloadMode) override { MDIForm_QueryUnload(Cancel, UnloadMode); }
  void Form_Unload(int& Cancel) override { MDIForm_Unload(Cancel); }

 private:
  void designMenus();

  // Start-up steps (main_form_startup.cpp). Those returning bool return
  // false when the program ends.
  void registerFileType();
  bool updateDataFileFromCommandLine();
  bool loadHistory();
  void selectStoredGame();
  void restoreMemo();
  bool askDisclaimer();
  void showTipsAtStart();
  // A setting that another process held locked at start-up is not replaced
  // by what a missing one would mean: the step that needs it waits, and the
  // timer's tick reads it again and makes the step then. False when the
  // program ends (the disclaimer turned out not accepted, and was refused).
  bool readWhatStartUpCouldNot();

  // Placement (window_placement.cpp).
  void firstRunStep();
  // The first-run step when it is one, then the restore; false (nothing
  // moved) while the store cannot be read.
  bool placeWindows();
  bool restorePlacement(bool firstRun);
  bool savePlacement();
  std::optional<double> settingNumber(const QString& key) const;

  // Runs one start-up action; a failure skips it without a message (it is
  // logged as a warning) and start-up goes on.
  static void tolerant(const char* what, const std::function<void()>& action);

  Program& p;
  // The timer saves nothing until the saved placement has been restored, so
  // that an early tick cannot overwrite the player's placement with the
  // designed one.
  bool placementRestored_ = false;
  bool placementUnread_ = false;
  bool memoUnread_ = false;
  bool disclaimerUnread_ = false;
};

// A placement value as stored: the single-precision value in its shortest
// decimal form that reads back to the same value ("4755", "120.5").
QString placementText(double twips);
