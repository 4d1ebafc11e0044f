#include "core/settings/options_form.h"

#include <limits>

#include "core/number/number_text.h"
#include "core/settings/settings.h"

namespace quorix {

std::string TaxRateFieldText(float rate) { return NumberText(rate, 7, false); }

float ApplyTaxRateText(IniFile& ini, const std::string& fieldText) {
  // A number beyond the float range (9e99 fits the field) keeps the largest float of its
  // sign, so memory and file agree on a number instead of holding an overflow text.
  constexpr Real kMax = std::numeric_limits<float>::max();
  Real value = TextToNumber(fieldText);
  if (value > kMax) value = kMax;
  if (value < -kMax) value = -kMax;
  const float rate = static_cast<float>(value);
  ini.WriteValue(kMainSection, kTaxRateKey, TaxRateFieldText(rate));
  return rate;
}

}  // namespace quorix
