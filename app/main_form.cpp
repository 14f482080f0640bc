/*
 * Creates the main window on first use, titles it with the application name, and gathers the child
 * windows into one list.
 */
#include "app/main_form.h"

#include "analysis/appearance_form.h"
#include "analysis/average_form.h"
#include "analysis/do_re_form.h"
#include "analysis/do_re_number_form.h"
#include "analysis/expectation_form.h"
#include "analysis/past_form.h"
#include "app/option_form.h"
#include "app/use_data_form.h"
#include "app/yosou_k_form.h"

MainForm& Program::mainForm() { return formOf<MainForm>(QStringLiteral("MainForm")); }

// Calling this creates whichever of the nine do not exist yet; the pointers are borrowed, as the
// Program keeps ownership.
std::vector<forms::Form*> Program::residentWindows() {
  return {&appearanceForm(), &doReForm(),       &optionForm(),      &pastForm(), &useDataForm(),
          &averageForm(),    &doReNumberForm(), &expectationForm(), &yosouKForm()};
}

void MainForm::design() { setCaption(kAppName); }

void MainForm::MDIForm_Load() {}
