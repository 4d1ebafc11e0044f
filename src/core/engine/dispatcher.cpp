// The command dispatcher: one operation per CommandId.
#include "core/engine/dispatcher.h"

namespace quorix {
namespace {

// Takes the commands that Dispatch has no case for. A null document means the windows offer no
// tape document, and the command is then dropped; an identifier unknown here too ends in the
// default and does nothing.
void DispatchToDocument(CommandId id, TapeDocumentSink* document) {
  if (document == nullptr) return;
  switch (id) {
    case CommandId::MenuFind: document->OpenFind(); break;
    case CommandId::MenuFindNext: document->FindNext(); break;
    case CommandId::MenuFindPrevious: document->FindPrevious(); break;
    case CommandId::MenuExportTape: document->ExportTape(); break;
    case CommandId::MenuCopyLine: document->CopyLine(); break;
    case CommandId::MenuCopyTape: document->CopyTape(); break;
    case CommandId::MenuUseNumber: document->UseNumber(); break;
    case CommandId::MenuNote: document->EditNote(); break;
    default: break;
  }
}

}  // namespace

// A command passes the enabled check, then the digit test, then the switch, whose default hands it
// on to DispatchToDocument. The enabled check stands before them all, so it covers menu and
// document commands as well as keys.
void Dispatch(CommandId id, Calculator& calc, CommandSink& sink) {
  // A key that the number system has disabled sends nothing.
  if (!calc.KeyEnabled(id)) return;
  // A negative result means the identifier is no digit key. Zero is a digit like the others, so
  // the test below must stay "at least 0"; a test for nonzero would lose the 0 key.
  const int digit = DigitOfKey(id);
  if (digit >= 0) {
    calc.PressDigit(digit);
    return;
  }
  switch (id) {
    // The argument is the system's place in the order decimal, hexadecimal, binary, octal, not its
    // radix: hexadecimal is 1, not 16.
    case CommandId::OptionDec: calc.SelectNumberBase(0); break;
    case CommandId::OptionHex: calc.SelectNumberBase(1); break;
    case CommandId::OptionBin: calc.SelectNumberBase(2); break;
    case CommandId::OptionOct: calc.SelectNumberBase(3); break;

    case CommandId::KeyPoint: calc.PressPoint(); break;
    case CommandId::KeySign: calc.PressSign(); break;
    case CommandId::KeyBack: calc.PressBack(); break;
    case CommandId::KeyCE: calc.PressClearEntry(); break;
    case CommandId::KeyClear: calc.PressClear(); break;
    case CommandId::KeyCT: calc.PressClearTape(); break;
    case CommandId::KeyAdd: calc.PressAdd(); break;
    case CommandId::KeySubtract: calc.PressSubtract(); break;
    case CommandId::KeyMultiply: calc.PressMultiply(); break;
    case CommandId::KeyDivide: calc.PressDivide(); break;
    case CommandId::KeyEquals: calc.PressEquals(); break;
    case CommandId::KeyPercent: calc.PressPercent(); break;
    case CommandId::KeyTax: calc.PressAddTax(); break;
    case CommandId::KeyChg: calc.PressChange(); break;
    case CommandId::KeyReciprocal: calc.PressReciprocal(); break;
    case CommandId::KeyMC: calc.PressMemoryClear(); break;
    case CommandId::KeyMR: calc.PressMemoryRecall(); break;
    case CommandId::KeyMS: calc.PressMemoryStore(); break;
    case CommandId::KeyMPlus: calc.PressMemoryAdd(); break;
    case CommandId::KeySecond: calc.PressSecond(); break;
    case CommandId::KeyFeed: calc.PressFeed(); break;
    case CommandId::KeyCnv: sink.OpenConversion(); break;
    case CommandId::KeyArea: sink.OpenArea(); break;
    case CommandId::KeyVol: sink.OpenVolume(); break;
    case CommandId::KeyLoan: sink.OpenLoan(); break;
    case CommandId::KeyHelp: sink.OpenHelp(HelpStart::Overview); break;

    case CommandId::MenuSaveTape: sink.SaveTape(); break;
    case CommandId::MenuLoadTape: sink.LoadTape(); break;
    case CommandId::MenuPrintTape: sink.PrintTape(); break;
    case CommandId::MenuOptions: sink.OpenOptions(); break;
    case CommandId::MenuExit: sink.Exit(); break;
    case CommandId::MenuCopy: {
      // The text is read once and held, so that the clipboard and the calculator's note of the
      // copy get the same string.
      const std::string text = calc.DisplayText();
      sink.PutClipboardText(text);
      calc.NoteCopy(text);
      break;
    }
    // With no text on the clipboard this still calls PressPaste, with an empty string.
    case CommandId::MenuPaste: calc.PressPaste(sink.ClipboardText()); break;
    case CommandId::MenuDigitGrouping: calc.ChooseDigitGrouping(); break;
    case CommandId::MenuFloating: calc.ChooseDecimals(kFloatingDecimals); break;
    case CommandId::MenuDecimal0:
    case CommandId::MenuDecimal1:
    case CommandId::MenuDecimal2:
    case CommandId::MenuDecimal3:
    case CommandId::MenuDecimal4:
      // The distance from MenuDecimal0 is the number of decimals: MenuDecimal3 gives 3. This needs
      // the five identifiers to stay consecutive and in this order in CommandId.
      calc.ChooseDecimals(static_cast<int>(id) - static_cast<int>(CommandId::MenuDecimal0));
      break;
    case CommandId::MenuAutoDecimal: calc.ChooseAutoDecimal(); break;
    case CommandId::MenuHelpTopics: sink.OpenHelp(HelpStart::Overview); break;
    case CommandId::MenuKeyboardEquivalents: sink.OpenHelp(HelpStart::KeyboardEquivalents); break;
    case CommandId::MenuAbout: sink.OpenAbout(); break;
    // CommandSink gives this operation and the next three empty bodies, so a sink that does not
    // override them ignores the command.
    case CommandId::MenuRememberTape: sink.ToggleRememberTape(); break;
    case CommandId::MenuLocalNumberFormat: sink.ToggleLocalNumberFormat(); break;
    case CommandId::MenuCorrectEntry: sink.CorrectEntry(); break;
    case CommandId::MenuUndoCorrection: sink.UndoCorrection(); break;
    default: DispatchToDocument(id, sink.TapeDocument()); break;
  }
}

}  // namespace quorix
