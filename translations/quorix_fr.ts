<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleNames</name>
    <message>
        <source> unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source> Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear tape history?  This also clears current calculations!<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corrections</name>
    <message>
        <source>Only a line that shows a number you entered can be corrected: an operator line, a +Tax line, an MS or M+ line, or the amount tendered for Chg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape cannot be recalculated: replaying its record does not give the same lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This change cannot be made: a Paste of what Copy copied would then paste text that is not a number, and such a paste cannot be replayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line came from a loaded tape file, which holds no record of how it was made. Lines added since the tape was loaded can be corrected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry cannot be corrected: a report (of the conversion, loan, area or volume window) was written on the tape after it, and a report cannot be recalculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry cannot be corrected: text that is not a number was pasted after it, and such a paste cannot be replayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line cannot be corrected: the record of how the tape was made starts after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry cannot be removed: the calculation it belongs to began before the record of the tape starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no correction to undo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorix Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Function Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number System Option Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Equivalents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorix has a simple, easy-to-use interface with features so useful, you&apos;ll wonder how you got along without it!<byte value="xd"/>
<byte value="xd"/>
Some of Quorix&apos;s Features include...<byte value="xd"/>
 * Easy to install - a Debian package puts it in<byte value="xd"/>
    your desktop&apos;s application menu<byte value="xd"/>
 * Small (under 500KB) and portable - run from a<byte value="xd"/>
    folder that holds its Quorix.ini, and the<byte value="xd"/>
    settings stay with it<byte value="xd"/>
 * Runs on Linux desktops with Qt 6.4 or newer<byte value="xd"/>
 * Decimal, Binary, Hexadecimal, and Octal number<byte value="xd"/>
    systems (with conversion)<byte value="xd"/>
 * Printable &amp; savable calculator tape<byte value="xd"/>
 * Loan Calculator<byte value="xd"/>
 * Area &amp; Volume Calculator in metric or standard<byte value="xd"/>
    with ability to mix all units<byte value="xd"/>
 * Over 60 unit conversions in categories<byte value="xd"/>
    Temperature, Length, Volume, Weight,<byte value="xd"/>
    Area, Speed, &amp; Time<byte value="xd"/>
 * Floating Point, Fixed &amp; Auto Decimal<byte value="xd"/>
 * Tax Button<byte value="xd"/>
 * Change Button<byte value="xd"/>
 * Memory Buttons<byte value="xd"/>
 * Item Count<byte value="xd"/>
 * And much more!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand and click on an item for instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Tape<byte value="xd"/>
