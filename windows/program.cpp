#include "windows/program.h"

#include "windows/appearance_form.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/do_re_number_form.h"
#include "windows/expectation_form.h"
#include "windows/option_form.h"
#include "windows/past_form.h"
#include "windows/use_data_form.h"
#include "windows/yosou_k_form.h"

Program::Program(forms::WindowSystem& ws_, reg::RegistryStore& registry_, QString programPath_, QString arguments_)
    : ws(ws_), registry(registry_), settings(registry_), programPath(std::move(programPath_)),
      arguments(std::move(arguments_)), number_(ws_, AppDir) {}

Program::~Program() = default;

std::vector<forms::Form*> Program::residentWindows() {
  return {&appearanceForm(), &doReForm(),       &optionForm(),      &pastForm(), &useDataForm(),
          &averageForm(),    &doReNumberForm(), &expectationForm(), &yosouKForm()};
}
