<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1 unit</source>
        <translation>Einheit für %1</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source> Item</source>
        <translation> Posten</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Posten</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Clear tape history?  This also clears current calculations!<byte value="xd"/>
</source>
        <translation>Den ganzen Streifen löschen?  Auch die laufende Rechnung wird gelöscht!<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>Corrections</name>
    <message>
        <source>Only a line that shows a number you entered can be corrected: an operator line, a +Tax line, an MS or M+ line, or the amount tendered for Chg.</source>
        <translation>Nur eine Zeile mit einer eingegebenen Zahl kann korrigiert werden: eine Zeile mit Rechenzeichen, eine +Tax-Zeile, eine MS- oder M+-Zeile oder der gegebene Betrag bei Chg.</translation>
    </message>
    <message>
        <source>The tape cannot be recalculated: replaying its record does not give the same lines.</source>
        <translation>Der Streifen kann nicht neu berechnet werden: Die Aufzeichnung ergibt beim Nachrechnen nicht dieselben Zeilen.</translation>
    </message>
    <message>
        <source>This change cannot be made: a Paste of what Copy copied would then paste text that is not a number, and such a paste cannot be replayed.</source>
        <translation>Diese Änderung ist nicht möglich: Ein Einfügen des Kopierten würde dann einen Text einfügen, der keine Zahl ist, und ein solches Einfügen lässt sich nicht nachrechnen.</translation>
    </message>
    <message>
        <source>This line came from a loaded tape file, which holds no record of how it was made. Lines added since the tape was loaded can be corrected.</source>
        <translation>Diese Zeile stammt aus einer geladenen Streifendatei, die nicht festhält, wie sie entstanden ist. Zeilen, die seit dem Laden hinzugekommen sind, können korrigiert werden.</translation>
    </message>
    <message>
        <source>This entry cannot be corrected: a report (of the conversion, loan, area or volume window) was written on the tape after it, and a report cannot be recalculated.</source>
        <translation>Diese Eingabe kann nicht korrigiert werden: Danach wurde ein Bericht (des Umrechnungs-, Kredit-, Flächen- oder Volumenfensters) auf den Streifen geschrieben, und ein Bericht lässt sich nicht neu berechnen.</translation>
    </message>
    <message>
        <source>This entry cannot be corrected: text that is not a number was pasted after it, and such a paste cannot be replayed.</source>
        <translation>Diese Eingabe kann nicht korrigiert werden: Danach wurde ein Text eingefügt, der keine Zahl ist, und ein solches Einfügen lässt sich nicht nachrechnen.</translation>
    </message>
    <message>
        <source>This line cannot be corrected: the record of how the tape was made starts after it.</source>
        <translation>Diese Zeile kann nicht korrigiert werden: Die Aufzeichnung des Streifens beginnt erst danach.</translation>
    </message>
    <message>
        <source>This entry cannot be removed: the calculation it belongs to began before the record of the tape starts.</source>
        <translation>Diese Eingabe kann nicht entfernt werden: Die Rechnung, zu der sie gehört, begann vor dem Anfang der Aufzeichnung.</translation>
    </message>
    <message>
        <source>There is no correction to undo.</source>
        <translation>Es gibt keine Korrektur, die rückgängig gemacht werden kann.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorix Overview</source>
        <translation>Quorix im Überblick</translation>
    </message>
    <message>
        <source>Menu Items</source>
        <translation>Menübefehle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Numeric Buttons</source>
        <translation>Zifferntasten</translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <translation>Rechentasten</translation>
    </message>
    <message>
        <source>Clear Buttons</source>
        <translation>Löschtasten</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <translation>Speichertasten</translation>
    </message>
    <message>
        <source>Function Buttons</source>
        <translation>Funktionstasten</translation>
    </message>
    <message>
        <source>Special Function Buttons</source>
        <translation>Sonderfunktionstasten</translation>
    </message>
    <message>
        <source>Conversion Button</source>
        <translation>Umrechnungstaste</translation>
    </message>
    <message>
        <source>Number System Option Buttons</source>
        <translation>Zahlensysteme</translation>
    </message>
    <message>
        <source>Keyboard Equivalents</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Lizenz (englisch)</translation>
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
        <translation>Quorix hat eine einfache, leicht zu bedienende Oberfläche mit so nützlichen Funktionen, dass Sie sich fragen werden, wie Sie bisher ohne ausgekommen sind!<byte value="xd"/>
<byte value="xd"/>
Einige Funktionen von Quorix...<byte value="xd"/>
 * Leicht zu installieren - ein Debian-Paket bringt es<byte value="xd"/>
    in das Anwendungsmenü Ihres Desktops<byte value="xd"/>
 * Klein (unter 500 KB) und portabel - starten Sie es<byte value="xd"/>
    aus einem Ordner mit seiner Quorix.ini, und die<byte value="xd"/>
    Einstellungen bleiben dort<byte value="xd"/>
 * Läuft auf Linux-Desktops mit Qt 6.4 oder neuer<byte value="xd"/>
 * Dezimal-, Binär-, Hexadezimal- und Oktalsystem<byte value="xd"/>
    (mit Umrechnung)<byte value="xd"/>
 * Druckbarer und speicherbarer Rechenstreifen<byte value="xd"/>
 * Kreditrechner<byte value="xd"/>
 * Flächen- und Volumenrechner, metrisch oder in<byte value="xd"/>
    Zoll und Fuß, Einheiten beliebig gemischt<byte value="xd"/>
 * Über 60 Einheitenumrechnungen in den Bereichen<byte value="xd"/>
    Temperatur, Länge, Volumen, Gewicht,<byte value="xd"/>
    Fläche, Geschwindigkeit und Zeit<byte value="xd"/>
 * Gleitkomma, feste und automatische Dezimalstellen<byte value="xd"/>
 * Steuertaste<byte value="xd"/>
 * Wechselgeldtaste<byte value="xd"/>
 * Speichertasten<byte value="xd"/>
 * Postenzähler<byte value="xd"/>
 * Und vieles mehr!</translation>
    </message>
    <message>
        <source>Expand and click on an item for instructions.</source>
        <translation>Öffnen Sie einen Eintrag und klicken Sie darauf, um die Anleitung zu sehen.</translation>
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
        <translation>Hilfethemen<byte value="xd"/>
Dieses Hilfefenster.  Klicken Sie links im Baum auf einen Bereich, um die Anleitung dazu zu sehen.<byte value="xd"/>
<byte value="xd"/>
Tastenkürzel<byte value="xd"/>
Öffnet die Hilfeseite mit den Tastenkürzeln, eine Tabelle der Tasten des Rechners und ihrer Entsprechungen auf der Tastatur.<byte value="xd"/>
<byte value="xd"/>
Über Quorix<byte value="xd"/>
Ein Fenster mit dem Programmnamen und der Version.</translation>
    </message>
    <message>
        <source>These are buttons 0-9 and A-F (Hexadecimal).  You may click on these buttons or use your keyboard/keypad buttons to enter a number.</source>
        <translation>Das sind die Tasten 0-9 und A-F (hexadezimal).  Sie können diese Tasten anklicken oder eine Zahl mit der Tastatur bzw. dem Ziffernblock eingeben.</translation>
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
        <translation>Das sind die Tasten +, -, ×, ÷ und =. Sie können diese Tasten anklicken oder die Tastatur bzw. den Ziffernblock benutzen.<byte value="xd"/>
