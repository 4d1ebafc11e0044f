// Area and volume arithmetic: lengths in mixed units of one measuring system, multiplied and
// shown in a chosen square or cubic unit, and the report each calculation writes to the tape.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/tape/tape.h"

namespace quorix {

// Standard computes in inches, Metric in millimetres.
enum class MeasureSystem { Standard, Metric };

// Area multiplies two lengths, Volume three.
enum class MeasureKind { Area, Volume };

inline constexpr int kMeasureUnitCount = 4;
inline constexpr int kNoUnit = -1;  // a list without a selection
inline constexpr std::string_view kMeasureMask = "###,###,###,###.####";

struct MeasureUnit {
  std::string_view listText;
  std::string_view abbreviation;
};

inline constexpr int DimensionCount(MeasureKind kind) { return kind == MeasureKind::Area ? 2 : 3; }

// The four units of a list, in index order: linear units, or the square or cubic units of
// the result.
std::span<const MeasureUnit, kMeasureUnitCount> LinearUnits(MeasureSystem system);
std::span<const MeasureUnit, kMeasureUnitCount> ResultUnits(MeasureKind kind, MeasureSystem system);

// Inches or millimetres in one unit of index 0 to 3.
double LinearFactor(MeasureSystem system, int index);

// A number as the area and volume windows show it: the measure mask without a final ".".
std::string MeasureText(double value);
// A field's text read as a number: commas removed, held as a double.
double MeasureValue(std::string_view text);

struct MeasureOutcome {
  double value = 0;                               // in the result unit
  std::string text;                               // value in MeasureText form
  std::array<std::string_view, 3> abbreviations;  // of the dimensions (empty for no unit)
  std::string_view resultAbbreviation;
};

// Multiplies the dimensions (two or three; `units` has one index per dimension) after
// converting each to the system's base unit, and divides by the result unit. A unit index
// outside 0 to 3 means the base unit with no abbreviation. Nothing when a dimension is 0 or
// not finite.
std::optional<MeasureOutcome> Measure(MeasureKind kind, MeasureSystem system, std::span<const double> dimensions,
                                      std::span<const int> units, int resultUnit);

// Appends the report: header, one line per dimension, the result, an empty line. The texts
// are the fields' texts as they stand (dimensions in order, then the result).
void WriteMeasureReport(Tape& tape, MeasureKind kind, std::span<const std::string> dimensionTexts,
                        const std::string& resultText, const MeasureOutcome& outcome);

}  // namespace quorix
