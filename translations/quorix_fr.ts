<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1 unit</source>
        <translation>Unité pour %1</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source> Item</source>
        <translation> article</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> articles</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Clear tape history?  This also clears current calculations!<byte value="xd"/>
</source>
        <translation>Effacer toute la bande ?  Le calcul en cours est effacé lui aussi !<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>Corrections</name>
    <message>
        <source>Only a line that shows a number you entered can be corrected: an operator line, a +Tax line, an MS or M+ line, or the amount tendered for Chg.</source>
        <translation>Seule une ligne qui montre un nombre saisi peut être corrigée : une ligne d&apos;opération, une ligne +Tax, une ligne MS ou M+, ou le montant remis pour Chg.</translation>
    </message>
    <message>
        <source>The tape cannot be recalculated: replaying its record does not give the same lines.</source>
        <translation>La bande ne peut pas être recalculée : rejouer son historique ne redonne pas les mêmes lignes.</translation>
    </message>
    <message>
        <source>This change cannot be made: a Paste of what Copy copied would then paste text that is not a number, and such a paste cannot be replayed.</source>
        <translation>Cette modification est impossible : coller ce qui a été copié collerait alors un texte qui n&apos;est pas un nombre, et un tel collage ne peut pas être rejoué.</translation>
    </message>
    <message>
        <source>This line came from a loaded tape file, which holds no record of how it was made. Lines added since the tape was loaded can be corrected.</source>
        <translation>Cette ligne vient d&apos;un fichier de bande chargé, qui ne garde pas trace de la façon dont elle a été produite. Les lignes ajoutées depuis le chargement peuvent être corrigées.</translation>
    </message>
    <message>
        <source>This entry cannot be corrected: a report (of the conversion, loan, area or volume window) was written on the tape after it, and a report cannot be recalculated.</source>
        <translation>Cette entrée ne peut pas être corrigée : un rapport (de la fenêtre de conversion, de prêt, de surface ou de volume) a été écrit sur la bande après elle, et un rapport ne peut pas être recalculé.</translation>
    </message>
    <message>
        <source>This entry cannot be corrected: text that is not a number was pasted after it, and such a paste cannot be replayed.</source>
        <translation>Cette entrée ne peut pas être corrigée : un texte qui n&apos;est pas un nombre a été collé après elle, et un tel collage ne peut pas être rejoué.</translation>
    </message>
    <message>
        <source>This line cannot be corrected: the record of how the tape was made starts after it.</source>
        <translation>Cette ligne ne peut pas être corrigée : l&apos;historique de la bande commence après elle.</translation>
    </message>
    <message>
        <source>This entry cannot be removed: the calculation it belongs to began before the record of the tape starts.</source>
        <translation>Cette entrée ne peut pas être supprimée : le calcul dont elle fait partie a commencé avant le début de l&apos;historique de la bande.</translation>
    </message>
    <message>
        <source>There is no correction to undo.</source>
        <translation>Il n&apos;y a aucune correction à annuler.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorix Overview</source>
        <translation>Présentation de Quorix</translation>
    </message>
    <message>
        <source>Menu Items</source>
        <translation>Commandes des menus</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Numeric Buttons</source>
        <translation>Touches numériques</translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <translation>Touches d&apos;opération</translation>
    </message>
    <message>
        <source>Clear Buttons</source>
        <translation>Touches d&apos;effacement</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <translation>Touches de mémoire</translation>
    </message>
    <message>
        <source>Function Buttons</source>
        <translation>Touches de fonction</translation>
    </message>
    <message>
        <source>Special Function Buttons</source>
        <translation>Touches spéciales</translation>
    </message>
    <message>
        <source>Conversion Button</source>
        <translation>Touche de conversion</translation>
    </message>
    <message>
        <source>Number System Option Buttons</source>
        <translation>Systèmes de numération</translation>
    </message>
    <message>
        <source>Keyboard Equivalents</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Licence (en anglais)</translation>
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
        <translation>Quorix offre une interface simple et facile à utiliser, avec des fonctions si pratiques que vous vous demanderez comment vous avez pu vous en passer !<byte value="xd"/>
<byte value="xd"/>
Quelques fonctions de Quorix...<byte value="xd"/>
 * Facile à installer - un paquet Debian le place<byte value="xd"/>
    dans le menu des applications de votre bureau<byte value="xd"/>
 * Petit (moins de 500 Ko) et portable - lancé depuis<byte value="xd"/>
    un dossier qui contient son Quorix.ini, il y<byte value="xd"/>
    garde ses réglages<byte value="xd"/>
 * Fonctionne sur les bureaux Linux avec Qt 6.4<byte value="xd"/>
    ou plus récent<byte value="xd"/>
 * Systèmes décimal, binaire, hexadécimal et octal<byte value="xd"/>
    (avec conversion)<byte value="xd"/>
 * Bande de calcul imprimable et enregistrable<byte value="xd"/>
 * Calcul de prêt<byte value="xd"/>
 * Calcul de surface et de volume, en métrique ou<byte value="xd"/>
    en unités impériales, toutes unités mélangées<byte value="xd"/>
 * Plus de 60 conversions d&apos;unités dans les catégories<byte value="xd"/>
    Température, Longueur, Volume, Poids,<byte value="xd"/>
    Surface, Vitesse et Temps<byte value="xd"/>
 * Virgule flottante, décimales fixes et automatiques<byte value="xd"/>
 * Touche de taxe<byte value="xd"/>
 * Touche de monnaie à rendre<byte value="xd"/>
 * Touches de mémoire<byte value="xd"/>
 * Compteur d&apos;articles<byte value="xd"/>
 * Et bien plus encore !</translation>
    </message>
    <message>
        <source>Expand and click on an item for instructions.</source>
        <translation>Dépliez une rubrique et cliquez sur un élément pour en lire le mode d&apos;emploi.</translation>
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
        <translation>Rubriques d&apos;aide<byte value="xd"/>
