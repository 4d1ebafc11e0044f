/*
 * Places the calculator keys on a fixed pixel grid, so that moving a key means changing its row
 * and no code. MainWindow::BuildControls walks the table once, makes a ThemedButton from each
 * entry and files it under the entry's command. Coordinates are relative to the client widget, and
 * nothing here checks for keys that overlap.
 */
#include "ui/main_window/key_table.h"

namespace quorix {
namespace {

// Columns and rows of the key grid.
constexpr int kC0 = 12, kC1 = 44, kC2 = 76, kC3 = 108, kC4 = 140, kC5 = 172, kC6 = 204, kC7 = 236;
// Columns step by 32 pixels and the rows from kR0 down by 28: key size plus a gap of 4. kTop
// stands apart, for the four wide keys above the grid.
constexpr int kTop = 56, kR0 = 104, kR1 = 132, kR2 = 160, kR3 = 188, kR4 = 216;
// The double sizes span two cells and the gap between them: kWide is 28 + 4 + 28 = 60, kTall is 24
// + 4 + 24 = 52.
constexpr int kW = 28, kH = 24, kWide = 60, kTall = 52;

}  // namespace

// Add and Equals start at kR2 and end at 160 + 52 = 212, so kC5 and kC6 must stay empty at kR3. A
// command may appear once only, since a second entry would replace the first in the window's map.
// With fewer rows than 42 the array would end in blank, zero-sized keys.
const std::array<KeySpec, 42> kKeys{{
    {CommandId::KeyBack, "Back", kC0, kTop, kWide, kH, kFontTahoma12Bold},
    {CommandId::KeyCE, "CE", kC2, kTop, kWide, kH, kFontTahoma12Bold},
    {CommandId::KeyClear, "Clear", kC4, kTop, kWide, kH, kFontTahoma12Bold},
    {CommandId::KeyCT, "CT", kC6, kTop, kWide, kH, kFontTahoma12Bold},
    {CommandId::Key1, "1", kC2, kR2, kW, kH, kFontTahoma13Bold},
    {CommandId::Key2, "2", kC3, kR2, kW, kH, kFontTahoma13Bold},
    {CommandId::Key3, "3", kC4, kR2, kW, kH, kFontTahoma13Bold},
    {CommandId::Key0, "0", kC3, kR3, kW, kH, kFontTahoma13Bold},
    {CommandId::Key4, "4", kC2, kR1, kW, kH, kFontTahoma13Bold},
    {CommandId::Key5, "5", kC3, kR1, kW, kH, kFontTahoma13Bold},
    {CommandId::Key6, "6", kC4, kR1, kW, kH, kFontTahoma13Bold},
    {CommandId::Key7, "7", kC2, kR0, kW, kH, kFontTahoma13Bold},
    {CommandId::Key8, "8", kC3, kR0, kW, kH, kFontTahoma13Bold},
    {CommandId::Key9, "9", kC4, kR0, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyA, "A", kC2, kR4, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyB, "B", kC3, kR4, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyC, "C", kC4, kR4, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyD, "D", kC5, kR4, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyE, "E", kC6, kR4, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyF, "F", kC7, kR4, kW, kH, kFontTahoma13Bold},
    {CommandId::KeySign, "+/-", kC2, kR3, kW, kH, kFontTahoma13},
    {CommandId::KeyPoint, ".", kC4, kR3, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyAdd, "+", kC5, kR2, kW, kTall, kFontTahoma13Bold},
    {CommandId::KeySubtract, "-", kC5, kR1, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyPercent, "%", kC5, kR0, kW, kH, kFontTahoma13},
    {CommandId::KeyEquals, "=", kC6, kR2, kW, kTall, kFontTahoma13Bold},
    {CommandId::KeyMultiply, "\xD7", kC6, kR1, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyDivide, "\xF7", kC6, kR0, kW, kH, kFontTahoma13Bold},
    {CommandId::KeyReciprocal, "1/x", kC7, kR3, kW, kH, kFontTahoma11},
    {CommandId::KeyChg, "Chg", kC7, kR2, kW, kH, kFontTahoma11},
    {CommandId::KeyTax, "+Tax", kC7, kR1, kW, kH, kFontTahoma11},
    {CommandId::KeyFeed, "Feed", kC7, kR0, kW, kH, kFontTahoma11},
    {CommandId::KeyMPlus, "M+", kC1, kR4, kW, kH, kFontTahoma12},
    {CommandId::KeyMS, "MS", kC1, kR3, kW, kH, kFontTahoma12},
    {CommandId::KeyMR, "MR", kC1, kR2, kW, kH, kFontTahoma12},
    {CommandId::KeyMC, "MC", kC1, kR1, kW, kH, kFontTahoma12},
    {CommandId::KeySecond, "2nd", kC1, kR0, kW, kH, kFontTahoma12},
    {CommandId::KeyCnv, "Cnv", kC0, kR0, kW, kH, kFontTahoma11},
    {CommandId::KeyArea, "Area", kC0, kR1, kW, kH, kFontTahoma11},
    {CommandId::KeyVol, "Vol", kC0, kR2, kW, kH, kFontTahoma11},
    {CommandId::KeyHelp, "Help", kC0, kR4, kW, kH, kFontTahoma11},
    {CommandId::KeyLoan, "Loan", kC0, kR3, kW, kH, kFontTahoma11},
}};

}  // namespace quorix
