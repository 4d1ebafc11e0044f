// The display state byte, read as a number system and a decimal mode, and written back.
#include "core/number/display_state.h"

#include <gtest/gtest.h>

namespace quorix {
namespace {

TEST(DisplayState, ReadsAsSystemAndDecimalMode) {
  using M = DecimalMode;
  const struct {
    int stored;
    NumberBase system;
    std::optional<DecimalMode> mode;
  } rows[] = {
      {0, NumberBase::Decimal, M::Fixed0},  {2, NumberBase::Decimal, M::Fixed2},
      {4, NumberBase::Decimal, M::Fixed4},  {10, NumberBase::Decimal, M::Floating},
      {7, NumberBase::Decimal, std::nullopt},  // kept by the settings file, shown without a mask
      {11, NumberBase::Hex, std::nullopt},  {12, NumberBase::Bin, std::nullopt},
      {13, NumberBase::Oct, std::nullopt},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(NumberSystemOf(row.stored), row.system) << row.stored;
    EXPECT_EQ(DecimalModeOf(row.stored), row.mode) << row.stored;
  }
}

TEST(DisplayState, WritesTheBytesTheSettingsFileHolds) {
  EXPECT_EQ(DisplayStateOf(DecimalMode::Fixed3), 3);
  EXPECT_EQ(DisplayStateOf(DecimalMode::Floating), 10);
  EXPECT_EQ(DisplayStateOf(NumberBase::Hex, 2), 11);
  EXPECT_EQ(DisplayStateOf(NumberBase::Bin, 2), 12);
  EXPECT_EQ(DisplayStateOf(NumberBase::Oct, 2), 13);
  EXPECT_EQ(DisplayStateOf(NumberBase::Decimal, 2), 2);  // back to the stored decimal mode
  EXPECT_EQ(FixedDecimals(DecimalMode::Fixed4), 4);
  EXPECT_EQ(FixedDecimals(DecimalMode::Floating), -1);
  EXPECT_EQ(DecimalModeFromNumber(5), std::nullopt);
  EXPECT_EQ(DecimalModeFromNumber(-1), std::nullopt);
}

}  // namespace
}  // namespace quorix