<byte value="xd"/>
1. Geben Sie eine Zahl Ihrer Rechnung ein.<byte value="xd"/>
<byte value="xd"/>
2. Mit + addieren Sie, mit - subtrahieren Sie, mit × multiplizieren Sie, mit ÷ dividieren Sie.<byte value="xd"/>
<byte value="xd"/>
3. Geben Sie die nächste Zahl Ihrer Rechnung ein.  <byte value="xd"/>
<byte value="xd"/>
4. Wenn alle Zahlen und Rechenzeichen eingegeben sind, drücken Sie = oder die Eingabetaste für das Ergebnis.</translation>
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
        <translation>Das sind die Tasten Back, CE, Clear und CT.  Sie können diese Tasten anklicken oder die entsprechenden Tasten der Tastatur benutzen.<byte value="xd"/>
<byte value="xd"/>
Back - Tastatur: Rücktaste<byte value="xd"/>
Entfernt die letzte Ziffer aus der Anzeige.<byte value="xd"/>
<byte value="xd"/>
CE - Tastatur: Entf<byte value="xd"/>
Löscht nur die aktuelle Zahl in der Anzeige.  Die laufende Rechnung bleibt erhalten.<byte value="xd"/>
<byte value="xd"/>
Clear - Tastatur: Esc<byte value="xd"/>
Löscht die Anzeige und die laufende Rechnung vollständig.<byte value="xd"/>
<byte value="xd"/>
CT - Tastatur: Umschalt + Esc<byte value="xd"/>
Löscht die Anzeige, die laufende Rechnung und den Streifen.</translation>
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
        <translation>Das sind die Tasten M+, MS, MR, MC und 2nd.  Mit ihnen arbeiten Sie mit den beiden Speichern.  Klicken Sie die Tasten an, um sie zu benutzen.<byte value="xd"/>
<byte value="xd"/>
M+<byte value="xd"/>
Speicher addieren.  Addiert den Inhalt der Anzeige zum aktuellen Speicher.<byte value="xd"/>
<byte value="xd"/>
MS<byte value="xd"/>
Speicher setzen.  Ersetzt den Inhalt des aktuellen Speichers durch den Inhalt der Anzeige.<byte value="xd"/>
<byte value="xd"/>
MR<byte value="xd"/>
Speicher abrufen.  Holt den Inhalt des aktuellen Speichers in die Anzeige.<byte value="xd"/>
<byte value="xd"/>
MC<byte value="xd"/>
Speicher löschen.  Löscht den Inhalt des aktuellen Speichers.<byte value="xd"/>
<byte value="xd"/>
2nd<byte value="xd"/>
Wechselt zwischen Speicher 1 und 2.</translation>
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
        <translation>Das sind die Tasten %, +Tax, Chg und 1/x.  Sie können diese Tasten anklicken oder die entsprechenden Tasten der Tastatur benutzen.<byte value="xd"/>
<byte value="xd"/>
% - Tastatur: %<byte value="xd"/>
Die Taste % berechnet einen Prozentsatz der zuvor eingegebenen Zahl.<byte value="xd"/>
<byte value="xd"/>
+Tax - Tastatur: t<byte value="xd"/>
Die Taste +Tax schlägt die Steuer (im Fenster Optionen festgelegt) auf die zuvor eingegebene Zahl auf.<byte value="xd"/>
<byte value="xd"/>
Chg - Tastatur: g<byte value="xd"/>
Die Taste Chg berechnet wie eine Registrierkasse das Wechselgeld zur vorigen Summe.  Sie wird benutzt, nachdem die Rechnung mit = oder der Eingabetaste abgeschlossen wurde.  Geben Sie danach einen Betrag ein und klicken Sie auf Chg oder drücken Sie g.  Quorix berechnet nun das Wechselgeld zwischen dem neuen Betrag und der vorigen Summe, z. B. 2.00 + 1.50 = 3.50.  5.00 Chg ergibt 5.00 - 3.50 = 1.50 CH<byte value="xd"/>
<byte value="xd"/>
1/x - Tastatur: r<byte value="xd"/>
Berechnet den Kehrwert (1 geteilt durch die Zahl) des Inhalts der Anzeige.</translation>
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
        <translation>Das sind die Tasten Feed, Area, Vol und Loan.  Diese Sondertasten finden Sie auf den meisten Rechnern nicht.  Klicken Sie die Tasten an, um sie zu benutzen.<byte value="xd"/>
<byte value="xd"/>
Feed<byte value="xd"/>
Schiebt den Streifen um eine leere Zeile vor.<byte value="xd"/>
<byte value="xd"/>
Area<byte value="xd"/>
Öffnet ein einfaches Fenster, das nach Länge und Breite fragt.  Sie können die Einheiten mischen (Zoll, Fuß usw.), müssen aber entweder metrisch oder bei Zoll und Fuß bleiben.  Wählen Sie danach die Einheit, in der die Fläche berechnet werden soll, und klicken Sie auf Berechnen.  Länge, Breite und Einheiten sowie die Wahl zwischen metrisch und Zoll/Fuß werden in der .ini-Datei gespeichert und beim nächsten Klick auf Area wiederhergestellt.  Mit der Schaltfläche Löschen setzen Sie sie zurück.<byte value="xd"/>
<byte value="xd"/>
Vol<byte value="xd"/>
Diese Taste ähnelt Area, fragt aber zusätzlich nach der Tiefe, um das Volumen zu berechnen.  Auch hier lassen sich alle Einheiten mischen.  So berechnen Sie leicht etwa den Betonbedarf - z. B. ergeben 10 Fuß Länge, 10 Fuß Breite und 4 Zoll Tiefe 1.24 Kubikyards Beton.<byte value="xd"/>
<byte value="xd"/>
Loan<byte value="xd"/>
Öffnet einen Kreditrechner.  Geben Sie einfach die Kreditsumme, den Jahreszins und die Laufzeit ein.  Klicken Sie auf Berechnen, und Quorix berechnet die monatliche Rate, Tilgung, Zinsen und weitere nützliche Angaben zum Kredit.  Geben Sie im optionalen Feld „Bereits gezahlte Raten“ eine Zahl ein, berechnet Quorix sogar die aktuelle Restschuld.  Alle Beträge werden automatisch in der .ini-Datei gespeichert und beim nächsten Klick auf Loan wiederhergestellt.  Mit der Schaltfläche Löschen setzen Sie sie zurück.</translation>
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
        <translation>Cnv<byte value="xd"/>
