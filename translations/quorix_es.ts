<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1 unit</source>
        <translation>Unidad de %1</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source> Item</source>
        <translation> partida</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> partidas</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Clear tape history?  This also clears current calculations!<byte value="xd"/>
</source>
        <translation>¿Borrar toda la cinta?  ¡También se borra el cálculo en curso!<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>Corrections</name>
    <message>
        <source>Only a line that shows a number you entered can be corrected: an operator line, a +Tax line, an MS or M+ line, or the amount tendered for Chg.</source>
        <translation>Solo se puede corregir una línea que muestre un número introducido: una línea de operación, una línea +Tax, una línea MS o M+, o el importe entregado para Chg.</translation>
    </message>
    <message>
        <source>The tape cannot be recalculated: replaying its record does not give the same lines.</source>
        <translation>No se puede recalcular la cinta: al repetir su registro no salen las mismas líneas.</translation>
    </message>
    <message>
        <source>This change cannot be made: a Paste of what Copy copied would then paste text that is not a number, and such a paste cannot be replayed.</source>
        <translation>No se puede hacer este cambio: al pegar lo copiado se pegaría un texto que no es un número, y un pegado así no se puede repetir.</translation>
    </message>
    <message>
        <source>This line came from a loaded tape file, which holds no record of how it was made. Lines added since the tape was loaded can be corrected.</source>
        <translation>Esta línea viene de un archivo de cinta cargado, que no guarda cómo se obtuvo. Las líneas añadidas desde que se cargó la cinta sí se pueden corregir.</translation>
    </message>
    <message>
        <source>This entry cannot be corrected: a report (of the conversion, loan, area or volume window) was written on the tape after it, and a report cannot be recalculated.</source>
        <translation>Esta entrada no se puede corregir: después se escribió en la cinta un informe (de la ventana de conversión, préstamo, superficie o volumen), y un informe no se puede recalcular.</translation>
    </message>
    <message>
        <source>This entry cannot be corrected: text that is not a number was pasted after it, and such a paste cannot be replayed.</source>
        <translation>Esta entrada no se puede corregir: después se pegó un texto que no es un número, y un pegado así no se puede repetir.</translation>
    </message>
    <message>
        <source>This line cannot be corrected: the record of how the tape was made starts after it.</source>
        <translation>Esta línea no se puede corregir: el registro de la cinta empieza después de ella.</translation>
    </message>
    <message>
        <source>This entry cannot be removed: the calculation it belongs to began before the record of the tape starts.</source>
        <translation>Esta entrada no se puede quitar: el cálculo al que pertenece empezó antes de que empezara el registro de la cinta.</translation>
    </message>
    <message>
        <source>There is no correction to undo.</source>
        <translation>No hay ninguna corrección que deshacer.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorix Overview</source>
        <translation>Presentación de Quorix</translation>
    </message>
    <message>
        <source>Menu Items</source>
        <translation>Comandos de los menús</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Numeric Buttons</source>
        <translation>Teclas numéricas</translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <translation>Teclas de operación</translation>
    </message>
    <message>
        <source>Clear Buttons</source>
        <translation>Teclas de borrado</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <translation>Teclas de memoria</translation>
    </message>
    <message>
        <source>Function Buttons</source>
        <translation>Teclas de función</translation>
    </message>
    <message>
        <source>Special Function Buttons</source>
        <translation>Teclas especiales</translation>
    </message>
    <message>
        <source>Conversion Button</source>
        <translation>Tecla de conversión</translation>
    </message>
    <message>
        <source>Number System Option Buttons</source>
        <translation>Sistemas de numeración</translation>
    </message>
    <message>
        <source>Keyboard Equivalents</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Licencia (en inglés)</translation>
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
        <translation>Quorix tiene una interfaz sencilla y fácil de usar, con funciones tan útiles que se preguntará cómo se las arreglaba sin ellas.<byte value="xd"/>
<byte value="xd"/>
Algunas funciones de Quorix...<byte value="xd"/>
 * Fácil de instalar - un paquete Debian lo pone en<byte value="xd"/>
    el menú de aplicaciones de su escritorio<byte value="xd"/>
 * Pequeño (menos de 500 KB) y portátil - ejecútelo<byte value="xd"/>
    desde una carpeta con su Quorix.ini y la<byte value="xd"/>
    configuración se queda con él<byte value="xd"/>
 * Funciona en escritorios Linux con Qt 6.4<byte value="xd"/>
    o posterior<byte value="xd"/>
 * Sistemas decimal, binario, hexadecimal y octal<byte value="xd"/>
    (con conversión)<byte value="xd"/>
 * Cinta de cálculo que se puede imprimir y guardar<byte value="xd"/>
 * Calculadora de préstamos<byte value="xd"/>
 * Calculadora de superficie y volumen, en métrico o<byte value="xd"/>
    imperial, con cualquier mezcla de unidades<byte value="xd"/>
 * Más de 60 conversiones de unidades en las categorías<byte value="xd"/>
    Temperatura, Longitud, Volumen, Peso,<byte value="xd"/>
    Superficie, Velocidad y Tiempo<byte value="xd"/>
 * Coma flotante, decimales fijos y automáticos<byte value="xd"/>
 * Tecla de impuesto<byte value="xd"/>
 * Tecla de cambio<byte value="xd"/>
 * Teclas de memoria<byte value="xd"/>
 * Contador de partidas<byte value="xd"/>
 * ¡Y mucho más!</translation>
    </message>
    <message>
        <source>Expand and click on an item for instructions.</source>
        <translation>Despliegue una sección y haga clic en un elemento para ver las instrucciones.</translation>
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
        <translation>Temas de ayuda<byte value="xd"/>
