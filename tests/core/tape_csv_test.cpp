// File > Export Tape...: the CSV read back by Python's csv module, as a spreadsheet would read it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "core/tape/tape_csv.h"
#include "temp_folder.h"

namespace quorix {
namespace {

// Reads the CSV strictly with Python's csv module and gives each row after the header as
// "line|text|number|key|note|corrected", the number as float() reads it ("%.17g").
constexpr const char* kReader = R"(import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, strict=True))
assert rows[0] == ['Line', 'Text', 'Number', 'Key', 'Note', 'Corrected'], rows[0]
out = []
for r in rows[1:]:
    assert len(r) == 6, r
    r[2] = '%.17g' % float(r[2]) if r[2] else ''
    out.append('|'.join(r))
sys.stdout.buffer.write(('\n'.join(out) + '\n').encode('utf-8'))
)";

class TapeCsvTest : public test::TempFolderTest {
 protected:
  // Exports the tape and reads it back through Python.
  std::vector<std::string> ExportAndRead(const Tape& tape, const std::vector<NumberSystemRun>& systems) {
    const std::string csv = InDir("tape.csv");
    const TapeFileResult result = ExportTapeCsv(csv, tape, systems);
    EXPECT_TRUE(result.ok) << result.error;
    bytes_ = test::GetFile(csv);
    test::PutFile(InDir("read.py"), kReader);
    // Nothing of the user's: an empty environment, the test's folder as home, no site packages.
    const std::string command = "env -i HOME='" + Dir() + "' TMPDIR='" + Dir() + "' LC_ALL=C.UTF-8 '" +
                                QUORIX_PYTHON3 + "' -I -B '" + InDir("read.py") + "' '" + csv + "' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    EXPECT_EQ(pipe ? ::pclose(pipe) : -1, 0) << out;
    std::vector<std::string> rows;
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
      rows.push_back(out.substr(at, end - at));
    }
    return rows;
  }
  std::string bytes_;
};

TEST_F(TapeCsvTest, ASpreadsheetReaderFindsTheNumbersAsNumbers) {
  script::Start start;
  start.displayState = 2;
  start.grouping = 1;
  start.taxRate = 8.25f;
  script::Rig rig(start);
  rig.Run("1250 + 11250 + = 200 + 10 % 3 * 4 = 100 Tax = Hex FF + 1250 + = Bin 101 + = Oct 777 + = Dec 5 MS 20 Chg "
          "Copy 1 / 0 =");
  ASSERT_TRUE(rig.corrections.CorrectEntry(1, "2250").ok);
  rig.tape.AddLineKeepCurrent("Invoice \"4411\", caf\xE9: 1,000.50");
  rig.tape.AddLineKeepCurrent("Tab\there");

  const std::vector<std::string> expected = {
      "1|1,250.00  |1250|||",
      "2|2,250.00 +|2250|+||yes",  // corrected
      "4|3,500.00 =|3500|=||yes",
      "6|200.00  |200|||",
      "7|10% +|10|%+||",
      "9|220.00 =|220|=||",
      "11|3.00  |3|||",
      "12|4.00 ×|4|×||",
      "14|12.00 =|12|=||",
      "16|100.00 Tx|100|Tx||",
      "17|108.25  |108.25|||",
      "19|108.25 =|108.25|=||",
      "21|(Hex)||||",
      "22|FF  |255|||",
      "23|1250 +|4688|+||",
      "25|(Hex) 134F =|4943|=||",
      "27|(Bin)||||",
      "28|101  |5|||",
      "30|(Bin) 101 =|5|=||",
      "32|(Oct)||||",
      "33|777  |511|||",
      "35|(Oct) 777 =|511|=||",
      "37|(Dec)||||",
      "38|5.00 MS|5|MS||",
      "39|20.00 - 511.00|20|Chg||",
      "41|-491.00 CH|-491|CH||",
      "43|Copy (-491.00)|-491|Copy||",
      "44|1.00  |1|||",
      "45|Div0 Error ÷||÷||",
      "47|0.00 =|0|=||",
      "49|Invoice \"4411\", café: 1,000.50|1000.5|||",
      "50|Tab here||||",
  };
  EXPECT_EQ(ExportAndRead(rig.tape, rig.calc.NumberSystemRuns()), expected);
  // CR LF after every row, the header's too, and never a line feed alone.
  ASSERT_TRUE(bytes_.starts_with(kTapeCsvHeader));
  ASSERT_TRUE(bytes_.ends_with(",\r\n"));
  std::size_t lineFeeds = 0;
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (bytes_[i] != '\n') continue;
    ++lineFeeds;
    EXPECT_EQ(bytes_[i - 1], '\r') << "at byte " << i;
  }
  EXPECT_EQ(lineFeeds, expected.size() + 1);
  EXPECT_NE(bytes_.find("\r\n2,\"2,250.00 +\",2250.00,+,,yes\r\n"), std::string::npos) << bytes_;
}