Diese Taste öffnet ein kleines Menü, in dem Sie mit zwei Klicks unter über 60 Umrechnungen wählen.  <byte value="xd"/>
<byte value="xd"/>
1. Achten Sie darauf, dass die umzurechnende Zahl in der Anzeige steht.<byte value="xd"/>
<byte value="xd"/>
2. Klicken Sie auf die Taste Cnv - ein kleines Menüfenster öffnet sich.<byte value="xd"/>
<byte value="xd"/>
3. Öffnen Sie einen Bereich mit einem Klick auf das + oder mit einem Doppelklick auf den Bereich.<byte value="xd"/>
<byte value="xd"/>
4. Klicken Sie auf die Einheit, in der die Zahl in der Anzeige angegeben ist (z. B. Teelöffel).<byte value="xd"/>
<byte value="xd"/>
5. Das ist alles!  Das Ergebnis in allen Einheiten dieses Bereichs erscheint auf dem Streifen.</translation>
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
        <translation>Es stehen vier Zahlensysteme zur Verfügung: dezimal, hexadezimal, binär und oktal.  Wechseln Sie mit einer Zahl in der Anzeige das System, wird diese Zahl in das gewählte Zahlensystem umgerechnet.<byte value="xd"/>
<byte value="xd"/>
Dec<byte value="xd"/>
Das übliche Zahlensystem mit ganzen Zahlen, Dezimalzahlen und negativen Zahlen.  Alle Tasten sind verfügbar.<byte value="xd"/>
<byte value="xd"/>
Hex<byte value="xd"/>
Ein Zahlensystem zur Basis 16 mit den Ziffern 0-9 und A (dezimal 10) bis F (dezimal 15).  Tasten, die für dieses Zahlensystem keine Bedeutung haben (darunter viele Funktions- und Sonderfunktionstasten), sind gesperrt.<byte value="xd"/>
<byte value="xd"/>
Bin<byte value="xd"/>
Ein Zahlensystem zur Basis 2, in dem Werte aus den zwei Ziffern 0 und 1 gebildet werden.  Tasten, die für dieses Zahlensystem keine Bedeutung haben (darunter viele Funktions- und Sonderfunktionstasten), sind gesperrt.<byte value="xd"/>
<byte value="xd"/>
Oct<byte value="xd"/>
Ein Zahlensystem zur Basis 8 mit den Ziffern 0 bis 7.  Tasten, die für dieses Zahlensystem keine Bedeutung haben (darunter viele Funktions- und Sonderfunktionstasten), sind gesperrt.</translation>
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
Note...<byte value="xd"/>
Puts a note of up to 80 characters beside the selected tape line (or the last line), such as Rent or Invoice 4411; the line&apos;s context menu has it too.  Any line that shows a number can carry one.  The note is shown in grey left of the number (the whole note when you point at the line), read with the line by screen readers, printed in the left margin and kept in the CSV export, Remember Tape and the journal; a corrected entry keeps its note, and a removed entry&apos;s note goes with it.  A note is never part of the line: Copy Line, Save Tape and Copy Tape leave it out.  Clear the text to remove the note.<byte value="xd"/>
<byte value="xd"/>
Find...<byte value="xd"/>
Opens a find bar under the tape.  Type a number as the tape shows it or as you would type it (1250 finds 1,250.00), or words of a note (rent finds the line noted Rent); the first line that holds it is selected, and the bar says which match it is of how many (3 of 17).  Enter or F3 finds the next line, Shift-F3 the previous one, going round the tape; Esc closes the bar and the keyboard is the calculator&apos;s again.<byte value="xd"/>
<byte value="xd"/>
Find Next, Find Previous<byte value="xd"/>
Go to the next or previous line that holds the number or the note&apos;s words in the find bar.<byte value="xd"/>
<byte value="xd"/>
Correct Entry...<byte value="xd"/>
Changes or removes a number you entered on the tape (double-click its line, or pick it with Ctrl-Up and Ctrl-Down, which go from one line with a number to the next, or Ctrl-Home and Ctrl-End for the first and the last).  Everything after it is recalculated: totals, memory, the display.  Entries before a report of a secondary window or before a paste of text that is not a number cannot be corrected, nor lines of a loaded tape file.  A Copy line on the tape follows the correction, but the clipboard keeps what was copied: a correction does not change it.<byte value="xd"/>
<byte value="xd"/>
Undo Correction<byte value="xd"/>
Takes back the last correction; the last 100 corrections since the tape was last cleared can be taken back (fewer on a very long tape, where what they keep may not pass 64 MB).</source>
        <translation>Kopieren<byte value="xd"/>
Kopiert den Wert aus der Anzeige in die Zwischenablage, um ihn z. B. in ein anderes Programm einzufügen.<byte value="xd"/>
<byte value="xd"/>
Einfügen<byte value="xd"/>
Fügt den Wert aus der Zwischenablage in die Anzeige ein.<byte value="xd"/>
<byte value="xd"/>
Zeile kopieren<byte value="xd"/>
Kopiert die Zahl der ausgewählten Streifenzeile (mit Suchen gefunden oder mit Strg+Pfeil oben und Strg+Pfeil unten gewählt; sonst die letzte Zeile) so in die Zwischenablage, wie die Zeile sie zeigt.<byte value="xd"/>
<byte value="xd"/>
Streifen kopieren<byte value="xd"/>
Kopiert den ganzen Streifen so in die Zwischenablage, wie Streifen speichern ihn schreibt, etwa zum Einfügen in eine E-Mail.<byte value="xd"/>
<byte value="xd"/>
Zahl übernehmen<byte value="xd"/>
Übernimmt die Zahl der ausgewählten Streifenzeile als neue Eingabe in die Anzeige, als hätten Sie sie eingetippt, im aktuellen Zahlensystem (die Zahl einer hexadezimalen Zeile wird in Dec dezimal usw.).<byte value="xd"/>
<byte value="xd"/>
Notiz...<byte value="xd"/>
Schreibt eine Notiz von bis zu 80 Zeichen neben die ausgewählte Streifenzeile (oder die letzte Zeile), etwa Miete oder Rechnung 4411; das Kontextmenü der Zeile bietet das auch.  Jede Zeile, die eine Zahl zeigt, kann eine Notiz tragen.  Die Notiz steht grau links neben der Zahl (ganz, wenn Sie auf die Zeile zeigen), wird von Bildschirmlesern mit der Zeile vorgelesen, am linken Rand gedruckt und im CSV-Export, in Streifen merken und im Journal aufbewahrt; eine korrigierte Eingabe behält ihre Notiz, und die Notiz einer entfernten Eingabe geht mit ihr.  Eine Notiz ist nie Teil der Zeile: Zeile kopieren, Streifen speichern und Streifen kopieren lassen sie weg.  Löschen Sie den Text, um die Notiz zu entfernen.<byte value="xd"/>
<byte value="xd"/>
Suchen...<byte value="xd"/>
Öffnet unter dem Streifen eine Suchleiste.  Tippen Sie eine Zahl so ein, wie der Streifen sie zeigt oder wie Sie sie eintippen würden (1250 findet 1,250.00), oder Wörter einer Notiz (miete findet die Zeile mit der Notiz Miete); die erste Zeile, die sie enthält, wird ausgewählt, und die Leiste zeigt, der wievielte von wie vielen Treffern es ist (3 von 17).  Eingabe oder F3 findet die nächste Zeile, Umschalt+F3 die vorherige, rund um den Streifen; Esc schließt die Leiste, und die Tastatur gehört wieder dem Rechner.<byte value="xd"/>
<byte value="xd"/>
Weitersuchen, Rückwärts suchen<byte value="xd"/>
Springt zur nächsten oder vorherigen Zeile, die die Zahl oder die Wörter der Notiz aus der Suchleiste enthält.<byte value="xd"/>
<byte value="xd"/>
Eingabe korrigieren...<byte value="xd"/>
Ändert oder entfernt eine Zahl, die Sie auf dem Streifen eingegeben haben (Doppelklick auf ihre Zeile oder Auswahl mit Strg+Pfeil oben und Strg+Pfeil unten, die von einer Zeile mit Zahl zur nächsten gehen, oder mit Strg+Pos1 und Strg+Ende für die erste und die letzte).  Alles danach wird neu berechnet: Summen, Speicher, die Anzeige.  Eingaben vor dem Bericht eines Nebenfensters oder vor dem Einfügen eines Textes, der keine Zahl ist, können nicht korrigiert werden, ebenso wenig Zeilen einer geladenen Streifendatei.  Eine Copy-Zeile auf dem Streifen folgt der Korrektur, die Zwischenablage aber behält, was kopiert wurde: Eine Korrektur ändert sie nicht.<byte value="xd"/>
<byte value="xd"/>
Korrektur rückgängig machen<byte value="xd"/>
Nimmt die letzte Korrektur zurück; die letzten 100 Korrekturen seit dem letzten Löschen des Streifens lassen sich zurücknehmen (auf einem sehr langen Streifen weniger, wo das Aufbewahrte 64 MB nicht überschreiten darf).</translation>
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
Pick the first, the last	Ctrl-Home, Ctrl-End<byte value="xd"/>
Correct Entry...	F2<byte value="xd"/>
Undo Correction	Ctrl-Z<byte value="xd"/>
<byte value="xd"/>
Find...	Ctrl-F<byte value="xd"/>
Find Next	F3 or Enter in the find bar<byte value="xd"/>
Find Previous	Shift-F3<byte value="xd"/>
Close the find bar	Esc<byte value="xd"/>
Copy Line	Ctrl-Shift-L<byte value="xd"/>
Use Number	Ctrl-U<byte value="xd"/>
Note...	Ctrl-Shift-N<byte value="xd"/>
<byte value="xd"/>
Tab and Shift-Tab move a mark over the number systems and the keys; Space or Enter presses the marked key, and Esc puts the mark away.  Where the comma is the decimal point, the comma key types the point.</source>
        <translation>Taste	Tastatur<byte value="xd"/>
