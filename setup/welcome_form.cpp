/*
 * Builds the welcome dialog and passes control on: design() places the controls and wires the
 * buttons, Form_Load fills in the notice, and the buttons open the set-up screen or ask the quit
 * question.
 */
#include "setup/welcome_form.h"

#include "setup/set_up_form.h"

#include <QStringList>

namespace setup {

void WelcomeForm::design() {
  fixClientArea(7560, 4620);

  auto& picture = add(Image1, nullptr);
  picture.setPicture(kWelcomePicture);
  picture.move(120, 120, 1935, 3615);
  auto& over = add(Label1, nullptr);
  // Back style 0 is transparent, so the picture in the same rectangle shows through the label.
  over.setBackStyle(0);
  over.move(120, 120, 1935, 3615);

  auto& name = add(LabelSoftName, nullptr);
  name.setFont({QStringLiteral("ＭＳ ゴシック"), 18, true});
  name.setBackStyle(0);
  name.move(2160, 360, 5295, 375);
  auto& notice = add(MassegeLabel, nullptr);
  notice.setBackStyle(0);
  notice.setWordWrap(true);
  notice.move(2160, 1080, 5295, 2655);

  // Ends 120 twips short of the 7560 width, matching the left margin, and lies between the
  // picture's bottom at 3735 and the buttons at 4080.
  addRule(Line, 7440, 3960);

  auto& next = add(NextCommand, nullptr);
  next.setCaption(QStringLiteral("次へ >"));
  next.move(4560, 4080, 1215, 375);
  next.onClick = [this] { NextCommand_Click(); };
  auto& cancel = add(CanCommand, nullptr);
  cancel.setCaption(QStringLiteral("ｷｬﾝｾﾙ"));
  cancel.move(5880, 4080, 1215, 375);
  cancel.onClick = [this] { CanCommand_Click(); };
}

QString WelcomeForm::Notice() {
  // Each empty QString() becomes a blank line between paragraphs.
  const QStringList lines{
      QStringLiteral("セットアップを始める前に、ＧＲＰＨ＋ＴＡＢで画面を切り替えて、現"),
      QStringLiteral("在実行中の他のアプリケーション（コントロールパネル等）を終了さ"),
      QStringLiteral("せておいてください。"),
      QString(),
      QStringLiteral("もし、") + kAppName + QStringLiteral("の前のバージョンをインストールされているい"),
      QStringLiteral("る場合は、前のバージョンをアンインストールしてください。"),
      QString(),
      QStringLiteral("[次へ]を押すとｾｯﾄｱｯﾌﾟ方法の選択画面に移ります。"),
      QStringLiteral("[ｷｬﾝｾﾙ]を押すとｾｯﾄｱｯﾌﾟを終了します。"),
  };
  return lines.join(QLatin1Char('\n'));
}

void WelcomeForm::Form_Load() {
  // The base handler centres the screen over the backdrop.
  SetupScreen::Form_Load();
  MassegeLabel->setCaption(Notice());
}

void WelcomeForm::NextCommand_Click() {
  // Hidden first, because showModal() returns only when the set-up screen's modal run ends.
  hide();
  p.setUpForm().showModal();
}

void WelcomeForm::CanCommand_Click() { QuitConfirm(p); }

}  // namespace setup
