#include "core/measure/measure_form.h"

#include <cmath>
#include <cstdlib>

#include "core/number/number_text.h"
#include "core/settings/settings.h"

namespace quorix {
namespace {

constexpr std::string_view kMetricKey = "Metric";
constexpr std::string_view kResultKey = "Result";

constexpr std::array<std::string_view, 7> kAreaKeys{"Metric", "Length", "Width", "Result", "L1", "W1", "R1"};
constexpr std::array<std::string_view, 9> kVolumeKeys{"Metric", "Length", "Width", "Depth", "Result",
                                                      "L1",     "W1",     "H1",    "R1"};

// Field texts and list rows are saved under these keys, by field.
constexpr std::array<std::string_view, 4> kTextKeys{"Length", "Width", "Depth", "Result"};
constexpr std::array<std::string_view, 4> kIndexKeys{"L1", "W1", "H1", "R1"};

constexpr std::size_t kResultSlot = static_cast<std::size_t>(MeasureField::Result);

int ValidIndex(int index) { return index >= 0 && index < kMeasureUnitCount ? index : kNoUnit; }

// A saved list row: the number rounded to the nearest whole number (ties to even); rows
// outside 0 to 3, however large, leave the list without a selection.
int StoredIndex(std::string_view text) {
  const Real r = std::nearbyint(TextToNumber(text));
  return r >= 0 && r < kMeasureUnitCount ? static_cast<int>(r) : kNoUnit;
}

}  // namespace

std::string_view MeasureForm::Section() const {
  return kind_ == MeasureKind::Area ? kAreaSection : kVolumeSection;
}

std::span<const std::string_view> MeasureForm::SettingsKeys() const {
  if (kind_ == MeasureKind::Area) return kAreaKeys;
  return kVolumeKeys;
}

void MeasureForm::SetListIndex(MeasureList list, int index) {
  indices_[static_cast<std::size_t>(list)] = ValidIndex(index);
}

std::array<std::string_view, kMeasureUnitCount> MeasureForm::ListTexts(MeasureList list) const {
  std::span<const MeasureUnit, kMeasureUnitCount> units =
      list == MeasureList::Result ? ResultUnits(kind_, system_) : LinearUnits(system_);
  std::array<std::string_view, kMeasureUnitCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = units[i].listText;
  return texts;
}

void MeasureForm::Open(IniFile& ini) {
  texts_ = {};
  indices_.fill(kNoUnit);
  const std::string_view section = Section();
  for (std::size_t i = 0; i < DimensionFields(); ++i) texts_[i] = ini.ReadValue(section, kTextKeys[i], "");
  texts_[kResultSlot] = ini.ReadValue(section, kResultKey, "");

  SwitchSystem(ini, TextToNumber(ini.ReadValue(section, kMetricKey, "0")) != 0);

  auto restoreRow = [&](std::size_t slot) {
    const std::string stored = ini.ReadValue(section, kIndexKeys[slot], "");
    if (!stored.empty()) indices_[slot] = StoredIndex(stored);
  };
  for (std::size_t i = 0; i < DimensionFields(); ++i) restoreRow(i);
  restoreRow(kResultSlot);

  // The opening focus moves format the stored inputs; a field with nothing stored stays
  // empty rather than showing 0.
  for (std::size_t i = 0; i < DimensionFields(); ++i) {
    if (!texts_[i].empty()) LeaveField(static_cast<MeasureField>(i));
  }
}

void MeasureForm::SwitchSystem(IniFile& ini, bool metric) {
  system_ = metric ? MeasureSystem::Metric : MeasureSystem::Standard;
  // The same row means the same place in both systems; a list without a selection gets row 1.
  for (int& index : indices_) index = std::abs(index);
  WriteSystem(ini);
}

bool MeasureForm::Calculate(IniFile& ini, Tape& tape) {
  const std::size_t n = DimensionFields();
  std::array<double, 3> dimensions{};
  for (std::size_t i = 0; i < n; ++i) dimensions[i] = MeasureValue(texts_[i]);
  const std::span<const double> dims(dimensions.data(), n);
  const std::span<const int> units(indices_.data(), n);
  std::optional<MeasureOutcome> outcome = Measure(kind_, system_, dims, units, indices_[kResultSlot]);
  if (!outcome) return false;

  texts_[kResultSlot] = outcome->text;
  WriteMeasureReport(tape, kind_, std::span<const std::string>(texts_.data(), n), texts_[kResultSlot], *outcome);

  const std::string_view section = Section();
  WriteSystem(ini);
  for (std::size_t i = 0; i < n; ++i) ini.WriteValue(section, kTextKeys[i], texts_[i]);
  ini.WriteValue(section, kResultKey, texts_[kResultSlot]);
  for (std::size_t i = 0; i < n; ++i) ini.WriteValue(section, kIndexKeys[i], NumberText(indices_[i], kDoubleDigits));
  ini.WriteValue(section, kIndexKeys[kResultSlot], NumberText(indices_[kResultSlot], kDoubleDigits));
  return true;
}

void MeasureForm::Clear(IniFile& ini) {
  texts_ = {};
  ini.DeleteSection(Section());
  indices_.fill(1);
  WriteSystem(ini);
}

void MeasureForm::LeaveField(MeasureField field) {
  const std::size_t slot = static_cast<std::size_t>(field);
  // The result field holds the calculation's own text, which would read back the same; an
  // error text such as "Overflow Error" must not turn into 0 when the user tabs through it.
  if (slot >= DimensionFields()) return;
  texts_[slot] = MeasureText(MeasureValue(texts_[slot]));
}

void MeasureForm::WriteSystem(IniFile& ini) const { ini.WriteValue(Section(), kMetricKey, Metric() ? "1" : "0"); }

}  // namespace quorix
