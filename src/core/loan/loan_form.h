// The loan window's texts and what its buttons and fields do to them. The window shows
// these texts, moves the focus and forwards its events here.
#pragma once

#include <string>

#include "core/loan/loan.h"
#include "core/settings/ini_file.h"
#include "core/tape/tape.h"

namespace quorix {

class LoanForm {
 public:
  const std::string& Text(LoanField field) const { return fields_[static_cast<std::size_t>(field)]; }
  const LoanFieldTexts& Texts() const { return fields_; }
  // What the user typed into a field.
  void SetText(LoanField field, std::string text) { fields_[static_cast<std::size_t>(field)] = std::move(text); }

  // Fills the fields from "Loan Settings" (or the display's number as the amount), calculates
  // without a report and formats both fields that the opening focus moves pass through.
  void Open(IniFile& ini, const std::string& mainDisplayText);

  // The calculation step, after the window has formatted the field that lost the focus.
  // When the inputs describe a loan: the results go into their fields, the report goes to the
  // tape when asked for, and the inputs are saved. Otherwise nothing changes. Returns whether
  // it calculated.
  bool Calculate(IniFile& ini, Tape& tape, bool report);

  // The formatting of an input field that loses the focus.
  void LeaveField(LoanField field);

  // Forgets the saved loan and starts again from the display's number.
  void Clear(IniFile& ini, const std::string& mainDisplayText);

 private:
  bool Run(IniFile& ini, Tape* reportTape);
  std::string& Field(LoanField field) { return fields_[static_cast<std::size_t>(field)]; }

  LoanFieldTexts fields_;
};

}  // namespace quorix