Cette fenêtre d&apos;aide.  Cliquez sur une catégorie dans l&apos;arborescence de gauche pour en lire le mode d&apos;emploi.<byte value="xd"/>
<byte value="xd"/>
Raccourcis clavier<byte value="xd"/>
Ouvre la page d&apos;aide des raccourcis clavier, un tableau des touches de la calculatrice et de leurs équivalents au clavier.<byte value="xd"/>
<byte value="xd"/>
À propos de Quorix<byte value="xd"/>
Fenêtre qui affiche le nom du programme et sa version.</translation>
    </message>
    <message>
        <source>These are buttons 0-9 and A-F (Hexadecimal).  You may click on these buttons or use your keyboard/keypad buttons to enter a number.</source>
        <translation>Ce sont les touches 0-9 et A-F (hexadécimal).  Vous pouvez cliquer sur ces touches ou saisir un nombre au clavier ou au pavé numérique.</translation>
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
        <translation>Ce sont les touches +, -, ×, ÷ et =. Vous pouvez cliquer sur ces touches ou utiliser le clavier ou le pavé numérique.<byte value="xd"/>
<byte value="xd"/>
1. Saisissez un nombre de votre calcul.<byte value="xd"/>
<byte value="xd"/>
2. Utilisez + pour additionner, - pour soustraire, × pour multiplier, ÷ pour diviser.<byte value="xd"/>
<byte value="xd"/>
3. Saisissez le nombre suivant de votre calcul.  <byte value="xd"/>
<byte value="xd"/>
4. Une fois les nombres et les opérateurs saisis, appuyez sur = ou sur Entrée pour obtenir le résultat.</translation>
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
        <translation>Ce sont les touches Back, CE, Clear et CT.  Vous pouvez cliquer sur ces touches ou utiliser les touches équivalentes du clavier.<byte value="xd"/>
<byte value="xd"/>
Back - Clavier : Retour arrière<byte value="xd"/>
Supprime le dernier chiffre de l&apos;affichage.<byte value="xd"/>
<byte value="xd"/>
CE - Clavier : Suppr<byte value="xd"/>
Efface seulement le nombre en cours dans l&apos;affichage.  Le calcul en cours n&apos;est pas effacé.<byte value="xd"/>
<byte value="xd"/>
Clear - Clavier : Échap<byte value="xd"/>
Efface entièrement l&apos;affichage et le calcul en cours.<byte value="xd"/>
<byte value="xd"/>
CT - Clavier : Maj + Échap<byte value="xd"/>
Efface l&apos;affichage, le calcul en cours et la bande.</translation>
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
        <translation>Ce sont les touches M+, MS, MR, MC et 2nd.  Elles servent à manipuler les deux mémoires.  Cliquez sur ces touches pour les utiliser.<byte value="xd"/>
<byte value="xd"/>
M+<byte value="xd"/>
Ajout en mémoire.  Ajoute le contenu de l&apos;affichage à la mémoire en cours.<byte value="xd"/>
<byte value="xd"/>
MS<byte value="xd"/>
Mise en mémoire.  Remplace le contenu de la mémoire en cours par celui de l&apos;affichage.<byte value="xd"/>
<byte value="xd"/>
MR<byte value="xd"/>
Rappel de la mémoire.  Place le contenu de la mémoire en cours dans l&apos;affichage.<byte value="xd"/>
<byte value="xd"/>
MC<byte value="xd"/>
Effacement de la mémoire.  Efface le contenu de la mémoire en cours.<byte value="xd"/>
<byte value="xd"/>
2nd<byte value="xd"/>
Passe de la mémoire 1 à la mémoire 2 et inversement.</translation>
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
        <translation>Ce sont les touches %, +Tax, Chg et 1/x.  Vous pouvez cliquer sur ces touches ou utiliser les touches équivalentes du clavier.<byte value="xd"/>
<byte value="xd"/>
% - Clavier : %<byte value="xd"/>
La touche % calcule un pourcentage du nombre saisi auparavant.<byte value="xd"/>
<byte value="xd"/>
+Tax - Clavier : t<byte value="xd"/>
La touche +Tax ajoute la taxe (définie dans la fenêtre Options) au nombre saisi auparavant.<byte value="xd"/>
<byte value="xd"/>
Chg - Clavier : g<byte value="xd"/>
La touche Chg s&apos;utilise comme une caisse enregistreuse pour calculer la monnaie à rendre sur le total précédent.  Elle s&apos;emploie une fois le calcul totalisé avec = ou Entrée.  Saisissez ensuite un montant et cliquez sur Chg ou appuyez sur g.  Quorix calcule alors la monnaie entre le nouveau montant et le total précédent, par exemple 2.00 + 1.50 = 3.50.  5.00 Chg donne 5.00 - 3.50 = 1.50 CH<byte value="xd"/>
<byte value="xd"/>
1/x - Clavier : r<byte value="xd"/>
Calcule l&apos;inverse (1 divisé par le nombre) du contenu de l&apos;affichage.</translation>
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
        <translation>Ce sont les touches Feed, Area, Vol et Loan.  Ce sont des touches spéciales qu&apos;on ne trouve pas sur la plupart des calculatrices.  Cliquez sur ces touches pour les utiliser.<byte value="xd"/>
