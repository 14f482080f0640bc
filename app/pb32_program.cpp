/*
 * Gives the program object its windows and its report menus. Each accessor hands its own member
 * slot and the program itself to forms::created and returns the object held there, so repeated
 * calls reach the same one. The window headers are included here because filling and destroying
 * the unique_ptr slots needs the complete classes.
 */
#include "app/pb32_program.h"

#include "reports/file_menu_reports.h"
#include "windows/appearance_form.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/do_re_number_form.h"
#include "windows/do_you_form.h"
#include "windows/expectation_form.h"
#include "windows/main_form.h"
#include "windows/option_form.h"
#include "windows/past_form.h"
#include "windows/saiten_form.h"
#include "windows/tuika_form.h"
#include "windows/use_data_form.h"
#include "windows/version_form.h"
#include "windows/yosou_k_form.h"

using forms::created;

// The base is built before the slots, so Program's constructor cannot reach any window through the
// overrides below. Both strings are moved into the base and must not be read here afterwards.
Pb32Program::Pb32Program(forms::WindowSystem& ws, reg::RegistryStore& registry, QString programPath,
                         QString arguments)
    : Program(ws, registry, std::move(programPath), std::move(arguments)) {}

// The windows go first, in the reverse order of their members, before the
// library binding that they may call into.
Pb32Program::~Pb32Program() = default;

MainForm& Pb32Program::mainForm() { return created(mainForm_, *this); }
AppearanceForm& Pb32Program::appearanceForm() { return created(appearanceForm_, *this); }
DoReForm& Pb32Program::doReForm() { return created(doReForm_, *this); }
OptionForm& Pb32Program::optionForm() { return created(optionForm_, *this); }
PastForm& Pb32Program::pastForm() { return created(pastForm_, *this); }
UseDataForm& Pb32Program::useDataForm() { return created(useDataForm_, *this); }
AverageForm& Pb32Program::averageForm() { return created(averageForm_, *this); }
DoReNumberForm& Pb32Program::doReNumberForm() { return created(doReNumberForm_, *this); }
ExpectationForm& Pb32Program::expectationForm() { return created(expectationForm_, *this); }
YosouKForm& Pb32Program::yosouKForm() { return created(yosouKForm_, *this); }
TuikaForm& Pb32Program::tuikaForm() { return created(tuikaForm_, *this); }
SaitenForm& Pb32Program::saitenForm() { return created(saitenForm_, *this); }
VersionForm& Pb32Program::versionForm() { return created(versionForm_, *this); }
DoYouForm& Pb32Program::doYouForm() { return created(doYouForm_, *this); }
// The slot holds the concrete FileMenuReports, while callers see it only as ReportMenus.
ReportMenus& Pb32Program::reports() { return created(reports_, *this); }
