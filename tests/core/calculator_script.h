// A calculator on a tape, driven by key scripts such as "12 + 3 =".
//
// Tokens are separated by spaces. Keywords: + - * / = % neg Back CE Clear CT Tax Chg 1/x
// MC MR MS M+ 2nd Feed Dec Hex Bin Oct Copy Paste, and paste:<text> (the text up to the next
// space, as if another program had put it on the clipboard). Copy and Paste use the rig's own
// clipboard. Any other token is typed character by character: 0-9, A-F and ".".
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/calculator.h"
#include "core/engine/corrections.h"
#include "core/tape/tape.h"

namespace quorix::script {

inline const std::string kRule(26, '-');

struct Start {
  int displayState = kFloatingDecimals;  // the decimal setting follows it in the decimal system
  int grouping = 0;
  float taxRate = 0;
  int autoDecimal = 0;
  bool answerYes = true;  // the answer to CT's question
};

class Rig {
 public:
  explicit Rig(const Start& start = {}) {
    calc.SetQuestion([this](const std::string&, const std::string&) { return answerYes; });
    answerYes = start.answerYes;
    CalculatorSettings s;
    s.digitGrouping = static_cast<std::uint8_t>(start.grouping);
    s.displayState = static_cast<std::uint8_t>(start.displayState);
    s.decimalSetting = static_cast<std::uint8_t>(
        NumberSystemOf(start.displayState) == NumberBase::Decimal ? start.displayState : kFloatingDecimals);
    s.autoDecimal = static_cast<std::uint8_t>(start.autoDecimal);
    s.taxRate = start.taxRate;
    calc.ApplySettings(s);
    tape.Clear();  // forget the "(Hex)"-style line of the start-up selection
  }

  void Run(std::string_view script) {
    size_t i = 0;
    while (i < script.size()) {
      if (script[i] == ' ') {
        ++i;
        continue;
      }
      size_t end = script.find(' ', i);
      if (end == std::string_view::npos) end = script.size();
      Press(script.substr(i, end - i));
      i = end;
    }
  }

  void Press(std::string_view token) {
    if (token.substr(0, 6) == "paste:") return calc.PressPaste(token.substr(6));
    struct Named {
      std::string_view name;
      void (Calculator::*press)();
    };
    static const Named kNamed[] = {
        {"+", &Calculator::PressAdd},           {"-", &Calculator::PressSubtract},
        {"*", &Calculator::PressMultiply},      {"/", &Calculator::PressDivide},
        {"=", &Calculator::PressEquals},        {"%", &Calculator::PressPercent},
        {"neg", &Calculator::PressSign},        {"Back", &Calculator::PressBack},
        {"CE", &Calculator::PressClearEntry},   {"Clear", &Calculator::PressClear},
        {"CT", &Calculator::PressClearTape},    {"Tax", &Calculator::PressAddTax},
        {"Chg", &Calculator::PressChange},      {"1/x", &Calculator::PressReciprocal},
        {"MC", &Calculator::PressMemoryClear},  {"MR", &Calculator::PressMemoryRecall},
        {"MS", &Calculator::PressMemoryStore},  {"M+", &Calculator::PressMemoryAdd},
        {"2nd", &Calculator::PressSecond},      {"Feed", &Calculator::PressFeed},
    };
    for (const auto& n : kNamed) {
      if (n.name == token) return (calc.*n.press)();
    }
    static constexpr std::string_view kBases[] = {"Dec", "Hex", "Bin", "Oct"};
    for (int b = 0; b < 4; ++b) {
      if (kBases[b] == token) return calc.SelectNumberBase(b);
    }
    if (token == "Copy") {
      clipboard = calc.DisplayText();
      return calc.NoteCopy(clipboard);
    }
    if (token == "Paste") return calc.PressPaste(clipboard);
    for (char c : token) {
      if (c >= '0' && c <= '9') {
        calc.PressDigit(c - '0');
      } else if (c >= 'A' && c <= 'F') {
        calc.PressDigit(c - 'A' + 10);
      } else if (c == '.') {
        calc.PressPoint();
      } else {
        ADD_FAILURE() << "unknown key token '" << token << "'";
        return;
      }
    }
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < tape.Count(); ++i) lines.emplace_back(tape.Line(i));
    return lines;
  }

  Tape tape;
  Calculator calc{tape};
  Corrections corrections{calc};
  bool answerYes = true;
  std::string clipboard;
};

// One row of a table: a script from a start, and what it must show.
struct Case {
  Start start;
  const char* script;
  const char* display;
  std::vector<std::string> tape;
  const char* mem1 = nullptr;  // status part 0, when checked
  const char* mem2 = nullptr;  // status part 1, when checked
  const char* items = nullptr;  // status part 2, when checked
};

inline void RunCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "script \"" << c.script << "\" in display state " << c.start.displayState);
    Rig rig(c.start);
    rig.Run(c.script);
    EXPECT_EQ(rig.calc.DisplayText(), c.display);
    EXPECT_EQ(rig.Lines(), c.tape);
    if (c.mem1) {
      EXPECT_EQ(rig.calc.StatusText(0), c.mem1);
    }
    if (c.mem2) {
      EXPECT_EQ(rig.calc.StatusText(1), c.mem2);
    }
    if (c.items) {
      EXPECT_EQ(rig.calc.StatusText(2), c.items);
    }
  }
}

}  // namespace quorix::script