---------	-------------<byte value="xd"/>
0-9	0-9<byte value="xd"/>
A-F	A-F<byte value="xd"/>
.	.<byte value="xd"/>
+/-	F9<byte value="xd"/>
<byte value="xd"/>
Back	Rücktaste<byte value="xd"/>
CE	Entf<byte value="xd"/>
Clear	Esc<byte value="xd"/>
CT	Umschalt + Esc<byte value="xd"/>
<byte value="xd"/>
+	+<byte value="xd"/>
-	-<byte value="xd"/>
×	*<byte value="xd"/>
÷	/<byte value="xd"/>
=	= oder Eingabe<byte value="xd"/>
%	%<byte value="xd"/>
<byte value="xd"/>
1/x	r<byte value="xd"/>
+Tax	t<byte value="xd"/>
Chg	g<byte value="xd"/>
Feed	&lt;PFEIL OBEN&gt;<byte value="xd"/>
Help	F1<byte value="xd"/>
<byte value="xd"/>
Kopieren	Strg+C<byte value="xd"/>
Einfügen	Strg+V<byte value="xd"/>
<byte value="xd"/>
MC	Strg+L<byte value="xd"/>
MR	Strg+R<byte value="xd"/>
MS	Strg+M<byte value="xd"/>
M+	Strg+Umschalt+P<byte value="xd"/>
2nd	Strg+N<byte value="xd"/>
<byte value="xd"/>
Dec	F6<byte value="xd"/>
Hex	F5<byte value="xd"/>
Bin	F8<byte value="xd"/>
Oct	F7<byte value="xd"/>
<byte value="xd"/>
Cnv	Alt+1<byte value="xd"/>
Area	Alt+2<byte value="xd"/>
Vol	Alt+3<byte value="xd"/>
Loan	Alt+4<byte value="xd"/>
<byte value="xd"/>
Streifenzeile wählen	Strg+Pfeil oben, Strg+Pfeil unten<byte value="xd"/>
Erste, letzte wählen	Strg+Pos1, Strg+Ende<byte value="xd"/>
Eingabe korrigieren...	F2<byte value="xd"/>
Korrektur rückgängig	Strg+Z<byte value="xd"/>
<byte value="xd"/>
Suchen...	Strg+F<byte value="xd"/>
Weitersuchen	F3 oder Eingabe in der Suchleiste<byte value="xd"/>
Rückwärts suchen	Umschalt+F3<byte value="xd"/>
Suchleiste schließen	Esc<byte value="xd"/>
Zeile kopieren	Strg+Umschalt+L<byte value="xd"/>
Zahl übernehmen	Strg+U<byte value="xd"/>
Notiz...	Strg+Umschalt+N<byte value="xd"/>
<byte value="xd"/>
Tab und Umschalt+Tab bewegen eine Markierung über die Zahlensysteme und die Tasten; Leertaste oder Eingabe drückt die markierte Taste, Esc nimmt die Markierung weg.  Wo das Komma das Dezimaltrennzeichen ist, tippt die Kommataste den Dezimalpunkt.</translation>
    </message>
    <message>
        <source>Save Tape<byte value="xd"/>
Saves the tape to a text file.  This file can be loaded back into Quorix later for continuation.  The dialog suggests the name &quot;Tape&quot; and today&apos;s date, in the folder last used.  Choose the file type &quot;Quorix tapes (*.qtape)&quot; to keep everything with the tape (the display, the calculation still open, the memory banks, the notes and the marks of corrected lines, and what is needed to correct its entries): a Quorix tape loaded later can be corrected as if it had never been closed.<byte value="xd"/>
<byte value="xd"/>
Load Tape<byte value="xd"/>
Loads a previously saved tape file.  You may now continue where you previously left off.  Both kinds of file are read, told apart by what they hold; the loaded lines go after the lines on the tape.  The entries of a Quorix tape can be corrected, the lines before it cannot.  A tape file dropped on the window is loaded the same way, and the window&apos;s title names the tape file last saved or loaded.<byte value="xd"/>
<byte value="xd"/>
Recent Tapes<byte value="xd"/>
Lists the last eight tape files loaded or saved; choose one to load it.  A file that is no longer there is taken off the list.<byte value="xd"/>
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
        <translation>Streifen speichern<byte value="xd"/>
