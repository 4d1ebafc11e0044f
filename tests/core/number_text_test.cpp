/*
 * Checks how numbers turn into text and back: free form with a limit on significant digits,
 * reading of loosely typed text, fixed masks, display formatting, digit grouping and a locale's
 * separators. Most of it walks tables of inputs and exact expected results, with no state shared
 * between the tests. The expected texts at the limits of Real are those of the 80-bit extended
 * format. Readers differ in what they accept: TextToNumber stops at a comma, while FormatDisplay
 * reads past it.
 */
#include "core/number/number_text.h"
#include "core/number/number_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quorix {
namespace {

struct NumberTextCase {
  Real value;
  // A limit on significant digits, not on decimals. With signSpace a blank stands where a negative
  // number has its minus.
  int digits;
  bool signSpace;
  const char* expected;
};

TEST(NumberText, WorkedExamples) {
  // A fraction has no 0 before its point. Exponent form starts when the whole part needs more
  // digits than allowed: 1e18 has 19 against 18, and 999999.95 at 6 digits first rounds up to
  // 1000000, which has 7. A float shown with 7 digits hides its binary error, while 7.3f carried
  // into a sum with 18 digits shows it. Among the long fractions at the end, 19 places after the
  // point still print plainly at 18 digits, and 20 do not.
  const NumberTextCase cases[] = {
      {8, 18, false, "8"},
      {2.5L, 18, false, "2.5"},
      {0.5L, 18, false, ".5"},
      {-0.25L, 18, false, "-.25"},
      {1.0L / 3, 18, false, ".333333333333333333"},
      {1e20L, 18, false, "1E+20"},
      {1.5e-25L, 18, false, "1.5E-25"},
      {3, 15, true, " 3"},
      {1.0L / 3, 15, true, " .333333333333333"},
      {0.125L, 2, false, ".12"},
      {0.135L, 2, false, ".14"},
      {0.1251L, 2, false, ".12"},
      {123456789, 18, false, "123456789"},
      {1e18L, 18, false, "1E+18"},
      {-7, 15, true, "-7"},
      {0, 18, false, "0"},
      {0, 15, true, " 0"},
      {1.0L / 19, 18, false, ".052631578947368421"},
      {0.05L, 18, false, ".05"},
      {16711680, 15, false, "16711680"},
      {8.25f, 7, false, "8.25"},
      {7.3f, 7, false, "7.3"},
      {100.0L * (7.3f / 100.0L + 1), 18, false, "107.300000190734863"},
      {999999.95L, 6, false, "1E+6"},
      {0, 0, false, "0"},
      // Where a fraction's zeros after the point make it too long and it turns to exponent form.
      {.0123456789012345678L, 18, false, ".0123456789012345678"},
      {.00123456789012345678L, 18, false, "1.23456789012345678E-3"},
      {.123456789012345678L, 18, false, ".123456789012345678"},
      {.001234567890123456L, 18, false, ".001234567890123456"},
      {.0123456789012345678L, 15, true, " .0123456789012346"},
      {.00123456789012345678L, 15, true, " 1.23456789012346E-3"},
      {-.0123456789012345L, 15, true, "-.0123456789012345"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value, c.digits, c.signSpace ? PositiveSign::Space : PositiveSign::None), c.expected) << "value " << static_cast<double>(c.value);
  }
}

// The 18 digits come from one multiplication (or division) by an exact power of ten, |k| <= 27,
// rounded to 80 bits and then to an integer, ties to even; beyond that from the exact decimal
// expansion. The first guess of k from the binary exponent can be one too high: between 1e-10
// and 2^-33 it is 28 while 27 is right. Each value below is one where the two ways disagree,
// or sits at an edge of the guess.
TEST(NumberText, EighteenDigitScalingAtTheEdgesOfTheExactPowers) {
  // k is chosen so that value x 10^k has 18 whole digits: 1e44 x 10^-27 = 1e17 has them, while the
  // guess of -26 would leave 19. The second row shows how the two ways differ: its decimal value
  // would round to an ending of 12079, but the expected text ends in 1208, which is 12080 with the
  // zero dropped.
  const std::pair<Real, const char*> cases[] = {
      {1.0L / 8996797507, "1.11150662135270396E-10"},  // guess 28, k 27
      {1.092691613709120794975e-10L, "1.0926916137091208E-10"},
      {1.043437169291060485021e-10L, "1.04343716929106048E-10"},
      {1.164153218269348144468e-10L, "1.16415321826934814E-10"},  // just below 2^-33
      {0x1p-33L, "1.16415321826934814E-10"},                      // 2^-33: guess 27
      {1e-10L, ".0000000001"},
      {9.999999999999999999553e-11L, ".0000000001"},  // just below 1e-10: k 28, exact expansion
      {0x1p-34L, "5.82076609134674072E-11"},
      {1e44L, "1E+44"},  // guess -26, k -27
      {1.108464647597322125028e+44L, "1.10846464759732212E+44"},
      {1.122242589978674154977e+44L, "1.12224258997867416E+44"},
      {9.410861498971284814745e+44L, "9.41086149897128482E+44"},  // k -27
      {9.999999999999999999330e+44L, "1E+45"},
      {1e45L, "1E+45"},  // k -28, exact expansion
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(NumberText(value, kAllDigits), expected) << static_cast<double>(value);
  }
}