<byte value="xd"/>
Feed<byte value="xd"/>
Fait avancer la bande d&apos;une ligne vide.<byte value="xd"/>
<byte value="xd"/>
Area<byte value="xd"/>
Ouvre une petite fenêtre qui demande la longueur et la largeur.  Vous pouvez mélanger les unités (pouces, pieds, etc.), mais en restant soit en métrique, soit en unités impériales.  Choisissez ensuite l&apos;unité du résultat et cliquez sur Calculer pour obtenir la surface.  La longueur, la largeur et les unités, ainsi que le choix entre métrique et impérial, sont enregistrés dans le fichier .ini et repris à chaque clic sur Area.  Le bouton Effacer les remet à zéro.<byte value="xd"/>
<byte value="xd"/>
Vol<byte value="xd"/>
Cette touche ressemble à Area, mais ajoute une profondeur pour calculer le volume.  Là encore, toutes les unités peuvent être mélangées.  Il est ainsi facile de calculer par exemple une quantité de béton - 10 pieds de long sur 10 pieds de large et 4 pouces de profondeur donnent 1.24 yard cube de béton.<byte value="xd"/>
<byte value="xd"/>
Loan<byte value="xd"/>
Ouvre une fenêtre de calcul de prêt.  Saisissez simplement le montant emprunté, le taux d&apos;intérêt annuel et la durée du prêt.  Cliquez sur Calculer et Quorix calcule les mensualités, le capital, les intérêts et d&apos;autres informations utiles sur le prêt.  Si vous indiquez un nombre dans le champ facultatif « Échéances déjà payées », Quorix calcule même le capital restant dû.  Tous les montants sont enregistrés automatiquement dans le fichier .ini et repris à chaque clic sur Loan.  Le bouton Effacer les remet à zéro.</translation>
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
Cette touche ouvre un petit menu et vous permet de choisir parmi plus de 60 conversions en deux clics.  <byte value="xd"/>
<byte value="xd"/>
1. Vérifiez que le nombre à convertir est dans l&apos;affichage.<byte value="xd"/>
<byte value="xd"/>
2. Cliquez sur la touche Cnv - une petite fenêtre de menu s&apos;ouvre.<byte value="xd"/>
<byte value="xd"/>
3. Ouvrez une catégorie en cliquant sur le + ou en double-cliquant sur la catégorie.<byte value="xd"/>
<byte value="xd"/>
4. Cliquez sur l&apos;unité dans laquelle est exprimé le nombre de l&apos;affichage (par exemple cuillères à café).<byte value="xd"/>
<byte value="xd"/>
5. C&apos;est tout !  Le résultat dans toutes les unités de cette catégorie s&apos;affiche sur la bande.</translation>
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
        <translation>Quatre systèmes de numération sont disponibles : décimal, hexadécimal, binaire et octal.  Passer de l&apos;un à l&apos;autre avec un nombre dans l&apos;affichage convertit ce nombre dans le système choisi.<byte value="xd"/>
<byte value="xd"/>
Dec<byte value="xd"/>
Le système de numération courant, avec les entiers, les décimaux et les nombres négatifs.  Toutes les touches sont disponibles.<byte value="xd"/>
<byte value="xd"/>
Hex<byte value="xd"/>
Un système de numération en base 16, écrit avec les chiffres 0-9 et A (10 en décimal) à F (15 en décimal).  Les touches qui n&apos;ont pas de sens dans ce système (dont beaucoup de touches de fonction et de touches spéciales) sont désactivées.<byte value="xd"/>
<byte value="xd"/>
Bin<byte value="xd"/>
Un système de numération en base 2, où les valeurs s&apos;écrivent avec deux chiffres, 0 et 1.  Les touches qui n&apos;ont pas de sens dans ce système (dont beaucoup de touches de fonction et de touches spéciales) sont désactivées.<byte value="xd"/>
<byte value="xd"/>
Oct<byte value="xd"/>
Un système de numération en base 8, écrit avec les chiffres 0 à 7.  Les touches qui n&apos;ont pas de sens dans ce système (dont beaucoup de touches de fonction et de touches spéciales) sont désactivées.</translation>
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
        <translation>Copier<byte value="xd"/>
Copie la valeur de l&apos;affichage dans le presse-papiers, pour la coller dans un autre programme, etc.<byte value="xd"/>
<byte value="xd"/>
Coller<byte value="xd"/>
Colle la valeur du presse-papiers dans l&apos;affichage.<byte value="xd"/>
<byte value="xd"/>
Copier la ligne<byte value="xd"/>
Copie dans le presse-papiers le nombre de la ligne sélectionnée de la bande (trouvée avec Rechercher, ou choisie avec Ctrl+Haut et Ctrl+Bas ; sinon la dernière ligne), tel que la ligne le montre.<byte value="xd"/>
<byte value="xd"/>
Copier la bande<byte value="xd"/>
Copie toute la bande dans le presse-papiers telle qu&apos;Enregistrer la bande l&apos;écrit, pour la coller dans un courriel.<byte value="xd"/>
<byte value="xd"/>
Utiliser le nombre<byte value="xd"/>
Place le nombre de la ligne sélectionnée dans l&apos;affichage comme une nouvelle entrée, comme si vous l&apos;aviez tapé, dans le système de numération en cours (le nombre d&apos;une ligne hexadécimale devient décimal en Dec, etc.).<byte value="xd"/>
<byte value="xd"/>
Note...<byte value="xd"/>
Place une note de 80 caractères au plus à côté de la ligne sélectionnée de la bande (ou de la dernière ligne), par exemple Loyer ou Facture 4411 ; le menu contextuel de la ligne la propose aussi.  Toute ligne qui montre un nombre peut porter une note.  La note s&apos;affiche en gris à gauche du nombre (en entier quand vous pointez la ligne), est lue avec la ligne par les lecteurs d&apos;écran, imprimée dans la marge de gauche et gardée dans l&apos;export CSV, Mémoriser la bande et le journal ; une entrée corrigée garde sa note, et la note d&apos;une entrée supprimée part avec elle.  Une note ne fait jamais partie de la ligne : Copier la ligne, Enregistrer la bande et Copier la bande la laissent de côté.  Effacez le texte pour supprimer la note.<byte value="xd"/>
<byte value="xd"/>
Rechercher...<byte value="xd"/>
Ouvre une barre de recherche sous la bande.  Tapez un nombre comme la bande le montre ou comme vous le taperiez (1250 trouve 1,250.00), ou des mots d&apos;une note (loyer trouve la ligne notée Loyer) ; la première ligne qui le contient est sélectionnée, et la barre indique de quel résultat il s&apos;agit sur combien (3 sur 17).  Entrée ou F3 trouve la ligne suivante, Maj+F3 la précédente, en faisant le tour de la bande ; Échap ferme la barre et le clavier revient à la calculatrice.<byte value="xd"/>
<byte value="xd"/>
Rechercher le suivant, Rechercher le précédent<byte value="xd"/>
Va à la ligne suivante ou précédente qui contient le nombre ou les mots de note de la barre de recherche.<byte value="xd"/>
<byte value="xd"/>
Corriger l&apos;entrée...<byte value="xd"/>
Modifie ou supprime un nombre que vous avez saisi sur la bande (double-cliquez sur sa ligne, ou choisissez-la avec Ctrl+Haut et Ctrl+Bas, qui vont d&apos;une ligne avec un nombre à la suivante, ou Ctrl+Début et Ctrl+Fin pour la première et la dernière).  Tout ce qui suit est recalculé : les totaux, la mémoire, l&apos;affichage.  Les entrées antérieures au rapport d&apos;une fenêtre secondaire ou au collage d&apos;un texte qui n&apos;est pas un nombre ne peuvent pas être corrigées, pas plus que les lignes d&apos;un fichier de bande chargé.  Une ligne Copy sur la bande suit la correction, mais le presse-papiers garde ce qui a été copié : une correction ne le modifie pas.<byte value="xd"/>
<byte value="xd"/>
Annuler la correction<byte value="xd"/>
Revient sur la dernière correction ; les 100 dernières corrections depuis le dernier effacement de la bande peuvent être annulées (moins sur une très longue bande, où ce qu&apos;elles gardent ne peut dépasser 64 Mo).</translation>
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
        <translation>Touche	Clavier<byte value="xd"/>
