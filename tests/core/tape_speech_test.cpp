// Tape lines as a screen reader says them.
#include <gtest/gtest.h>

#include "core/tape/tape_speech.h"

namespace quorix {
namespace {

TEST(TapeSpeech, EveryKindOfLineInWords) {
  const struct {
    const char* line;
    const char* spoken;
  } rows[] = {
      {"", "blank"},
      {"--------------------------", "rule"},
      {"1,250.00  ", "1,250.00"},
      {"2 +", "2 plus"},
      {"5 -", "5 minus"},
      {"-5.00 =", "total -5.00"},
      {"3 \xD7", "3 times"},
      {"4 \xF7", "4 divided by"},
      {"4,367 =", "total 4,367"},
      {"(Hex) FF =", "total hex FF"},
      {"(Bin) 101 =", "total binary 101"},
      {"10 %", "10 percent"},
      {"10% +", "10 percent plus"},
      {"104.25 Tx", "104.25 tax"},
      {"42 MS", "42 memory store"},
      {"8 M+", "8 memory add"},
      {"Mem 1 Clear", "memory 1 clear"},
      {"Mem 2 Clear", "memory 2 clear"},
      {"100.00 - 95.50", "100.00 tendered, less 95.50"},
      {"4.50 CH", "change 4.50"},
      {"No Change", "no change"},
      {"Copy (42)", "copied 42"},
      {"Div0 Error \xF7", "Div0 Error divided by"},
      {"Clear", "clear"},
      {"(Hex)", "hex"},
      {"(Dec)", "decimal"},
      {"Total Cost: $1,234.00", "Total Cost: $1,234.00"},
  };
  for (const auto& row : rows) EXPECT_EQ(SpokenTapeLine(row.line), row.spoken) << row.line;
}

// The words come as a pattern for the user interface to translate and the line's parts to put
// in it; a part that is missing takes its space along.
TEST(TapeSpeech, PatternsAndTheirParts) {
  const SpokenWords total = SpokenTapeWords("(Hex) FF =");
  EXPECT_STREQ(total.pattern, "total hex %1");
  EXPECT_EQ(total.first, "FF");
  const SpokenWords tendered = SpokenTapeWords("100.00 - 95.50");
  EXPECT_STREQ(tendered.pattern, "%1 tendered, less %2");
  EXPECT_EQ(tendered.second, "95.50");
  const struct {
    const char* pattern;
    const char* first;
    const char* second;
    const char* filled;
  } rows[] = {
      {"Summe %1", "6", "", "Summe 6"},
      {"%1 plus", "", "", "plus"},
      {"memory %1 clear", "", "", "memory clear"},
      {"%1 tendered, less %2", "", "5", "tendered, less 5"},
      {"%2 then %1", "%2", "b", "b then %2"},  // a part is put in as it is
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FillSpokenPattern(row.pattern, {row.pattern, row.first, row.second}), row.filled) << row.pattern;
  }
}

}  // namespace
}  // namespace quorix
