/*
 * Builds the version dialog, fills its version label on loading and opens the home page on
 * request. Its OK button only hides it, and a close is turned into a hide while the program's
 * windows are locked.
 */
#include "windows/version_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"
#include "windows/main_form.h"

VersionForm::VersionForm(Program& program)
    : forms::Form(program.ws, QStringLiteral("VersionForm"), forms::FormKind::Dialog), p(program) {}

void VersionForm::design() {
  setCaption(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  setSizable(false);
  move(0, 0, 5040, 2880);

  const forms::Font nameFont{QStringLiteral("ＭＳ Ｐゴシック"), 27.75, true};
  // The shadow first, so that the name is drawn over it.
  auto& shadow = add(Label, 6, nullptr);
  auto& name = add(Label, 7, nullptr);
  for (forms::Label* l : {&shadow, &name}) {
    l->setCaption(QStringLiteral("Pelbrook"));
    // Back style 0 leaves the background undrawn, so the name's label does not cover the shadow
    // beneath it.
    l->setBackStyle(0);
    l->setFont(nameFont);
  }
  shadow.setForeColor(forms::rgb(128, 128, 128));
  shadow.move(360, 240, 2880, 690);
  // 40 units left of and above the shadow, which gives the raised look.
  name.move(320, 200, 2880, 690);

  auto& version = add(labVersion, nullptr);
  version.setBackStyle(0);
  version.move(3360, 660, 1440, 255);
  auto& url = add(Label, 8, nullptr);
  url.setBackStyle(0);
  url.setCaption(QStringLiteral("ﾎｰﾑﾍﾟｰｼﾞ URL : ") + kMakerHomePage);
  url.move(360, 1200, 4440, 255);

  auto& hpa = add(comHPA, nullptr);
  hpa.setCaption(QStringLiteral("HPにｱｸｾｽする"));
  hpa.move(360, 1800, 1815, 375);
  hpa.onClick = [this] { comHPA_Click(); };
  auto& ok = add(comOk, nullptr);
  ok.setCaption(QStringLiteral("OK"));
  ok.move(3585, 1800, 1215, 375);
  ok.onClick = [this] { comOk_Click(); };
}

void VersionForm::Form_Load() {
  centerOver(p.mainForm());
  // No point stands before the revision: 1, 2 and 3 show as "Version 1.23".
  labVersion->setCaption(QStringLiteral("Version %1.%2%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
}

void VersionForm::comHPA_Click() { p.openWebPage(kMakerHomePage); }

void VersionForm::comOk_Click() { hide(); }

void VersionForm::Form_Unload(int& Cancel) {
  // Setting Cancel keeps the form loaded; with the lock at 0 the unload goes ahead.
  if (p.WindowsLocked != 0) {
    Cancel = 1;
    hide();
  }
}