Esta ventana de ayuda.  Haga clic en una categoría del árbol de la izquierda para ver sus instrucciones.<byte value="xd"/>
<byte value="xd"/>
Atajos de teclado<byte value="xd"/>
Abre la página de ayuda de los atajos de teclado, una tabla con las teclas de la calculadora y sus equivalentes en el teclado.<byte value="xd"/>
<byte value="xd"/>
Acerca de Quorix<byte value="xd"/>
Ventana que muestra el nombre del programa y su versión.</translation>
    </message>
    <message>
        <source>These are buttons 0-9 and A-F (Hexadecimal).  You may click on these buttons or use your keyboard/keypad buttons to enter a number.</source>
        <translation>Son las teclas 0-9 y A-F (hexadecimal).  Puede hacer clic en estas teclas o escribir un número con el teclado o el teclado numérico.</translation>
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
        <translation>Son las teclas +, -, ×, ÷ y =. Puede hacer clic en estas teclas o usar el teclado o el teclado numérico.<byte value="xd"/>
<byte value="xd"/>
1. Introduzca un número de su cálculo.<byte value="xd"/>
<byte value="xd"/>
2. Use + para sumar, - para restar, × para multiplicar, ÷ para dividir.<byte value="xd"/>
<byte value="xd"/>
3. Introduzca el siguiente número de su cálculo.  <byte value="xd"/>
<byte value="xd"/>
4. Cuando haya introducido los números y los operadores, pulse = o Intro para ver el resultado.</translation>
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
        <translation>Son las teclas Back, CE, Clear y CT.  Puede hacer clic en estas teclas o usar las teclas equivalentes del teclado.<byte value="xd"/>
<byte value="xd"/>
Back - Teclado: Retroceso<byte value="xd"/>
Quita el último dígito de la pantalla.<byte value="xd"/>
<byte value="xd"/>
CE - Teclado: Supr<byte value="xd"/>
Borra solo el número actual de la pantalla.  El cálculo en curso no se borra.<byte value="xd"/>
<byte value="xd"/>
Clear - Teclado: Esc<byte value="xd"/>
Borra por completo la pantalla y el cálculo en curso.<byte value="xd"/>
<byte value="xd"/>
CT - Teclado: Mayús + Esc<byte value="xd"/>
Borra la pantalla, el cálculo en curso y la cinta.</translation>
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
        <translation>Son las teclas M+, MS, MR, MC y 2nd.  Sirven para trabajar con las dos memorias.  Haga clic en ellas para usarlas.<byte value="xd"/>
<byte value="xd"/>
M+<byte value="xd"/>
Sumar a memoria.  Suma el contenido de la pantalla a la memoria actual.<byte value="xd"/>
<byte value="xd"/>
MS<byte value="xd"/>
Guardar en memoria.  Sustituye el contenido de la memoria actual por el de la pantalla.<byte value="xd"/>
<byte value="xd"/>
MR<byte value="xd"/>
Recuperar memoria.  Pone el contenido de la memoria actual en la pantalla.<byte value="xd"/>
<byte value="xd"/>
MC<byte value="xd"/>
Borrar memoria.  Borra el contenido de la memoria actual.<byte value="xd"/>
<byte value="xd"/>
2nd<byte value="xd"/>
Cambia entre la memoria 1 y la 2.</translation>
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
        <translation>Son las teclas %, +Tax, Chg y 1/x.  Puede hacer clic en estas teclas o usar las teclas equivalentes del teclado.<byte value="xd"/>
<byte value="xd"/>
% - Teclado: %<byte value="xd"/>
La tecla % calcula un porcentaje del número introducido antes.<byte value="xd"/>
<byte value="xd"/>
+Tax - Teclado: t<byte value="xd"/>
La tecla +Tax añade el impuesto (definido en la ventana Opciones) al número introducido antes.<byte value="xd"/>
<byte value="xd"/>
Chg - Teclado: g<byte value="xd"/>
La tecla Chg se usa como en una caja registradora para calcular el cambio del total anterior.  Se usa después de cerrar el cálculo con = o Intro.  A continuación introduzca un importe y haga clic en Chg o pulse g.  Quorix calcula entonces el cambio entre el nuevo importe y el total anterior, p. ej. 2.00 + 1.50 = 3.50.  5.00 Chg da 5.00 - 3.50 = 1.50 CH<byte value="xd"/>
<byte value="xd"/>
1/x - Teclado: r<byte value="xd"/>
Calcula el recíproco (1 dividido entre el número) del contenido de la pantalla.</translation>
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
        <translation>Son las teclas Feed, Area, Vol y Loan.  Son teclas especiales que no tienen la mayoría de las calculadoras.  Haga clic en ellas para usarlas.<byte value="xd"/>
<byte value="xd"/>
Feed<byte value="xd"/>
Hace avanzar la cinta una línea en blanco.<byte value="xd"/>
<byte value="xd"/>
Area<byte value="xd"/>
Abre una ventana sencilla que pide el largo y el ancho.  Puede mezclar unidades (pulgadas, pies, etc.), pero siempre dentro del sistema métrico o del imperial.  Después elija la unidad del resultado y haga clic en Calcular para obtener la superficie.  El largo, el ancho y las unidades, así como la elección entre métrico e imperial, se guardan en el archivo .ini y se recuperan cada vez que pulsa Area.  El botón Borrar los pone a cero.<byte value="xd"/>
<byte value="xd"/>
Vol<byte value="xd"/>
Esta tecla es como Area, pero añade el fondo para calcular el volumen.  También aquí se pueden mezclar todas las unidades.  Así es fácil calcular, por ejemplo, el hormigón necesario: 10 pies de largo por 10 pies de ancho y 4 pulgadas de fondo dan 1.24 yardas cúbicas de hormigón.<byte value="xd"/>
<byte value="xd"/>
Loan<byte value="xd"/>
Abre una calculadora de préstamos.  Basta con introducir el importe financiado, el interés anual y el plazo del préstamo.  Haga clic en Calcular y Quorix calculará la cuota mensual, el capital, los intereses y otros datos útiles del préstamo.  Si escribe un número en el campo opcional «Cuotas ya pagadas», Quorix calculará incluso el saldo pendiente actual.  Todos los importes se guardan automáticamente en el archivo .ini y se recuperan cada vez que pulsa Loan.  El botón Borrar los pone a cero.</translation>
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
Esta tecla abre un pequeño menú en el que puede elegir entre más de 60 conversiones con dos clics.  <byte value="xd"/>
<byte value="xd"/>
1. Compruebe que el número que quiere convertir está en la pantalla.<byte value="xd"/>
<byte value="xd"/>
2. Haga clic en la tecla Cnv: se abre una pequeña ventana de menú.<byte value="xd"/>
<byte value="xd"/>
3. Abra una categoría haciendo clic en el + o con un doble clic en la categoría.<byte value="xd"/>
<byte value="xd"/>
4. Haga clic en la unidad en que está el número de la pantalla (p. ej. cucharaditas).<byte value="xd"/>
<byte value="xd"/>
5. ¡Eso es todo!  El resultado en todas las unidades de esa categoría aparece en la cinta.</translation>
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
        <translation>Hay cuatro sistemas de numeración: decimal, hexadecimal, binario y octal.  Al cambiar de sistema con un número en la pantalla, ese número se convierte al sistema elegido.<byte value="xd"/>
