/*
 * Drives area and volume calculation through the forms as a user would: open from the settings,
 * enter dimensions, pick unit rows, calculate. A calculation has three outputs, which the tests
 * compare as exact text: the Result field, the lines added to a Tape and the keys saved in the
 * form's own settings section. Settings outlive a form within a test, so a form opened later
 * starts from what an earlier one saved. Some tests use this to check reopening, and the loops
 * over cases have to allow for it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/measure/measure.h"
#include "core/measure/measure_form.h"
#include "core/tape/tape.h"
#include "forms_fixture.h"

namespace quorix {
namespace {

std::vector<std::string> Lines(const Tape& tape) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < tape.Count(); ++i) lines.emplace_back(tape.Line(i));
  return lines;
}

// Keeps the order of the lines, as the tests also check in which order keys are saved. A line
// without '=' would be kept whole, since find then returns npos.
std::vector<std::string> Keys(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  for (const std::string& line : lines) keys.push_back(line.substr(0, line.find('=')));
  return keys;
}

// Rows of the unit lists, counted from 0. Both systems use the same four numbers, so row 2 means
// yards or meters depending on the form's system. Row 1, feet or centimeters, is what the forms
// select when nothing is stored.
constexpr int kInches = 0, kFeet = 1, kYards = 2, kMiles = 3;
constexpr int kMm = 0, kCm = 1, kM = 2, kKm = 3;

class MeasureFormTest : public SettingsFolderTest {
 protected:
  // Types a dimension and leaves its field, as a user tabbing through the window does.
  static void Enter(MeasureForm& form, MeasureField field, const std::string& text) {
    // SetText leaves the text as typed; LeaveField then rewrites it, for instance "1234.5" to
    // "1,234.5". Tests that need the raw text call SetText alone.
    form.SetText(field, text);
    form.LeaveField(field);
  }

  // GoogleTest builds a new fixture object for each test, so reports from different tests can't
  // mix here.
  Tape tape;
};

// ---- Calculations through the forms ----

struct AreaCase {
  bool metric;
  const char* length;
  int lengthUnit;
  const char* width;
  int widthUnit;
  int areaUnit;
  const char* result;
  std::vector<std::string> report;  // the lines between the header and the empty line
};

TEST_F(MeasureFormTest, AreaExamples) {
  // 1 yd x 18 in is 36 x 18 = 648 square inches, and 648 / 144 = 4.5 square feet. One square inch
  // is 1 / 144 = 0.00694 square feet, shown with four decimals as 0.0069. A result that rounds to
  // 0 still counts as calculated, and so does a negative one; it is a dimension of 0 that is
  // refused.
  const AreaCase cases[] = {
      {false, "12", kFeet, "10", kFeet, kFeet, "120", {"Length: 12 ft", "Width: 10 ft", "Result = 120 sq.ft"}},
      {false, "1", kYards, "18", kInches, kFeet, "4.5", {"Length: 1 yd", "Width: 18 in", "Result = 4.5 sq.ft"}},
      {false, "100", kFeet, "100", kFeet, kInches, "1,440,000",
       {"Length: 100 ft", "Width: 100 ft", "Result = 1,440,000 sq.in"}},
      {true, "2", kM, "50", kCm, kM, "1", {"Length: 2 m", "Width: 50 cm", "Result = 1 sq.m"}},
      {false, "1", kInches, "1", kInches, kFeet, "0.0069", {"Length: 1 in", "Width: 1 in", "Result = 0.0069 sq.ft"}},
      {false, "-2", kFeet, "3", kFeet, kFeet, "-6", {"Length: -2 ft", "Width: 3 ft", "Result = -6 sq.ft"}},
      {true, "1", kMm, "1", kMm, kKm, "0", {"Length: 1 mm", "Width: 1 mm", "Result = 0 sq.km"}},
      {false, "1234.5", kInches, "1,234", kInches, kInches, "1,523,373",
       {"Length: 1,234.5 in", "Width: 1,234 in", "Result = 1,523,373 sq.in"}},
      {false, "1", kMiles, "1", kMiles, kMiles, "1", {"Length: 1 mi", "Width: 1 mi", "Result = 1 sq.mi"}},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " x " + c.width);
    // The form is new for each case, but Open loads what the previous case's Calculate saved. That
    // is why the system, both texts and the three rows are set here, and why no case may rely on
    // defaults.
    AreaForm form;
    form.Open(Ini());
    form.SwitchSystem(Ini(), c.metric);
    Enter(form, MeasureField::Length, c.length);
    Enter(form, MeasureField::Width, c.width);
    form.SetListIndex(MeasureList::Length, c.lengthUnit);
    form.SetListIndex(MeasureList::Width, c.widthUnit);
    form.SetListIndex(MeasureList::Result, c.areaUnit);
    Tape report;
    ASSERT_TRUE(form.Calculate(Ini(), report));
    EXPECT_EQ(form.Text(MeasureField::Result), c.result);
    std::vector<std::string> expected{"Area Calculation..."};
    expected.insert(expected.end(), c.report.begin(), c.report.end());
    expected.push_back("");
    EXPECT_EQ(Lines(report), expected);
  }
}

TEST_F(MeasureFormTest, VolumeExamples) {
  struct Case {
    bool metric;
    std::array<const char*, 3> dims;
    std::array<int, 3> units;
    int volumeUnit;
    const char* result;
    const char* resultLine;
  };
  // A cubic meter is 100 x 100 x 100 cubic centimeters and a cubic yard 3 x 3 x 3 cubic feet. The
  // last case, 1e6 mm cubed, needs 19 digits and must still come out as plain digits, not in
  // exponent form.
  const Case cases[] = {
      {false, {"10", "10", "4"}, {kFeet, kFeet, kInches}, kYards, "1.2346", "Result = 1.2346 cu.yd"},
      {true, {"1", "1", "1"}, {kM, kM, kM}, kCm, "1,000,000", "Result = 1,000,000 cu.cm"},
      {false, {"1", "1", "1"}, {kYards, kYards, kYards}, kFeet, "27", "Result = 27 cu.ft"},
      {true, {"1", "1", "1"}, {kKm, kKm, kKm}, kMm, "1,000,000,000,000,000,000", "Result = 1,000,000,000,000,000,000 cu.mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resultLine);
    VolumeForm form;
    form.Open(Ini());
    form.SwitchSystem(Ini(), c.metric);
    const MeasureField fields[] = {MeasureField::Length, MeasureField::Width, MeasureField::Depth};
    const MeasureList lists[] = {MeasureList::Length, MeasureList::Width, MeasureList::Depth};
    for (int i = 0; i < 3; ++i) {
      Enter(form, fields[i], c.dims[i]);
      form.SetListIndex(lists[i], c.units[i]);
    }
    form.SetListIndex(MeasureList::Result, c.volumeUnit);
    Tape report;
    ASSERT_TRUE(form.Calculate(Ini(), report));
    EXPECT_EQ(form.Text(MeasureField::Result), c.result);
    // Header, three dimensions, result and empty line make six. The count is asserted before lines
    // are read by index.
    ASSERT_EQ(report.Count(), 6u);
    EXPECT_EQ(report.Line(0), "Volume Calculation...");
    EXPECT_EQ(report.Line(4), c.resultLine);
    EXPECT_EQ(report.Line(5), "");
  }
}

TEST_F(MeasureFormTest, ConcreteSlabReport) {
  // No system and no row for length or width is set: the test counts on a first opening to give
  // the standard system and feet.
  VolumeForm form;
  form.Open(Ini());
  Enter(form, MeasureField::Length, "10");
  Enter(form, MeasureField::Width, "10");
  Enter(form, MeasureField::Depth, "4");
  form.SetListIndex(MeasureList::Depth, kInches);
  form.SetListIndex(MeasureList::Result, kYards);
  ASSERT_TRUE(form.Calculate(Ini(), tape));
  EXPECT_EQ(Lines(tape), (std::vector<std::string>{"Volume Calculation...", "Length: 10 ft", "Width: 10 ft",
                                                   "Depth: 4 in", "Result = 1.2346 cu.yd", ""}));
  EXPECT_EQ(kVolumeExampleText, "-Example-\r\nA 10' x 10' x 4\" area would require 1.24 Cu.Yards Of concrete.");

  // The arithmetic behind it: 120 x 120 x 4 cubic inches over 46656.
  const double dims[] = {10, 10, 4};
  const int units[] = {kFeet, kFeet, kInches};
  // Calls the calculation without a form, so the value is checked unrounded, 1.2345679, where the
  // form shows 1.2346.
  auto outcome = Measure(MeasureKind::Volume, MeasureSystem::Standard, dims, units, kYards);
  ASSERT_TRUE(outcome);
  EXPECT_DOUBLE_EQ(outcome->value, 57600.0 / 46656.0);
}

// ---- Opening, switching, clearing, saving ----

TEST_F(MeasureFormTest, FirstOpening) {
  // Nothing is stored yet, so these are the built-in defaults. Opening alone then stores the
  // Metric key and nothing else.
  AreaForm area;
  area.Open(Ini());
  for (MeasureField f : {MeasureField::Length, MeasureField::Width, MeasureField::Result}) EXPECT_EQ(area.Text(f), "");
  EXPECT_FALSE(area.Metric());
  EXPECT_EQ(area.ListTexts(MeasureList::Length)[static_cast<std::size_t>(area.ListIndex(MeasureList::Length))], "Feet");
  EXPECT_EQ(area.ListTexts(MeasureList::Width)[static_cast<std::size_t>(area.ListIndex(MeasureList::Width))], "Feet");
  EXPECT_EQ(area.ListTexts(MeasureList::Result)[static_cast<std::size_t>(area.ListIndex(MeasureList::Result))],
            "Sq.Feet");
  EXPECT_EQ(SectionLines("Area Settings"), std::vector<std::string>{"Metric=0"});

  VolumeForm volume;
  volume.Open(Ini());
  for (MeasureField f : {MeasureField::Length, MeasureField::Width, MeasureField::Depth, MeasureField::Result}) {
    EXPECT_EQ(volume.Text(f), "");
  }
  for (MeasureList l : {MeasureList::Length, MeasureList::Width, MeasureList::Depth, MeasureList::Result}) {
    EXPECT_EQ(volume.ListIndex(l), 1);
  }
  EXPECT_EQ(volume.ListTexts(MeasureList::Result)[1], "Cu.Feet");
  EXPECT_EQ(SectionLines("Volume Settings"), std::vector<std::string>{"Metric=0"});
}

// Switching keeps the row number, not the size: yards (row 2) become meters, inches (row 0)
// millimeters and square miles (row 3) square kilometers.
TEST_F(MeasureFormTest, SwitchCarriesTheRowsOver) {
  AreaForm area;
  area.Open(Ini());
  area.SetText(MeasureField::Length, "5");
  area.SetText(MeasureField::Width, "6");
  area.SetListIndex(MeasureList::Length, kYards);
  area.SetListIndex(MeasureList::Width, kInches);
  area.SetListIndex(MeasureList::Result, kMiles);
  area.SwitchSystem(Ini(), true);
  EXPECT_TRUE(area.Metric());
  EXPECT_EQ(area.ListTexts(MeasureList::Length)[2], "Meters");
  EXPECT_EQ(area.ListTexts(MeasureList::Width)[0], "Millimeters");
  EXPECT_EQ(area.ListTexts(MeasureList::Result)[3], "Sq.Kilometers");
  EXPECT_EQ(area.ListIndex(MeasureList::Length), kM);
  EXPECT_EQ(area.ListIndex(MeasureList::Width), kMm);
  EXPECT_EQ(area.ListIndex(MeasureList::Result), kKm);
  EXPECT_EQ(area.Text(MeasureField::Length), "5");  // numbers are not converted
  EXPECT_EQ(area.Text(MeasureField::Width), "6");
  // SwitchSystem saves the system at once; texts and rows wait for Calculate, so the section still
  // has one line.
  EXPECT_EQ(SectionLines("Area Settings"), std::vector<std::string>{"Metric=1"});

  VolumeForm volume;
  volume.Open(Ini());
  volume.SetListIndex(MeasureList::Depth, kInches);
  volume.SetListIndex(MeasureList::Result, kYards);
  // Width loses its selection while Length keeps the opening row 1, so both are expected as
  // Centimeters, for different reasons.
  volume.SetListIndex(MeasureList::Width, kNoUnit);
  volume.SwitchSystem(Ini(), true);
  const std::array<std::string_view, 4> expected{"Centimeters", "Centimeters", "Millimeters", "Cu.Meters"};
  const MeasureList lists[] = {MeasureList::Length, MeasureList::Width, MeasureList::Depth, MeasureList::Result};
  for (std::size_t i = 0; i < 4; ++i) {
    const int index = volume.ListIndex(lists[i]);
    // An index of kNoUnit turned into size_t would be far outside the list, so this must stop the
    // test before the lookup.
    ASSERT_GE(index, 0);
    EXPECT_EQ(volume.ListTexts(lists[i])[static_cast<std::size_t>(index)], expected[i]);  // no selection gets row 1
  }
  volume.SwitchSystem(Ini(), false);
  EXPECT_EQ(volume.ListTexts(MeasureList::Result)[2], "Cu.Yards");
  EXPECT_EQ(volume.ListIndex(MeasureList::Result), kYards);
  EXPECT_EQ(SectionLines("Volume Settings"), std::vector<std::string>{"Metric=0"});
}

TEST_F(MeasureFormTest, CalculateSavesTheKeysInOrderAndReopens) {
  AreaForm area;
  area.Open(Ini());
  area.SwitchSystem(Ini(), true);
  Enter(area, MeasureField::Length, "1234.5");
  Enter(area, MeasureField::Width, "2");
  area.SetListIndex(MeasureList::Width, kM);
  // Without a result unit the area comes in the smallest unit of the system: 1234.5 cm x 2 m is
  // 12,345 x 2,000 = 24,690,000 square millimeters.
  area.SetListIndex(MeasureList::Result, kNoUnit);
  ASSERT_TRUE(area.Calculate(Ini(), tape));
  // Numbers are saved as shown, separators included, and the rows as their numbers, with -1 for no
  // selection.
  EXPECT_EQ(SectionLines("Area Settings"),
            (std::vector<std::string>{"Metric=1", "Length=1,234.5", "Width=2", "Result=24,690,000", "L1=1", "W1=2",
                                      "R1=-1"}));
  const std::vector<std::string_view> areaKeys(area.SettingsKeys().begin(), area.SettingsKeys().end());
  // This vector needs a name because the string views compared below point into its strings.
  const std::vector<std::string> savedKeys = Keys(SectionLines("Area Settings"));
  EXPECT_EQ(std::vector<std::string_view>(savedKeys.begin(), savedKeys.end()), areaKeys);

  // A second form on the same settings must show the same state. The missing result unit must come
  // back as missing, not fall back to row 1.
  AreaForm again;
  again.Open(Ini());
  EXPECT_TRUE(again.Metric());
  EXPECT_EQ(again.Text(MeasureField::Length), "1,234.5");
  EXPECT_EQ(again.Text(MeasureField::Result), "24,690,000");
  EXPECT_EQ(again.ListIndex(MeasureList::Length), kCm);
  EXPECT_EQ(again.ListIndex(MeasureList::Width), kM);
  EXPECT_EQ(again.ListIndex(MeasureList::Result), kNoUnit);

  VolumeForm volume;
  volume.Open(Ini());
  for (MeasureField f : {MeasureField::Length, MeasureField::Width, MeasureField::Depth}) Enter(volume, f, "3");
  ASSERT_TRUE(volume.Calculate(Ini(), tape));
  EXPECT_EQ(Keys(SectionLines("Volume Settings")),
            (std::vector<std::string>{"Metric", "Length", "Width", "Depth", "Result", "L1", "W1", "H1", "R1"}));
  EXPECT_EQ(volume.SettingsKeys().size(), 9u);
}

TEST_F(MeasureFormTest, StoredRowsAndTexts) {
  struct Case {
    const char* stored;
    int index;
  };
  // The stored text is read as a number and rounded to a whole row, halves to the even one: 1.5
  // and 2.5 both give 2. Text without a number reads as 0, so "abc" is row 0, while an empty value
  // gives the default row 1. Whatever falls outside 0 to 3 means no selection, including 1e30,
  // which is far beyond an int.
  const Case cases[] = {{"0", 0}, {"3", 3},  {"1.5", 2},  {"2.5", 2},   {"abc", 0},
                        {"-1", kNoUnit}, {"7", kNoUnit}, {"4", kNoUnit}, {"1e30", kNoUnit}, {"", 1}};
  for (const Case& c : cases) {
    Ini().WriteValue("Area Settings", "R1", c.stored);
    AreaForm form;
    form.Open(Ini());
    EXPECT_EQ(form.ListIndex(MeasureList::Result), c.index) << c.stored;
  }

  // "R1" = 7: no selection; the area comes in square inches with no unit on the tape.
  Ini().WriteValue("Area Settings", "R1", "7");
  Ini().WriteValue("Area Settings", "Length", "1234.5");  // formatted by the opening focus moves
  Ini().WriteValue("Area Settings", "Width", "10");
  Ini().WriteValue("Area Settings", "Result", "junk");    // the result field is shown as stored
  AreaForm form;
  form.Open(Ini());
  EXPECT_EQ(form.Text(MeasureField::Length), "1,234.5");
  EXPECT_EQ(form.Text(MeasureField::Result), "junk");
  // Leaving the result field doesn't reformat it; in a dimension field "junk" would turn into 0.
  form.LeaveField(MeasureField::Result);
  EXPECT_EQ(form.Text(MeasureField::Result), "junk");
  ASSERT_TRUE(form.Calculate(Ini(), tape));
  // Length and Width are in feet, the default row: 12,345 square feet x 144 = 1,777,680 square
  // inches.
  EXPECT_EQ(tape.Line(3), "Result = 1,777,680");
  EXPECT_EQ(Ini().ReadValue("Area Settings", "R1", ""), "-1");
}

TEST_F(MeasureFormTest, ClearKeepsTheSystemOnly) {
  // Gives the other form's section some content, to show below that clearing the area form leaves
  // it alone.
  Ini().WriteValue("Volume Settings", "Metric", "1");
  AreaForm area;
  area.Open(Ini());
  area.SwitchSystem(Ini(), true);
  Enter(area, MeasureField::Length, "3");
  Enter(area, MeasureField::Width, "4");
  area.SetListIndex(MeasureList::Length, kKm);
  area.SetListIndex(MeasureList::Result, kNoUnit);
  ASSERT_TRUE(area.Calculate(Ini(), tape));
  const std::size_t lines = tape.Count();

  // Texts go and rows return to 1, even from kKm and from no selection, but the system stays
  // metric on the form and in its section. The tape is left as it was.
  area.Clear(Ini());
  for (MeasureField f : {MeasureField::Length, MeasureField::Width, MeasureField::Result}) EXPECT_EQ(area.Text(f), "");
  for (MeasureList l : {MeasureList::Length, MeasureList::Width, MeasureList::Result}) EXPECT_EQ(area.ListIndex(l), 1);
  EXPECT_TRUE(area.Metric());
  EXPECT_EQ(SectionLines("Area Settings"), std::vector<std::string>{"Metric=1"});
  EXPECT_EQ(SectionLines("Volume Settings"), std::vector<std::string>{"Metric=1"});
  EXPECT_EQ(tape.Count(), lines);

  AreaForm again;
  again.Open(Ini());
  EXPECT_TRUE(again.Metric());
  EXPECT_EQ(again.Text(MeasureField::Length), "");
  EXPECT_EQ(again.ListIndex(MeasureList::Length), 1);
}

// ---- Field formatting and bad input ----

TEST_F(MeasureFormTest, LeaveFieldFormatting) {
  // A text is read up to where its number ends, then shown with separators and at most four
  // decimals. Commas are skipped in reading, which keeps "1,234" from becoming 1. The 10,000 nines
  // exceed what a long double can hold and give the overflow text.
  const std::pair<std::string, std::string> cases[] = {
      {"1234.5", "1,234.5"},     {"1,234", "1,234"},   {"", "0"},          {"abc", "0"},
      {"-2", "-2"},              {"0.00004", "0"},     {"1.23456", "1.2346"}, {"12abc", "12"},
      {"1e20", "100,000,000,000,000,000,000"},         {std::string(10000, '9'), "Overflow Error"},
  };
  for (const auto& [typed, shown] : cases) {
    VolumeForm form;
    Enter(form, MeasureField::Depth, typed);
    EXPECT_EQ(form.Text(MeasureField::Depth), shown) << typed.substr(0, 20);
  }
}

TEST_F(MeasureFormTest, NothingToCalculate) {
  const std::string longDigits(10000, '9');
  const std::string longLetters(10000, 'q');
  const std::array<const char*, 3> ok{"5", "6", "7"};
  struct Case {
    MeasureField field;
    std::string text;
  };
  // Each case spoils one dimension and leaves the other two good, so a single 0 is enough for a
  // refusal.
  const Case cases[] = {
      {MeasureField::Length, "0"},   {MeasureField::Length, ""},         {MeasureField::Length, "abc"},
      {MeasureField::Width, "0.0"},  {MeasureField::Width, longLetters}, {MeasureField::Depth, "0"},
      {MeasureField::Depth, longDigits},  // shows "Overflow Error", which reads as 0
      {MeasureField::Length, ",,,"},
  };
  VolumeForm form;
  form.Open(Ini());
  Enter(form, MeasureField::Length, ok[0]);
  Enter(form, MeasureField::Width, ok[1]);
  Enter(form, MeasureField::Depth, ok[2]);
  // A good calculation comes first, 5 x 6 x 7 = 210 cubic feet. It gives the result, tape and file
  // that the refused ones must leave untouched.
  ASSERT_TRUE(form.Calculate(Ini(), tape));
  const std::vector<std::string> savedBefore = FileLines();
  const std::size_t tapeBefore = tape.Count();
  for (const Case& c : cases) {
    // Works on a copy, so that a spoiled dimension doesn't carry over into the next case.
    VolumeForm edited = form;
    Enter(edited, c.field, c.text);
    EXPECT_FALSE(edited.Calculate(Ini(), tape)) << c.text.substr(0, 20);
    EXPECT_EQ(edited.Text(MeasureField::Result), "210");
  }
  // Without the formatting step the raw texts are read the same way.
  VolumeForm raw = form;
  raw.SetText(MeasureField::Depth, "1e99999");
  EXPECT_FALSE(raw.Calculate(Ini(), tape));
  EXPECT_EQ(tape.Count(), tapeBefore);
  EXPECT_EQ(FileLines(), savedBefore);
}

// 1e300 x 1e300 is 1e600, past the largest double of about 1.8e308. An overflowing result still
// counts as calculated: Calculate returns true and reports it, whereas a dimension that overflows
// by itself is refused.
TEST_F(MeasureFormTest, HugeResultsShowAnErrorText) {
  AreaForm form;
  form.Open(Ini());
  Enter(form, MeasureField::Length, "1e300");
  Enter(form, MeasureField::Width, "1e300");
  ASSERT_TRUE(form.Calculate(Ini(), tape));
  EXPECT_EQ(form.Text(MeasureField::Result), "Overflow Error");
  form.LeaveField(MeasureField::Result);  // tabbing through keeps the message
  EXPECT_EQ(form.Text(MeasureField::Result), "Overflow Error");
  EXPECT_EQ(tape.Line(3), "Result = Overflow Error sq.ft");
}

}  // namespace
}  // namespace quorix
