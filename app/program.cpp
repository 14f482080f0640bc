#include "app/program.h"

#include "platform/forms/form.h"

Program::Program(forms::WindowSystem& ws_, reg::RegistryStore& registry_, QString programPath_, QString arguments_)
    : ws(ws_), registry(registry_), settings(registry_), programPath(std::move(programPath_)),
      arguments(std::move(arguments_)) {}

Program::~Program() {
  // Windows go before the library binding they may call into.
  forms_.clear();
}

