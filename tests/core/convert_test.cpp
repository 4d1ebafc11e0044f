/*
 * Checks unit conversion from the stored tables up to the text written on the tape. The factors
 * lie in one flat table read by 1-based position, with one square block per category, in which the
 * row is the unit converted from and the column the unit converted to. The small helpers turn unit
 * names into such positions, or run a conversion on a fresh tape and hand back its lines as
 * strings. The tests first pin the categories, block positions and factors that the later ones
 * rely on, then the written blocks, the packed tags, and last the tree whose tags and number feed
 * a conversion.
 */
#include "core/convert/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/convert/factor_table.h"
#include "core/convert/unit_tables.h"
#include "core/number/number_text.h"
#include "core/tape/tape.h"

namespace quorix {
namespace {

// The second line of a converted block is compared with this, so the 26 dashes must match the rule
// exactly.
const std::string kRule(26, '-');

// Copies the lines into strings, so the result stays valid after the tape is gone; Convert depends
// on this because its tape is local.
std::vector<std::string> Lines(const Tape& tape, std::size_t from = 0) {
  std::vector<std::string> lines;
  for (std::size_t i = from; i < tape.Count(); ++i) lines.emplace_back(tape.Line(i));
  return lines;
}

// Index of a unit within its category, 1-based.
int UnitIndex(const UnitCategory& category, const std::string& unit) {
  for (std::size_t i = 0; i < category.units.size(); ++i) {
    if (category.units[i] == unit) return static_cast<int>(i) + 1;
  }
  // This records a failure without ending the test, and 0 can't be mistaken for a found unit
  // because real indexes start at 1.
  ADD_FAILURE() << "no unit " << unit << " in " << category.name;
  return 0;
}

// Table position of a unit's factor to the first unit of its category. Rows are as long as the
// category has units: Yards is unit 3 of the 10 lengths, whose block starts at 1, so its row
// starts at 1 + 2 * 10 = 21. Temperature has no factor rows, so this has no meaning there.
int RowStart(const UnitCategory& category, const std::string& unit) {
  return category.blockStart + (UnitIndex(category, unit) - 1) * static_cast<int>(category.units.size());
}

// Looks a factor up by unit names and gives its stored digits. Inches to Feet is row start 1 plus
// column 2 minus 1, position 2. The code must be 1 to 7, as the category lookup gives null outside
// that range and is dereferenced unchecked.
std::string_view Factor(int code, const std::string& from, const std::string& to) {
  const UnitCategory& category = *CategoryByCode(code);
  return FactorText(RowStart(category, from) + UnitIndex(category, to) - 1);
}

// Same lookup by 1-based row and column, but parsed to a number, for tests that do arithmetic on
// factors.
double FactorValue(int code, int row, int column) {
  const UnitCategory& category = *CategoryByCode(code);
  const int count = static_cast<int>(category.units.size());
  return static_cast<double>(TextToNumber(FactorText(category.blockStart + (row - 1) * count + column - 1)));
}

// Converts through the tag the conversion window would pass, returning the block written.
std::vector<std::string> Convert(int code, const std::string& unit, const std::string& from) {
  Tape tape;
  const UnitCategory& category = *CategoryByCode(code);
  // Both indexes drop by one because category codes and unit indexes count from 1 while the tag
  // lists count from 0.
  const std::uint32_t tag = UnitTags()[static_cast<std::size_t>(code - 1)][static_cast<std::size_t>(UnitIndex(category, unit) - 1)];
  ConvertToAllUnits(tape, tag, unit, from);
  return Lines(tape);
}

TEST(UnitTables, CategoriesAndBlocks) {
  struct Row {
    int code;
    const char* name;
    std::size_t count;
    int blockStart;
    const char* first;
    const char* last;
  };
  // Each factor block starts where the one before it ends: Length takes 10 * 10 positions from 1,
  // so Volume starts at 101, and its 14 * 14 positions put Weight at 297. Temperature converts by
  // formula and takes no positions, hence its start of 0. Adding a unit therefore shifts every
  // later block.
  const Row rows[] = {
      {1, "Temperature", 3, 0, "Fahrenheit", "Kelvin"},
      {2, "Length", 10, 1, "Inches", "Light Years"},
      {3, "Volume", 14, 101, "Teaspoons", "Bushels"},
      {4, "Weight", 9, 297, "Ounces", "Carats"},
      {5, "Area", 10, 378, "Sq.Inches", "Acres"},
      {6, "Speed", 10, 478, "Inches/sec", "Mach"},
      {7, "Time", 7, 578, "Seconds", "Years (365 Days)"},
  };
  ASSERT_EQ(UnitCategories().size(), 7u);
  std::size_t units = 0;
  for (const Row& row : rows) {
    const UnitCategory* category = CategoryByCode(row.code);
    ASSERT_NE(category, nullptr);
    // Compares addresses: the lookup must return the list's own element, and a category's code
    // must be its place in the list plus one. The tag lists are indexed by code the same way.
    EXPECT_EQ(category, &UnitCategories()[static_cast<std::size_t>(row.code - 1)]);
    EXPECT_EQ(category->code, row.code);
    EXPECT_EQ(category->name, row.name);
    ASSERT_EQ(category->units.size(), row.count);
    EXPECT_EQ(category->blockStart, row.blockStart);
    EXPECT_EQ(category->units.front(), row.first);
    EXPECT_EQ(category->units.back(), row.last);
    units += row.count;
  }
  EXPECT_EQ(units, 63u);
  EXPECT_EQ(CategoryByCode(6)->units[7], "kilometers/hr");
  EXPECT_EQ(CategoryByCode(6)->units[8], "knots");
  EXPECT_EQ(CategoryByCode(3)->units[10], "Milliliters (cc)");
  EXPECT_EQ(CategoryByCode(0), nullptr);
  EXPECT_EQ(CategoryByCode(8), nullptr);
  // The last block ends exactly at the end of the table.
  EXPECT_EQ(FactorCount(), 626);
  EXPECT_EQ(CategoryByCode(7)->blockStart + 7 * 7 - 1, FactorCount());
}

// Positions run from 1 to 626, and a position off either end gives empty text instead of failing.
// The two ends that do exist hold a 1, being the first and the last unit converted to themselves.
TEST(FactorTable, PositionsOutsideReadAsEmpty) {
  EXPECT_EQ(FactorText(0), "");
  EXPECT_EQ(FactorText(-1), "");
  EXPECT_EQ(FactorText(627), "");
  EXPECT_EQ(FactorText(1), "1");
  EXPECT_EQ(FactorText(626), "1");
}

// Factors of the original table that agree with the unit definitions keep their digits.
TEST(FactorTable, OriginalFactorsThatStand) {
  struct Row {
    int code;
    const char* from;
    const char* to;
    const char* text;
  };
  const Row rows[] = {
      {2, "Inches", "Feet", ".0833333333333333"},
      {2, "Inches", "Nautical Miles", ".000013714902808"},
      {2, "Feet", "Yards", ".3333333333333333"},
      {2, "Feet", "Nautical Miles", "0.000164578833693"},
      {2, "Yards", "Miles", ".0005681818181828"},
      {2, "Miles", "Kilometers", "1.609344"},
      {2, "Miles", "Nautical Miles", ".868976241901093"},
      {2, "Millimeters", "Inches", ".0393700787402"},
      {2, "Kilometers", "Feet", "3280.83989501666667"},
      {2, "Nautical Miles", "Yards", "2025.37182852362222"},
      {2, "Nautical Miles", "Meters", "1852"},
      {3, "Teaspoons", "Cu.Inches", ".300781249999995"},
      {3, "Teaspoons", "Milliliters (cc)", "4.928921593751"},
      {3, "Teaspoons", "Cu.Meters", ".000004928921594"},
      {3, "Liters", "Milliliters (cc)", "1000"},
      {4, "Ounces", "Tons", ".00003125"},
      {4, "Ounces", "Stones", ".004464285714286"},
      {4, "Pounds", "Grams", "453.59237"},
      {4, "Pounds", "Stones", ".071428571428571"},
      {4, "Pounds", "Carats", "2267.96185"},
      {5, "Sq.Inches", "Sq.Yards", ".000771604938272"},
      {5, "Sq.Inches", "Sq.Centimeters", "6.4516"},
      {5, "Sq.Miles", "Sq.Meters", "2589988.110336"},
      {5, "Sq.Kilometers", "Sq.Miles", ".386102158542446"},
      {6, "Inches/sec", "Miles/hr", ".056818181818182"},
      {6, "Inches/sec", "knots", ".04937365006632"},
      {7, "Seconds", "Years (365 Days)", ".000000031709792"},
      {7, "Weeks", "Months (30 Days)", ".233333333333333"},
      {7, "Years (365 Days)", "Weeks", "52.142857142857143"},
      {7, "Years (365 Days)", "Months (30 Days)", "12.166666666666667"},
  };
  // Compares the digits as text, so even a leading zero counts: some factors are stored as
  // ".0833333333333333" and others as "0.000164578833693".
  for (const Row& row : rows) EXPECT_EQ(Factor(row.code, row.from, row.to), row.text) << row.from << " -> " << row.to;
}

// Original factors that were plainly wrong now follow the unit definitions.
TEST(FactorTable, CorrectedFactors) {
  struct Row {
    int code;
    const char* from;
    const char* to;
    double expected;
  };
  const Row rows[] = {
      {2, "Meters", "Light Years", 1 / 9460730472580800.0},
      {2, "Millimeters", "Light Years", 1e-3 / 9460730472580800.0},
      {2, "Light Years", "Meters", 9460730472580800.0},
      {3, "Liters", "Teaspoons", 202.88413621105798},
      {3, "Liters", "Gallons", 0.26417205235814842},
      {4, "Ounces", "Grams", 28.349523125},
      {4, "Grams", "Ounces", 0.035273961949580414},
      {5, "Sq.Miles", "Acres", 640},
      {5, "Sq.Millimeters", "Sq.Miles", 3.8610215854244585e-13},
      {6, "Inches/sec", "Mach", 0.0254 / 331.46},
  };
  for (const Row& row : rows) {
    const double f = static_cast<double>(TextToNumber(Factor(row.code, row.from, row.to)));
    // Tests the ratio and not the difference because the factors differ hugely in size. Meters to
    // Light Years is about 1.06e-16, so with an absolute tolerance of 1e-15 even a factor of 0
    // would pass.
    EXPECT_NEAR(f / row.expected, 1.0, 1e-15) << row.from << " -> " << row.to;
  }
}

TEST(FactorTable, DiagonalIsOneAndPairsAreInverse) {
  for (const UnitCategory& category : UnitCategories()) {
    // Temperature has no block in the factor table, so there is nothing to read for it.
    if (category.code == kTemperatureCode) continue;
    const int n = static_cast<int>(category.units.size());
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        SCOPED_TRACE(category.units[static_cast<std::size_t>(i - 1)] + " -> " +
                     category.units[static_cast<std::size_t>(j - 1)]);
        const double f = FactorValue(category.code, i, j);
        if (i == j) {
          EXPECT_EQ(f, 1.0);
        } else {
          // The converter leaves out a unit whose factor reads as 1, taking it for the unit
          // converted from. A factor of 1 between two different units would make a result line
          // disappear.
          EXPECT_NE(f, 1.0);
          EXPECT_GT(f, 0.0);
          // The tolerance is wide because some factors are stored with few digits: .0393700787402
          // inches to the millimeter times 25.4 gives about 1.000000000001.
          EXPECT_NEAR(f * FactorValue(category.code, j, i), 1.0, 1e-9);
        }
      }
    }
  }
}