Speichert den Streifen in einer Textdatei.  Diese Datei kann später wieder in Quorix geladen werden, um weiterzurechnen.  Der Dialog schlägt den Namen &quot;Tape&quot; mit dem heutigen Datum im zuletzt verwendeten Ordner vor.  Wählen Sie den Dateityp &quot;Quorix-Streifen (*.qtape)&quot;, um alles mit dem Streifen aufzubewahren (die Anzeige, die noch offene Rechnung, die Speicher, die Notizen und die Markierungen korrigierter Zeilen sowie alles, was zum Korrigieren der Eingaben nötig ist): Ein später geladener Quorix-Streifen lässt sich korrigieren, als wäre er nie geschlossen worden.<byte value="xd"/>
<byte value="xd"/>
Streifen laden<byte value="xd"/>
Lädt eine früher gespeicherte Streifendatei.  Sie können dort weitermachen, wo Sie aufgehört haben.  Beide Dateiarten werden gelesen und an ihrem Inhalt erkannt; die geladenen Zeilen kommen hinter die Zeilen auf dem Streifen.  Die Eingaben eines Quorix-Streifens lassen sich korrigieren, die Zeilen davor nicht.  Eine auf das Fenster gezogene Streifendatei wird ebenso geladen, und der Titel des Fensters nennt die zuletzt gespeicherte oder geladene Streifendatei.<byte value="xd"/>
<byte value="xd"/>
Zuletzt verwendete Streifen<byte value="xd"/>
Zeigt die letzten acht geladenen oder gespeicherten Streifendateien; wählen Sie eine aus, um sie zu laden.  Eine Datei, die nicht mehr vorhanden ist, wird aus der Liste entfernt.<byte value="xd"/>
<byte value="xd"/>
Streifen exportieren...<byte value="xd"/>
Schreibt den Streifen für eine Tabellenkalkulation in eine CSV-Datei: eine Zeile pro Streifenzeile (Trennlinien und leere Zeilen werden ausgelassen) mit der Position der Zeile auf dem Streifen, der Zeile wie angezeigt, ihrer Zahl in schlichter Form (ein Punkt vor den Dezimalstellen, keine Gruppierung; eine hexadezimale, binäre oder oktale Zahl dezimal), der Taste oder Markierung daneben (+, -, =, Tx, MS, ...), einer Spalte für Notizen und &quot;yes&quot;, wo eine Korrektur die Zeile geändert hat.<byte value="xd"/>
<byte value="xd"/>
Streifen drucken<byte value="xd"/>
Druckt den aktuellen Streifen auf einem beliebigen installierten Drucker.<byte value="xd"/>
<byte value="xd"/>
Streifen merken<byte value="xd"/>
Wenn aktiviert, behält Quorix beim Schließen den Streifen, die Anzeige und alles, was zum Korrigieren der Eingaben nötig ist, und stellt sie beim nächsten Start wieder her; beim Schließen wird dann nicht gefragt, ob der Streifen gespeichert werden soll.  Immer nur ein Quorix-Fenster behält den gemerkten Streifen: Ein Fenster, das gestartet wird, während ein anderes ihn hält, startet ohne ihn, meldet das in seiner Statusleiste und fragt beim Schließen wie gewohnt.  Ein Streifen, der zu groß zum Aufbewahren ist (mehr als 4.000.000 Zeilen oder 256 MB Text), wird nicht gemerkt: Beim Schließen wird stattdessen angeboten, ihn als Datei zu speichern.<byte value="xd"/>
<byte value="xd"/>
Wird Quorix nicht richtig beendet (ein Absturz, ein Stromausfall, eine Abmeldung), geht nichts verloren, was Sie eingegeben haben: Während es läuft, führt jedes Fenster ein Journal seiner Arbeit, und der nächste Start bietet den Streifen so an, wie er bei der letzten Taste war.  Beim Schließen von Quorix wird das Journal entfernt.<byte value="xd"/>
<byte value="xd"/>
Optionen<byte value="xd"/>
Öffnet das Fenster Optionen.  Dort können Sie den aktuellen Steuersatz ändern.  In künftigen Versionen kommen Farboptionen usw. hinzu. <byte value="xd"/>
<byte value="xd"/>
Beenden<byte value="xd"/>
Beendet das Programm.  Quorix lässt sich auch mit der Schließen-Schaltfläche oben rechts im Fenster schließen.</translation>
    </message>
    <message>
        <source>Digit Grouping<byte value="xd"/>
Toggles the digit grouping comma (sometimes called the thousands separator) on and off.  If you are trying to copy a calculation result and paste it into another application, the target application may require the Clipboard data to be free of the digit grouping character. If this is the case, you may want to temporarily turn off Digit Grouping while you copy a calculation result.<byte value="xd"/>
<byte value="xd"/>
Decimals<byte value="xd"/>
Here you select Floating Point results (the number of decimal places varies or &quot;floats&quot; based on the calculation result), Fixed decimal (The number of decimal places is always 0, 1, 2, 3, or 4 digits), and whether or not you want Automatic Decimal (automatically inserts the decimal character with the specified number of decimal places).<byte value="xd"/>
<byte value="xd"/>
Local Number Format<byte value="xd"/>
Shows the numbers on the display and the tape with the separators of your country (in Germany 1.234,56 instead of 1,234.56).  Copy puts the number on the Clipboard as it is shown, and Paste takes both forms.  Saved tapes and the other files keep the program&apos;s own form, so a tape saved with this setting loads anywhere.</source>
        <translation>Zifferngruppierung<byte value="xd"/>
Schaltet das Gruppierungszeichen (das Tausendertrennzeichen) ein und aus.  Wenn Sie ein Ergebnis kopieren und in eine andere Anwendung einfügen möchten, verlangt diese unter Umständen Daten ohne Gruppierungszeichen.  Schalten Sie die Zifferngruppierung dann beim Kopieren vorübergehend aus.<byte value="xd"/>
<byte value="xd"/>
Dezimalstellen<byte value="xd"/>
Hier wählen Sie Gleitkomma-Ergebnisse (die Zahl der Dezimalstellen richtet sich nach dem Ergebnis), feste Dezimalstellen (immer 0, 1, 2, 3 oder 4 Stellen) und ob Sie das automatische Komma möchten (es setzt das Dezimaltrennzeichen selbst, mit der eingestellten Zahl von Dezimalstellen).<byte value="xd"/>
<byte value="xd"/>
Landesübliches Zahlenformat<byte value="xd"/>
Zeigt die Zahlen in der Anzeige und auf dem Streifen mit den Trennzeichen Ihres Landes (in Deutschland 1.234,56 statt 1,234.56).  Kopieren legt die Zahl so in die Zwischenablage, wie sie angezeigt wird, und Einfügen nimmt beide Formen an.  Gespeicherte Streifen und die anderen Dateien behalten die programmeigene Form, sodass sich ein mit dieser Einstellung gespeicherter Streifen überall laden lässt.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Streifen löschen</translation>
    </message>
    <message>
        <source>Shift+Esc</source>
        <translation>Umschalt+Esc</translation>
    </message>
    <message>
        <source>Convert units</source>
        <translation>Einheiten umrechnen</translation>
    </message>
    <message>
        <source>Second memory bank</source>
        <translation>Zweiter Speicher</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Feed tape</source>
        <translation>Streifen vorschieben</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>Area calculator</source>
        <translation>Flächenrechner</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Strg+L</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Add tax</source>
        <translation>Steuer aufschlagen</translation>
    </message>
    <message>
        <source>Volume calculator</source>
        <translation>Volumenrechner</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>= or Enter</source>
        <translation>= oder Eingabe</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechselgeld</translation>
    </message>
    <message>
        <source>Loan calculator</source>
        <translation>Kreditrechner</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Speicher setzen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Strg+M</translation>
    </message>
    <message>
        <source>Plus or minus</source>
        <translation>Vorzeichenwechsel</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Strg+Umschalt+P</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
