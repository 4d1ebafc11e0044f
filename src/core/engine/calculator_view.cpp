// Number systems, the View menu's display options, start-up settings and the state of keys
// and check marks that the windows show.
#include "core/engine/calculator.h"
#include "core/settings/settings.h"

namespace quorix {

// Switches the system while keeping the displayed number. An index outside the table changes
// nothing. The choice of decimals survives a stay in another system, because decimalSetting is
// kept apart from displayState.
void Calculator::SelectNumberBase(int index) {
  Operation op(*this, StepKind::SelectBase, index);
  if (index < 0 || static_cast<std::size_t>(index) >= kNumberSystems.size()) return;
  const NumberSystem& system = kNumberSystems[static_cast<std::size_t>(index)];
  decimalKeysEnabled_ = false;
  // Read before displayState changes, while the text still belongs to the old system.
  const Real v = DisplayValue();
  state_.entryText.clear();
  state_.entryLimit = system.entryLimit;
  selectedBase_ = index;
  if (system.base != NumberBase::Decimal) {
    state_.displayState = DisplayStateOf(system.base, state_.decimalSetting);
    display_ = WriteInBase(v, Base());
    tape_.AppendTapeLine(system.selectionLine, "");
  } else {
    decimalKeysEnabled_ = true;
    // Choosing decimal again with the same setting writes no tape line, so the display options can
    // call this method just to rewrite the number.
    if (state_.displayState != state_.decimalSetting) {
      tape_.AppendTapeLine(system.selectionLine, "");
      state_.displayState = DisplayStateOf(NumberBase::Decimal, state_.decimalSetting);
    }
    ShowValue(v);
    state_.entryText.clear();
  }
  WriteSetting(kDecimalSetting1Key, state_.displayState);
}

void Calculator::ChooseDigitGrouping() {
  Operation op(*this, StepKind::ChooseGrouping);
  if (!IsDecimal()) return;
  checkDigitGrouping_ = !checkDigitGrouping_;
  state_.digitGrouping = checkDigitGrouping_ ? 1 : 0;
  WriteSetting(kDigitGroupingKey, state_.digitGrouping);
  // Selecting the decimal system again rewrites the displayed number with or without separators.
  SelectNumberBase(0);
}

// Outside the decimal system, or with a mode that is not valid, nothing changes.
void Calculator::ChooseDecimals(int mode) {
  Operation op(*this, StepKind::ChooseDecimals, mode);
  const std::optional<DecimalMode> chosen = DecimalModeFromNumber(mode);
  if (!IsDecimal() || !chosen) return;
  checkedDecimals_ = mode;
  // Both fields get the same value, so SelectNumberBase finds no difference and reformats the
  // number without a tape line.
  state_.displayState = DisplayStateOf(*chosen);
  state_.decimalSetting = DisplayStateOf(*chosen);
  WriteSetting(kDecimalSetting1Key, mode);
  WriteSetting(kDecimalSetting2Key, mode);
  SelectNumberBase(0);
}

void Calculator::ChooseAutoDecimal() {
  Operation op(*this, StepKind::ChooseAutoDecimal);
  if (!IsDecimal()) return;
  checkAutoDecimal_ = !checkAutoDecimal_;
  state_.autoDecimal = checkAutoDecimal_ ? 1 : 0;
  WriteSetting(kAutoDecimalKey, state_.autoDecimal);
}

void Calculator::ApplySettings(const CalculatorSettings& settings) {
  Operation op(*this);
  state_.digitGrouping = settings.digitGrouping;
  // The settings file corrects both; out-of-range values are caught here as well, so the
  // decimal system can never come back as another one.
  state_.displayState = settings.displayState <= kStateOct ? settings.displayState : kFloatingDecimals;
  state_.decimalSetting = settings.decimalSetting <= kFloatingDecimals ? settings.decimalSetting : kFloatingDecimals;
  state_.autoDecimal = settings.autoDecimal;
  state_.taxRate = settings.taxRate;
  checkDigitGrouping_ = state_.digitGrouping == 1;
  // -1 matches none of the decimals entries in MenuChecked, so none of them is checked.
  checkedDecimals_ = DecimalModeOf(state_.decimalSetting) ? state_.decimalSetting : -1;
  checkAutoDecimal_ = state_.autoDecimal == 1;
  SelectNumberBase(static_cast<int>(NumberSystemOf(state_.displayState)));
  // Comes last, so the record's base state already has the settings, and a line written by the
  // selection above lies before the record's start.
  RestartRecord(RecordStart::Start);
}

bool Calculator::KeyEnabled(CommandId key) const {
  switch (key) {
    case CommandId::KeySign:
    case CommandId::KeyPoint:
    case CommandId::KeyPercent:
    case CommandId::KeyTax:
    case CommandId::KeyReciprocal:
    case CommandId::KeyChg:
    case CommandId::KeyCnv:
    case CommandId::KeyArea:
    case CommandId::KeyVol:
    case CommandId::KeyLoan:
      return decimalKeysEnabled_;
    default:
      break;
  }
  // A digit key works when its value is below the radix: in octal 7 is enabled and 8 is not. Keys
  // that are no digits give -1 and so are enabled in every system.
  const int digit = DigitOfKey(key);
  return digit < SystemOf(Base()).radix;
}

bool Calculator::MenuChecked(CommandId item) const {
  switch (item) {
    case CommandId::MenuDigitGrouping: return checkDigitGrouping_;
    case CommandId::MenuAutoDecimal: return checkAutoDecimal_;
    case CommandId::MenuFloating: return checkedDecimals_ == kFloatingDecimals;
    case CommandId::MenuDecimal0:
    case CommandId::MenuDecimal1:
    case CommandId::MenuDecimal2:
    case CommandId::MenuDecimal3:
    case CommandId::MenuDecimal4:
      // Relies on the five ids being consecutive: MenuDecimal2 is 6039, and 6039 - 6037 gives 2
      // decimals.
      return checkedDecimals_ == static_cast<int>(item) - static_cast<int>(CommandId::MenuDecimal0);
    default: return false;
  }
}

}  // namespace quorix