<byte value="xd"/>
Dec<byte value="xd"/>
El sistema de numeración habitual, con enteros, decimales y negativos.  Todas las teclas están disponibles.<byte value="xd"/>
<byte value="xd"/>
Hex<byte value="xd"/>
Un sistema de numeración en base 16 que usa los dígitos 0-9 y de la A (10 en decimal) a la F (15 en decimal).  Las teclas que no tienen sentido en este sistema (entre ellas muchas teclas de función y especiales) están desactivadas.<byte value="xd"/>
<byte value="xd"/>
Bin<byte value="xd"/>
Un sistema de numeración en base 2 en el que los valores se escriben con dos dígitos, 0 y 1.  Las teclas que no tienen sentido en este sistema (entre ellas muchas teclas de función y especiales) están desactivadas.<byte value="xd"/>
<byte value="xd"/>
Oct<byte value="xd"/>
Un sistema de numeración en base 8 que usa los dígitos del 0 al 7.  Las teclas que no tienen sentido en este sistema (entre ellas muchas teclas de función y especiales) están desactivadas.</translation>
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
        <translation>Copiar<byte value="xd"/>
Copia el valor de la pantalla de la calculadora al portapapeles para pegarlo en otro programa, etc.<byte value="xd"/>
<byte value="xd"/>
Pegar<byte value="xd"/>
Pega el valor del portapapeles en la pantalla de la calculadora.<byte value="xd"/>
<byte value="xd"/>
Copiar línea<byte value="xd"/>
Copia al portapapeles el número de la línea seleccionada de la cinta (encontrada con Buscar o elegida con Ctrl+Arriba y Ctrl+Abajo; si no, la última línea), tal como lo muestra la línea.<byte value="xd"/>
<byte value="xd"/>
Copiar cinta<byte value="xd"/>
Copia toda la cinta al portapapeles tal como la escribe Guardar cinta, para pegarla en un correo.<byte value="xd"/>
<byte value="xd"/>
Usar número<byte value="xd"/>
Pone el número de la línea seleccionada en la pantalla como una entrada nueva, como si lo hubiera escrito, en el sistema de numeración actual (el número de una línea hexadecimal pasa a decimal en Dec, etc.).<byte value="xd"/>
<byte value="xd"/>
Nota...<byte value="xd"/>
Pone una nota de hasta 80 caracteres junto a la línea seleccionada de la cinta (o la última línea), como Alquiler o Factura 4411; el menú contextual de la línea también la ofrece.  Cualquier línea que muestre un número puede llevar una.  La nota se muestra en gris a la izquierda del número (entera al señalar la línea), los lectores de pantalla la leen con la línea, se imprime en el margen izquierdo y se guarda en la exportación CSV, en Recordar cinta y en el diario; una entrada corregida conserva su nota, y la nota de una entrada quitada se va con ella.  Una nota nunca forma parte de la línea: Copiar línea, Guardar cinta y Copiar cinta la dejan fuera.  Borre el texto para quitar la nota.<byte value="xd"/>
<byte value="xd"/>
Buscar...<byte value="xd"/>
Abre una barra de búsqueda bajo la cinta.  Escriba un número tal como lo muestra la cinta o como lo escribiría (1250 encuentra 1,250.00), o palabras de una nota (alquiler encuentra la línea con la nota Alquiler); se selecciona la primera línea que lo contiene, y la barra indica qué coincidencia es de cuántas (3 de 17).  Intro o F3 busca la línea siguiente, Mayús+F3 la anterior, dando la vuelta a la cinta; Esc cierra la barra y el teclado vuelve a la calculadora.<byte value="xd"/>
<byte value="xd"/>
Buscar siguiente, Buscar anterior<byte value="xd"/>
Van a la línea siguiente o anterior que contiene el número o las palabras de la nota de la barra de búsqueda.<byte value="xd"/>
<byte value="xd"/>
Corregir entrada...<byte value="xd"/>
Cambia o quita un número que introdujo en la cinta (haga doble clic en su línea o elíjala con Ctrl+Arriba y Ctrl+Abajo, que van de una línea con número a la siguiente, o con Ctrl+Inicio y Ctrl+Fin para la primera y la última).  Todo lo que viene después se recalcula: los totales, la memoria, la pantalla.  Las entradas anteriores al informe de una ventana secundaria o al pegado de un texto que no es un número no se pueden corregir, ni tampoco las líneas de un archivo de cinta cargado.  Una línea Copy de la cinta sigue a la corrección, pero el portapapeles conserva lo copiado: una corrección no lo cambia.<byte value="xd"/>
<byte value="xd"/>
Deshacer corrección<byte value="xd"/>
Deshace la última corrección; se pueden deshacer las últimas 100 correcciones desde la última vez que se borró la cinta (menos en una cinta muy larga, donde lo que guardan no puede pasar de 64 MB).</translation>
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
        <translation>Tecla	Teclado<byte value="xd"/>
