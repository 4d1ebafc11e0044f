/*
 * Converts the tax rate to field text, and an edited field back to a stored rate.
 */
#include "core/settings/options_form.h"

#include <optional>

#include "core/number/number_text.h"
#include "core/settings/settings.h"

namespace quorix {

std::string TaxRateFieldText(float rate) { return NumberText(rate, kFloatDigits); }

float ApplyTaxRateText(IniFile& ini, const std::string& fieldText, float currentRate) {
  const std::optional<float> rate = TaxRateFromText(fieldText);
  if (!rate) return currentRate;
  // The parsed rate's own text is stored, and a failed write still changes the rate.
  ini.WriteValue(kMainSection, kTaxRateKey, TaxRateFieldText(*rate));
  return *rate;
}

}  // namespace quorix