---------	-------------<byte value="xd"/>
0-9	0-9<byte value="xd"/>
A-F	A-F<byte value="xd"/>
.	.<byte value="xd"/>
+/-	F9<byte value="xd"/>
<byte value="xd"/>
Back	Retour arrière<byte value="xd"/>
CE	Suppr<byte value="xd"/>
Clear	Échap<byte value="xd"/>
CT	Maj + Échap<byte value="xd"/>
<byte value="xd"/>
+	+<byte value="xd"/>
-	-<byte value="xd"/>
×	*<byte value="xd"/>
÷	/<byte value="xd"/>
=	= ou Entrée<byte value="xd"/>
%	%<byte value="xd"/>
<byte value="xd"/>
1/x	r<byte value="xd"/>
+Tax	t<byte value="xd"/>
Chg	g<byte value="xd"/>
Feed	&lt;FLÈCHE HAUT&gt;<byte value="xd"/>
Help	F1<byte value="xd"/>
<byte value="xd"/>
Copier	Ctrl+C<byte value="xd"/>
Coller	Ctrl+V<byte value="xd"/>
<byte value="xd"/>
MC	Ctrl+L<byte value="xd"/>
MR	Ctrl+R<byte value="xd"/>
MS	Ctrl+M<byte value="xd"/>
M+	Ctrl+Maj+P<byte value="xd"/>
2nd	Ctrl+N<byte value="xd"/>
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
Choisir une ligne de la bande	Ctrl+Haut, Ctrl+Bas<byte value="xd"/>
Choisir la première, la dernière	Ctrl+Début, Ctrl+Fin<byte value="xd"/>
Corriger l&apos;entrée...	F2<byte value="xd"/>
Annuler la correction	Ctrl+Z<byte value="xd"/>
<byte value="xd"/>
Rechercher...	Ctrl+F<byte value="xd"/>
Rechercher le suivant	F3 ou Entrée dans la barre de recherche<byte value="xd"/>
Rechercher le précédent	Maj+F3<byte value="xd"/>
Fermer la barre de recherche	Échap<byte value="xd"/>
Copier la ligne	Ctrl+Maj+L<byte value="xd"/>
Utiliser le nombre	Ctrl+U<byte value="xd"/>
Note...	Ctrl+Maj+N<byte value="xd"/>
<byte value="xd"/>
Tab et Maj+Tab déplacent une marque sur les systèmes de numération et les touches ; Espace ou Entrée appuie sur la touche marquée, et Échap retire la marque.  Là où la virgule est le séparateur décimal, la touche virgule tape le point.</translation>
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
        <translation>Enregistrer la bande<byte value="xd"/>
Enregistre la bande dans un fichier texte.  Ce fichier peut être rechargé plus tard dans Quorix pour reprendre le calcul.  La boîte de dialogue propose le nom « Tape » suivi de la date du jour, dans le dernier dossier utilisé.  Choisissez le type de fichier « Bandes Quorix (*.qtape) » pour tout garder avec la bande (l&apos;affichage, le calcul encore en cours, les mémoires, les notes et les marques des lignes corrigées, et tout ce qu&apos;il faut pour corriger ses entrées) : une bande Quorix chargée plus tard peut être corrigée comme si elle n&apos;avait jamais été fermée.<byte value="xd"/>
<byte value="xd"/>
Charger une bande<byte value="xd"/>
Charge un fichier de bande enregistré auparavant.  Vous pouvez reprendre là où vous vous étiez arrêté.  Les deux sortes de fichiers sont lues et reconnues à leur contenu ; les lignes chargées viennent après celles de la bande.  Les entrées d&apos;une bande Quorix peuvent être corrigées, les lignes qui la précèdent non.  Un fichier de bande déposé sur la fenêtre est chargé de la même façon, et le titre de la fenêtre indique le dernier fichier de bande enregistré ou chargé.<byte value="xd"/>
<byte value="xd"/>
Bandes récentes<byte value="xd"/>
Affiche les huit derniers fichiers de bande chargés ou enregistrés ; choisissez-en un pour le charger.  Un fichier qui n&apos;existe plus est retiré de la liste.<byte value="xd"/>
<byte value="xd"/>
Exporter la bande...<byte value="xd"/>
Écrit la bande dans un fichier CSV pour un tableur : une rangée par ligne (les filets et les lignes vides sont omis) avec la place de la ligne sur la bande, la ligne telle qu&apos;elle s&apos;affiche, son nombre écrit simplement (un point avant les décimales, sans séparateur de milliers ; un nombre hexadécimal, binaire ou octal en décimal), la touche ou la marque à côté (+, -, =, Tx, MS, ...), une colonne de notes et « yes » là où une correction a modifié la ligne.<byte value="xd"/>
<byte value="xd"/>
Imprimer la bande<byte value="xd"/>
Imprime la bande actuelle sur n&apos;importe quelle imprimante installée.<byte value="xd"/>
<byte value="xd"/>
Mémoriser la bande<byte value="xd"/>
Si cette option est cochée, Quorix garde à la fermeture la bande, l&apos;affichage et tout ce qu&apos;il faut pour corriger les entrées, et les restaure au démarrage suivant ; la fermeture ne demande alors plus s&apos;il faut enregistrer la bande.  Une seule fenêtre de Quorix à la fois garde la bande mémorisée : une fenêtre lancée pendant qu&apos;une autre la garde démarre sans elle, l&apos;indique dans sa barre d&apos;état et pose la question habituelle à la fermeture.  Une bande trop grande pour être gardée (plus de 4 000 000 de lignes ou 256 Mo de texte) n&apos;est pas mémorisée : la fermeture propose plutôt de l&apos;enregistrer dans un fichier.<byte value="xd"/>
<byte value="xd"/>
Si Quorix ne se ferme pas correctement (un plantage, une coupure de courant, une déconnexion), rien de ce que vous avez tapé n&apos;est perdu : pendant qu&apos;il tourne, chaque fenêtre tient un journal de son travail, et le démarrage suivant propose de rendre la bande telle qu&apos;elle était à la dernière touche.  La fermeture de Quorix supprime le journal.<byte value="xd"/>
<byte value="xd"/>
Options<byte value="xd"/>
Ouvre la fenêtre Options.  Elle permet de modifier le taux de taxe actuel.  Les versions futures y ajouteront des options de couleur, etc. <byte value="xd"/>
<byte value="xd"/>
Quitter<byte value="xd"/>
Quitte le programme.  Quorix peut aussi être fermé avec le bouton de fermeture en haut à droite de la fenêtre.</translation>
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
        <translation>Groupement des chiffres<byte value="xd"/>
