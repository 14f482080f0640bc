/*
 * Ties the settings store to the run: its failures lead to one message box, and writes still
 * waiting are flushed at the end.
 */
#include "windows/program.h"

#include "platform/forms/window_system.h"
#include "windows/appearance_form.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/do_re_number_form.h"
#include "windows/expectation_form.h"
#include "windows/option_form.h"
#include "windows/past_form.h"
#include "windows/use_data_form.h"
#include "windows/yosou_k_form.h"

// AppDir is declared before number_, so it is already constructed here, though still empty.
Program::Program(forms::WindowSystem& ws_, reg::RegistryStore& registry_, QString programPath_, QString arguments_)
    : ws(ws_), registry(registry_), settings(registry_), programPath(std::move(programPath_)),
      arguments(std::move(arguments_)), number_(ws_, AppDir) {
  registry.onFailure = [this](const QString& reason) { storeFailed(reason); };
  registry.setBusyTimeout(kStoreInputWaitMs);
}

Program::~Program() {
  // The handler captures this object, and a failure during the flush below must not open a message
  // box.
  registry.onFailure = nullptr;
  // The settings that a locked store kept waiting go in now, if it lets them.
  reg::RegistryStore::WaitBudget last(registry, kStoreShutdownWaitMs);
  settings.FlushPending();
}

void Program::storeFailed(const QString& reason) {
  if (storeFailureTold_) return;
  // Set first: the message box runs the timer, whose writes fail the same way.
  storeFailureTold_ = true;
  const QString& path = registry.path();
  // The two-argument arg fills both places in one pass, so a percent sign in the path is not taken
  // for a marker.
  const QString text =
      path.isEmpty()
          ? QStringLiteral("設定を保存する場所がないため、設定は保存されずに実行します｡\n(%1)").arg(reason)
          : QStringLiteral("設定を保存するﾌｧｲﾙを開けないか書き込めないため、設定は保存されません｡\n%1\n(%2)")
                .arg(path, reason);
  ws.msgBox(text, forms::vbExclamation);
}

void Program::openWebPage(const QString& url) {
  if (ws.openUrl(url)) return;
  ws.msgBox(QStringLiteral("ﾍﾟｰｼﾞを開くことが出来ませんでした。\nﾌﾞﾗｳｻﾞに次のｱﾄﾞﾚｽを入力してください。\n") + url,
            forms::vbExclamation);
}

std::vector<forms::Form*> Program::residentWindows() {
  // The accessors are pure virtual here, so this must not be called from this class's constructor
  // or destructor.
  return {&appearanceForm(), &doReForm(),       &optionForm(),      &pastForm(), &useDataForm(),
          &averageForm(),    &doReNumberForm(), &expectationForm(), &yosouKForm()};
}
