/*
 * Builds the main window's frame, menu bar and timer, and takes the program's windows down when it
 * closes. The menu bar comes from a table in which order and level define the tree; designMenus
 * looks up each entry's name to find the member that holds the item and the handler it calls. On
 * closing, the help viewer is dismissed first, then every other window that is still loaded is
 * unloaded in a fixed order.
 */
#include "windows/main_form.h"

#include "windows/program.h"
#include "windows/appearance_form.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/do_re_number_form.h"
#include "windows/expectation_form.h"
#include "windows/past_form.h"
#include "windows/saiten_form.h"
#include "windows/do_you_form.h"
#include "windows/option_form.h"
#include "windows/tuika_form.h"
#include "windows/use_data_form.h"
#include "windows/version_form.h"
#include "windows/yosou_k_form.h"
#include "platform/forms/window_system.h"
#include "platform/paths.h"

MainForm::MainForm(Program& program)
    : forms::Form(program.ws, QStringLiteral("MainForm"), forms::FormKind::MdiParent), p(program) {
  onMouseDown = [this](int button, int shift, double x, double y) { MDIForm_MouseDown(button, shift, x, y); };
}

namespace {

// The menu bar, depth first: an entry's parent is the nearest entry above it
// one level up. Single items have index -1.
struct MenuEntry {
  int level;
  const char* name;
  int index;
  const char16_t* caption;
};

// The names must match those of the menu members, which designMenus uses as keys. The indexes are
// what the handlers receive, so changing one changes what its item does. A level may rise by only
// one from an entry to the next, or the parent would be missing.
const MenuEntry kMenuTree[] = {
    {0, "TopMenu", 0, u"ﾌｧｲﾙ(&F)"},
    {1, "SMF", 0, u"ﾃﾞｰﾀの追加(&A)"},
    {1, "SMF", 1, u"-"},
    {1, "SMF", 2, u"印刷(&P)"},
    {2, "IMF", 0, u"次回の予想結果を印刷(&J)"},
    {2, "IMF", 1, u"-"},
    {2, "IMF", 2, u"出現率表を印刷(&H)"},
    {2, "IMF", 3, u"-"},
    {2, "IMF", 4, u"過去のﾃﾞｰﾀを印刷(&E)"},
    {1, "SMF", 3, u"-"},
    {1, "SMF", 4, u"ﾌｧｲﾙに出力(&F)"},
    {2, "HFS", 0, u"次回の予想結果を出力(&H)"},
    {2, "HFS", 1, u"-"},
    {2, "HFS", 2, u"過去のﾃﾞｰﾀを出力(&E)"},
    {1, "SMF", 5, u"-"},
    {1, "SMF", 6, u"終了(&X)"},
    {0, "TopMenu", 3, u"ｵﾌﾟｼｮﾝ(&O)"},
    {1, "SubMenuOp", 0, u"自己採点(&J)"},
    {1, "SubMenuOp", 1, u"-"},
    {1, "SubMenuOp", 2, u"Do you know...(&D)"},
    {0, "TopMenu", 4, u"ﾃﾞｰﾀﾌｧｲﾙを更新(&N)"},
    {1, "menNewDataMerrow", -1, u"制作者、Drelmontのﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ"},
    {1, "menNewDataPbA", -1, u"Pelbrookのﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ"},
    {1, "menNewDataBar", -1, u"-"},
    {1, "menNewDataHpA", -1, u"ﾃﾞｰﾀﾌｧｲﾙを更新するﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ(&A)"},
    {1, "menNewDataBar1", -1, u"-"},
    {1, "menNewDataDaiitiA", -1, u"第一勧銀のﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ"},
    {0, "TopMenu", 10, u"ｳｨﾝﾄﾞｳ(&W)"},
    {1, "SMW", 0, u"ｱｸﾃｨﾌﾞｳｨﾝﾄﾞｳ(&A)"},
    {1, "SMW", 1, u"-"},
    {1, "SMW", 2, u"全ｳｨﾝﾄﾞｳを標準化(&C)"},
    {1, "SMW", 3, u"全ｳｨﾝﾄﾞｳを最小化(&M)"},
    {1, "SMW", 4, u"-"},
    {1, "SMW", 5, u"整列 (640 x 480)(&1)"},
    {1, "SMW", 6, u"整列 (800 x 600)(&2)"},
    {1, "SMW", 7, u"整列 (1024 x 768)(&3)"},
    {1, "SMW", 8, u"整列 (1280 x 1024 以上)(&4)"},
    {0, "TopMenu", 40, u"ﾍﾙﾌﾟ(&H)"},
    {1, "SMH", 1, u"目次(&C)"},
    {1, "SMH", 2, u"ｷｰﾜｰﾄﾞで検索"},
    {1, "SMH", 3, u"ﾍﾙﾌﾟの使い方...(&U)"},
    {1, "SMH", 4, u"-"},
    {1, "SMH", 5, u"ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
};

}  // namespace

void MainForm::design() {
  setCaption(kAppName);
  // Fits a 1024 x 768 screen; the first run centres it and opens it maximised.
  move(60, 90, 15240, 11040);
  designMenus();
  auto& timer = add(Timer1, nullptr);
  timer.setInterval(1000);
  timer.onTimer = [this] { Timer1_Timer(); };
}

void MainForm::designMenus() {
  using Handler = void (MainForm::*)(int);
  using SingleHandler = void (MainForm::*)();
  // Ties a menu name to its control array and to one handler, which tells the items apart by
  // index.
  struct ArrayDef {
    forms::ControlArray<forms::Menu>* array;
    Handler handler;  // null: the item only opens its menu
  };
  struct SingleDef {
    forms::ControlRef<forms::Menu>* single;
    SingleHandler handler;
  };
  // Keyed by the members' own names, so that the table's text leads to the right member without a
  // chain of comparisons.
  const std::map<QString, ArrayDef> arrays = {
      {TopMenu.name(), {&TopMenu, nullptr}},
      {SMF.name(), {&SMF, &MainForm::SMF_Click}},
      {IMF.name(), {&IMF, &MainForm::IMF_Click}},
      {HFS.name(), {&HFS, &MainForm::HFS_Click}},
      {SubMenuOp.name(), {&SubMenuOp, &MainForm::SubMenuOp_Click}},
      {SMW.name(), {&SMW, &MainForm::SMW_Click}},
      {SMH.name(), {&SMH, &MainForm::SMH_Click}},
  };
  // The two separators have no handler, so no click is wired for them.
  const std::map<QString, SingleDef> singles = {
      {menNewDataMerrow.name(), {&menNewDataMerrow, &MainForm::menNewDataMerrow_Click}},
      {menNewDataPbA.name(), {&menNewDataPbA, &MainForm::menNewDataPbA_Click}},
      {menNewDataBar.name(), {&menNewDataBar, nullptr}},
      {menNewDataHpA.name(), {&menNewDataHpA, &MainForm::menNewDataHpA_Click}},
      {menNewDataBar1.name(), {&menNewDataBar1, nullptr}},
      {menNewDataDaiitiA.name(), {&menNewDataDaiitiA, &MainForm::menNewDataDaiitiA_Click}},
  };

  std::vector<forms::Control*> parents;  // the last item of each level
  for (const MenuEntry& e : kMenuTree) {
    // Cutting the list to the entry's level leaves its parent last. After an item of the print
    // submenu the list holds three items; the next entry has level 1, so only the File menu
    // remains and becomes its parent. This must come before the parent is read.
    parents.resize(e.level);
    // Level 0 entries have no parent and stand in the menu bar itself.
    forms::Control* parent = e.level > 0 ? parents.back() : nullptr;
    const QString name = QString::fromLatin1(e.name);
    forms::Menu* item = nullptr;
    if (e.index >= 0) {
      // A name in the table that is missing from the map throws here, so a misspelt entry shows up
      // as soon as the menus are built.
      const ArrayDef& def = arrays.at(name);
      item = &add(*def.array, e.index, parent);
      // Handler and index are copied into the closure, since the maps and the loop variable are
      // gone by the time the user clicks.
      if (def.handler) item->onClick = [this, h = def.handler, i = e.index] { (this->*h)(i); };
    } else {
      const SingleDef& def = singles.at(name);
      item = &add(*def.single, parent);
      if (def.handler) item->onClick = [this, h = def.handler] { (this->*h)(); };
    }
    item->setCaption(QString::fromUtf16(e.caption));
    // Added for every entry, with or without a submenu, because only the next entry's level shows
    // whether this one is a parent.
    parents.push_back(item);
  }
  // The list of open child windows hangs under "ｱｸﾃｨﾌﾞｳｨﾝﾄﾞｳ(&A)".
  SMW(0).setWindowList(true);
}

QString MainForm::helpFile() const { return paths::findNoCase(p.AppDir, kHelpFileName); }

// Leaves Cancel as it is, so nothing here holds up the closing.
void MainForm::MDIForm_QueryUnload(int& Cancel, int UnloadMode) { p.WindowsLocked = 0; }

void MainForm::MDIForm_Unload(int& Cancel) {
  // Tells the help viewer that this program no longer needs it, so that no help window outlives
  // the main window.
  p.ws.winHelp(helpFile(), forms::HELP_QUIT, QString());
  // Only windows that are loaded are unloaded; none is created for it.
  const std::vector<forms::Form*> order = {
      &p.appearanceForm(), &p.averageForm(),     &p.yosouKForm(), &p.useDataForm(), &p.tuikaForm(),
      &p.saitenForm(),     &p.doReForm(),        &p.expectationForm(), &p.versionForm(), &p.pastForm(),
      &p.optionForm(),     &p.doYouForm(),       &p.doReNumberForm()};
  // The mode passed tells each window that the main window is closing, as opposed to its own close
  // box having been used.
  for (forms::Form* f : order)
    if (f->isLoaded()) f->unload(forms::vbFormMDIForm);
}

void MainForm::MDIForm_MouseDown(int Button, int Shift, double X, double Y) {
  if (Button != 2) return;
  // The argument 10 is the menu's index, not its position: it is the fourth entry in the bar.
  // Using that same item keeps the popup and the menu bar alike.
  p.ws.popupMenu(*this, TopMenu(10), X, Y);
}
