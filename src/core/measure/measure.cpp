/*
 * Multiplies two or three lengths given in mixed units and expresses the product in a chosen
 * square or cubic unit. A list index selects both a unit's name and its factor to the base unit,
 * inches or millimetres. Measure scales each length up by its factor, multiplies, and divides by
 * the result unit's factor raised to the number of dimensions. Its outcome carries the value, the
 * text and the unit abbreviations, which WriteMeasureReport then puts on the tape beside the
 * caller's field texts.
 */
#include "core/measure/measure.h"

#include <cmath>

#include "core/number/number_text.h"
#include "core/ui_text.h"

namespace quorix {
namespace {

// Row order ties the tables together: an index picks the same unit here, in the square and cubic
// lists, and in kInchesPer or kMillimetresPer. Reordering one table alone would pair a name with
// the wrong factor.
constexpr std::array<MeasureUnit, kMeasureUnitCount> kStandardLinear{{
    {QUORIX_UI_TEXT("Units", "Inches"), "in"}, {QUORIX_UI_TEXT("Units", "Feet"), "ft"},
    {QUORIX_UI_TEXT("Units", "Yards"), "yd"}, {QUORIX_UI_TEXT("Units", "Miles"), "mi"}}};
constexpr std::array<MeasureUnit, kMeasureUnitCount> kMetricLinear{{
    {QUORIX_UI_TEXT("Units", "Millimeters"), "mm"}, {QUORIX_UI_TEXT("Units", "Centimeters"), "cm"},
    {QUORIX_UI_TEXT("Units", "Meters"), "m"}, {QUORIX_UI_TEXT("Units", "Kilometers"), "km"}}};
constexpr std::array<MeasureUnit, kMeasureUnitCount> kStandardArea{{
    {QUORIX_UI_TEXT("Units", "Sq.Inches"), "sq.in"}, {QUORIX_UI_TEXT("Units", "Sq.Feet"), "sq.ft"},
    {QUORIX_UI_TEXT("Units", "Sq.Yards"), "sq.yd"}, {QUORIX_UI_TEXT("Units", "Sq.Miles"), "sq.mi"}}};
constexpr std::array<MeasureUnit, kMeasureUnitCount> kMetricArea{{
    {QUORIX_UI_TEXT("Units", "Sq.Millimeters"), "sq.mm"}, {QUORIX_UI_TEXT("Units", "Sq.Centimeters"), "sq.cm"},
    {QUORIX_UI_TEXT("Units", "Sq.Meters"), "sq.m"}, {QUORIX_UI_TEXT("Units", "Sq.Kilometers"), "sq.km"}}};
constexpr std::array<MeasureUnit, kMeasureUnitCount> kStandardVolume{{
    {QUORIX_UI_TEXT("Units", "Cu.Inches"), "cu.in"}, {QUORIX_UI_TEXT("Units", "Cu.Feet"), "cu.ft"},
    {QUORIX_UI_TEXT("Units", "Cu.Yards"), "cu.yd"}, {QUORIX_UI_TEXT("Units", "Cu.Miles"), "cu.mi"}}};
constexpr std::array<MeasureUnit, kMeasureUnitCount> kMetricVolume{{
    {QUORIX_UI_TEXT("Units", "Cu.Millimeters"), "cu.mm"}, {QUORIX_UI_TEXT("Units", "Cu.Centimeters"), "cu.cm"},
    {QUORIX_UI_TEXT("Units", "Cu.Meters"), "cu.m"}, {QUORIX_UI_TEXT("Units", "Cu.Kilometers"), "cu.km"}}};

// A mile is 5280 feet of 12 inches, hence 63360. Entry 0 is the base unit itself, which lets
// Measure skip scaling for index 0.
constexpr std::array<double, kMeasureUnitCount> kInchesPer{1, 12, 36, 63360};
constexpr std::array<double, kMeasureUnitCount> kMillimetresPer{1, 10, 1000, 1000000};

bool IsUnit(int index) { return index >= 0 && index < kMeasureUnitCount; }

}  // namespace

std::span<const MeasureUnit, kMeasureUnitCount> LinearUnits(MeasureSystem system) {
  return system == MeasureSystem::Metric ? kMetricLinear : kStandardLinear;
}

std::span<const MeasureUnit, kMeasureUnitCount> ResultUnits(MeasureKind kind, MeasureSystem system) {
  if (kind == MeasureKind::Area) return system == MeasureSystem::Metric ? kMetricArea : kStandardArea;
  return system == MeasureSystem::Metric ? kMetricVolume : kStandardVolume;
}

double LinearFactor(MeasureSystem system, int index) {
  if (!IsUnit(index)) return 1;
  return (system == MeasureSystem::Metric ? kMillimetresPer : kInchesPer)[static_cast<std::size_t>(index)];
}

// The mask keeps its decimal point even when no decimals follow, so 12 would show as "12." without
// this step.
std::string MeasureText(double value) {
  std::string text = FormatMask(value, kMeasureMask);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

double MeasureValue(std::string_view text) { return static_cast<double>(TextToNumber(RemoveChars(text, ","))); }

// Example for a volume: 10 ft, 10 ft and 4 in become 120, 120 and 4 inches, with a product of
// 57600 cubic inches. In cubic yards that is 57600 / 46656, shown as "1.2346".
std::optional<MeasureOutcome> Measure(MeasureKind kind, MeasureSystem system, std::span<const double> dimensions,
                                      std::span<const int> units, int resultUnit) {
  const std::size_t n = static_cast<std::size_t>(DimensionCount(kind));
  // Both spans must match the kind exactly; this also keeps the loop below within the three
  // abbreviation slots.
  if (dimensions.size() != n || units.size() != n) return std::nullopt;
  for (double d : dimensions) {
    // Zero also stands for a field that is not filled in. Negative lengths pass this test and keep
    // their sign in the product.
    if (d == 0 || !std::isfinite(d)) return std::nullopt;
  }

  MeasureOutcome out;
  // Each dimension in the base unit, rounded to a double; the product formed in extended
  // precision and rounded once.
  Real product = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const int unit = units[i];
    double d = dimensions[i];
    if (IsUnit(unit)) {
      if (unit != 0) d = static_cast<double>(static_cast<Real>(d) * LinearFactor(system, unit));
      out.abbreviations[i] = LinearUnits(system)[static_cast<std::size_t>(unit)].abbreviation;
    }
    product *= d;
  }
  double value = static_cast<double>(product);
  if (IsUnit(resultUnit)) {
    if (resultUnit != 0) {
      const Real factor = LinearFactor(system, resultUnit);
      // The factors are linear, so they are squared for an area and cubed for a volume: for yards
      // 36 gives 1296 or 46656.
      Real divisor = factor * factor;
      if (kind == MeasureKind::Volume) divisor *= factor;
      value = static_cast<double>(static_cast<Real>(value) / divisor);
    }
    out.resultAbbreviation = ResultUnits(kind, system)[static_cast<std::size_t>(resultUnit)].abbreviation;
  }
  out.value = value;
  out.text = MeasureText(value);
  return out;
}

void WriteMeasureReport(Tape& tape, MeasureKind kind, std::span<const std::string> dimensionTexts,
                        const std::string& resultText, const MeasureOutcome& outcome) {
  static constexpr std::array<std::string_view, 3> kLabels{"Length: ", "Width: ", "Depth: "};
  tape.AppendTapeLine(kind == MeasureKind::Area ? "Area Calculation..." : "Volume Calculation...", "");
  // Labels, texts and abbreviations share one index, so an area's two texts take Length and Width,
  // and no more than three lines are written.
  for (std::size_t i = 0; i < dimensionTexts.size() && i < kLabels.size(); ++i) {
    tape.AppendTapeLine(std::string(kLabels[i]) + dimensionTexts[i], outcome.abbreviations[i]);
  }
  tape.AppendTapeLine("Result = " + resultText, outcome.resultAbbreviation);
  tape.AppendTapeLine("", "");
}

}  // namespace quorix