</context>
<context>
    <name>LoadProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save Tape</source>
        <translation>Streifen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load Tape</source>
        <translation>Streifen &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Export Tape...</source>
        <translation>Streifen &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print Tape</source>
        <translation>Streifen &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Remember Tape</source>
        <translation>Streifen &amp;merken</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Copy &amp;Line</source>
        <translation>&amp;Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>S&amp;treifen kopieren</translation>
    </message>
    <message>
        <source>U&amp;se Number</source>
        <translation>Zahl ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>Correct &amp;Entry...</source>
        <translation>Eingabe k&amp;orrigieren...</translation>
    </message>
    <message>
        <source>&amp;Undo Correction</source>
        <translation>Korrektur rückgän&amp;gig machen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Digit &amp;grouping</source>
        <translation>&amp;Zifferngruppierung</translation>
    </message>
    <message>
        <source>&amp;Decimals</source>
        <translation>&amp;Dezimalstellen</translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translation>&amp;Gleitkomma</translation>
    </message>
    <message>
        <source>&amp;0 Decimal</source>
        <translation>&amp;0 Dezimalstellen</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 Dezimalstelle</translation>
    </message>
    <message>
        <source>&amp;2 Decimal</source>
        <translation>&amp;2 Dezimalstellen</translation>
    </message>
    <message>
        <source>&amp;3 Decimal</source>
        <translation>&amp;3 Dezimalstellen</translation>
    </message>
    <message>
        <source>&amp;4 Decimal</source>
        <translation>&amp;4 Dezimalstellen</translation>
    </message>
    <message>
        <source>&amp;Auto Decimal</source>
        <translation>&amp;Automatisches Komma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Equivalents</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quorix</translation>
    </message>
    <message>
        <source>N&amp;ote...</source>
        <translation>&amp;Notiz...</translation>
    </message>
    <message>
        <source>&amp;Local Number Format</source>
        <translation>&amp;Landesübliches Zahlenformat</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>-Example-<byte value="xd"/>
A 10&apos; x 10&apos; x 4&quot; area would require 1.24 Cu.Yards Of concrete.</source>
        <translation>-Beispiel-<byte value="xd"/>
Für 3 m x 3 m x 10 cm braucht man 0,9 Kubikmeter Beton.</translation>
    </message>
</context>
<context>
    <name>Mnemonics</name>
    <message>
        <source>Keyboard: %1</source>
        <translation>Tastatur: %1</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <translation>%1. Tastatur: %2</translation>
    </message>
</context>
<context>
    <name>RecentTapesMenu</name>
    <message>
        <source>Recent &amp;Tapes</source>
        <translation>&amp;Zuletzt verwendete Streifen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Recent Tapes</source>
        <translation>Zuletzt verwendete Streifen</translation>
    </message>
    <message>
        <source>The tape file is no longer there:
%1

It has been taken off the list.</source>
        <translation>Die Streifendatei ist nicht mehr vorhanden:
%1

Sie wurde aus der Liste entfernt.</translation>
    </message>
</context>
<context>
    <name>RememberTape</name>
    <message>
        <source>Another Quorix window keeps the remembered tape; this window&apos;s tape is not remembered.</source>
        <translation>Ein anderes Quorix-Fenster hält den gemerkten Streifen; der Streifen dieses Fensters wird nicht gemerkt.</translation>
    </message>
    <message>
        <source>The remembered tape could not be taken for this window (%1: %2); its tape is not remembered.</source>
        <translation>Der gemerkte Streifen konnte nicht für dieses Fenster übernommen werden (%1: %2); sein Streifen wird nicht gemerkt.</translation>
    </message>
    <message>
        <source>Remember Tape</source>
        <translation>Streifen merken</translation>
    </message>
    <message>
        <source>Putting back the remembered tape...</source>
        <translation>Gemerkter Streifen wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>No remembered tape was found; the tape starts empty.</source>
        <translation>Kein gemerkter Streifen gefunden; der Streifen beginnt leer.</translation>
    </message>
    <message>
        <source>The remembered tape was not put back; it is kept for the next start.</source>
        <translation>Der gemerkte Streifen wurde nicht wiederhergestellt; er bleibt für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>The tape is too large to be remembered (at most %1 lines and %2 MB of text are kept).
Save it as a file instead?</source>
        <translation>Der Streifen ist zu groß, um ihn zu merken (höchstens %1 Zeilen und %2 MB Text werden aufbewahrt).
Stattdessen als Datei speichern?</translation>
    </message>
    <message>
        <source>&amp;Save as File...</source>
        <translation>Als Datei &amp;speichern...</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Schließen, &amp;ohne zu merken</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1:
%2</source>
        <translation>Der Streifen konnte nicht in %1 aufbewahrt werden:
%2</translation>
    </message>
    <message>
        <source>The remembered tape could not be read, and the tape starts empty. It was kept as</source>
        <translation>Der gemerkte Streifen konnte nicht gelesen werden, und der Streifen beginnt leer. Er wurde aufbewahrt als</translation>
    </message>
    <message>
        <source>The remembered tape could not be read, and the tape starts empty. It stays where it is:</source>
        <translation>Der gemerkte Streifen konnte nicht gelesen werden, und der Streifen beginnt leer. Er bleibt, wo er ist:</translation>
    </message>
</context>
<context>
    <name>TapeCommands</name>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Open Tape File</source>
        <translation>Streifendatei öffnen</translation>
    </message>
    <message>
        <source>Save Tape</source>
        <translation>Streifen speichern</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1:
%2</source>
        <translation>Der Streifen konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>File was saved as: </source>
        <translation>Datei gespeichert als: </translation>
    </message>
    <message>
        <source>Load Tape</source>
        <translation>Streifen laden</translation>
    </message>
    <message>
        <source>Loading the tape...</source>
        <translation>Streifen wird geladen...</translation>
    </message>
    <message>
        <source>The tape could not be loaded from %1:
%2</source>
        <translation>Der Streifen konnte nicht aus %1 geladen werden:
%2</translation>
    </message>
    <message>
        <source>Save the tape before closing?</source>
        <translation>Streifen vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Quorix tapes (*.qtape)</source>
        <translation>Quorix-Streifen (*.qtape)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Print Tape</source>
        <translation>Streifen drucken</translation>
    </message>
    <message>
        <source>The tape cannot be printed: Quorix&apos;s printing module (%1) was not found or could not be loaded. Reinstalling Quorix puts it back.

%2</source>
        <translation>Der Streifen kann nicht gedruckt werden: Das Druckmodul von Quorix (%1) wurde nicht gefunden oder konnte nicht geladen werden. Eine Neuinstallation von Quorix stellt es wieder her.

%2</translation>
    </message>