// The Note column holds each line's note, quoted where it must be, in UTF-8.
TEST_F(TapeCsvTest, TheNoteColumnHoldsTheLinesNotes) {
  script::Rig rig({.displayState = 2, .grouping = 1});
  rig.Run("1250 + 300 =");
  ASSERT_TRUE(rig.tape.SetNote(0, "Rent, \"May\" caf\xE9"));
  ASSERT_TRUE(rig.tape.SetNote(3, "Total"));
  EXPECT_EQ(ExportAndRead(rig.tape, rig.calc.NumberSystemRuns()),
            (std::vector<std::string>{"1|1,250.00  |1250||Rent, \"May\" caf\xC3\xA9|", "2|300.00 +|300|+||",
                                      "4|1,550.00 =|1550|=|Total|"}));
  EXPECT_NE(bytes_.find(",\"Rent, \"\"May\"\" caf\xC3\xA9\",\r\n"), std::string::npos) << bytes_;
}

// Which number system a line's digits are in: known to the calculator for what it wrote, also
// from before its record started again; told by the tape's own switch lines elsewhere.
TEST_F(TapeCsvTest, DigitsAreReadInTheSystemTheyWereWrittenIn) {
  // Started in hexadecimal: no "(Hex)" line on the tape, and a report in between.
  script::Rig rig({kStateHex, 0});
  rig.Run("10 + 1 =");
  rig.tape.AppendTapeLine("Meters: 10", "");
  rig.Run("Dec 10 + =");
  EXPECT_EQ(ExportAndRead(rig.tape, rig.calc.NumberSystemRuns()),
            (std::vector<std::string>{"1|10  |16|||", "2|1 +|1|+||", "4|(Hex) 11 =|17|=||", "6|Meters: 10|10|||",
                                      "7|(Dec)||||", "8|10  |10|||", "10|10 =|10|=||"}));

  // Lines from a file: "(Dec)" is written only on the way back from another system, so the
  // lines before it are of a system no line names.
  Tape loaded;
  for (const char* line : {"10 +", "(Dec)", "10 +", "(Bin)", "10 +", "(Hex)", "(Oct) 10 =", "FF +"}) {
    loaded.AddLineKeepCurrent(line);
  }
  EXPECT_EQ(ExportAndRead(loaded, {}),
            (std::vector<std::string>{"1|10 +||+||", "2|(Dec)||||", "3|10 +|10|+||", "4|(Bin)||||", "5|10 +|2|+||",
                                      "6|(Hex)||||", "7|(Oct) 10 =|8|=||", "8|FF +|255|+||"}));
  Tape plain;
  plain.AddLineKeepCurrent("10 +");
  EXPECT_EQ(ExportAndRead(plain, {}), (std::vector<std::string>{"1|10 +|10|+||"}));
}

}  // namespace
}  // namespace quorix