TEST(NumberText, ExtremeValuesGiveDefinedText) {
  constexpr Real kMax = std::numeric_limits<Real>::max();
  constexpr Real kMin = std::numeric_limits<Real>::min();
  constexpr Real kDenorm = std::numeric_limits<Real>::denorm_min();
  // Minus zero loses its sign, both infinities share one text without a sign, and NaN has a text
  // of its own.
  EXPECT_EQ(NumberText(-0.0L, kAllDigits), "0");
  EXPECT_EQ(NumberText(kMax, kAllDigits), "1.18973149535723177E+4932");
  EXPECT_EQ(NumberText(-kMax, kDoubleDigits, PositiveSign::Space), "-1.18973149535723E+4932");
  EXPECT_EQ(NumberText(kMin, kAllDigits), "3.36210314311209351E-4932");
  EXPECT_EQ(NumberText(kDenorm, kAllDigits), "3.6451995318824746E-4951");
  EXPECT_EQ(NumberText(std::numeric_limits<Real>::infinity(), kAllDigits), std::string(kOverflowText));
  EXPECT_EQ(NumberText(-std::numeric_limits<Real>::infinity(), kAllDigits), std::string(kOverflowText));
  EXPECT_EQ(NumberText(std::numeric_limits<Real>::quiet_NaN(), kAllDigits), std::string(kNotANumberText));
}

struct ParseCase {
  const char* text;
  Real expected;
};

TEST(TextToNumber, WorkedExamples) {
  // Reading takes the longest number at the start, after blanks, and gives 0 if there is none, so
  // an error text counts as 0. Hex without a leading zero can be negative: &HFFFF is -1 as 16 bits
  // and &HFFFFFFFF is -1 as 32 bits, but &H0FFFFFFFF is 4294967295. A bare & means octal, so &17
  // is 15. Beyond 18 digits the rest count as zeros, without rounding: an ending of 6789 becomes
  // 6780.
  const ParseCase cases[] = {
      {"  12.5abc", 12.5L}, {"1,234", 1},     {"-.5", -0.5L},   {"&H0FF", 255},  {"&B0101", 5},
      {"&Q017", 15},        {"abc", 0},       {"1.5E3", 1500},  {"&H0FFFFFFFF", 4294967295.0L},
      {"&HFFFF", -1},       {"&HFFFFFFFFFFFFFFFF", -1},          {"&HFF", 255},   {"&H8000", -32768},
      {"&HFFFFFFFF", -1},   {"&17", 15},      {"1.2.3", 1.2L},  {"", 0},         {"-", 0},
      {".", 0},             {"5E", 5},        {"5e+", 5},       {"2d2", 200},    {"\t\n 7", 7},
      {"+3", 3},            {"Div0 Error", 0}, {"0.000123", 0.000123L},
      {"1234567890123456789", 1234567890123456780.0L},
      {"&H10000000000000000", 0},  // needs more than 64 bits
      {"&H00000000000000000000FF", 255},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToNumber(c.text), c.expected) << c.text;
}