Active ou désactive le séparateur de groupes de chiffres (le séparateur des milliers).  Si vous copiez un résultat pour le coller dans une autre application, celle-ci peut exiger des données sans séparateur.  Dans ce cas, désactivez temporairement le groupement des chiffres le temps de la copie.<byte value="xd"/>
<byte value="xd"/>
Décimales<byte value="xd"/>
Vous choisissez ici les résultats en virgule flottante (le nombre de décimales varie selon le résultat), les décimales fixes (toujours 0, 1, 2, 3 ou 4 chiffres après la virgule) et la virgule automatique (elle place d&apos;elle-même le séparateur décimal avec le nombre de décimales choisi).<byte value="xd"/>
<byte value="xd"/>
Format local des nombres<byte value="xd"/>
Affiche les nombres à l&apos;écran et sur la bande avec les séparateurs de votre pays (en France 1 234,56 au lieu de 1,234.56).  Copier place le nombre dans le Presse-papiers tel qu&apos;il s&apos;affiche, et Coller accepte les deux formes.  Les bandes enregistrées et les autres fichiers gardent la forme propre au programme : une bande enregistrée avec ce réglage se charge partout.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer l&apos;entrée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Effacer la bande</translation>
    </message>
    <message>
        <source>Shift+Esc</source>
        <translation>Maj+Échap</translation>
    </message>
    <message>
        <source>Convert units</source>
        <translation>Convertir des unités</translation>
    </message>
    <message>
        <source>Second memory bank</source>
        <translation>Deuxième mémoire</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Feed tape</source>
        <translation>Avancer la bande</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Flèche vers le haut</translation>
    </message>
    <message>
        <source>Area calculator</source>
        <translation>Calcul de surface</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Add tax</source>
        <translation>Ajouter la taxe</translation>
    </message>
    <message>
        <source>Volume calculator</source>
        <translation>Calcul de volume</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel de la mémoire</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>= or Enter</source>
        <translation>= ou Entrée</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Monnaie à rendre</translation>
    </message>
    <message>
        <source>Loan calculator</source>
        <translation>Calcul de prêt</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Mettre en mémoire</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Plus or minus</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Ajouter à la mémoire</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Maj+P</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
</context>
<context>
    <name>LoadProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save Tape</source>
        <translation>&amp;Enregistrer la bande</translation>
    </message>
    <message>
        <source>&amp;Load Tape</source>
        <translation>&amp;Charger une bande</translation>
    </message>
    <message>
        <source>&amp;Export Tape...</source>
        <translation>E&amp;xporter la bande...</translation>
    </message>
    <message>
        <source>&amp;Print Tape</source>
        <translation>&amp;Imprimer la bande</translation>
    </message>
    <message>
        <source>&amp;Remember Tape</source>
        <translation>&amp;Mémoriser la bande</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Copy &amp;Line</source>
        <translation>Copier la &amp;ligne</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>Copier la &amp;bande</translation>
    </message>
    <message>
        <source>U&amp;se Number</source>
        <translation>&amp;Utiliser le nombre</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>Correct &amp;Entry...</source>
        <translation>Corriger l&apos;&amp;entrée...</translation>
    </message>
    <message>
        <source>&amp;Undo Correction</source>
        <translation>&amp;Annuler la correction</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Digit &amp;grouping</source>
        <translation>&amp;Groupement des chiffres</translation>
    </message>
    <message>
        <source>&amp;Decimals</source>
        <translation>&amp;Décimales</translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translation>&amp;Virgule flottante</translation>
    </message>
    <message>
        <source>&amp;0 Decimal</source>
        <translation>&amp;0 décimale</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 décimale</translation>
    </message>
    <message>
        <source>&amp;2 Decimal</source>
        <translation>&amp;2 décimales</translation>
    </message>
    <message>
        <source>&amp;3 Decimal</source>
        <translation>&amp;3 décimales</translation>
    </message>
    <message>
        <source>&amp;4 Decimal</source>
        <translation>&amp;4 décimales</translation>
    </message>
    <message>
        <source>&amp;Auto Decimal</source>
        <translation>Virgule &amp;automatique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Keyboard Equivalents</source>
        <translation>Raccourcis &amp;clavier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Quorix</translation>
    </message>
    <message>
        <source>N&amp;ote...</source>
        <translation>&amp;Note...</translation>
    </message>
    <message>
        <source>&amp;Local Number Format</source>
        <translation>Format &amp;local des nombres</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>-Example-<byte value="xd"/>
A 10&apos; x 10&apos; x 4&quot; area would require 1.24 Cu.Yards Of concrete.</source>
        <translation>-Exemple-<byte value="xd"/>
Pour 3 m x 3 m x 10 cm, il faut 0,9 mètre cube de béton.</translation>
    </message>
</context>
<context>
    <name>Mnemonics</name>
    <message>
        <source>Keyboard: %1</source>
        <translation>Clavier : %1</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <translation>%1. Clavier : %2</translation>
    </message>