</context>
<context>
    <name>TapeCorrections</name>
    <message>
        <source>The tape is empty: there is no entry to correct.</source>
        <translation>Der Streifen ist leer: Es gibt keine Eingabe zu korrigieren.</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Entry removed</source>
        <translation>Eingabe entfernt</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Recalculating the tape...</source>
        <translation>Streifen wird neu berechnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Correct Entry</source>
        <translation>Eingabe korrigieren</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 Zeile geändert</translation>
    </message>
    <message>
        <source>%1 lines changed</source>
        <translation>%1 Zeilen geändert</translation>
    </message>
</context>
<context>
    <name>TapeDocumentCommands</name>
    <message>
        <source>Copy Line</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>This line shows no number to copy.</source>
        <translation>Diese Zeile zeigt keine Zahl, die kopiert werden kann.</translation>
    </message>
    <message>
        <source>Copy Tape</source>
        <translation>Streifen kopieren</translation>
    </message>
    <message>
        <source>The tape is too large to copy (more than 4,000,000 lines or 256 MB of text).</source>
        <translation>Der Streifen ist zu groß zum Kopieren (mehr als 4.000.000 Zeilen oder 256 MB Text).</translation>
    </message>
    <message>
        <source>Use Number</source>
        <translation>Zahl übernehmen</translation>
    </message>
    <message>
        <source>This line shows no number that can be entered here.</source>
        <translation>Diese Zeile zeigt keine Zahl, die hier eingegeben werden kann.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Only a tape line that shows a number can carry a note.</source>
        <translation>Nur eine Streifenzeile, die eine Zahl zeigt, kann eine Notiz tragen.</translation>
    </message>
</context>
<context>
    <name>TapeExport</name>
    <message>
        <source>Export Tape</source>
        <translation>Streifen exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported to %1:
%2</source>
        <translation>Der Streifen konnte nicht nach %1 exportiert werden:
%2</translation>
    </message>
    <message>
        <source>File was saved as: </source>
        <translation>Datei gespeichert als: </translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The tape is too large to be loaded back (more than 4,000,000 lines or 256 MB of text).</source>
        <translation>Der Streifen ist zu groß, um wieder geladen zu werden (mehr als 4.000.000 Zeilen oder 256 MB Text).</translation>
    </message>
    <message>
        <source>It is not a Quorix tape that can be read: it is damaged, or its record does not give its tape.</source>
        <translation>Es ist kein lesbarer Quorix-Streifen: Er ist beschädigt, oder seine Aufzeichnung ergibt nicht seinen Streifen.</translation>
    </message>
    <message>
        <source>It is a Quorix tape of a newer version than this Quorix reads.</source>
        <translation>Es ist ein Quorix-Streifen einer neueren Version, als dieses Quorix lesen kann.</translation>
    </message>
</context>
<context>
    <name>TapeSpeech</name>
    <message>
        <source>%1 plus</source>
        <translation>%1 plus</translation>
    </message>
    <message>
        <source>%1 minus</source>
        <translation>%1 minus</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 mal</translation>
    </message>
    <message>
        <source>%1 divided by</source>
        <translation>%1 geteilt durch</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>%1 percent plus</source>
        <translation>%1 Prozent plus</translation>
    </message>
    <message>
        <source>%1 percent minus</source>
        <translation>%1 Prozent minus</translation>
    </message>
    <message>
        <source>%1 percent times</source>
        <translation>%1 Prozent mal</translation>
    </message>
    <message>
        <source>%1 percent divided by</source>
        <translation>%1 Prozent geteilt durch</translation>
    </message>
    <message>
        <source>%1 tax</source>
        <translation>%1 Steuer</translation>
    </message>
    <message>
        <source>%1 memory store</source>
        <translation>%1 in den Speicher</translation>
    </message>
    <message>
        <source>%1 memory add</source>
        <translation>%1 zum Speicher addiert</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hexadezimal</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binär</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>oktal</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dezimal</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>Summe %1</translation>
    </message>
    <message>
        <source>total hex %1</source>
        <translation>Summe hexadezimal %1</translation>
    </message>
    <message>
        <source>total binary %1</source>
        <translation>Summe binär %1</translation>
    </message>
    <message>
        <source>total octal %1</source>
        <translation>Summe oktal %1</translation>
    </message>
    <message>
        <source>total decimal %1</source>
        <translation>Summe dezimal %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>change %1</source>
        <translation>Wechselgeld %1</translation>
    </message>
    <message>
        <source>%1 tendered, less %2</source>
        <translation>%1 gegeben, abzüglich %2</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>kopiert %1</translation>
    </message>
    <message>
        <source>memory %1 clear</source>
        <translation>Speicher %1 gelöscht</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>kein Wechselgeld</translation>
    </message>
    <message>
        <source>corrected</source>
        <translation>korrigiert</translation>
    </message>
</context>
<context>
    <name>TapeView</name>
    <message>
        <source>Tape</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Newest line: %1</source>
        <translation>Neueste Zeile: %1</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Nautical Miles</source>
        <translation>Seemeilen</translation>
    </message>
    <message>
        <source>Light Years</source>
        <translation>Lichtjahre</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Teaspoons</source>
        <translation>Teelöffel</translation>
    </message>
    <message>
        <source>Tablespoons</source>
        <translation>Esslöffel</translation>
    </message>
    <message>
        <source>Fluid Ounces</source>
        <translation>Flüssigunzen</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Tassen (Cups)</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pints</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Cu.Inches</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>Cu.Feet</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>Cu.Yards</source>
        <translation>Kubikyards</translation>
    </message>
    <message>
        <source>Milliliters (cc)</source>
        <translation>Milliliter (cm³)</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Cu.Meters</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>Bushels</source>
        <translation>Bushel</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund (lb)</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>US-Tonnen</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>Milligramm</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tonnen</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Stones</translation>
    </message>
    <message>
        <source>Carats</source>
        <translation>Karat</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Sq.Inches</source>
        <translation>Quadratzoll</translation>
    </message>
    <message>
        <source>Sq.Feet</source>
        <translation>Quadratfuß</translation>
    </message>
    <message>
        <source>Sq.Yards</source>
        <translation>Quadratyards</translation>
    </message>
    <message>
        <source>Sq.Miles</source>
        <translation>Quadratmeilen</translation>
    </message>
    <message>
        <source>Sq.Millimeters</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>Sq.Centimeters</source>
        <translation>Quadratzentimeter</translation>
    </message>
    <message>
        <source>Sq.Meters</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>Sq.Kilometers</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation>Hektar</translation>
    </message>
    <message>
        <source>Acres</source>
        <translation>Acres</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Inches/sec</source>
        <translation>Zoll/s</translation>
    </message>
    <message>
        <source>Feet/sec</source>
        <translation>Fuß/s</translation>
    </message>
    <message>
        <source>Feet/min</source>
        <translation>Fuß/min</translation>
    </message>
    <message>
        <source>Miles/hr</source>
        <translation>Meilen/h</translation>
    </message>
    <message>
        <source>Centimeters/sec</source>
        <translation>Zentimeter/s</translation>
    </message>
    <message>
        <source>Meters/sec</source>
        <translation>Meter/s</translation>
    </message>
    <message>
        <source>Meters/min</source>
        <translation>Meter/min</translation>
    </message>
    <message>
        <source>kilometers/hr</source>
        <translation>Kilometer/h</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Mach</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months (30 Days)</source>
        <translation>Monate (30 Tage)</translation>
    </message>
    <message>
        <source>Years (365 Days)</source>
        <translation>Jahre (365 Tage)</translation>
    </message>
    <message>
        <source>Cu.Miles</source>
        <translation>Kubikmeilen</translation>
    </message>
    <message>
        <source>Cu.Millimeters</source>
        <translation>Kubikmillimeter</translation>
    </message>
    <message>
        <source>Cu.Centimeters</source>
        <translation>Kubikzentimeter</translation>
    </message>
    <message>
        <source>Cu.Kilometers</source>
        <translation>Kubikkilometer</translation>
    </message>