---------	-------------<byte value="xd"/>
0-9	0-9<byte value="xd"/>
A-F	A-F<byte value="xd"/>
.	.<byte value="xd"/>
+/-	F9<byte value="xd"/>
<byte value="xd"/>
Back	Retroceso<byte value="xd"/>
CE	Supr<byte value="xd"/>
Clear	Esc<byte value="xd"/>
CT	Mayús + Esc<byte value="xd"/>
<byte value="xd"/>
+	+<byte value="xd"/>
-	-<byte value="xd"/>
×	*<byte value="xd"/>
÷	/<byte value="xd"/>
=	= o Intro<byte value="xd"/>
%	%<byte value="xd"/>
<byte value="xd"/>
1/x	r<byte value="xd"/>
+Tax	t<byte value="xd"/>
Chg	g<byte value="xd"/>
Feed	&lt;FLECHA ARRIBA&gt;<byte value="xd"/>
Help	F1<byte value="xd"/>
<byte value="xd"/>
Copiar	Ctrl+C<byte value="xd"/>
Pegar	Ctrl+V<byte value="xd"/>
<byte value="xd"/>
MC	Ctrl+L<byte value="xd"/>
MR	Ctrl+R<byte value="xd"/>
MS	Ctrl+M<byte value="xd"/>
M+	Ctrl+Mayús+P<byte value="xd"/>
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
Elegir una línea de la cinta	Ctrl+Arriba, Ctrl+Abajo<byte value="xd"/>
Elegir la primera, la última	Ctrl+Inicio, Ctrl+Fin<byte value="xd"/>
Corregir entrada...	F2<byte value="xd"/>
Deshacer corrección	Ctrl+Z<byte value="xd"/>
<byte value="xd"/>
Buscar...	Ctrl+F<byte value="xd"/>
Buscar siguiente	F3 o Intro en la barra de búsqueda<byte value="xd"/>
Buscar anterior	Mayús+F3<byte value="xd"/>
Cerrar la barra de búsqueda	Esc<byte value="xd"/>
Copiar línea	Ctrl+Mayús+L<byte value="xd"/>
Usar número	Ctrl+U<byte value="xd"/>
Nota...	Ctrl+Mayús+N<byte value="xd"/>
<byte value="xd"/>
Tab y Mayús+Tab mueven una marca por los sistemas de numeración y las teclas; Espacio o Intro pulsa la tecla marcada, y Esc quita la marca.  Donde la coma es el separador decimal, la tecla de coma escribe el punto.</translation>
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
        <translation>Guardar cinta<byte value="xd"/>
Guarda la cinta en un archivo de texto.  Este archivo se puede volver a cargar en Quorix más adelante para seguir calculando.  El cuadro de diálogo propone el nombre &quot;Tape&quot; con la fecha de hoy, en la última carpeta usada.  Elija el tipo de archivo &quot;Cintas de Quorix (*.qtape)&quot; para guardarlo todo con la cinta (la pantalla, el cálculo aún abierto, las memorias, las notas y las marcas de las líneas corregidas, y todo lo necesario para corregir sus entradas): una cinta de Quorix cargada más tarde se puede corregir como si nunca se hubiera cerrado.<byte value="xd"/>
<byte value="xd"/>
Cargar cinta<byte value="xd"/>
Carga un archivo de cinta guardado antes.  Puede seguir donde lo dejó.  Se leen los dos tipos de archivo, que se distinguen por su contenido; las líneas cargadas van después de las líneas de la cinta.  Las entradas de una cinta de Quorix se pueden corregir; las líneas anteriores, no.  Un archivo de cinta que se suelta sobre la ventana se carga del mismo modo, y el título de la ventana indica el último archivo de cinta guardado o cargado.<byte value="xd"/>
<byte value="xd"/>
Cintas recientes<byte value="xd"/>
Muestra los ocho últimos archivos de cinta cargados o guardados; elija uno para cargarlo.  Un archivo que ya no existe se quita de la lista.<byte value="xd"/>
<byte value="xd"/>
Exportar cinta...<byte value="xd"/>
Escribe la cinta en un archivo CSV para una hoja de cálculo: una fila por línea (se omiten las rayas y las líneas vacías) con la posición de la línea en la cinta, la línea tal como se ve, su número escrito de forma sencilla (un punto antes de los decimales, sin separador de miles; un número hexadecimal, binario u octal, en decimal), la tecla o marca que lo acompaña (+, -, =, Tx, MS, ...), una columna de notas y &quot;yes&quot; donde una corrección cambió la línea.<byte value="xd"/>
<byte value="xd"/>
Imprimir cinta<byte value="xd"/>
Imprime la cinta actual en cualquier impresora instalada.<byte value="xd"/>
<byte value="xd"/>
Recordar cinta<byte value="xd"/>
Si está marcada, al cerrar Quorix se guardan la cinta, la pantalla y todo lo necesario para corregir sus entradas, y el siguiente inicio los restaura; al cerrar ya no se pregunta si hay que guardar la cinta.  Solo una ventana de Quorix a la vez guarda la cinta recordada: una ventana que se abre mientras otra la tiene empieza sin ella, lo indica en su barra de estado y al cerrar pregunta como siempre.  Una cinta demasiado grande para guardarla (más de 4.000.000 de líneas o 256 MB de texto) no se recuerda: al cerrar se ofrece guardarla en un archivo.<byte value="xd"/>
<byte value="xd"/>
Si Quorix no se cierra correctamente (un fallo, un corte de luz, un cierre de sesión), no se pierde nada de lo que escribió: mientras funciona, cada ventana lleva un diario de su trabajo, y el siguiente inicio ofrece recuperar la cinta tal como estaba en la última tecla.  Al cerrar Quorix se elimina el diario.<byte value="xd"/>
<byte value="xd"/>
Opciones<byte value="xd"/>
Abre la ventana Opciones.  En ella puede cambiar el tipo de impuesto actual.  Las versiones futuras incluirán opciones de color, etc. <byte value="xd"/>
<byte value="xd"/>
Salir<byte value="xd"/>
Cierra el programa.  Quorix también se puede cerrar con el botón de cierre de la esquina superior derecha de la ventana.</translation>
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
        <translation>Agrupar dígitos<byte value="xd"/>