</context>
<context>
    <name>RecentTapesMenu</name>
    <message>
        <source>Recent &amp;Tapes</source>
        <translation>Bandes &amp;récentes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Recent Tapes</source>
        <translation>Bandes récentes</translation>
    </message>
    <message>
        <source>The tape file is no longer there:
%1

It has been taken off the list.</source>
        <translation>Le fichier de bande n&apos;existe plus :
%1

Il a été retiré de la liste.</translation>
    </message>
</context>
<context>
    <name>RememberTape</name>
    <message>
        <source>Another Quorix window keeps the remembered tape; this window&apos;s tape is not remembered.</source>
        <translation>Une autre fenêtre de Quorix garde la bande mémorisée ; la bande de cette fenêtre n&apos;est pas mémorisée.</translation>
    </message>
    <message>
        <source>The remembered tape could not be taken for this window (%1: %2); its tape is not remembered.</source>
        <translation>La bande mémorisée n&apos;a pas pu être prise pour cette fenêtre (%1 : %2) ; sa bande n&apos;est pas mémorisée.</translation>
    </message>
    <message>
        <source>Remember Tape</source>
        <translation>Mémoriser la bande</translation>
    </message>
    <message>
        <source>Putting back the remembered tape...</source>
        <translation>Restauration de la bande mémorisée...</translation>
    </message>
    <message>
        <source>No remembered tape was found; the tape starts empty.</source>
        <translation>Aucune bande mémorisée n&apos;a été trouvée ; la bande commence vide.</translation>
    </message>
    <message>
        <source>The remembered tape was not put back; it is kept for the next start.</source>
        <translation>La bande mémorisée n&apos;a pas été restaurée ; elle est gardée pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>The tape is too large to be remembered (at most %1 lines and %2 MB of text are kept).
Save it as a file instead?</source>
        <translation>La bande est trop grande pour être mémorisée (au plus %1 lignes et %2 Mo de texte sont gardés).
L&apos;enregistrer plutôt dans un fichier ?</translation>
    </message>
    <message>
        <source>&amp;Save as File...</source>
        <translation>&amp;Enregistrer dans un fichier...</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Fermer &amp;sans garder</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1:
%2</source>
        <translation>La bande n&apos;a pas pu être gardée dans %1 :
%2</translation>
    </message>
    <message>
        <source>The remembered tape could not be read, and the tape starts empty. It was kept as</source>
        <translation>La bande mémorisée n&apos;a pas pu être lue, et la bande commence vide. Elle a été gardée sous le nom</translation>
    </message>
    <message>
        <source>The remembered tape could not be read, and the tape starts empty. It stays where it is:</source>
        <translation>La bande mémorisée n&apos;a pas pu être lue, et la bande commence vide. Elle reste où elle est :</translation>
    </message>
</context>
<context>
    <name>TapeCommands</name>
    <message>
        <source>Save File As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open Tape File</source>
        <translation>Ouvrir un fichier de bande</translation>
    </message>
    <message>
        <source>Save Tape</source>
        <translation>Enregistrer la bande</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1:
%2</source>
        <translation>La bande n&apos;a pas pu être enregistrée dans %1 :
%2</translation>
    </message>
    <message>
        <source>File was saved as: </source>
        <translation>Fichier enregistré sous : </translation>
    </message>
    <message>
        <source>Load Tape</source>
        <translation>Charger une bande</translation>
    </message>
    <message>
        <source>Loading the tape...</source>
        <translation>Chargement de la bande...</translation>
    </message>
    <message>
        <source>The tape could not be loaded from %1:
%2</source>
        <translation>La bande n&apos;a pas pu être chargée depuis %1 :
%2</translation>
    </message>
    <message>
        <source>Save the tape before closing?</source>
        <translation>Enregistrer la bande avant de fermer ?</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Quorix tapes (*.qtape)</source>
        <translation>Bandes Quorix (*.qtape)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Print Tape</source>
        <translation>Imprimer la bande</translation>
    </message>
    <message>
        <source>The tape cannot be printed: Quorix&apos;s printing module (%1) was not found or could not be loaded. Reinstalling Quorix puts it back.

%2</source>
        <translation>La bande ne peut pas être imprimée : le module d&apos;impression de Quorix (%1) est introuvable ou n&apos;a pas pu être chargé. Réinstaller Quorix le remet en place.

%2</translation>
    </message>
</context>
<context>
    <name>TapeCorrections</name>
    <message>
        <source>The tape is empty: there is no entry to correct.</source>
        <translation>La bande est vide : il n&apos;y a aucune entrée à corriger.</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Entry removed</source>
        <translation>Entrée supprimée</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Recalculating the tape...</source>
        <translation>Recalcul de la bande...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Correct Entry</source>
        <translation>Corriger l&apos;entrée</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 ligne modifiée</translation>
    </message>
    <message>
        <source>%1 lines changed</source>
        <translation>%1 lignes modifiées</translation>
    </message>
</context>
<context>
    <name>TapeDocumentCommands</name>
    <message>
        <source>Copy Line</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>This line shows no number to copy.</source>
        <translation>Cette ligne ne montre aucun nombre à copier.</translation>
    </message>
    <message>
        <source>Copy Tape</source>
        <translation>Copier la bande</translation>
    </message>
    <message>
        <source>The tape is too large to copy (more than 4,000,000 lines or 256 MB of text).</source>
        <translation>La bande est trop grande pour être copiée (plus de 4 000 000 de lignes ou 256 Mo de texte).</translation>
    </message>
    <message>
        <source>Use Number</source>
        <translation>Utiliser le nombre</translation>
    </message>
    <message>
        <source>This line shows no number that can be entered here.</source>
        <translation>Cette ligne ne montre aucun nombre qui puisse être saisi ici.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Only a tape line that shows a number can carry a note.</source>
        <translation>Seule une ligne de la bande qui montre un nombre peut porter une note.</translation>
    </message>
</context>
<context>
    <name>TapeExport</name>
    <message>
        <source>Export Tape</source>
        <translation>Exporter la bande</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported to %1:
%2</source>
        <translation>La bande n&apos;a pas pu être exportée vers %1 :