</context>
<context>
    <name>WindowJournal</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>MMM dd, yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>(no home folder)</source>
        <translation>(kein persönlicher Ordner)</translation>
    </message>
    <message>
        <source>the tape is too large to keep</source>
        <translation>der Streifen ist zu groß zum Aufbewahren</translation>
    </message>
    <message>
        <source>This window&apos;s work cannot be kept in %1 (%2); if Quorix ends unexpectedly, it is lost. Save the tape to keep it.</source>
        <translation>Die Arbeit dieses Fensters kann nicht in %1 festgehalten werden (%2); endet Quorix unerwartet, geht sie verloren. Speichern Sie den Streifen, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Another Quorix did not close properly either: its tape is offered at the next start.</source>
        <translation>Ein weiteres Quorix wurde ebenfalls nicht richtig beendet: Sein Streifen wird beim nächsten Start angeboten.</translation>
    </message>
    <message>
        <source>stays as %1</source>
        <translation>bleibt als %1 erhalten</translation>
    </message>
    <message>
        <source>is kept as %1 until the next start</source>
        <translation>wird bis zum nächsten Start als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>Quorix did not close properly. Restore the tape it had (%1, last change at %2)?</source>
        <translation>Quorix wurde nicht richtig beendet. Den damaligen Streifen wiederherstellen (%1, letzte Änderung um %2)?</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>

The end of its journal is damaged: the tape comes back as it was at the last change that was kept whole.</source>
        <translation>

Das Ende seines Journals ist beschädigt: Der Streifen kommt so zurück, wie er bei der letzten vollständig erhaltenen Änderung war.</translation>
    </message>
    <message>
        <source>The tape could not be restored: its journal does not add up. It %1.</source>
        <translation>Der Streifen konnte nicht wiederhergestellt werden: Sein Journal ist nicht stimmig. Es %1.</translation>
    </message>
    <message>
        <source>Restoring the tape...</source>
        <translation>Streifen wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Quorix did not close properly, but the journal of its tape cannot be read. It stays as</source>
        <translation>Quorix wurde nicht richtig beendet, aber das Journal seines Streifens kann nicht gelesen werden. Es bleibt erhalten als</translation>
    </message>
    <message>
        <source>Quorix did not close properly, but the journal of its tape cannot be read. It is kept until the next start as</source>
        <translation>Quorix wurde nicht richtig beendet, aber das Journal seines Streifens kann nicht gelesen werden. Es wird bis zum nächsten Start aufbewahrt als</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>quorix::AboutWindow</name>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>About Quorix</source>
        <translation>Über Quorix</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>View EULA</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>quorix::ConversionWindow</name>
    <message>
        <source>Convert from %1</source>
        <translation>Umrechnen von %1</translation>
    </message>
</context>
<context>
    <name>quorix::CorrectEntryWindow</name>
    <message>
        <source>Correct Entry</source>
        <translation>Eingabe korrigieren</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tape line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Entered as</source>
        <translation>Eingegeben</translation>
    </message>
    <message>
        <source>Entered (%1)</source>
        <translation>Eingabe (%1)</translation>
    </message>
    <message>
        <source>New number</source>
        <translation>Neue Zahl</translation>
    </message>
    <message>
        <source>Not a number that can be entered here</source>
        <translation>Keine Zahl, die hier eingegeben werden kann</translation>
    </message>
</context>
<context>
    <name>quorix::FindBar</name>
    <message>
        <source>Find on the tape</source>
        <translation>Auf dem Streifen suchen</translation>
    </message>
    <message>
        <source>Number to find</source>
        <translation>Gesuchte Zahl</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
</context>
<context>
    <name>quorix::HelpWindow</name>
    <message>
        <source>Quorix Help</source>
        <translation>Quorix-Hilfe</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>quorix::KeyboardInput</name>
    <message>
        <source>Keyboard input</source>
        <translation>Tastatureingabe</translation>
    </message>
</context>
<context>
    <name>quorix::LoanWindow</name>
    <message>
        <source>Loan Calculator</source>
        <translation>Kreditrechner</translation>
    </message>
    <message>
        <source>Total Number of Payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Yearly Principal + Interest</source>
        <translation>Tilgung + Zinsen pro Jahr</translation>
    </message>
    <message>
        <source>Principal Amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Finance Charges</source>
        <translation>Zinskosten</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
    <message>
        <source>Principal/Payoff  Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Number of Payments made</source>
        <translation>Bereits gezahlte Raten</translation>
    </message>
    <message>
        <source>Annual Interest (e.g., 8.25)</source>
        <translation>Jahreszins (z. B. 8.25)</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Kreditsumme</translation>
    </message>
    <message>
        <source>Monthly Payments</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Duration of Loan (in Years)</source>
        <translation>Laufzeit (in Jahren)</translation>
    </message>
</context>
<context>
    <name>quorix::MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Calculator keyboard</source>
        <translation>Rechnertastatur</translation>
    </message>
    <message>
        <source>Type numbers and operators. Tab moves to the keys, Esc comes back here.</source>
        <translation>Zahlen und Rechenzeichen eintippen. Tab wechselt zu den Tasten, Esc kehrt hierher zurück.</translation>
    </message>
    <message>
        <source>The number shown</source>
        <translation>Die angezeigte Zahl</translation>
    </message>
    <message>
        <source>Second memory bank in use</source>
        <translation>Zweiter Speicher aktiv</translation>
    </message>
    <message>
        <source>Number system</source>
        <translation>Zahlensystem</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Tastatur: %1</translation>
    </message>
    <message>
        <source>Number system. Keyboard: %1</source>
        <translation>Zahlensystem. Tastatur: %1</translation>
    </message>
    <message>
        <source>%1 - Quorix</source>
        <translation>%1 - Quorix</translation>
    </message>
</context>
<context>
    <name>quorix::MeasureWindow</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation>Flächenrechner</translation>
    </message>
    <message>
        <source>Volume Calculator</source>
        <translation>Volumenrechner</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Zoll/Fuß</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>quorix::NoteWindow</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Empty: no note</source>
        <translation>Leer: keine Notiz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tape line</source>
        <translation>Zeile</translation>
    </message>
</context>
<context>
    <name>quorix::OptionsWindow</name>
    <message>
        <source>Quorix Options</source>
        <translation>Quorix-Optionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tax Rate (%)</source>
        <translation>Steuersatz (%)</translation>
    </message>
</context>
<context>
    <name>quorix::TapeView</name>
    <message>
        <source>N&amp;ote...</source>
        <translation>&amp;Notiz...</translation>
    </message>
</context>
</TS>