Activa o desactiva el separador de grupos de dígitos (el separador de miles).  Si copia un resultado para pegarlo en otra aplicación, puede que esta necesite los datos sin separador.  En ese caso, desactive temporalmente la agrupación de dígitos mientras copia.<byte value="xd"/>
<byte value="xd"/>
Decimales<byte value="xd"/>
Aquí elige resultados de coma flotante (el número de decimales varía según el resultado), decimales fijos (siempre 0, 1, 2, 3 o 4 decimales) y si quiere el decimal automático (coloca solo el separador decimal con el número de decimales elegido).<byte value="xd"/>
<byte value="xd"/>
Formato numérico local<byte value="xd"/>
Muestra los números en la pantalla y en la cinta con los separadores de su país (en España 1.234,56 en lugar de 1,234.56).  Copiar pone el número en el Portapapeles tal como se ve, y Pegar acepta las dos formas.  Las cintas guardadas y los demás archivos conservan la forma propia del programa, así que una cinta guardada con este ajuste se carga en cualquier parte.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear tape</source>
        <translation>Borrar cinta</translation>
    </message>
    <message>
        <source>Shift+Esc</source>
        <translation>Mayús+Esc</translation>
    </message>
    <message>
        <source>Convert units</source>
        <translation>Convertir unidades</translation>
    </message>
    <message>
        <source>Second memory bank</source>
        <translation>Segunda memoria</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Feed tape</source>
        <translation>Avanzar cinta</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Area calculator</source>
        <translation>Calculadora de superficie</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Add tax</source>
        <translation>Añadir impuesto</translation>
    </message>
    <message>
        <source>Volume calculator</source>
        <translation>Calculadora de volumen</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memoria</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>= or Enter</source>
        <translation>= o Intro</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Loan calculator</source>
        <translation>Calculadora de préstamos</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Guardar en memoria</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Plus or minus</source>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Recíproco</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Sumar a memoria</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Mayús+P</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save Tape</source>
        <translation>&amp;Guardar cinta</translation>
    </message>
    <message>
        <source>&amp;Load Tape</source>
        <translation>&amp;Cargar cinta</translation>
    </message>
    <message>
        <source>&amp;Export Tape...</source>
        <translation>&amp;Exportar cinta...</translation>
    </message>
    <message>
        <source>&amp;Print Tape</source>
        <translation>&amp;Imprimir cinta</translation>
    </message>
    <message>
        <source>&amp;Remember Tape</source>
        <translation>&amp;Recordar cinta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Copy &amp;Line</source>
        <translation>Copiar &amp;línea</translation>
    </message>
    <message>
        <source>Copy &amp;Tape</source>
        <translation>Copiar ci&amp;nta</translation>
    </message>
    <message>
        <source>U&amp;se Number</source>
        <translation>&amp;Usar número</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>Correct &amp;Entry...</source>
        <translation>Corregir &amp;entrada...</translation>
    </message>
    <message>
        <source>&amp;Undo Correction</source>
        <translation>&amp;Deshacer corrección</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Digit &amp;grouping</source>
        <translation>&amp;Agrupar dígitos</translation>
    </message>
    <message>
        <source>&amp;Decimals</source>
        <translation>&amp;Decimales</translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translation>&amp;Flotante</translation>
    </message>
    <message>
        <source>&amp;0 Decimal</source>
        <translation>&amp;0 decimales</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimal</translation>
    </message>
    <message>
        <source>&amp;2 Decimal</source>
        <translation>&amp;2 decimales</translation>
    </message>
    <message>
        <source>&amp;3 Decimal</source>
        <translation>&amp;3 decimales</translation>
    </message>
    <message>
        <source>&amp;4 Decimal</source>
        <translation>&amp;4 decimales</translation>
    </message>
    <message>
        <source>&amp;Auto Decimal</source>
        <translation>Decimal &amp;automático</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Equivalents</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Quorix</translation>
    </message>
    <message>
        <source>N&amp;ote...</source>
        <translation>N&amp;ota...</translation>
    </message>
    <message>
        <source>&amp;Local Number Format</source>
        <translation>Formato numérico &amp;local</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>-Example-<byte value="xd"/>
A 10&apos; x 10&apos; x 4&quot; area would require 1.24 Cu.Yards Of concrete.</source>
        <translation>-Ejemplo-<byte value="xd"/>
Para 3 m x 3 m x 10 cm hacen falta 0,9 metros cúbicos de hormigón.</translation>
    </message>
</context>
<context>
    <name>Mnemonics</name>
    <message>
        <source>Keyboard: %1</source>
        <translation>Teclado: %1</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <translation>%1. Teclado: %2</translation>
    </message>
</context>
<context>
    <name>RecentTapesMenu</name>
    <message>
        <source>Recent &amp;Tapes</source>
        <translation>Cintas recien&amp;tes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Recent Tapes</source>
        <translation>Cintas recientes</translation>
    </message>
    <message>
        <source>The tape file is no longer there:
%1

It has been taken off the list.</source>
        <translation>El archivo de cinta ya no existe:
%1

Se ha quitado de la lista.</translation>
    </message>