// Where TextToNumber stops, and so whether a whole text is a number of a system (what the
// tape's readers ask of a number shown on a line).
TEST(TextToNumber, WhereTheNumberEnds) {
  // The length includes leading blanks, so "  7" gives 3, and leaves out an unfinished exponent,
  // so "5e+" gives 1. A hex value of more than 64 bits counts as no number, with length 0.
  const std::pair<const char*, std::size_t> lengths[] = {
      {"12.5abc", 4}, {"abc", 0}, {"5e+", 1}, {"1.5E3x", 5}, {"&H0FFz", 5}, {"  7", 3}, {"-", 0}, {".", 0},
      {"&H", 0},     {"-.5", 3}, {"&H10000000000000000", 0},
  };
  for (const auto& [text, length] : lengths) EXPECT_EQ(NumberLength(text), length) << text;

  struct BaseCase {
    const char* text;
    NumberBase base;
    bool whole;
  };
  // Stricter than reading: the whole text must be the number, so blanks, commas and & prefixes are
  // refused, and a minus is accepted in decimal but not in hex. Seventeen F digits are 68 bits and
  // fail, though each digit is valid.
  const BaseCase cases[] = {
      {"1250.00", NumberBase::Decimal, true}, {"-5", NumberBase::Decimal, true},
      {"1.5E+20", NumberBase::Decimal, true}, {"100.", NumberBase::Decimal, true},
      {"1,250", NumberBase::Decimal, false},  {"5E", NumberBase::Decimal, false},
      {"", NumberBase::Decimal, false},       {".", NumberBase::Decimal, false},
      {" 5", NumberBase::Decimal, false},     {"&HFF", NumberBase::Decimal, false},
      {"FF", NumberBase::Hex, true},          {"134F", NumberBase::Hex, true},
      {"FG", NumberBase::Hex, false},         {"-1", NumberBase::Hex, false},
      {"FFFFFFFFFFFFFFFFF", NumberBase::Hex, false},  // more than 64 bits
      {"101", NumberBase::Bin, true},         {"102", NumberBase::Bin, false},
      {"777", NumberBase::Oct, true},         {"778", NumberBase::Oct, false},
      {"", NumberBase::Oct, false},
  };
  for (const BaseCase& c : cases) {
    EXPECT_EQ(IsNumberInBase(c.text, c.base), c.whole) << c.text << " in system " << static_cast<int>(c.base);
  }
}

TEST(TextToNumber, HostileInputIsDefinedAndLinear) {
  std::string million(1000000, '7');
  EXPECT_TRUE(std::isinf(TextToNumber(million)));  // 7777... x 10^999982 overflows
  EXPECT_TRUE(std::isinf(TextToNumber("1e99999")));
  EXPECT_EQ(TextToNumber("1e-99999"), 0);
  EXPECT_EQ(TextToNumber("&H" + std::string(1000, 'F')), 0);
  std::string binary;
  // The 256 byte values begin with a zero byte, which can't start a number, so the result is 0.
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  EXPECT_EQ(TextToNumber(binary), 0);
  // The length is passed so that the string holds the zero byte and what follows it; reading ends
  // there as at a letter.
  EXPECT_EQ(TextToNumber(std::string("12\0 34", 6)), 12);
  // 5 x 10^-1000001 is far below the smallest Real and becomes 0.
  std::string fraction = "0." + std::string(1000000, '0') + "5";
  EXPECT_EQ(TextToNumber(fraction), 0);
}

struct MaskCase {
  Real value;
  const char* mask;
  const char* expected;
};

