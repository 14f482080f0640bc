/*
 * Routes clicks on the main window's menus to the code that does the work, reached through the
 * shared program object p. Handlers that switch on the index ignore any entry they don't list,
 * while the report menus and the window menu pass their index on unchanged.
 */
#include "windows/saiten_form.h"
#include "windows/program.h"
#include "windows/do_you_form.h"
#include "windows/main_form.h"
#include "windows/tuika_form.h"
#include "windows/version_form.h"
#include "windows/report_menus.h"
#include "platform/forms/window_system.h"

void MainForm::SMF_Click(int Index) {
  switch (Index) {
    case 0:
      p.tuikaForm().showModal();
      break;
    case 6:
      // The same shut-down as the close box: query-unload, then unload.
      unload(forms::vbFormCode);
      break;
    default:
      break;
  }
}

void MainForm::IMF_Click(int Index) { p.reports().IMF_Click(Index); }
void MainForm::HFS_Click(int Index) { p.reports().HFS_Click(Index); }

void MainForm::SubMenuOp_Click(int Index) {
  switch (Index) {
    case 0: {
      // Every showing starts from a clean back-test window, also after a finished run.
      SaitenForm& s = p.saitenForm();
      s.clearResults();
      s.showModal();
      break;
    }
    case 2:
      // Start-up opens this same window by itself when the setting "OneMore" is 1.
      p.doYouForm().showModal();
      break;
    default:
      break;
  }
}

void MainForm::menNewDataMerrow_Click() { p.openWebPage(kMakerHomePage); }
void MainForm::menNewDataPbA_Click() { p.openWebPage(kProductPage); }
void MainForm::menNewDataHpA_Click() { p.openWebPage(kDataFileUpdatePage); }
void MainForm::menNewDataDaiitiA_Click() { p.openWebPage(kBankNumbersPage); }

// The menu index is itself the command number of WindowMove: 2 restores the resident windows, 3
// minimises them, and 5 to 8 pick an arrangement, so index 5 takes the first table row.
// Renumbering the menu would change what each entry does.
void MainForm::SMW_Click(int Index) { WindowMove(Index); }

void MainForm::SMH_Click(int Index) {
  switch (Index) {
    case 1:
      p.ws.winHelp(helpFile(), forms::HELP_FINDER, QString());
      break;
    case 2:
      // The keyword index opens with no keyword filled in.
      p.ws.winHelp(helpFile(), forms::HELP_PARTIALKEY, QString());
      break;
    case 3:
      p.ws.winHelp(helpFile(), forms::HELP_HELPONHELP, QString());
      break;
    case 5:
      p.versionForm().showModal();
      break;
    default:
      break;
  }
}
