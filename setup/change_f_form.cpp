#include "setup/change_f_form.h"

#include "setup/file_ops.h"
#include "setup/set_up_form.h"

namespace setup {

// The window's inside holds the menu bar too (19 pixels) above the client area.
constexpr double kMenuBarHeight = 285;

void ChangeFForm::design() {
  setCaption(QStringLiteral("ﾌｫﾙﾀﾞの変更"));
  fixClientArea(3390, 4005 + kMenuBarHeight);

  auto& label = add(Label, nullptr);
  label.setCaption(QStringLiteral("ｲﾝｽﾄｰﾙしたいﾌｫﾙﾀﾞを選択してください。"));
  label.move(120, 120, 3135, 255);
  auto& drive = add(Drive, nullptr);
  drive.move(120, 480, 3135, 300);
  drive.onChange = [this] { Drive_Change(); };
  auto& dir = add(Dir, nullptr);
  dir.move(120, 960, 3135, 2340);
  dir.onMouseDown = [this](int button, int shift, double x, double y) { Dir_MouseDown(button, shift, x, y); };

  auto& ok = add(OkCommand, nullptr);
  ok.setCaption(QStringLiteral("OK"));
  ok.move(2040, 3480, 1215, 375);
  ok.onClick = [this] { OkCommand_Click(); };
  auto& hideButton = add(HideCommand, nullptr);
  hideButton.setCaption(QStringLiteral("ｷｬﾝｾﾙ"));
  hideButton.move(720, 3480, 1215, 375);
  hideButton.onClick = [this] { HideCommand_Click(); };

  auto& make = add(MakeFolda, nullptr);
  make.setCaption(QStringLiteral("ﾌｫﾙﾀﾞの作成(&F)"));
  make.onClick = [this] { MakeFolda_Click(); };
  auto& top = add(TopMenu, nullptr);
  top.setCaption(QStringLiteral("TopMenu"));
  top.setVisible(false);
  auto& pop = add(MakeFoldaPop, &top);
  pop.setCaption(QStringLiteral("ﾌｫﾙﾀﾞの作成(&F)"));
  pop.onClick = [this] { MakeFoldaPop_Click(); };
}

void ChangeFForm::Drive_Change() {
  // A drive without its medium (or a volume gone since) keeps the list's folder.
  if (!Dir->setPath(Drive->drive())) Drive->refresh();
}

void ChangeFForm::Dir_MouseDown(int Button, int Shift, double X, double Y) {
  if (Button != 2) return;
  // The pop-up opens where the button went down, in the window's client area.
  p.ws.popupMenu(*this, *TopMenu, Dir->left() + X, Dir->top() + Y);
}

void ChangeFForm::MakeFolda_Click() {
  QString base = Dir->path();
  if (base.endsWith(QLatin1Char('/'))) base.chop(1);
  const QString name = p.ws.inputBox(QStringLiteral("作成したいﾌｫﾙﾀﾞ名を入力してください。"), kAppName,
                                     QStringLiteral("Pb"));
  if (!name.isEmpty()) {
    // A leading separator, ours or the one the Windows habit types, names the same folder as none.
    const bool leadingSeparator = name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'));
    const QString folder = base + QLatin1Char('/') + (leadingSeparator ? name.mid(1) : name);
    // One level only: a missing folder on the way is a failure, not made.
    FileError error;
    if (!FileOps().MakeFolder(folder, &error))
      p.ws.msgBox(error.description + QLatin1Char('\n') +
                      QStringLiteral("上のｴﾗｰが発生したためﾌｫﾙﾀﾞが作成出来ませんでした。"),
                  forms::vbOKOnly, kAppName);
  }
  Dir->refresh();
}

void ChangeFForm::MakeFoldaPop_Click() { MakeFolda_Click(); }

void ChangeFForm::OkCommand_Click() {
  p.setUpForm().FLabel->setCaption(Dir->path());
  hide();
}

void ChangeFForm::HideCommand_Click() { hide(); }

}  // namespace setup
