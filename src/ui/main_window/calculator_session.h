// What one run of the calculator owns: the settings file, the tape, the engine and its
// corrections. The main window and each of its helpers work on it.
#pragma once

#include <string>
#include <utility>

#include "core/engine/calculator.h"
#include "core/engine/corrections.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings.h"
#include "core/tape/tape.h"

namespace quorix {

struct CalculatorSession {
  explicit CalculatorSession(std::string settingsPath)
      : ini(std::move(settingsPath), std::string(kMainSection)), calculator(tape), corrections(calculator) {}
  IniFile ini;
  Tape tape;
  Calculator calculator;
  Corrections corrections;
};

}  // namespace quorix
