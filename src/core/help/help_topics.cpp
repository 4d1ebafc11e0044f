/*
 * Holds the built-in help as constant data: a table of topic numbers, titles and parents, the
 * topic texts, and small functions that hand them out. The topic number ties the parts together: a
 * caller reads the tree from HelpTopics(), asks HelpTopicText() for the text of a number, and can
 * get the topic to select first from HelpStartItem(). The table and the switch in HelpTopicText()
 * are kept in step by hand, so a new topic needs a row, a text and a case. Nothing here changes at
 * run time, so the functions may be called in any order.
 */
#include "core/help/help_topics.h"

#include <array>

#include "core/ui_text.h"
#include "core/version.h"

namespace quorix {
namespace {

// Six rows have parent 0 and form the top level; the other eleven name 200 or 300, and each stands
// after its parent, so a tree can be built in one pass with the parent already made. The size is
// written out: one row too many does not compile, but one too few does, and leaves a last row of
// number 0 with an empty title. When a topic is added or removed, change the 17 as well. The first
// argument of QUORIX_UI_TEXT is the same "Help" in each row; the second is the title.
constexpr std::array<HelpTopic, 17> kTopics{{
    {100, QUORIX_UI_TEXT("Help", "Quorix Overview"), 0},
    {200, QUORIX_UI_TEXT("Help", "Menu Items"), 0},
    {210, QUORIX_UI_TEXT("Help", "File"), 200},
    {220, QUORIX_UI_TEXT("Help", "Edit"), 200},
    {230, QUORIX_UI_TEXT("Help", "View"), 200},
    {240, QUORIX_UI_TEXT("Help", "Help"), 200},
    {300, QUORIX_UI_TEXT("Help", "Buttons"), 0},
    {310, QUORIX_UI_TEXT("Help", "Numeric Buttons"), 300},
    {320, QUORIX_UI_TEXT("Help", "Operator Buttons"), 300},
    {330, QUORIX_UI_TEXT("Help", "Clear Buttons"), 300},
    {340, QUORIX_UI_TEXT("Help", "Memory Buttons"), 300},
    {350, QUORIX_UI_TEXT("Help", "Function Buttons"), 300},
    {360, QUORIX_UI_TEXT("Help", "Special Function Buttons"), 300},
    {370, QUORIX_UI_TEXT("Help", "Conversion Button"), 300},
    {400, QUORIX_UI_TEXT("Help", "Number System Option Buttons"), 0},
    {500, QUORIX_UI_TEXT("Help", "Keyboard Equivalents"), 0},
    {900, QUORIX_UI_TEXT("Help", "End User License Agreement"), 0},
}};

// Neighbouring literals are joined with nothing between them, so a source line break inside a
// sentence needs its own space: "how you got " and "along" would otherwise run together. Only
// "\r\n" starts a new line in the result. The longer bullets are broken by hand this way and their
// second lines indented by four spaces, so rewording one means placing its breaks again. As in the
// other texts, the last line has no "\r\n" after it.
constexpr std::string_view kTopic100 = QUORIX_UI_TEXT(
    "Help",
    "Quorix has a simple, easy-to-use interface with features so useful, you'll wonder how you got "
    "along without it!\r\n"
    "\r\n"
    "Some of Quorix's Features include...\r\n"
    " * Easy to install - a Debian package puts it in\r\n"
    "    your desktop's application menu\r\n"
    " * Small (under 500KB) and portable - run from a\r\n"
    "    folder that holds its Quorix.ini, and the\r\n"
    "    settings stay with it\r\n"
    " * Runs on Linux desktops with Qt 6.4 or newer\r\n"
    " * Decimal, Binary, Hexadecimal, and Octal number\r\n"
    "    systems (with conversion)\r\n"
    " * Printable & savable calculator tape\r\n"
    " * Loan Calculator\r\n"
    " * Area & Volume Calculator in metric or standard\r\n"
    "    with ability to mix all units\r\n"
    " * Over 60 unit conversions in categories\r\n"
    "    Temperature, Length, Volume, Weight,\r\n"
    "    Area, Speed, & Time\r\n"
    " * Floating Point, Fixed & Auto Decimal\r\n"
    " * Tax Button\r\n"
    " * Change Button\r\n"
    " * Memory Buttons\r\n"
    " * Item Count\r\n"
    " * And much more!");

// Shown for both parent topics that only group others, 200 and 300, so the wording must fit menu
// items and buttons alike. There is no kTopic300.
constexpr std::string_view kTopic200 = QUORIX_UI_TEXT(
    "Help",
    "Expand and click on an item for instructions.");

// The limits in this text (eight recent tapes, 4,000,000 lines, 256 MB) are typed in as words and
// not built from constants, so the compiler cannot notice when they stop matching the program. The
// same goes for the file type "*.qtape" and the list of CSV columns: whoever changes one of these
// has to change the sentence too.
constexpr std::string_view kTopic210 = QUORIX_UI_TEXT(
    "Help",
    "Save Tape\r\n"
    "Saves the tape to a text file.  This file can be loaded back into Quorix later for "
    "continuation.  The dialog suggests the name \"Tape\" and today's date, in the folder last used.  "
    "Choose the file type \"Quorix tapes (*.qtape)\" to keep everything with the tape (the display, "
    "the calculation still open, the memory banks, the notes and the marks of corrected lines, and what "
    "is needed to correct its entries): a Quorix tape loaded later can be corrected as if it had never "
    "been closed.\r\n"
    "\r\n"
    "Load Tape\r\n"
    "Loads a previously saved tape file.  You may now continue where you previously left off.  Both "
    "kinds of file are read, told apart by what they hold; the loaded lines go after the lines on the "
    "tape.  The entries of a Quorix tape can be corrected, the lines before it cannot.  A tape file "
    "dropped on the window is loaded the same way, and the window's title names the tape file last "
    "saved or loaded.\r\n"
    "\r\n"
    "Recent Tapes\r\n"
    "Lists the last eight tape files loaded or saved; choose one to load it.  A file that is no "
    "longer there is taken off the list.\r\n"
    "\r\n"
    "Export Tape...\r\n"
    "Writes the tape to a CSV file for a spreadsheet: one row a line (rules and empty lines are left "
    "out) with the line's place on the tape, the line as shown, its number written plainly (a point for "
    "the decimals, no grouping; a hexadecimal, binary or octal number in decimal), the key or mark beside "
    "it (+, -, =, Tx, MS, ...), a note column, and \"yes\" where a correction changed the line.\r\n"
    "\r\n"
    "Print Tape\r\n"
    "Prints the current tape to any installed printer.\r\n"
    "\r\n"
    "Remember Tape\r\n"
    "When checked, closing Quorix keeps the tape, the display and what is needed to correct its entries, "
    "and the next start puts them back; closing then does not ask whether to save the tape.  One Quorix "
    "window at a time keeps the remembered tape: a window started while another keeps it starts without "
    "it, says so in its status bar, and asks at close as usual.  A tape too "
    "large to be kept (more than 4,000,000 lines or 256 MB of text) is not remembered: closing offers to "
    "save it as a file instead.\r\n"
    "\r\n"
    "If Quorix does not close properly (a crash, a power cut, a logout), nothing you typed is lost: "
    "while it runs, each window keeps a journal of its work, and the next start offers the tape back "
    "as it was at the last key.  Closing Quorix removes the journal.\r\n"
    "\r\n"
    "Options\r\n"
    "Brings up the Options screen.  This allows you to change the current tax rate.  In future "
    "versions this will include color options, etc. \r\n"
    "\r\n"
    "Exit\r\n"
    "Exits the program.  Quorix can also be closed with the close button on the top right corner of "
    "the window.");

// The keys named here (Ctrl-Up, Ctrl-Down, Ctrl-Home, Ctrl-End, F3, Shift-F3, Enter and Esc) are
// listed again in the table of topic 500, so a changed key has to be edited in both. Some
// commands, such as Undo Correction with Ctrl-Z, have their key in that table only. The 80
// characters of a note, the 100 corrections and the 64 MB are plain text as well, with no constant
// behind them.
constexpr std::string_view kTopic220 = QUORIX_UI_TEXT(
    "Help",
    "Copy\r\n"
    "Copies value from calculator window to clipboard to paste in another program, etc.\r\n"
    "\r\n"
    "Paste\r\n"
    "Pastes clipboard value to calculator window.\r\n"
    "\r\n"
    "Copy Line\r\n"
    "Copies the number of the selected tape line (found with Find, or picked with Ctrl-Up and "
    "Ctrl-Down; else the last line) to the clipboard, as the line shows it.\r\n"
    "\r\n"
    "Copy Tape\r\n"
    "Copies the whole tape to the clipboard as Save Tape writes it, to paste into an e-mail.\r\n"
    "\r\n"
    "Use Number\r\n"
    "Puts the number of the selected tape line into the calculation window as a new entry, as if you "
    "had typed it, in the number system you are in (a hexadecimal line's number becomes decimal in "
    "Dec, and so on).\r\n"
    "\r\n"
    "Note...\r\n"
    "Puts a note of up to 80 characters beside the selected tape line (or the last line), such as "
    "Rent or Invoice 4411; the line's context menu has it too.  Any line that shows a number can carry "
    "one.  The note is shown in grey left of the number (the whole note when you point at the line), "
    "read with the line by screen readers, printed in the left margin and kept in the CSV export, "
    "Remember Tape and the journal; a corrected entry keeps its note, and a removed entry's note goes "
    "with it.  A note is never part of the line: Copy Line, Save Tape and Copy Tape leave it out.  Clear "
    "the text to remove the note.\r\n"
    "\r\n"
    "Find...\r\n"
    "Opens a find bar under the tape.  Type a number as the tape shows it or as you would type it "
    "(1250 finds 1,250.00), or words of a note (rent finds the line noted Rent); the first line that "
    "holds it is selected, and the bar says which match it "
    "is of how many (3 of 17).  Enter or F3 finds the next line, Shift-F3 the previous one, going round "
    "the tape; Esc closes the bar and the keyboard is the calculator's again.\r\n"
    "\r\n"
    "Find Next, Find Previous\r\n"
    "Go to the next or previous line that holds the number or the note's words in the find bar.\r\n"
    "\r\n"
    "Correct Entry...\r\n"
    "Changes or removes a number you entered on the tape (double-click its line, or pick it with "
    "Ctrl-Up and Ctrl-Down, which go from one line with a number to the next, or Ctrl-Home and "
    "Ctrl-End for the first and the last).  Everything after it is recalculated: totals, memory, the display.  "
    "Entries before a report of a secondary window or before a paste of text that is not a number "
    "cannot be corrected, nor lines of a loaded tape file.  A Copy line on the tape follows the "
    "correction, but the clipboard keeps what was copied: a correction does not change it.\r\n"
    "\r\n"
    "Undo Correction\r\n"
    "Takes back the last correction; the last 100 corrections since the tape was last cleared can be "
    "taken back (fewer on a very long tape, where what they keep may not pass 64 MB).");

// Two settings described here bear on what Copy yields, grouping and the local separators, so a
// change to how Copy works touches both sections. The closing paragraph of topic 500 belongs to
// the same subject: it tells what the comma key types where the comma is the decimal point.
constexpr std::string_view kTopic230 = QUORIX_UI_TEXT(
    "Help",
    "Digit Grouping\r\n"
    "Toggles the digit grouping comma (sometimes called the thousands separator) on and off.  If you "
    "are trying to copy a calculation result and paste it into another application, the target "
    "application may require the Clipboard data to be free of the digit grouping character. If this "
    "is the case, you may want to temporarily turn off Digit Grouping while you copy a calculation "
    "result.\r\n"
    "\r\n"
    "Decimals\r\n"
    "Here you select Floating Point results (the number of decimal places varies or \"floats\" based "
    "on the calculation result), Fixed decimal (The number of decimal places is always 0, 1, 2, 3, "
    "or 4 digits), and whether or not you want Automatic Decimal (automatically inserts the decimal "
    "character with the specified number of decimal places).\r\n"
    "\r\n"
    "Local Number Format\r\n"
    "Shows the numbers on the display and the tape with the separators of your country (in Germany "
    "1.234,56 instead of 1,234.56).  Copy puts the number on the Clipboard as it is shown, and Paste "
    "takes both forms.  Saved tapes and the other files keep the program's own form, so a tape saved "
    "with this setting loads anywhere.");

// The "Keyboard Equivalents" section describes topic 500, which is also one of the start values
// HelpStartItem() passes through. If that topic is renumbered, its row, its case in
// HelpTopicText() and HelpStartItem() must change together.
constexpr std::string_view kTopic240 = QUORIX_UI_TEXT(
    "Help",
    "Help Topics\r\n"
    "This Help screen.  Click on categories on left panel (tree) for instructions within that "
    "category.\r\n"
    "\r\n"
    "Keyboard Equivalents\r\n"
    "Takes you to the Keyboard Equivalent help screen.  This is a table of keyboard shortcuts for "
    "calculator keys.\r\n"
    "\r\n"
    "About\r\n"
    "Pop up window that displays program name and version info.");

// Covers the digit keys of all number systems in one text; which of them a system uses is
// explained in topic 400.
constexpr std::string_view kTopic310 = QUORIX_UI_TEXT(
    "Help",
    "These are buttons 0-9 and A-F (Hexadecimal).  You may click on these buttons or use your "
    "keyboard/keypad buttons to enter a number.");

// \xD7 and \xF7 are the multiplication and division signs in Windows-1252, one byte each. A hex
// escape takes in every hex digit that follows it, so the literal is closed right after the two
// digits and a new one opened; without that, a following letter such as "a" or "b" would become
// part of the escape. The bytes are not valid UTF-8, so the text has to be converted from
// Windows-1252 before it is shown as Unicode. The step numbers are typed by hand and need
// renumbering when a step is put in.
constexpr std::string_view kTopic320 = QUORIX_UI_TEXT(
    "Help",
    "These are buttons +, -, \xD7" ", \xF7" ", and =. You may click on these buttons or use your keyboard/keypad "
    "buttons.\r\n"
    "\r\n"
    "1. Enter a number in your calculation.\r\n"
    "\r\n"
    "2. Use + to add, - to subtract, \xD7" " to multiply, \xF7" " to divide.\r\n"
    "\r\n"
    "3. Enter the next number in your calculation.  \r\n"
    "\r\n"
    "4. When finished entering numbers and operators, hit = or Enter for result.");

// Each heading carries the button's key, and the same four pairs stand in the table of topic 500
// (CT, for example, is Shift + Esc in both). Edit the two together, or the help contradicts
// itself.
constexpr std::string_view kTopic330 = QUORIX_UI_TEXT(
    "Help",
    "These are buttons Back, CE, Clear, & CT.  You may click on these buttons or use the keyboard "
    "equivalent keys to select.\r\n"
    "\r\n"
    "Back - Keyboard Equivalent = Backspace\r\n"
    "Removes last digit from calculation window.\r\n"
    "\r\n"
    "CE - Keyboard Equivalent = Delete\r\n"
    "Clears only the current number from calculation window.  The current calculation in process "
    "does not get cleared.\r\n"
    "\r\n"
    "Clear - Keyboard Equivalent = Esc\r\n"
    "Clears the calculation window and the current calculation in process completely.\r\n"
    "\r\n"
    "CT - Keyboard Equivalent = Shift + Esc\r\n"
    "Clears the calculation window, the current calculation in process, and the tape.");

// No keys are given here; those of the five memory buttons stand only in topic 500, so a changed
// shortcut needs an edit there and not in this text.
constexpr std::string_view kTopic340 = QUORIX_UI_TEXT(
    "Help",
    "These are buttons M+, MS, MR, MC, & 2nd.  These buttons are used to manipulate the two memory "
    "banks.  Select these buttons by clicking on them.\r\n"
    "\r\n"
    "M+\r\n"
    "Memory Add.  Adds calculation window contents to current Memory.\r\n"
    "\r\n"
    "MS\r\n"
    "Memory Set.  Replaces current memory contents with calculation window contents.\r\n"
    "\r\n"
    "MR\r\n"
    "Memory Recall.  Puts current memory contents into calculation window.\r\n"
    "\r\n"
    "MC\r\n"
    "Memory Clear.  Clears current memory contents.\r\n"
    "\r\n"
    "2nd\r\n"
    "Toggles between memory bank 1 and 2.");

// The four keys in the headings (%, t, g and r) are repeated in topic 500. The text holds bare
// percent signs, so it must be handed on as data and not as a printf format, where "% " would be
// read as the start of a conversion.
constexpr std::string_view kTopic350 = QUORIX_UI_TEXT(
    "Help",
    "These are buttons %, +Tax, Chg, & 1/x.  You may click on these buttons or use the keyboard "
    "equivalent keys to select.\r\n"
    "\r\n"
    "% - Keyboard Equivalent = %\r\n"
    "The % key calculates a percentage of the previously entered number.\r\n"
    "\r\n"
    "+Tax - Keyboard Equivalent = t\r\n"
    "The +Tax key will add tax (defined in the options screen) to the previously entered number.\r\n"
    "\r\n"
    "Chg - Keyboard Equivalent = g\r\n"
    "The Chg key is used like a cash register to calculate the change needed for the previous total. "
    " This key is used after the equation has been totaled with the = or Enter.  Once totaled, put "
    "in an amount and click on the Chg button or press g.  Now Quorix calculates the change needed "
    "between the new amount and the previous total. i.e. 2.00 + 1.50 = 3.50.  5.00 Chg will result "
    "with 5.00 - 3.50 = 1.50 CH\r\n"
    "\r\n"
    "1/x - Keyboard Equivalent = r\r\n"
    "Calculates the reciprocal (1 divided by the current number) of the current calculation window "
    "contents.");

// The Vol section leans on the Area section before it ("similar to Area", "Again all units can be
// mixed"), so the two have to stay in this order. The keys of these buttons are listed in topic
// 500 only.
constexpr std::string_view kTopic360 = QUORIX_UI_TEXT(
    "Help",
    "These are buttons Feed, Area, Vol, & Loan.  These are special buttons not found on most "
    "calculators.  Select these buttons by clicking on them.\r\n"
    "\r\n"
    "Feed\r\n"
    "This button feeds one blank line on the tape readout.\r\n"
    "\r\n"
    "Area\r\n"
    "This button opens up a simple window asking for length and width.  You may mix the units "
    "(inches, feet, etc.), but must stay within either metric or standard.  Once entered, choose the "
    "units you want the area calculated in and select Calculate to calculate the area.  Current "
    "length & width and the units as well as metric or standard options are saved to the .ini file "
    "and retrieved each time the Area button is selected.  This can be cleared by selecting the "
    "clear button.\r\n"
    "\r\n"
    "Vol\r\n"
    "This button is similar to Area, but adds a depth option to calculate the volume.  Again all "
    "units can be mixed.  This makes it easy to calculate things like cement requirements - i.e. 10 "
    "feet long by 10 feet wide and 4 inches deep calculates 1.24 cu.yards of concrete.\r\n"
    "\r\n"
    "Loan\r\n"
    "This button opens up a loan calculator window.  Just enter the amount financed, annual interest "
    "rate, and duration of loan.  Select calculate and Quorix will calculate the monthly payments, "
    "principal, interest, and other helpful information about the loan.  If you enter a number in "
    "the optional 'Number of Payments Made', Quorix will even calculate the current payoff amount of "
    "the loan.  All current amounts are automatically saved in the .ini file and retrieved each time "
    "the Loan button is selected.  This can be cleared by selecting the clear button.");

// The steps are numbered by hand and build on each other: step 3 works in the menu window that
// step 2 opens. The "over 60" conversions are also claimed in topic 100, so the two figures should
// move together.
constexpr std::string_view kTopic370 = QUORIX_UI_TEXT(
    "Help",
    "Conv\r\n"
    "This button opens up a small menu, and allows you to choose from over 60 different conversions "
    "with two clicks.  \r\n"
    "\r\n"
    "1. Make sure the number you want to convert from is in the calculation window.\r\n"
    "\r\n"
    "2. Click on the Conv button - this opens up a small menu window.\r\n"
    "\r\n"
    "3. Open up a category by clicking on the + or by double clicking the category.\r\n"
    "\r\n"
    "4. Click on the unit that the number in the calculation window represents (i.e. teaspoons, "
    "etc.).\r\n"
    "\r\n"
    "5. That's it!  The result with all units in that category is displayed on the tape.");

// The sentence about disabled keys is written out three times, under Hex, Bin and Oct, because
// each section is meant to read alone. A change to which keys a system disables has to be carried
// into each of them.
constexpr std::string_view kTopic400 = QUORIX_UI_TEXT(
    "Help",
    "The four number systems available are Decimal, Hexadecimal, Binary, Octal.  Switching between "
    "them with a number in the calculation window will convert that number to the selected number "
    "system.\r\n"
    "\r\n"
    "Dec\r\n"
    "Standard number system and includes integer, decimal, & negatives.  All keys are available.\r\n"
    "\r\n"
    "Hex\r\n"
    "A base-16 number system represented by the digits 0-9 and A (decimal 10) - F (decimal 15).  "
    "Keys that don't pertain (including many Function and Special Function keys) to this number "
    "system are disabled.\r\n"
    "\r\n"
    "Bin\r\n"
    "A base-2 number system in which values are expressed as combinations of two digits, 0 and 1.  "
    "Keys that don't pertain (including many Function and Special Function keys) to this number "
    "system are disabled.\r\n"
    "\r\n"
    "Oct\r\n"
    "A base-8 number system represented by the digits 0 to 7.  Keys that don't pertain (including "
    "many Function and Special Function keys) to this number system are disabled.");

// A table: each line holds a key's caption, a TAB and its keyboard equivalent.
constexpr std::string_view kTopic500 = QUORIX_UI_TEXT(
    "Help",
    "Button\tKeyboard\r\n"
    "---------\t-------------\r\n"
    "0-9\t0-9\r\n"
    "A-F\tA-F\r\n"
    ".\t.\r\n"
    "+/-\tF9\r\n"
    "\r\n"
    "Back\tBackspace\r\n"
    "CE\tDelete\r\n"
    "Clear\tEsc\r\n"
    "CT\tShift + Esc\r\n"
    "\r\n"
    "+\t+\r\n"
    "-\t-\r\n"
    "\xD7" "\t*\r\n"
    "\xF7" "\t/\r\n"
    "=\t= or Enter\r\n"
    "%\t%\r\n"
    "\r\n"
    "1/x\tr\r\n"
    "+Tax\tt\r\n"
    "Chg\tg\r\n"
    "Feed\t<UP ARROW>\r\n"
    "Help\tF1\r\n"
    "\r\n"
    "Copy\tCtrl-C\r\n"
    "Paste\tCtrl-V\r\n"
    "\r\n"
    "MC\tCtrl-L\r\n"
    "MR\tCtrl-R\r\n"
    "MS\tCtrl-M\r\n"
    "M+\tCtrl-Shift-P\r\n"
    "2nd\tCtrl-N\r\n"
    "\r\n"
    "Dec\tF6\r\n"
    "Hex\tF5\r\n"
    "Bin\tF8\r\n"
    "Oct\tF7\r\n"
    "\r\n"
    "Cnv\tAlt-1\r\n"
    "Area\tAlt-2\r\n"
    "Vol\tAlt-3\r\n"
    "Loan\tAlt-4\r\n"
    "\r\n"
    "Pick a tape line\tCtrl-Up, Ctrl-Down\r\n"
    "Pick the first, the last\tCtrl-Home, Ctrl-End\r\n"
    "Correct Entry...\tF2\r\n"
    "Undo Correction\tCtrl-Z\r\n"
    "\r\n"
    "Find...\tCtrl-F\r\n"
    "Find Next\tF3 or Enter in the find bar\r\n"
    "Find Previous\tShift-F3\r\n"
    "Close the find bar\tEsc\r\n"
    "Copy Line\tCtrl-Shift-L\r\n"
    "Use Number\tCtrl-U\r\n"
    "Note...\tCtrl-Shift-N\r\n"
    "\r\n"
    "Tab and Shift-Tab move a mark over the number systems and the keys; Space or Enter presses "
    "the marked key, and Esc puts the mark away.  Where the comma is the decimal point, the "
    "comma key types the point.");

// The program's licence.
constexpr std::string_view kTopic900 =
    "Quorix is free software, released under the MIT License:\r\n"
    "\r\n"
    "MIT License\r\n"
    "\r\n"
    "Copyright (c) The Quorix developers\r\n"
    "\r\n"
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this software "
    "and associated documentation files (the \"Software\"), to deal in the Software without "
    "restriction, including without limitation the rights to use, copy, modify, merge, publish, "
    "distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the "
    "Software is furnished to do so, subject to the following conditions:\r\n"
    "\r\n"
    "The above copyright notice and this permission notice shall be included in all copies or "
    "substantial portions of the Software.\r\n"
    "\r\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING "
    "BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND "
    "NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, "
    "DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, "
    "OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.";

}  // namespace

// The span points into kTopics, which lives as long as the program, so callers may keep it, and
// the titles in it, without copying. It converts from the constant array, so rows can be read but
// not changed.
std::span<const HelpTopic> HelpTopics() { return kTopics; }

// Maps a number to its text by a plain switch, with no look at kTopics. A row added to the table
// without a case here therefore compiles and shows up in the tree with an empty text. The view
// returned refers to a constant with static lifetime, so it stays valid after the call and nothing
// has to be freed.
std::string_view HelpTopicText(int topic) {
  switch (topic) {
    case 100: return kTopic100;
    case 200: return kTopic200;
    case 210: return kTopic210;
    case 220: return kTopic220;
    case 230: return kTopic230;
    case 240: return kTopic240;
    case 300: return kTopic200;  // both parents show the same hint
    case 310: return kTopic310;
    case 320: return kTopic320;
    case 330: return kTopic330;
    case 340: return kTopic340;
    case 350: return kTopic350;
    case 360: return kTopic360;
    case 370: return kTopic370;
    case 400: return kTopic400;
    // Not every line of this text is a table row: the blank lines and the closing paragraph hold
    // no TAB, so code that splits lines into two columns must cope with a line that has only one
    // part. The text also contains "<UP ARROW>", which a view that reads its input as HTML would
    // take for a tag and drop; it has to be shown as plain text or escaped first.
    case 500: return kTopic500;
    // The licence text is a bare literal, unlike the other texts, which go through QUORIX_UI_TEXT;
    // only its title in kTopics does.
    case 900: return kTopic900;
    // An unknown number gives a default view: its size is 0 and its data() is a null pointer, not
    // a pointer to an empty string. Callers should go by the size or build a std::string from the
    // view, rather than pass data() on as a C string.
    default: return {};
  }
}

// Only three start values lead to a selection. Other numbers give 0 even when they name a real
// topic: 210 has a row and a text, yet HelpStartItem(210) returns 0. Since 0 is no topic number in
// the table, it cannot be mistaken for a selection.
int HelpStartItem(int helpStartTopic) {
  switch (helpStartTopic) {
    // 0 as input means no particular topic and opens the overview, whereas 0 as a result means
    // that nothing is selected.
    case 0: return 100;
    case 500: return 500;
    case 900: return 900;
    default: return 0;
  }
}

// The three parts are joined at compile time, which works only while QUORIX_VERSION_TEXT expands
// to a string literal; a variable or a number there would not compile. The space at the end is
// part of the result, so trimming it changes what the header shows.
std::string HelpVersionLine() { return "Version " QUORIX_VERSION_TEXT " "; }

// Kept apart from HelpVersionLine() only by the missing space at the end; both take the version
// from the same macro, so they cannot disagree.
std::string AboutVersionLine() { return "Version " QUORIX_VERSION_TEXT; }

}  // namespace quorix
