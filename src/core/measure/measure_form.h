// The area and volume windows' state and what their controls do to it. The two windows are
// twins: the volume window adds a depth field and its unit list. The window shows these
// texts and selections, moves the focus and forwards its events here.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/measure/measure.h"
#include "core/settings/ini_file.h"
#include "core/tape/tape.h"
#include "core/ui_text.h"

namespace quorix {

// The text fields; Depth exists in the volume window only.
enum class MeasureField : std::size_t { Length, Width, Depth, Result };
// The unit lists, one beside each field.
enum class MeasureList : std::size_t { Length, Width, Depth, Result };

inline constexpr std::string_view kVolumeExampleText = QUORIX_UI_TEXT(
    "Measure", "-Example-\r\nA 10' x 10' x 4\" area would require 1.24 Cu.Yards Of concrete.");

class MeasureForm {
 public:
  explicit MeasureForm(MeasureKind kind) : kind_(kind) {}

  MeasureKind Kind() const { return kind_; }
  bool HasDepth() const { return kind_ == MeasureKind::Volume; }
  // "Area Settings" or "Volume Settings".
  std::string_view Section() const;
  // The keys Calculate writes, in the order it writes them.
  std::span<const std::string_view> SettingsKeys() const;

  const std::string& Text(MeasureField field) const { return texts_[static_cast<std::size_t>(field)]; }
  // What the user typed into a field.
  void SetText(MeasureField field, std::string text) { texts_[static_cast<std::size_t>(field)] = std::move(text); }

  // The selected row of a list, kNoUnit for none.
  int ListIndex(MeasureList list) const { return indices_[static_cast<std::size_t>(list)]; }
  // The user's choice in a list; anything outside 0 to 3 leaves the list without a selection.
  void SetListIndex(MeasureList list, int index);
  // The texts the list offers in the current system, in index order.
  std::array<std::string_view, kMeasureUnitCount> ListTexts(MeasureList list) const;

  bool Metric() const { return system_ == MeasureSystem::Metric; }
  MeasureSystem System() const { return system_; }

  // Fills the form from its settings section, as the window shows it once opened: fields
  // as stored, the stored system and list rows, and the stored input texts formatted.
  void Open(IniFile& ini);
  // The Standard/Metric buttons: refills the lists, keeping each row (a list without a
  // selection gets row 1), and saves the system. The numbers are not converted.
  void SwitchSystem(IniFile& ini, bool metric);
  // Calculates from the fields as they stand (the window formats the field that lost the
  // focus first), shows the result, writes the report and saves the inputs. Nothing happens
  // when a dimension is 0. Returns whether it calculated.
  bool Calculate(IniFile& ini, Tape& tape);
  // Empties the fields, forgets the saved inputs and selects row 1 everywhere; the system stays.
  void Clear(IniFile& ini);
  // The formatting of a field that loses the focus.
  void LeaveField(MeasureField field);

 private:
  std::size_t DimensionFields() const { return static_cast<std::size_t>(DimensionCount(kind_)); }
  void WriteSystem(IniFile& ini) const;

  MeasureKind kind_;
  MeasureSystem system_ = MeasureSystem::Standard;
  std::array<std::string, 4> texts_;
  std::array<int, 4> indices_{kNoUnit, kNoUnit, kNoUnit, kNoUnit};
};

class AreaForm : public MeasureForm {
 public:
  AreaForm() : MeasureForm(MeasureKind::Area) {}
};

class VolumeForm : public MeasureForm {
 public:
  VolumeForm() : MeasureForm(MeasureKind::Volume) {}
};

}  // namespace quorix
