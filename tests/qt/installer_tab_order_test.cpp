// The installer's windows on the Qt renderer: Tab goes through each as it is
// laid out, top to bottom, then left to right.
#include "platform/qt/qt_window_system.h"
#include "platform/registry.h"
#include "qt/qt_test_app.h"
#include "qt/tab_chain.h"
#include "setup/change_f_form.h"
#include "setup/main_form.h"
#include "setup/set_up_form.h"
#include "setup/setup_program.h"
#include "setup/welcome_form.h"

#include <QTemporaryDir>

namespace {

TEST(InstallerTabOrderTest, TabFollowsTheLayoutOfEveryWindow) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  qtface::QtWindowSystem ws;
  reg::RegistryStore registry(temp.path() + QStringLiteral("/registry.sqlite"));
  setup::SetupProgram program(ws, registry, temp.path() + QStringLiteral("/SetUp_Pb.exe"), QString());
  struct Case {
    forms::Form* form;
    QStringList chain;
  };
  const Case cases[] = {
      {&program.mainForm(), {}},
      {&program.welcomeForm(), {"NextCommand", "CanCommand"}},
      // The folder's button under the folder, then the row of three.
      {&program.setUpForm(), {"ChangeFCommand", "ReturnCommand", "InstallCommand", "CanCommand"}},
      // The drive list, the folder list, then キャンセル left of OK.
      {&program.changeFForm(), {"Drive", "Dir", "HideCommand", "OkCommand"}},
  };
  program.mainForm().show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form->name().toStdString());
    c.form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tabChain(ws.renderer(), *c.form), c.chain);
    if (c.form != &program.mainForm()) c.form->hide();
  }
  program.mainForm().unload();
}

}  // namespace