TEST(FormatMask, EveryMask) {
  // A 0 in the mask forces a digit and a # doesn't, but the point stays even with nothing after
  // it: 3 gives "3.". The % multiplies by 100, and the $ comes before a minus. The mask doesn't
  // limit the whole part, as the 31 digits of 1e30 show, yet a value carries 18 significant
  // digits, so 123456789012345678901 ends in 679000. A minus survives when rounding leaves just
  // zeros, as in "-0.00".
  const MaskCase cases[] = {
      {1234.5L, "###,###,###,###.####", "1,234.5"},
      {1.0L / 144, "###,###,###,###.####", "0.0069"},
      {0, "###,###,###,###.####", "0."},
      {3, "###,###,###,###.####", "3."},
      {1234567, "###,###,###,###.####", "1,234,567."},
      {100000, "$#,###,###.00", "$100,000.00"},
      {0.5L, "$#,###,###.00", "$0.50"},
      {-5, "$#,###,###.00", "$-5.00"},
      {0.0825L, "0.00%", "8.25%"},
      {0, "0.00%", "0.00%"},
      {0.06875L, "0.00##%", "6.875%"},
      {0.07L, "0.00##%", "7.00%"},
      {1.0L / 3, "###########0.##########", "0.3333333333"},
      {2, "###########0.##########", "2."},
      {1e20L, "###########0.##########", "100000000000000000000."},
      {2.675L, "###########0.00", "2.68"},  // an exact half in 18 digits: to the even neighbour
      {-0.004L, "###########0.00", "-0.00"},
      {0.5L, "###########0.0", "0.5"},
      {12345.6789L, "###########0.000", "12345.679"},
      {0.00005L, "###########0.0000", "0.0000"},
      {0.25L, "###########0.0", "0.2"},  // exact half: to the even neighbour
      {0.35L, "###########0.0", "0.4"},
      {1e30L, "###,###,###,###.####", "1,000,000,000,000,000,000,000,000,000,000."},
      {123456789012345678901.0L, "###########0.00", "123456789012345679000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMask(c.value, c.mask), c.expected) << c.mask;
}

TEST(FormatMask, ExtremeValues) {
  EXPECT_EQ(FormatMask(std::numeric_limits<Real>::denorm_min(), "###,###,###,###.####"), "0.");
  EXPECT_EQ(FormatMask(-std::numeric_limits<Real>::denorm_min(), "$#,###,###.00"), "$-0.00");
  EXPECT_EQ(FormatMask(std::numeric_limits<Real>::infinity(), "$#,###,###.00"), std::string(kOverflowText));
  EXPECT_EQ(FormatMask(std::numeric_limits<Real>::quiet_NaN(), "0.00%"), std::string(kNotANumberText));
  // The largest Real has 4933 whole digits. 4933 = 3 x 1644 + 1, so the first group is a single
  // digit.
  std::string huge = FormatMask(std::numeric_limits<Real>::max(), "###,###,###,###.####");
  EXPECT_EQ(huge.substr(0, 10), "1,189,731,");
  EXPECT_EQ(huge.back(), '.');
}

struct DisplayCase {
  const char* display;
  // Chooses the format: in the rows below, 0 and 2 give that many decimals, 10 gives up to ten,
  // and 11 returns the text unchanged.
  int state;
  const char* expected;
};

TEST(FormatDisplay, DecimalsAndNudge) {
  // Halves are pushed upward before rounding: 2.665 becomes 2.67 where the even neighbour is 2.66,
  // and -2.665 becomes -2.66. At 12345678.125 the result is still the even .12. Commas are dropped
  // before reading, so "1,234.5" gives 1234.50.
  const DisplayCase cases[] = {
      {"2.675", 2, "2.68"},   {"2.665", 2, "2.67"},  {"-2.665", 2, "-2.66"}, {"0.005", 2, "0.01"},
      {"-0.004", 2, "-0.00"}, {".333333333333333333", 10, "0.3333333333"}, {"2", 10, "2"},
      {"1.5", 10, "1.5"},     {"1E+20", 10, "100000000000000000000"},      {"12345678.125", 2, "12345678.12"},
      {"Div0 Error", 10, "0"}, {"Div0 Error", 2, "0.00"}, {"", 2, "0.00"},   {"", 11, ""},
      {"1,234.5", 2, "1234.50"}, {"FF", 11, "FF"},     {"2.5", 0, "3"},       {"3.5", 0, "4"},
      {"2.4", 0, "2"},         {".5", 7, ".5"},       {"1.234", 2, "1.23"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDisplay(c.display, c.state), c.expected) << c.display << " in " << c.state;
}

TEST(GroupDisplay, Separators) {
  // At most six separators are set, counted from the right, so 25 digits keep a first group of
  // seven.
  const std::pair<const char*, const char*> cases[] = {
      {"-1234567.891", "-1,234,567.891"}, {".5", ".5"}, {"123", "123"}, {"1234", "1,234"},
      {"1,234", "1,234"}, {"1234567890123456789012345", "1234567,890,123,456,789,012,345"},
      {"100000000000000000000", "100,000,000,000,000,000,000"},
      // Error texts are never grouped (and a grouped one loses its commas).
      {"Overflow Error", "Overflow Error"}, {"Div0 Error", "Div0 Error"}, {"Math Error", "Math Error"},
      {"Ov,erf,low, Er,ror", "Overflow Error"},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(GroupDisplay(in), out);
    // Grouping a grouped text must change nothing, which holds because old commas are taken out
    // first.
    EXPECT_EQ(GroupDisplay(GroupDisplay(in)), out);
  }
}

TEST(AutoDecimalDisplay, PlacesThePoint) {
  // With 2 places, typing 1, 12, 123 shows 0.01, 0.12, 1.23. A text that already has a point is
  // left as typed, and with 0 or 10 places the text stays unchanged too.
  EXPECT_EQ(AutoDecimalDisplay("1", 2), "0.01");
  EXPECT_EQ(AutoDecimalDisplay("12", 2), "0.12");
  EXPECT_EQ(AutoDecimalDisplay("123", 2), "1.23");
  EXPECT_EQ(AutoDecimalDisplay("1,234", 1), "123.4");
  EXPECT_EQ(AutoDecimalDisplay("12.", 2), "12.");
  EXPECT_EQ(AutoDecimalDisplay("12", 10), "12");
  EXPECT_EQ(AutoDecimalDisplay("12", 0), "12");
}

}  // namespace
}  // namespace quorix

namespace quorix {
namespace {

TEST(LocalNumberText, NumbersInTheLocalesSeparatorsAndBack) {
  // Each pair is the decimal separator, then the group separator; the defaults in own change
  // nothing when a text is localized. \xA0 is the no-break space as a single byte.
  const NumberSeparators de{",", "."}, fr{",", "\xA0"}, own;
  struct Row {
    const char* text;  // the program's own form
    const char* german;
    // The literals below are split after \xA0 because a hex escape would also take in the digits
    // that follow it.
    const char* french;
  } rows[] = {
      {"1,234.56 +", "1.234,56 +", "1\xA0" "234,56 +"},
      {"-1,234,567.5", "-1.234.567,5", "-1\xA0" "234\xA0" "567,5"},
      {"Copy (12.50)", "Copy (12,50)", "Copy (12,50)"},
      {"8.25% Tx", "8,25% Tx", "8,25% Tx"},
      {"5.", "5,", "5,"},
      {".", ",", ","},
      {".5", ",5", ",5"},
      {"1.5E-12", "1,5E-12", "1,5E-12"},
      {"(Hex) 1F +", "(Hex) 1F +", "(Hex) 1F +"},
      {"Loan Payment ...", "Loan Payment ...", "Loan Payment ..."},
      {"1, 2", "1, 2", "1, 2"},
      {"", "", ""},
  };
  // Separators that don't belong to a number stay, such as the comma before a blank in "1, 2" and
  // the points of "...".
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(LocalNumberText(r.text, de), r.german);
    EXPECT_EQ(LocalNumberText(r.text, fr), r.french);
    EXPECT_EQ(LocalNumberText(r.text, own), r.text);
  }
  // Read back: a number in the local form, in the program's own; other texts are none of it.
  struct Back {
    const char* text;
    const NumberSeparators* local;
    const char* own;  // nullptr: not a number of that form
  } back[] = {
      {"1.234,56", &de, "1,234.56"},   {"-0,5", &de, "-0.5"},          {" 7,25 ", &de, "7.25"},
      {"1.234", &de, "1,234"},         {"1.234.567", &de, "1,234,567"},  {"12", &de, "12"},
      {"1.5", &de, nullptr},          {"1,234.56", &de, nullptr},     {"1.23.456", &de, nullptr},
      {"1234.567,8", &de, nullptr},   {",", &de, nullptr},            {"abc", &de, nullptr},
      {"1\xA0" "234,5", &fr, "1,234.5"}, {"1,234.56", &own, nullptr},  {"5,", &de, "5."},
  };
  // Groups must be complete: 1.23.456 and 1234.567,8 are refused in German, and so is 1.5, where
  // the point is a group separator. Blanks around the number are dropped. With the default
  // separators even 1,234.56 gives no value.
  for (const Back& b : back) {
    SCOPED_TRACE(b.text);
    const auto got = FromLocalNumberText(b.text, *b.local);
    EXPECT_EQ(got.has_value(), b.own != nullptr);
    // The check above doesn't stop the test when it fails, so both sides are tested before they
    // are used.
    if (got && b.own) {
      EXPECT_EQ(*got, b.own);
    }
  }
  // Every shown text reads back as the number it shows.
  for (const char* own : {"1,234.56", "-0.5", "1,234,567", "12"}) {
    EXPECT_EQ(FromLocalNumberText(LocalNumberText(own, de), de), own);
  }
}

}  // namespace
}  // namespace quorix
