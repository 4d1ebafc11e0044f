// Picking a tape line from the keyboard: only the lines that show a number are stops.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/tape/line_picking.h"
#include "core/tape/tape.h"

namespace quorix {
namespace {

constexpr std::size_t kNone = SIZE_MAX;

TEST(LinePicking, StopsAtTheLinesThatShowANumber) {
  Tape tape;
  for (const char* line : {"",                 // 0
                           "1,250.00  ",       // 1
                           "99.50 +",          // 2
                           "--------------------------",  // 3
                           "1,349.50 =",       // 4
                           "",                 // 5
                           "Clear",            // 6
                           "Div0 Error \xF7",  // 7: an error shows no number
                           "104.25 Tx",        // 8
                           "(Hex) FF =",       // 9
                           "Mem 1 Clear",      // 10
                           "--------------------------",  // 11
                           ""}) {              // 12
    tape.AppendTapeLine(line);
  }
  const struct {
    std::size_t picked;
    PickStep step;
    std::size_t expected;
  } rows[] = {
      // Nothing picked yet: Up and Down start at the last line with a number.
      {kNone, PickStep::Previous, 9}, {kNone, PickStep::Next, 9}, {kNone, PickStep::First, 1}, {kNone, PickStep::Last, 9},
      // Up over rules, empty lines, text and errors.
      {9, PickStep::Previous, 8}, {8, PickStep::Previous, 4}, {4, PickStep::Previous, 2}, {2, PickStep::Previous, 1},
      {1, PickStep::Previous, 1},
      // Down the same way, staying at the last.
      {1, PickStep::Next, 2}, {2, PickStep::Next, 4}, {4, PickStep::Next, 8}, {8, PickStep::Next, 9}, {9, PickStep::Next, 9},
      // Home and End from anywhere.
      {4, PickStep::First, 1}, {4, PickStep::Last, 9}, {12, PickStep::First, 1},
      // From a line that is no stop (picked by the mouse, or Find): the next stop that way, else
      // the nearest one.
      {5, PickStep::Previous, 4}, {5, PickStep::Next, 8}, {0, PickStep::Previous, 1}, {12, PickStep::Next, 9},
      {11, PickStep::Previous, 9},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(PickedLine(tape, row.picked, row.step), row.expected)
        << "from " << row.picked << " step " << static_cast<int>(row.step);
  }
}

TEST(LinePicking, NothingToPickWithoutANumber) {
  Tape tape;
  for (const PickStep step : {PickStep::Previous, PickStep::Next, PickStep::First, PickStep::Last}) {
    EXPECT_EQ(PickedLine(tape, kNone, step), std::nullopt);
  }
  for (const char* line : {"", "--------------------------", "Clear", ""}) tape.AppendTapeLine(line);
  for (const PickStep step : {PickStep::Previous, PickStep::Next, PickStep::First, PickStep::Last}) {
    EXPECT_EQ(PickedLine(tape, kNone, step), std::nullopt);
    EXPECT_EQ(PickedLine(tape, 1, step), std::nullopt);
  }
}

}  // namespace
}  // namespace quorix