</context>
<context>
    <name>RememberTape</name>
    <message>
        <source>Another Quorix window keeps the remembered tape; this window&apos;s tape is not remembered.</source>
        <translation>Otra ventana de Quorix guarda la cinta recordada; la cinta de esta ventana no se recuerda.</translation>
    </message>
    <message>
        <source>The remembered tape could not be taken for this window (%1: %2); its tape is not remembered.</source>
        <translation>No se pudo tomar la cinta recordada para esta ventana (%1: %2); su cinta no se recuerda.</translation>
    </message>
    <message>
        <source>Remember Tape</source>
        <translation>Recordar cinta</translation>
    </message>
    <message>
        <source>Putting back the remembered tape...</source>
        <translation>Restaurando la cinta recordada...</translation>
    </message>
    <message>
        <source>No remembered tape was found; the tape starts empty.</source>
        <translation>No se encontró ninguna cinta recordada; la cinta empieza vacía.</translation>
    </message>
    <message>
        <source>The remembered tape was not put back; it is kept for the next start.</source>
        <translation>La cinta recordada no se restauró; se guarda para el próximo inicio.</translation>
    </message>
    <message>
        <source>The tape is too large to be remembered (at most %1 lines and %2 MB of text are kept).
Save it as a file instead?</source>
        <translation>La cinta es demasiado grande para recordarla (se guardan como máximo %1 líneas y %2 MB de texto).
¿Guardarla en un archivo?</translation>
    </message>
    <message>
        <source>&amp;Save as File...</source>
        <translation>&amp;Guardar como archivo...</translation>
    </message>
    <message>
        <source>Close &amp;Without Keeping</source>
        <translation>Cerrar &amp;sin guardar</translation>
    </message>
    <message>
        <source>The tape could not be kept in %1:
%2</source>
        <translation>No se pudo guardar la cinta en %1:
%2</translation>
    </message>
    <message>
        <source>The remembered tape could not be read, and the tape starts empty. It was kept as</source>
        <translation>No se pudo leer la cinta recordada, y la cinta empieza vacía. Se guardó como</translation>
    </message>
    <message>
        <source>The remembered tape could not be read, and the tape starts empty. It stays where it is:</source>
        <translation>No se pudo leer la cinta recordada, y la cinta empieza vacía. Se queda donde está:</translation>
    </message>
</context>
<context>
    <name>TapeCommands</name>
    <message>
        <source>Save File As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open Tape File</source>
        <translation>Abrir archivo de cinta</translation>
    </message>
    <message>
        <source>Save Tape</source>
        <translation>Guardar cinta</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1:
%2</source>
        <translation>No se pudo guardar la cinta en %1:
%2</translation>
    </message>
    <message>
        <source>File was saved as: </source>
        <translation>Archivo guardado como: </translation>
    </message>
    <message>
        <source>Load Tape</source>
        <translation>Cargar cinta</translation>
    </message>
    <message>
        <source>Loading the tape...</source>
        <translation>Cargando la cinta...</translation>
    </message>
    <message>
        <source>The tape could not be loaded from %1:
%2</source>
        <translation>No se pudo cargar la cinta desde %1:
%2</translation>
    </message>
    <message>
        <source>Save the tape before closing?</source>
        <translation>¿Guardar la cinta antes de cerrar?</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Quorix tapes (*.qtape)</source>
        <translation>Cintas de Quorix (*.qtape)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Print Tape</source>
        <translation>Imprimir cinta</translation>
    </message>
    <message>
        <source>The tape cannot be printed: Quorix&apos;s printing module (%1) was not found or could not be loaded. Reinstalling Quorix puts it back.

%2</source>
        <translation>No se puede imprimir la cinta: no se encontró o no se pudo cargar el módulo de impresión de Quorix (%1). Al reinstalar Quorix se recupera.

%2</translation>
    </message>
</context>
<context>
    <name>TapeCorrections</name>
    <message>
        <source>The tape is empty: there is no entry to correct.</source>
        <translation>La cinta está vacía: no hay ninguna entrada que corregir.</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Entry removed</source>
        <translation>Entrada quitada</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecha</translation>
    </message>
    <message>
        <source>Recalculating the tape...</source>
        <translation>Recalculando la cinta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Correct Entry</source>
        <translation>Corregir entrada</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 línea cambiada</translation>
    </message>
    <message>
        <source>%1 lines changed</source>
        <translation>%1 líneas cambiadas</translation>
    </message>
</context>
<context>
    <name>TapeDocumentCommands</name>
    <message>
        <source>Copy Line</source>
        <translation>Copiar línea</translation>
    </message>
    <message>
        <source>This line shows no number to copy.</source>
        <translation>Esta línea no muestra ningún número que copiar.</translation>
    </message>
    <message>
        <source>Copy Tape</source>
        <translation>Copiar cinta</translation>
    </message>
    <message>
        <source>The tape is too large to copy (more than 4,000,000 lines or 256 MB of text).</source>
        <translation>La cinta es demasiado grande para copiarla (más de 4.000.000 de líneas o 256 MB de texto).</translation>
    </message>
    <message>
        <source>Use Number</source>
        <translation>Usar número</translation>
    </message>
    <message>
        <source>This line shows no number that can be entered here.</source>
        <translation>Esta línea no muestra ningún número que se pueda introducir aquí.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Only a tape line that shows a number can carry a note.</source>
        <translation>Solo una línea de la cinta que muestre un número puede llevar una nota.</translation>
    </message>
</context>
<context>
    <name>TapeExport</name>
    <message>
        <source>Export Tape</source>
        <translation>Exportar cinta</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported to %1:
%2</source>
        <translation>No se pudo exportar la cinta a %1:
%2</translation>
    </message>
    <message>
        <source>File was saved as: </source>
        <translation>Archivo guardado como: </translation>
    </message>
</context>
<context>
    <name>TapeFile</name>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The tape is too large to be loaded back (more than 4,000,000 lines or 256 MB of text).</source>
        <translation>La cinta es demasiado grande para volver a cargarla (más de 4.000.000 de líneas o 256 MB de texto).</translation>
    </message>
    <message>
        <source>It is not a Quorix tape that can be read: it is damaged, or its record does not give its tape.</source>
        <translation>No es una cinta de Quorix que se pueda leer: está dañada, o su registro no da su cinta.</translation>
    </message>
    <message>
        <source>It is a Quorix tape of a newer version than this Quorix reads.</source>
        <translation>Es una cinta de Quorix de una versión más reciente de la que este Quorix puede leer.</translation>
    </message>
