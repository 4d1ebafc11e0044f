// The display state, one byte as "Decimal Setting1" stores it: in the decimal system the
// decimal mode (0..4 fixed decimals, 10 floating), in the other systems the system itself
// (11 hexadecimal, 12 binary, 13 octal). The byte is kept as the file has it; code reads and
// writes it only through the functions below, which are the one place that knows the numbering.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/number/number_base.h"

namespace quorix {

enum class DecimalMode : std::uint8_t { Fixed0 = 0, Fixed1, Fixed2, Fixed3, Fixed4, Floating = kFloatingDecimals };

// The mode a stored number (a menu's, a settings value) names; none for other numbers.
constexpr std::optional<DecimalMode> DecimalModeFromNumber(int number) {
  if ((number >= 0 && number <= 4) || number == kFloatingDecimals) return static_cast<DecimalMode>(number);
  return std::nullopt;
}

// The decimals a fixed mode shows (0..4); -1 for floating.
constexpr int FixedDecimals(DecimalMode mode) {
  return mode == DecimalMode::Floating ? -1 : static_cast<int>(mode);
}

// The number system of each display state below 16, from the table of number systems.
inline constexpr std::array<NumberBase, 16> kSystemOfDisplayState = [] {
  std::array<NumberBase, 16> systems{};  // decimal
  for (const NumberSystem& system : kNumberSystems) {
    if (system.base != NumberBase::Decimal) systems.at(system.displayState) = system.base;
  }
  return systems;
}();

// The number system of a display state: hexadecimal, binary or octal for 11..13, else decimal.
constexpr NumberBase NumberSystemOf(int displayState) {
  return displayState >= 0 && static_cast<std::size_t>(displayState) < kSystemOfDisplayState.size()
             ? kSystemOfDisplayState[static_cast<std::size_t>(displayState)]
             : NumberBase::Decimal;
}

// The decimal mode of a display state; none in the other systems (and for a byte that names
// no mode).
constexpr std::optional<DecimalMode> DecimalModeOf(int displayState) { return DecimalModeFromNumber(displayState); }

// The display state that shows a decimal mode in the decimal system.
constexpr std::uint8_t DisplayStateOf(DecimalMode mode) { return static_cast<std::uint8_t>(mode); }

// The display state of a number system; the decimal system shows `decimalState` (the stored
// decimal display state, "Decimal Setting2").
constexpr std::uint8_t DisplayStateOf(NumberBase system, std::uint8_t decimalState) {
  return system == NumberBase::Decimal ? decimalState : SystemOf(system).displayState;
}

}  // namespace quorix