%2</translation>
    </message>
    <message>
        <source>File was saved as: </source>
        <translation>Fichier enregistré sous : </translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The tape is too large to be loaded back (more than 4,000,000 lines or 256 MB of text).</source>
        <translation>La bande est trop grande pour être rechargée (plus de 4 000 000 de lignes ou 256 Mo de texte).</translation>
    </message>
    <message>
        <source>It is not a Quorix tape that can be read: it is damaged, or its record does not give its tape.</source>
        <translation>Ce n&apos;est pas une bande Quorix lisible : elle est endommagée, ou son historique ne redonne pas sa bande.</translation>
    </message>
    <message>
        <source>It is a Quorix tape of a newer version than this Quorix reads.</source>
        <translation>C&apos;est une bande Quorix d&apos;une version plus récente que celle que ce Quorix sait lire.</translation>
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
        <translation>%1 moins</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>%1 divided by</source>
        <translation>%1 divisé par</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>%1 percent plus</source>
        <translation>%1 pour cent plus</translation>
    </message>
    <message>
        <source>%1 percent minus</source>
        <translation>%1 pour cent moins</translation>
    </message>
    <message>
        <source>%1 percent times</source>
        <translation>%1 pour cent fois</translation>
    </message>
    <message>
        <source>%1 percent divided by</source>
        <translation>%1 pour cent divisé par</translation>
    </message>
    <message>
        <source>%1 tax</source>
        <translation>%1 taxe</translation>
    </message>
    <message>
        <source>%1 memory store</source>
        <translation>%1 mis en mémoire</translation>
    </message>
    <message>
        <source>%1 memory add</source>
        <translation>%1 ajouté à la mémoire</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hexadécimal</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binaire</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>décimal</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>total %1</translation>
    </message>
    <message>
        <source>total hex %1</source>
        <translation>total hexadécimal %1</translation>
    </message>
    <message>
        <source>total binary %1</source>
        <translation>total binaire %1</translation>
    </message>
    <message>
        <source>total octal %1</source>
        <translation>total octal %1</translation>
    </message>
    <message>
        <source>total decimal %1</source>
        <translation>total décimal %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>filet</translation>
    </message>
    <message>
        <source>change %1</source>
        <translation>monnaie à rendre %1</translation>
    </message>
    <message>
        <source>%1 tendered, less %2</source>
        <translation>%1 reçu, moins %2</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>copié %1</translation>
    </message>
    <message>
        <source>memory %1 clear</source>
        <translation>mémoire %1 effacée</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacé</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>pas de monnaie à rendre</translation>
    </message>
    <message>
        <source>corrected</source>
        <translation>corrigée</translation>
    </message>
</context>
<context>
    <name>TapeView</name>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Newest line: %1</source>
        <translation>Dernière ligne : %1</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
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
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Nautical Miles</source>
        <translation>Milles marins</translation>
    </message>
    <message>
        <source>Light Years</source>
        <translation>Années-lumière</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Teaspoons</source>
        <translation>Cuillères à café</translation>
    </message>
    <message>
        <source>Tablespoons</source>
        <translation>Cuillères à soupe</translation>
    </message>
    <message>
        <source>Fluid Ounces</source>
        <translation>Onces liquides</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Tasses (cups)</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintes</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Cu.Inches</source>
        <translation>Pouces cubes</translation>
    </message>
    <message>
        <source>Cu.Feet</source>
        <translation>Pieds cubes</translation>
    </message>
    <message>
        <source>Cu.Yards</source>
        <translation>Yards cubes</translation>
    </message>
    <message>
        <source>Milliliters (cc)</source>
        <translation>Millilitres (cm³)</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Cu.Meters</source>
        <translation>Mètres cubes</translation>
    </message>
    <message>
        <source>Bushels</source>
        <translation>Boisseaux</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onces</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres (lb)</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Tonnes courtes</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>Milligrammes</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Tonnes</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Stones</translation>
    </message>
    <message>
        <source>Carats</source>
        <translation>Carats</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Sq.Inches</source>
        <translation>Pouces carrés</translation>
    </message>
    <message>
        <source>Sq.Feet</source>
        <translation>Pieds carrés</translation>
    </message>
    <message>
        <source>Sq.Yards</source>
        <translation>Yards carrés</translation>
    </message>
    <message>
        <source>Sq.Miles</source>
        <translation>Miles carrés</translation>
    </message>
    <message>
        <source>Sq.Millimeters</source>
        <translation>Millimètres carrés</translation>
    </message>
    <message>
        <source>Sq.Centimeters</source>
        <translation>Centimètres carrés</translation>
    </message>
    <message>
        <source>Sq.Meters</source>
        <translation>Mètres carrés</translation>
    </message>
    <message>
        <source>Sq.Kilometers</source>
        <translation>Kilomètres carrés</translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation>Hectares</translation>
    </message>
    <message>
        <source>Acres</source>
        <translation>Acres</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Inches/sec</source>
        <translation>Pouces/s</translation>
    </message>
    <message>
        <source>Feet/sec</source>
        <translation>Pieds/s</translation>
    </message>
    <message>
        <source>Feet/min</source>
        <translation>Pieds/min</translation>
    </message>
    <message>
        <source>Miles/hr</source>
        <translation>Miles/h</translation>
    </message>
    <message>
        <source>Centimeters/sec</source>
        <translation>Centimètres/s</translation>
    </message>
    <message>
        <source>Meters/sec</source>
        <translation>Mètres/s</translation>
    </message>
    <message>
        <source>Meters/min</source>
        <translation>Mètres/min</translation>
    </message>
    <message>
        <source>kilometers/hr</source>
        <translation>Kilomètres/h</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>Mach</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Months (30 Days)</source>
        <translation>Mois (30 jours)</translation>
    </message>
    <message>
        <source>Years (365 Days)</source>
        <translation>Années (365 jours)</translation>
    </message>
    <message>
        <source>Cu.Miles</source>
        <translation>Miles cubes</translation>
    </message>
    <message>
        <source>Cu.Millimeters</source>
        <translation>Millimètres cubes</translation>
    </message>
    <message>
        <source>Cu.Centimeters</source>
        <translation>Centimètres cubes</translation>
    </message>
    <message>
        <source>Cu.Kilometers</source>
        <translation>Kilomètres cubes</translation>
    </message>