TEST(ConvertToAllUnits, TwelveFeet) {
  const std::vector<std::string> expected = {
      "(Length) Feet: 12", kRule, "Inches: 144", "Yards: 4", "Miles: 0.0023", "Millimeters: 3,657.6",
      "Centimeters: 365.76", "Meters: 3.6576", "Kilometers: 0.0037", "Nautical Miles: 0.002", "Light Years: 0", "",
  };
  // Twelve lines: header, rule, nine results in category order without Feet itself, and a closing
  // empty line. Results are rounded to four decimals, so 12 / 5280 = 0.00227 miles shows as 0.0023
  // and the light years as 0.
  EXPECT_EQ(Convert(2, "Feet", "12"), expected);
}

TEST(ConvertToAllUnits, Temperatures) {
  struct Row {
    const char* unit;
    const char* from;
    std::vector<std::string> results;
  };
  // Whole Fahrenheit and Celsius results end in a point, unlike the whole results of the other
  // categories. Text that is no number counts as 0, so "abc" in Celsius gives 32 and 273.15. For
  // 1000000 Celsius, 1.8f is about 1.79999995, which gives 1,799,999.9523 + 32 = 1,800,031.9523.
  const Row rows[] = {
      {"Fahrenheit", "212", {"Celsius: 100.", "Kelvin: 373.15"}},
      {"Celsius", "100", {"Fahrenheit: 212.", "Kelvin: 373.15"}},
      {"Celsius", "-40", {"Fahrenheit: -40.", "Kelvin: 233.15"}},
      {"Kelvin", "0", {"Fahrenheit: -459.67", "Celsius: -273.15"}},
      {"Celsius", "abc", {"Fahrenheit: 32.", "Kelvin: 273.15"}},
      // The single-precision constants show: 1.8f is just below 1.8, 273.15f just below 273.15.
      {"Celsius", "1000000", {"Fahrenheit: 1,800,031.9523", "Kelvin: 1,000,273.15"}},
      {"Celsius", ".000052", {"Fahrenheit: 32.0001", "Kelvin: 273.15"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> expected = {std::string("(Temperature) ") + row.unit + ": " + row.from, kRule};
    expected.insert(expected.end(), row.results.begin(), row.results.end());
    expected.push_back("");
    EXPECT_EQ(Convert(1, row.unit, row.from), expected);
  }
}

// One result line of a block, by unit name.
std::string Result(const std::vector<std::string>& block, const std::string& unit) {
  for (const std::string& line : block) {
    // The name must open the line, so asking for "Miles" doesn't find "Nautical Miles". The header
    // can't match either, since it opens with a parenthesis.
    if (line.rfind(unit + ": ", 0) == 0) return line.substr(unit.size() + 2);
  }
  return "<none>";
}

TEST(ConvertToAllUnits, KnownConversions) {
  struct Row {
    int code;
    const char* from;
    const char* text;
    const char* to;
    const char* expected;
  };
  // Input may carry grouping commas or a sign, and an error text from the display converts as 0.
  // Results get grouping commas and at most four decimals, without padding zeros: 1609.344 stays
  // "1,609.344" while 453.59237 becomes "453.5924".
  const Row rows[] = {
      {2, "Miles", "1", "Kilometers", "1.6093"},
      {2, "Miles", "1", "Meters", "1,609.344"},
      {2, "Meters", "1,234.5", "Kilometers", "1.2345"},
      {2, "Meters", "1,234.5", "Millimeters", "1,234,500"},
      {2, "Millimeters", "12", "Light Years", "0"},
      {2, "Millimeters", "1000000000", "Light Years", "0"},
      {2, "Light Years", "1", "Meters", "9,460,730,472,580,800"},
      {3, "Liters", "1", "Gallons", "0.2642"},
      {3, "Liters", "1", "Milliliters (cc)", "1,000"},
      {3, "Gallons", "1", "Cu.Inches", "231"},
      {4, "Grams", "100", "Ounces", "3.5274"},
      {4, "Pounds", "1", "Grams", "453.5924"},
      {4, "Ounces", "16", "Pounds", "1"},
      {5, "Sq.Miles", "1", "Acres", "640"},
      {5, "Hectares", "1", "Sq.Meters", "10,000"},
      {6, "Mach", "1", "Meters/sec", "331.46"},
      {6, "Miles/hr", "60", "kilometers/hr", "96.5606"},
      {7, "Days", "2", "Hours", "48"},
      {7, "Years (365 Days)", "1", "Days", "365"},
      {2, "Feet", "-3", "Inches", "-36"},
      {2, "Feet", "Div0 Error", "Inches", "0"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Result(Convert(row.code, row.from, row.text), row.to), row.expected)
        << row.text << " " << row.from << " -> " << row.to;
  }
}

TEST(ConvertToAllUnits, HeaderKeepsTheFromText) {
  // The header repeats the text as given, commas included, and is not rebuilt from the parsed
  // number. Empty text leaves the header's number blank, yet the results are worked out from 0.
  const std::vector<std::string> block = Convert(2, "Meters", "1,234.5");
  EXPECT_EQ(block.front(), "(Length) Meters: 1,234.5");
  const std::vector<std::string> empty = Convert(4, "Grams", "");
  EXPECT_EQ(empty.front(), "(Weight) Grams: ");
  EXPECT_EQ(Result(empty, "Ounces"), "0");
}

TEST(ConvertToAllUnits, BlockSizesAndNoFromUnitLine) {
  for (const UnitCategory& category : UnitCategories()) {
    for (const std::string& unit : category.units) {
      SCOPED_TRACE(category.name + ": " + unit);
      const std::vector<std::string> block = Convert(category.code, unit, "7");
      // Header, rule and closing empty line add three, and the unit converted from has no result
      // line, which leaves the unit count plus two. This must stop the test on failure because the
      // lines are indexed next.
      ASSERT_EQ(block.size(), category.units.size() + 2);
      EXPECT_EQ(block[0], "(" + category.name + ") " + unit + ": 7");
      EXPECT_EQ(block[1], kRule);
      EXPECT_EQ(block.back(), "");
      EXPECT_EQ(Result(block, unit), "<none>");
    }
  }
  EXPECT_EQ(Convert(2, "Inches", "1").size(), 12u);
  EXPECT_EQ(Convert(3, "Cups", "1").size(), 16u);
  EXPECT_EQ(Convert(1, "Kelvin", "1").size(), 5u);
}

TEST(ConvertToAllUnits, CurrentLineAfterTheBlock) {
  struct Row {
    int code;
    const char* unit;
    bool onHeader;
  };
  // After a Volume conversion the current line is the block's header; in the other categories
  // tested it is the last line written.
  const Row rows[] = {{3, "Liters", true}, {3, "Bushels", true}, {2, "Feet", false}, {1, "Celsius", false}, {7, "Hours", false}};
  for (const Row& row : rows) {
    Tape tape;
    tape.AppendTapeLine("5", " ");
    tape.AppendTapeLine("", "");
    // The header will land at this index. Lines already on the tape make it differ from 0, so a
    // current line counted from the block's start would be caught.
    const std::size_t header = tape.Count();
    const UnitCategory& category = *CategoryByCode(row.code);
    // Temperature tags carry a fixed row start of 1 for each unit, as there is no row to point to.
    const int rowStart = row.code == kTemperatureCode ? 1 : RowStart(category, row.unit);
    ConvertToAllUnits(tape, UnitTag(static_cast<std::uint16_t>(row.code), static_cast<std::uint16_t>(rowStart)), row.unit,
                      "2");
    const std::size_t expected = row.onHeader ? header : tape.Count() - 1;
    EXPECT_EQ(tape.CurrentLine(), expected) << row.unit;
    if (row.onHeader) {
      EXPECT_EQ(tape.Line(tape.CurrentLine()).rfind("(Volume) ", 0), 0u);
    }
  }
}

TEST(ConvertToAllUnits, UnknownCategoryOrTemperatureUnitWritesNothing) {
  Tape tape;
  // Codes 0 and 8 lie just outside the valid 1 to 7. Rankine has a valid code and is rejected by
  // name, the only thing that tells temperature units apart.
  ConvertToAllUnits(tape, UnitTag(0, 1), "Feet", "1");
  ConvertToAllUnits(tape, UnitTag(8, 1), "Feet", "1");
  ConvertToAllUnits(tape, UnitTag(1, 1), "Rankine", "1");
  EXPECT_EQ(tape.Count(), 0u);
}

TEST(ConvertToAllUnits, RowStartOutsideTheTableReadsZero) {
  Tape tape;
  // 65535 is the largest row start a tag can hold and far beyond the table's 626 positions, so
  // each factor reads as empty text and counts as 0.
  ConvertToAllUnits(tape, UnitTag(7, 65535), "Seconds", "5");
  const std::vector<std::string> block = Lines(tape);
  // No factor reads as 1 there, so no unit is skipped: seven results.
  ASSERT_EQ(block.size(), 10u);
  // Starts after the header and rule and stops before the closing empty line, which is too short
  // for the substr.
  for (std::size_t i = 2; i + 1 < block.size(); ++i) EXPECT_EQ(block[i].substr(block[i].size() - 3), ": 0") << block[i];
}

TEST(UnitTag, PacksCodeAndRowStart) {
  // The category code sits in the low 16 bits and the row start in the high 16, so this tag is 2 +
  // 21 * 65536 = 1376258.
  EXPECT_EQ(UnitTag(2, 21), 2u | (21u << 16));
  EXPECT_EQ(UnitTagCode(UnitTag(7, 620)), 7);
  EXPECT_EQ(UnitTagRowStart(UnitTag(7, 620)), 620);
  EXPECT_EQ(UnitTagRowStart(UnitTag(3, 0xFFFF)), 0xFFFF);
}

TEST(UnitTag, TagsInTreeOrder) {
  const std::vector<std::vector<std::uint32_t>> tags = UnitTags();
  ASSERT_EQ(tags.size(), 7u);
  EXPECT_EQ(tags[1][2], UnitTag(2, 21));   // Yards
  EXPECT_EQ(tags[2][0], UnitTag(3, 101));  // Teaspoons
  EXPECT_EQ(tags[2][13], UnitTag(3, 283));
  EXPECT_EQ(tags[6][6], UnitTag(7, 620));  // Years (365 Days)
  // The temperature units share one tag, so the unit name must be passed along with it for a
  // conversion to know which one was picked.
  for (std::uint32_t tag : tags[0]) EXPECT_EQ(tag, UnitTag(1, 1));
  // Every other unit's row starts with its own factor of 1.
  for (const UnitCategory& category : UnitCategories()) {
    const std::vector<std::uint32_t>& row = tags[static_cast<std::size_t>(category.code - 1)];
    ASSERT_EQ(row.size(), category.units.size());
    if (category.code == kTemperatureCode) continue;
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(UnitTagCode(row[i]), category.code);
      EXPECT_EQ(UnitTagRowStart(row[i]), RowStart(category, category.units[i]));
      // Row start plus the unit's 0-based index is its own column. Yards gives 21 + 2 = 23, the
      // diagonal entry.
      EXPECT_EQ(FactorText(UnitTagRowStart(row[i]) + static_cast<int>(i)), "1");
    }
  }
}

TEST(ConversionTree, RootCategoriesAndUnits) {
  struct Row {
    const char* display;
    const char* fromText;
  };
  // A point at the very end of the display is dropped, while an inner one stays. Empty and error
  // texts pass through unchanged.
  const Row rows[] = {{"5.", "5"}, {"5", "5"}, {"1,234.5", "1,234.5"}, {"0.", "0"}, {"", ""}, {"Div0 Error", "Div0 Error"}};
  for (const Row& row : rows) {
    EXPECT_EQ(ConversionFromText(row.display), row.fromText);
    const ConversionTree tree = BuildConversionTree(row.display);
    EXPECT_EQ(tree.fromText, row.fromText);
    EXPECT_EQ(tree.rootText, std::string("Convert from ") + row.fromText);
  }
  const ConversionTree tree = BuildConversionTree("5.");
  ASSERT_EQ(tree.categories.size(), 7u);
  EXPECT_EQ(tree.categories.front().name, "Temperature");
  EXPECT_EQ(tree.categories.back().name, "Time");
  const ConversionUnitItem& yards = tree.categories[1].units[2];
  EXPECT_EQ(yards.name, "Yards");
  EXPECT_EQ(yards.tag, UnitTag(2, 21));
  // Picking a unit from the tree converts the root's number.
  Tape tape;
  // Takes tag, name and number from the tree alone, so this covers the whole path from display
  // text to tape: "5." becomes "5", and 5 yards times 36 gives 180 inches.
  ConvertToAllUnits(tape, yards.tag, yards.name, tree.fromText);
  EXPECT_EQ(tape.Line(0), "(Length) Yards: 5");
  EXPECT_EQ(tape.Line(2), "Inches: 180");
}

}  // namespace
}  // namespace quorix
