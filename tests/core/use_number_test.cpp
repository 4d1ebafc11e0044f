// Edit > Use Number: a tape line's number taken into the display as a new entry, in every
// number system, whatever system the line was written in.
#include <gtest/gtest.h>

#include <string>

#include "calculator_script.h"

namespace quorix {
namespace {

TEST(UseNumber, TakesTheLinesNumberIntoEverySystem) {
  constexpr const char* kScript = "1250.5 + = Hex FF + = Bin 101 + = Oct 17 + = Dec";
  struct Row {
    std::size_t line;
    const char* shown;     // the line, to be sure of what is used
    const char* entry[4];  // the display in Dec, Hex, Bin, Oct
  };
  const Row rows[] = {
      {0, "1,250.5  ", {"1,250.5", "4E2", "10011100010", "2342"}},  // a whole number in the other systems
      {5, "FF  ", {"255", "FF", "11111111", "377"}},
      {7, "(Hex) FF =", {"255", "FF", "11111111", "377"}},
      {10, "101  ", {"5", "5", "101", "5"}},
      {15, "17  ", {"15", "F", "1111", "17"}},
  };
  for (const Row& row : rows) {
    for (int system = 0; system < 4; ++system) {
      SCOPED_TRACE(::testing::Message() << "line " << row.line << " into system " << system);
      script::Rig rig({kFloatingDecimals, 1});
      rig.Run(kScript);
      ASSERT_EQ(rig.tape.Line(row.line), row.shown);
      rig.calc.SelectNumberBase(system);
      ASSERT_TRUE(rig.calc.UseLineNumber(row.line));
      EXPECT_EQ(rig.calc.DisplayText(), row.entry[system]);
    }
  }

  // A line without a number changes nothing.
  script::Rig rig({kFloatingDecimals, 1});
  rig.Run(kScript + std::string(" 7"));
  const std::size_t steps = rig.calc.Record().Size();
  for (const std::size_t line : {std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{99}}) {
    EXPECT_FALSE(rig.calc.UseLineNumber(line)) << line;
    EXPECT_EQ(rig.calc.DisplayText(), "7");
  }
  EXPECT_EQ(rig.calc.Record().Size(), steps);
}

TEST(UseNumber, IsAnEntryLikeATypedOne) {
  script::Rig rig({2, 1});
  rig.Run("1250 + 3 =");
  ASSERT_TRUE(rig.calc.UseLineNumber(0));  // "1,250.00  "
  rig.Run("+ 1 =");
  ASSERT_EQ(rig.Lines().at(5), "1,250.00  ");
  ASSERT_EQ(rig.Lines().at(8), "1,251.00 =");
  // The entry it made is corrected as any typed one.
  ASSERT_TRUE(rig.corrections.CorrectEntry(5, "2000").ok);
  EXPECT_EQ(rig.Lines().at(8), "2,001.00 =");

  // Lines of a file: the system their switch lines tell.
  rig.tape.AddLineKeepCurrent("(Bin)");
  rig.tape.AddLineKeepCurrent("110 +");
  ASSERT_TRUE(rig.calc.UseLineNumber(rig.tape.Count() - 1));
  EXPECT_EQ(rig.calc.DisplayText(), "6");
}

}  // namespace
}  // namespace quorix