</context>
<context>
    <name>WindowJournal</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>MMM dd, yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>(no home folder)</source>
        <translation>(pas de dossier personnel)</translation>
    </message>
    <message>
        <source>the tape is too large to keep</source>
        <translation>la bande est trop grande pour être gardée</translation>
    </message>
    <message>
        <source>This window&apos;s work cannot be kept in %1 (%2); if Quorix ends unexpectedly, it is lost. Save the tape to keep it.</source>
        <translation>Le travail de cette fenêtre ne peut pas être gardé dans %1 (%2) ; si Quorix s&apos;arrête inopinément, il est perdu. Enregistrez la bande pour le garder.</translation>
    </message>
    <message>
        <source>Another Quorix did not close properly either: its tape is offered at the next start.</source>
        <translation>Un autre Quorix ne s&apos;est pas fermé correctement non plus : sa bande sera proposée au prochain démarrage.</translation>
    </message>
    <message>
        <source>stays as %1</source>
        <translation>reste sous le nom %1</translation>
    </message>
    <message>
        <source>is kept as %1 until the next start</source>
        <translation>est gardé sous le nom %1 jusqu&apos;au prochain démarrage</translation>
    </message>
    <message>
        <source>Quorix did not close properly. Restore the tape it had (%1, last change at %2)?</source>
        <translation>Quorix ne s&apos;est pas fermé correctement. Restaurer la bande qu&apos;il avait (%1, dernière modification à %2) ?</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>

The end of its journal is damaged: the tape comes back as it was at the last change that was kept whole.</source>
        <translation>

La fin de son journal est endommagée : la bande revient telle qu&apos;elle était à la dernière modification gardée en entier.</translation>
    </message>
    <message>
        <source>The tape could not be restored: its journal does not add up. It %1.</source>
        <translation>La bande n&apos;a pas pu être restaurée : son journal est incohérent. Il %1.</translation>
    </message>
    <message>
        <source>Restoring the tape...</source>
        <translation>Restauration de la bande...</translation>
    </message>
    <message>
        <source>Quorix did not close properly, but the journal of its tape cannot be read. It stays as</source>
        <translation>Quorix ne s&apos;est pas fermé correctement, mais le journal de sa bande ne peut pas être lu. Il reste sous le nom</translation>
    </message>
    <message>
        <source>Quorix did not close properly, but the journal of its tape cannot be read. It is kept until the next start as</source>
        <translation>Quorix ne s&apos;est pas fermé correctement, mais le journal de sa bande ne peut pas être lu. Il est gardé jusqu&apos;au prochain démarrage sous le nom</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>quorix::AboutWindow</name>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <source>About Quorix</source>
        <translation>À propos de Quorix</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web :</translation>
    </message>
    <message>
        <source>View EULA</source>
        <translation>Licence</translation>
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
        <translation>Convertir %1</translation>
    </message>
</context>
<context>
    <name>quorix::CorrectEntryWindow</name>
    <message>
        <source>Correct Entry</source>
        <translation>Corriger l&apos;entrée</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tape line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Entered as</source>
        <translation>Saisi</translation>
    </message>
    <message>
        <source>Entered (%1)</source>
        <translation>Saisi (%1)</translation>
    </message>
    <message>
        <source>New number</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Not a number that can be entered here</source>
        <translation>Nombre impossible à saisir ici</translation>
    </message>
</context>
<context>
    <name>quorix::FindBar</name>
    <message>
        <source>Find on the tape</source>
        <translation>Rechercher sur la bande</translation>
    </message>
    <message>
        <source>Number to find</source>
        <translation>Nombre à rechercher</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Résultat précédent (Maj+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Résultat suivant (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>quorix::HelpWindow</name>
    <message>
        <source>Quorix Help</source>
        <translation>Aide de Quorix</translation>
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
        <translation>Saisie au clavier</translation>
    </message>
</context>
<context>
    <name>quorix::LoanWindow</name>
    <message>
        <source>Loan Calculator</source>
        <translation>Calcul de prêt</translation>
    </message>
    <message>
        <source>Total Number of Payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Yearly Principal + Interest</source>
        <translation>Capital + intérêts par an</translation>
    </message>
    <message>
        <source>Principal Amount</source>
        <translation>Capital emprunté</translation>
    </message>
    <message>
        <source>Finance Charges</source>
        <translation>Coût des intérêts</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(facultatif)</translation>
    </message>
    <message>
        <source>Principal/Payoff  Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Number of Payments made</source>
        <translation>Échéances déjà payées</translation>
    </message>
    <message>
        <source>Annual Interest (e.g., 8.25)</source>
        <translation>Taux annuel (ex. 8.25)</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Montant emprunté</translation>
    </message>
    <message>
        <source>Monthly Payments</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Duration of Loan (in Years)</source>
        <translation>Durée (en années)</translation>
    </message>
</context>
<context>
    <name>quorix::MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Calculator keyboard</source>
        <translation>Clavier de la calculatrice</translation>
    </message>
    <message>
        <source>Type numbers and operators. Tab moves to the keys, Esc comes back here.</source>
        <translation>Tapez des nombres et des opérateurs. Tab passe aux touches, Échap revient ici.</translation>
    </message>
    <message>
        <source>The number shown</source>
        <translation>Le nombre affiché</translation>
    </message>
    <message>
        <source>Second memory bank in use</source>
        <translation>Deuxième mémoire active</translation>
    </message>
    <message>
        <source>Number system</source>
        <translation>Système de numération</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Clavier : %1</translation>
    </message>
    <message>
        <source>Number system. Keyboard: %1</source>
        <translation>Système de numération. Clavier : %1</translation>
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
        <translation>Long.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larg.</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation>Calcul de surface</translation>
    </message>
    <message>
        <source>Volume Calculator</source>
        <translation>Calcul de volume</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>quorix::NoteWindow</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Empty: no note</source>
        <translation>Vide : pas de note</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tape line</source>
        <translation>Ligne</translation>
    </message>
</context>
<context>
    <name>quorix::OptionsWindow</name>
    <message>
        <source>Quorix Options</source>
        <translation>Options de Quorix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tax Rate (%)</source>
        <translation>Taxe (%)</translation>
    </message>
</context>
<context>
    <name>quorix::TapeView</name>
    <message>
        <source>N&amp;ote...</source>
        <translation>&amp;Note...</translation>
    </message>
</context>
</TS>
