// The options window's one setting: the tax rate in percent that +Tax adds.
#pragma once

#include <string>

#include "core/settings/ini_file.h"

namespace quorix {

// The most characters the tax rate field takes (enough for rates such as 8.875 or 10.25).
inline constexpr int kTaxRateMaxLength = 7;

// The field's text for the current rate: plain number text, up to 7 significant digits.
std::string TaxRateFieldText(float rate);

// Ok: reads the field's number (no number reads as 0), writes it to "TaxRate" in
// "Main Settings" and returns it as the rate +Tax uses from now on. A number that is not a
// finite float is refused: the current rate is returned and nothing is written.
float ApplyTaxRateText(IniFile& ini, const std::string& fieldText, float currentRate);

}  // namespace quorix