</context>
<context>
    <name>TapeSpeech</name>
    <message>
        <source>%1 plus</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>%1 minus</source>
        <translation>%1 menos</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 por</translation>
    </message>
    <message>
        <source>%1 divided by</source>
        <translation>%1 entre</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>%1 percent plus</source>
        <translation>%1 por ciento más</translation>
    </message>
    <message>
        <source>%1 percent minus</source>
        <translation>%1 por ciento menos</translation>
    </message>
    <message>
        <source>%1 percent times</source>
        <translation>%1 por ciento por</translation>
    </message>
    <message>
        <source>%1 percent divided by</source>
        <translation>%1 por ciento entre</translation>
    </message>
    <message>
        <source>%1 tax</source>
        <translation>%1 impuesto</translation>
    </message>
    <message>
        <source>%1 memory store</source>
        <translation>%1 a la memoria</translation>
    </message>
    <message>
        <source>%1 memory add</source>
        <translation>%1 sumado a la memoria</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hexadecimal</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binario</translation>
    </message>
    <message>
        <source>octal</source>
        <translation>octal</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>decimal</translation>
    </message>
    <message>
        <source>total %1</source>
        <translation>total %1</translation>
    </message>
    <message>
        <source>total hex %1</source>
        <translation>total hexadecimal %1</translation>
    </message>
    <message>
        <source>total binary %1</source>
        <translation>total binario %1</translation>
    </message>
    <message>
        <source>total octal %1</source>
        <translation>total octal %1</translation>
    </message>
    <message>
        <source>total decimal %1</source>
        <translation>total decimal %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>raya</translation>
    </message>
    <message>
        <source>change %1</source>
        <translation>cambio %1</translation>
    </message>
    <message>
        <source>%1 tendered, less %2</source>
        <translation>%1 entregado, menos %2</translation>
    </message>
    <message>
        <source>copied %1</source>
        <translation>copiado %1</translation>
    </message>
    <message>
        <source>memory %1 clear</source>
        <translation>memoria %1 borrada</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrado</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sin cambio</translation>
    </message>
    <message>
        <source>corrected</source>
        <translation>corregida</translation>
    </message>
</context>
<context>
    <name>TapeView</name>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Newest line: %1</source>
        <translation>Última línea: %1</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardas</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>Nautical Miles</source>
        <translation>Millas náuticas</translation>
    </message>
    <message>
        <source>Light Years</source>
        <translation>Años luz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Teaspoons</source>
        <translation>Cucharaditas</translation>
    </message>
    <message>
        <source>Tablespoons</source>
        <translation>Cucharadas</translation>
    </message>
    <message>
        <source>Fluid Ounces</source>
        <translation>Onzas líquidas</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Tazas</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Pintas</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Cuartos de galón</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message>
        <source>Cu.Inches</source>
        <translation>Pulgadas³</translation>
    </message>
    <message>
        <source>Cu.Feet</source>
        <translation>Pies³</translation>
    </message>
    <message>
        <source>Cu.Yards</source>
        <translation>Yardas³</translation>
    </message>
    <message>
        <source>Milliliters (cc)</source>
        <translation>Mililitros (cm³)</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Cu.Meters</source>
        <translation>Metros³</translation>
    </message>
    <message>
        <source>Bushels</source>
        <translation>Bushels</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onzas</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Toneladas cortas</translation>
    </message>
    <message>
        <source>Milligrams</source>
        <translation>Miligramos</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Toneladas</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Stones</translation>
    </message>
    <message>
        <source>Carats</source>
        <translation>Quilates</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Sq.Inches</source>
        <translation>Pulgadas²</translation>
    </message>
    <message>
        <source>Sq.Feet</source>
        <translation>Pies²</translation>
    </message>
    <message>
        <source>Sq.Yards</source>
        <translation>Yardas²</translation>
    </message>
    <message>
        <source>Sq.Miles</source>
        <translation>Millas²</translation>
    </message>
    <message>
        <source>Sq.Millimeters</source>
        <translation>Milímetros²</translation>
    </message>
    <message>
        <source>Sq.Centimeters</source>
        <translation>Centímetros²</translation>
    </message>
    <message>
        <source>Sq.Meters</source>
        <translation>Metros²</translation>
    </message>
    <message>
        <source>Sq.Kilometers</source>
        <translation>Kilómetros²</translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation>Hectáreas</translation>
    </message>
    <message>
        <source>Acres</source>
        <translation>Acres</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Inches/sec</source>
        <translation>Pulgadas/s</translation>
    </message>
    <message>
        <source>Feet/sec</source>
        <translation>Pies/s</translation>
    </message>
    <message>
        <source>Feet/min</source>
        <translation>Pies/min</translation>
    </message>
    <message>
        <source>Miles/hr</source>
        <translation>Millas/h</translation>
    </message>
    <message>
        <source>Centimeters/sec</source>
        <translation>Centímetros/s</translation>
    </message>
    <message>
        <source>Meters/sec</source>
        <translation>Metros/s</translation>
    </message>
    <message>
        <source>Meters/min</source>
        <translation>Metros/min</translation>
    </message>
    <message>
        <source>kilometers/hr</source>
        <translation>Kilómetros/h</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>Nudos</translation>
    </message>
    <message>
        <source>Mach</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Months (30 Days)</source>
        <translation>Meses (30 días)</translation>
    </message>
    <message>
        <source>Years (365 Days)</source>
        <translation>Años (365 días)</translation>
    </message>
    <message>
        <source>Cu.Miles</source>
        <translation>Millas³</translation>
    </message>
    <message>
        <source>Cu.Millimeters</source>
        <translation>Milímetros³</translation>
    </message>
    <message>
        <source>Cu.Centimeters</source>
        <translation>Centímetros³</translation>
    </message>
    <message>
        <source>Cu.Kilometers</source>
        <translation>Kilómetros³</translation>
    </message>