Saves the tape to a text file.  This file can be loaded back into Quorix later for continuation.<byte value="xd"/>
<byte value="xd"/>
Load Tape<byte value="xd"/>
Loads a previously saved tape file.  You may now continue where you previously left off.<byte value="xd"/>
<byte value="xd"/>
Export Tape...<byte value="xd"/>
Writes the tape to a CSV file for a spreadsheet: one row a line (rules and empty lines are left out) with the line&apos;s place on the tape, the line as shown, its number written plainly (a point for the decimals, no grouping; a hexadecimal, binary or octal number in decimal), the key or mark beside it (+, -, =, Tx, MS, ...), a note column, and &quot;yes&quot; where a correction changed the line.<byte value="xd"/>
<byte value="xd"/>
Print Tape<byte value="xd"/>
Prints the current tape to any installed printer.<byte value="xd"/>
<byte value="xd"/>
Remember Tape<byte value="xd"/>
When checked, closing Quorix keeps the tape, the display and what is needed to correct its entries, and the next start puts them back; closing then does not ask whether to save the tape.  One Quorix window at a time keeps the remembered tape: a window started while another keeps it starts without it, says so in its status bar, and asks at close as usual.  A tape too large to be kept (more than 4,000,000 lines or 256 MB of text) is not remembered: closing offers to save it as a file instead.<byte value="xd"/>
<byte value="xd"/>
If Quorix does not close properly (a crash, a power cut, a logout), nothing you typed is lost: while it runs, each window keeps a journal of its work, and the next start offers the tape back as it was at the last key.  Closing Quorix removes the journal.<byte value="xd"/>
<byte value="xd"/>
Options<byte value="xd"/>
Brings up the Options screen.  This allows you to change the current tax rate.  In future versions this will include color options, etc. <byte value="xd"/>
<byte value="xd"/>
Exit<byte value="xd"/>
Exits the program.  Quorix can also be closed with the close button on the top right corner of the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy<byte value="xd"/>
Copies value from calculator window to clipboard to paste in another program, etc.<byte value="xd"/>
<byte value="xd"/>
Paste<byte value="xd"/>
Pastes clipboard value to calculator window.<byte value="xd"/>
<byte value="xd"/>
Copy Line<byte value="xd"/>
Copies the number of the selected tape line (found with Find, or picked with Ctrl-Up and Ctrl-Down; else the last line) to the clipboard, as the line shows it.<byte value="xd"/>
<byte value="xd"/>
Copy Tape<byte value="xd"/>
Copies the whole tape to the clipboard as Save Tape writes it, to paste into an e-mail.<byte value="xd"/>
<byte value="xd"/>
Use Number<byte value="xd"/>
Puts the number of the selected tape line into the calculation window as a new entry, as if you had typed it, in the number system you are in (a hexadecimal line&apos;s number becomes decimal in Dec, and so on).<byte value="xd"/>
<byte value="xd"/>
Find...<byte value="xd"/>
Opens a find bar under the tape.  Type a number as the tape shows it or as you would type it (1250 finds 1,250.00); the first line that holds it is selected, and the bar says which match it is of how many (3 of 17).  Enter or F3 finds the next line, Shift-F3 the previous one, going round the tape; Esc closes the bar and the keyboard is the calculator&apos;s again.<byte value="xd"/>
<byte value="xd"/>
Find Next, Find Previous<byte value="xd"/>
Go to the next or previous line that holds the number in the find bar.<byte value="xd"/>
<byte value="xd"/>
Correct Entry...<byte value="xd"/>
Changes or removes a number you entered on the tape (double-click its line, or pick it with Ctrl-Up and Ctrl-Down).  Everything after it is recalculated: totals, memory, the display.  Entries before a report of a secondary window or before a paste of text that is not a number cannot be corrected, nor lines of a loaded tape file.  A Copy line on the tape follows the correction, but the clipboard keeps what was copied: a correction does not change it.<byte value="xd"/>
<byte value="xd"/>
Undo Correction<byte value="xd"/>
Takes back the last correction; the last 100 corrections since the tape was last cleared can be taken back (fewer on a very long tape, where what they keep may not pass 64 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit Grouping<byte value="xd"/>
Toggles the digit grouping comma (sometimes called the thousands separator) on and off.  If you are trying to copy a calculation result and paste it into another application, the target application may require the Clipboard data to be free of the digit grouping character. If this is the case, you may want to temporarily turn off Digit Grouping while you copy a calculation result.<byte value="xd"/>
<byte value="xd"/>
Decimals<byte value="xd"/>
Here you select Floating Point results (the number of decimal places varies or &quot;floats&quot; based on the calculation result), Fixed decimal (The number of decimal places is always 0, 1, 2, 3, or 4 digits), and whether or not you want Automatic Decimal (automatically inserts the decimal character with the specified number of decimal places).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Topics<byte value="xd"/>
This Help screen.  Click on categories on left panel (tree) for instructions within that category.<byte value="xd"/>
<byte value="xd"/>
Keyboard Equivalents<byte value="xd"/>
Takes you to the Keyboard Equivalent help screen.  This is a table of keyboard shortcuts for calculator keys.<byte value="xd"/>
<byte value="xd"/>
About<byte value="xd"/>
Pop up window that displays program name and version info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are buttons 0-9 and A-F (Hexadecimal).  You may click on these buttons or use your keyboard/keypad buttons to enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are buttons +, -, �, �, and =. You may click on these buttons or use your keyboard/keypad buttons.<byte value="xd"/>
<byte value="xd"/>
1. Enter a number in your calculation.<byte value="xd"/>
<byte value="xd"/>
2. Use + to add, - to subtract, � to multiply, � to divide.<byte value="xd"/>
<byte value="xd"/>
3. Enter the next number in your calculation.  <byte value="xd"/>
<byte value="xd"/>
4. When finished entering numbers and operators, hit = or Enter for result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are buttons Back, CE, Clear, &amp; CT.  You may click on these buttons or use the keyboard equivalent keys to select.<byte value="xd"/>
<byte value="xd"/>
Back - Keyboard Equivalent = Backspace<byte value="xd"/>
Removes last digit from calculation window.<byte value="xd"/>
<byte value="xd"/>
CE - Keyboard Equivalent = Delete<byte value="xd"/>
Clears only the current number from calculation window.  The current calculation in process does not get cleared.<byte value="xd"/>
<byte value="xd"/>
Clear - Keyboard Equivalent = Esc<byte value="xd"/>
Clears the calculation window and the current calculation in process completely.<byte value="xd"/>
<byte value="xd"/>
CT - Keyboard Equivalent = Shift + Esc<byte value="xd"/>
Clears the calculation window, the current calculation in process, and the tape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are buttons M+, MS, MR, MC, &amp; 2nd.  These buttons are used to manipulate the two memory banks.  Select these buttons by clicking on them.<byte value="xd"/>
<byte value="xd"/>
M+<byte value="xd"/>
Memory Add.  Adds calculation window contents to current Memory.<byte value="xd"/>
<byte value="xd"/>
MS<byte value="xd"/>
Memory Set.  Replaces current memory contents with calculation window contents.<byte value="xd"/>
<byte value="xd"/>
MR<byte value="xd"/>
Memory Recall.  Puts current memory contents into calculation window.<byte value="xd"/>
<byte value="xd"/>
MC<byte value="xd"/>
Memory Clear.  Clears current memory contents.<byte value="xd"/>
<byte value="xd"/>
2nd<byte value="xd"/>
Toggles between memory bank 1 and 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are buttons %, +Tax, Chg, &amp; 1/x.  You may click on these buttons or use the keyboard equivalent keys to select.<byte value="xd"/>
<byte value="xd"/>
% - Keyboard Equivalent = %<byte value="xd"/>
The % key calculates a percentage of the previously entered number.<byte value="xd"/>
<byte value="xd"/>
+Tax - Keyboard Equivalent = t<byte value="xd"/>
The +Tax key will add tax (defined in the options screen) to the previously entered number.<byte value="xd"/>
<byte value="xd"/>
Chg - Keyboard Equivalent = g<byte value="xd"/>
The Chg key is used like a cash register to calculate the change needed for the previous total.  This key is used after the equation has been totaled with the = or Enter.  Once totaled, put in an amount and click on the Chg button or press g.  Now Quorix calculates the change needed between the new amount and the previous total. i.e. 2.00 + 1.50 = 3.50.  5.00 Chg will result with 5.00 - 3.50 = 1.50 CH<byte value="xd"/>
<byte value="xd"/>
1/x - Keyboard Equivalent = r<byte value="xd"/>
Calculates the reciprocal (1 divided by the current number) of the current calculation window contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are buttons Feed, Area, Vol, &amp; Loan.  These are special buttons not found on most calculators.  Select these buttons by clicking on them.<byte value="xd"/>
<byte value="xd"/>
Feed<byte value="xd"/>
This button feeds one blank line on the tape readout.<byte value="xd"/>
<byte value="xd"/>
Area<byte value="xd"/>
This button opens up a simple window asking for length and width.  You may mix the units (inches, feet, etc.), but must stay within either metric or standard.  Once entered, choose the units you want the area calculated in and select Calculate to calculate the area.  Current length &amp; width and the units as well as metric or standard options are saved to the .ini file and retrieved each time the Area button is selected.  This can be cleared by selecting the clear button.<byte value="xd"/>
<byte value="xd"/>
Vol<byte value="xd"/>
This button is similar to Area, but adds a depth option to calculate the volume.  Again all units can be mixed.  This makes it easy to calculate things like cement requirements - i.e. 10 feet long by 10 feet wide and 4 inches deep calculates 1.24 cu.yards of concrete.<byte value="xd"/>
<byte value="xd"/>
Loan<byte value="xd"/>
This button opens up a loan calculator window.  Just enter the amount financed, annual interest rate, and duration of loan.  Select calculate and Quorix will calculate the monthly payments, principal, interest, and other helpful information about the loan.  If you enter a number in the optional &apos;Number of Payments Made&apos;, Quorix will even calculate the current payoff amount of the loan.  All current amounts are automatically saved in the .ini file and retrieved each time the Loan button is selected.  This can be cleared by selecting the clear button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conv<byte value="xd"/>
This button opens up a small menu, and allows you to choose from over 60 different conversions with two clicks.  <byte value="xd"/>
<byte value="xd"/>
1. Make sure the number you want to convert from is in the calculation window.<byte value="xd"/>
<byte value="xd"/>
2. Click on the Conv button - this opens up a small menu window.<byte value="xd"/>
<byte value="xd"/>
3. Open up a category by clicking on the + or by double clicking the category.<byte value="xd"/>
<byte value="xd"/>
4. Click on the unit that the number in the calculation window represents (i.e. teaspoons, etc.).<byte value="xd"/>
<byte value="xd"/>
5. That&apos;s it!  The result with all units in that category is displayed on the tape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The four number systems available are Decimal, Hexadecimal, Binary, Octal.  Switching between them with a number in the calculation window will convert that number to the selected number system.<byte value="xd"/>
<byte value="xd"/>
Dec<byte value="xd"/>
Standard number system and includes integer, decimal, &amp; negatives.  All keys are available.<byte value="xd"/>
<byte value="xd"/>
Hex<byte value="xd"/>
A base-16 number system represented by the digits 0-9 and A (decimal 10) - F (decimal 15).  Keys that don&apos;t pertain (including many Function and Special Function keys) to this number system are disabled.<byte value="xd"/>
<byte value="xd"/>
Bin<byte value="xd"/>
A base-2 number system in which values are expressed as combinations of two digits, 0 and 1.  Keys that don&apos;t pertain (including many Function and Special Function keys) to this number system are disabled.<byte value="xd"/>
<byte value="xd"/>
Oct<byte value="xd"/>
A base-8 number system represented by the digits 0 to 7.  Keys that don&apos;t pertain (including many Function and Special Function keys) to this number system are disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button	Keyboard<byte value="xd"/>
---------	-------------<byte value="xd"/>
0-9	0-9<byte value="xd"/>
A-F	A-F<byte value="xd"/>
.	.<byte value="xd"/>
+/-	F9<byte value="xd"/>
<byte value="xd"/>
Back	Backspace<byte value="xd"/>
CE	Delete<byte value="xd"/>
Clear	Esc<byte value="xd"/>
CT	Shift + Esc<byte value="xd"/>
<byte value="xd"/>
+	+<byte value="xd"/>
-	-<byte value="xd"/>
�	*<byte value="xd"/>
�	/<byte value="xd"/>
=	= or Enter<byte value="xd"/>
%	%<byte value="xd"/>
<byte value="xd"/>
1/x	r<byte value="xd"/>
+Tax	t<byte value="xd"/>
Chg	g<byte value="xd"/>
Feed	&lt;UP ARROW&gt;<byte value="xd"/>
Help	F1<byte value="xd"/>
<byte value="xd"/>
Copy	Ctrl-C<byte value="xd"/>
Paste	Ctrl-V<byte value="xd"/>
<byte value="xd"/>
MC	Ctrl-L<byte value="xd"/>
MR	Ctrl-R<byte value="xd"/>
MS	Ctrl-M<byte value="xd"/>
M+	Ctrl-Shift-P<byte value="xd"/>
2nd	Ctrl-N<byte value="xd"/>
<byte value="xd"/>
Dec	F6<byte value="xd"/>
Hex	F5<byte value="xd"/>
Bin	F8<byte value="xd"/>
Oct	F7<byte value="xd"/>
<byte value="xd"/>
Cnv	Alt-1<byte value="xd"/>
Area	Alt-2<byte value="xd"/>
Vol	Alt-3<byte value="xd"/>
Loan	Alt-4<byte value="xd"/>
<byte value="xd"/>
Pick a tape line	Ctrl-Up, Ctrl-Down<byte value="xd"/>
Correct Entry...	F2<byte value="xd"/>
Undo Correction	Ctrl-Z<byte value="xd"/>
<byte value="xd"/>
Find...	Ctrl-F<byte value="xd"/>
Find Next	F3 or Enter in the find bar<byte value="xd"/>
Find Previous	Shift-F3<byte value="xd"/>
Close the find bar	Esc<byte value="xd"/>
Copy Line	Ctrl-Shift-L<byte value="xd"/>
Use Number	Ctrl-U<byte value="xd"/>
<byte value="xd"/>
Tab and Shift-Tab move a mark over the number systems and the keys; Space or Enter presses the marked key, and Esc puts the mark away.  Where the comma is the decimal point, the comma key types the point.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second memory bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= or Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus or minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Tape...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;se Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct &amp;Entry...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit &amp;grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;0 Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3 Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Equivalents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>-Example-<byte value="xd"/>
A 10&apos; x 10&apos; x 4&quot; area would require 1.24 Cu.Yards Of concrete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mnemonics</name>
    <message>
        <source>Keyboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RememberTape</name>
    <message>
        <source>Another Quorix window keeps the remembered tape; this window&apos;s tape is not remembered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered tape could not be taken for this window (%1: %2); its tape is not remembered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting back the remembered tape...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remembered tape was found; the tape starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered tape was not put back; it is kept for the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered tape could not be read; it was kept as %1 and the tape starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered tape %1 could not be read; the tape starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape is too large to be remembered (at most %1 lines and %2 MB of text are kept).
Save it as a file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be kept in %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapeCommands</name>
    <message>
        <source>Save File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tape File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be saved to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File was saved as: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the tape...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be loaded from %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the tape before closing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapeCorrections</name>
    <message>
        <source>The tape is empty: there is no entry to correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculating the tape...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapeDocumentCommands</name>
    <message>
        <source>Copy Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line shows no number to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape is too large to copy (more than 4,000,000 lines or 256 MB of text).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line shows no number that can be entered here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapeExport</name>
    <message>
        <source>Export Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be exported to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File was saved as: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>The file is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape is too large to be loaded back (more than 4,000,000 lines or 256 MB of text).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapeView</name>
    <message>
        <source>Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest line: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nautical Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teaspoons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tablespoons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid Ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu.Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu.Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu.Yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliliters (cc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu.Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bushels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq.Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq.Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq.Yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq.Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq.Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq.Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq.Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sq.Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/hr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilometers/hr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months (30 Days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years (365 Days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu.Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu.Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu.Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu.Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowJournal</name>
    <message>
        <source>%1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM dd, yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no home folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tape is too large to keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window&apos;s work cannot be kept in %1 (%2); if Quorix ends unexpectedly, it is lost. Save the tape to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Quorix did not close properly either: its tape is offered at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorix did not close properly, but the journal of its tape cannot be read; it %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stays as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is kept as %1 until the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorix did not close properly. Restore the tape it had (%1, last change at %2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The end of its journal is damaged: the tape comes back as it was at the last change that was kept whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be restored: its journal does not add up. It %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the tape...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::AboutWindow</name>
    <message>
        <source>Free software under the MIT licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View EULA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::ConversionWindow</name>
    <message>
        <source>Convert from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::CorrectEntryWindow</name>
    <message>
        <source>Correct Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number that can be entered here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::FindBar</name>
    <message>
        <source>Find on the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::HelpWindow</name>
    <message>
        <source>Quorix Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::KeyboardInput</name>
    <message>
        <source>Keyboard input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::LoanWindow</name>
    <message>
        <source>Loan Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly Principal + Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finance Charges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal/Payoff  Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Payments made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Interest (e.g., 8.25)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of Loan (in Years)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::MainWindow</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mem2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type numbers and operators. Tab moves to the keys, Esc comes back here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second memory bank in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number system. Keyboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::MeasureWindow</name>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorix::OptionsWindow</name>
    <message>
        <source>Quorix Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
