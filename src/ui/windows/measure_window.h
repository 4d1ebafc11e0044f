// The area and volume calculators: one view over the measure form, laid out for the kind.
// The area window multiplies length by width; the volume window adds a depth.
#pragma once

#include <QDialog>
#include <array>

#include "core/measure/measure_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorix {

class IniFile;
class Tape;

class MeasureWindow : public QDialog {
  Q_OBJECT

 public:
  // Fills the fields from the kind's settings section; the report goes onto `tape`.
  MeasureWindow(MeasureKind kind, IniFile& ini, Tape& tape, QWidget* parent = nullptr);

  const MeasureForm& Form() const { return form_; }
  // The field or list of a slot; nullptr for Depth in the area window.
  QLineEdit* Field(MeasureField field) const { return fields_[static_cast<std::size_t>(field)]; }
  QComboBox* List(MeasureList list) const { return lists_[static_cast<std::size_t>(list)]; }
  QRadioButton* StandardButton() const { return standard_; }
  QRadioButton* MetricButton() const { return metric_; }
  QPushButton* CalculateButton() const { return calculate_; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* CloseButton() const { return close_; }
  QLabel* ExampleLabel() const { return example_; }

  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  QLineEdit* AddField(MeasureField field, bool readOnly);
  QComboBox* AddList(MeasureList list);
  void TakeControls();
  void Calculate();
  void Clear();
  void SwitchSystem(bool metric);
  void LeaveField(MeasureField field);
  void ShowForm();
  void ShowLists();
  void FocusLength();

  MeasureForm form_;
  IniFile& ini_;
  Tape& tape_;
  std::array<QLineEdit*, 4> fields_{};
  std::array<QComboBox*, 4> lists_{};
  QRadioButton* standard_ = nullptr;
  QRadioButton* metric_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* close_ = nullptr;
  QLabel* example_ = nullptr;
  bool opened_ = false;
};

}  // namespace quorix