</context>
<context>
    <name>WindowJournal</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 del %2</translation>
    </message>
    <message>
        <source>MMM dd, yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>(no home folder)</source>
        <translation>(sin carpeta personal)</translation>
    </message>
    <message>
        <source>the tape is too large to keep</source>
        <translation>la cinta es demasiado grande para guardarla</translation>
    </message>
    <message>
        <source>This window&apos;s work cannot be kept in %1 (%2); if Quorix ends unexpectedly, it is lost. Save the tape to keep it.</source>
        <translation>El trabajo de esta ventana no se puede guardar en %1 (%2); si Quorix termina de forma inesperada, se pierde. Guarde la cinta para conservarlo.</translation>
    </message>
    <message>
        <source>Another Quorix did not close properly either: its tape is offered at the next start.</source>
        <translation>Otro Quorix tampoco se cerró correctamente: su cinta se ofrecerá en el próximo inicio.</translation>
    </message>
    <message>
        <source>stays as %1</source>
        <translation>queda como %1</translation>
    </message>
    <message>
        <source>is kept as %1 until the next start</source>
        <translation>se guarda como %1 hasta el próximo inicio</translation>
    </message>
    <message>
        <source>Quorix did not close properly. Restore the tape it had (%1, last change at %2)?</source>
        <translation>Quorix no se cerró correctamente. ¿Restaurar la cinta que tenía (%1, último cambio a las %2)?</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>

The end of its journal is damaged: the tape comes back as it was at the last change that was kept whole.</source>
        <translation>

El final de su diario está dañado: la cinta vuelve tal como estaba en el último cambio que se guardó entero.</translation>
    </message>
    <message>
        <source>The tape could not be restored: its journal does not add up. It %1.</source>
        <translation>No se pudo restaurar la cinta: su diario no cuadra. %1.</translation>
    </message>
    <message>
        <source>Restoring the tape...</source>
        <translation>Restaurando la cinta...</translation>
    </message>
    <message>
        <source>Quorix did not close properly, but the journal of its tape cannot be read. It stays as</source>
        <translation>Quorix no se cerró correctamente, pero el diario de su cinta no se puede leer. Se queda como</translation>
    </message>
    <message>
        <source>Quorix did not close properly, but the journal of its tape cannot be read. It is kept until the next start as</source>
        <translation>Quorix no se cerró correctamente, pero el diario de su cinta no se puede leer. Se guarda hasta el próximo inicio como</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>quorix::AboutWindow</name>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software libre con licencia MIT</translation>
    </message>
    <message>
        <source>About Quorix</source>
        <translation>Acerca de Quorix</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>View EULA</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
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
        <translation>Corregir entrada</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tape line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Entered as</source>
        <translation>Introducido</translation>
    </message>
    <message>
        <source>Entered (%1)</source>
        <translation>Entrada (%1)</translation>
    </message>
    <message>
        <source>New number</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Not a number that can be entered here</source>
        <translation>No es un número válido aquí</translation>
    </message>
</context>
<context>
    <name>quorix::FindBar</name>
    <message>
        <source>Find on the tape</source>
        <translation>Buscar en la cinta</translation>
    </message>
    <message>
        <source>Number to find</source>
        <translation>Número que buscar</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
</context>
<context>
    <name>quorix::HelpWindow</name>
    <message>
        <source>Quorix Help</source>
        <translation>Ayuda de Quorix</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
</context>
<context>
    <name>quorix::KeyboardInput</name>
    <message>
        <source>Keyboard input</source>
        <translation>Entrada de teclado</translation>
    </message>
</context>
<context>
    <name>quorix::LoanWindow</name>
    <message>
        <source>Loan Calculator</source>
        <translation>Calculadora de préstamos</translation>
    </message>
    <message>
        <source>Total Number of Payments</source>
        <translation>Número de cuotas</translation>
    </message>
    <message>
        <source>Yearly Principal + Interest</source>
        <translation>Capital + intereses al año</translation>
    </message>
    <message>
        <source>Principal Amount</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Finance Charges</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>Principal/Payoff  Balance</source>
        <translation>Saldo pendiente</translation>
    </message>
    <message>
        <source>Number of Payments made</source>
        <translation>Cuotas ya pagadas</translation>
    </message>
    <message>
        <source>Annual Interest (e.g., 8.25)</source>
        <translation>Interés anual (p. ej. 8.25)</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Importe financiado</translation>
    </message>
    <message>
        <source>Monthly Payments</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Duration of Loan (in Years)</source>
        <translation>Plazo (en años)</translation>
    </message>
</context>
<context>
    <name>quorix::MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Calculator keyboard</source>
        <translation>Teclado de la calculadora</translation>
    </message>
    <message>
        <source>Type numbers and operators. Tab moves to the keys, Esc comes back here.</source>
        <translation>Escriba números y operadores. Tab pasa a las teclas, Esc vuelve aquí.</translation>
    </message>
    <message>
        <source>The number shown</source>
        <translation>El número mostrado</translation>
    </message>
    <message>
        <source>Second memory bank in use</source>
        <translation>Segunda memoria activa</translation>
    </message>
    <message>
        <source>Number system</source>
        <translation>Sistema de numeración</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Teclado: %1</translation>
    </message>
    <message>
        <source>Number system. Keyboard: %1</source>
        <translation>Sistema de numeración. Teclado: %1</translation>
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
        <translation>Largo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation>Calculadora de superficie</translation>
    </message>
    <message>
        <source>Volume Calculator</source>
        <translation>Calculadora de volumen</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>quorix::NoteWindow</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Empty: no note</source>
        <translation>Vacía: sin nota</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tape line</source>
        <translation>Línea</translation>
    </message>
</context>
<context>
    <name>quorix::OptionsWindow</name>
    <message>
        <source>Quorix Options</source>
        <translation>Opciones de Quorix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tax Rate (%)</source>
        <translation>Impuesto (%)</translation>
    </message>
</context>
<context>
    <name>quorix::TapeView</name>
    <message>
        <source>N&amp;ote...</source>
        <translation>N&amp;ota...</translation>
    </message>
</context>
</TS>
