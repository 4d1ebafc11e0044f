// The 16-bit identifiers of the main window's controls and menu entries.
#pragma once

#include <cstdint>

namespace quorix {

enum class CommandId : std::uint16_t {
  None = 0,
  // Controls.
  MainDisplay = 1001,
  KeyboardInput = 1002,
  OptionsFrame = 1006,
  Mem2Label = 1007,
  TapeList = 1050,
  StatusBar = 10000,
  // Keys.
  KeyCnv = 1008,
  KeyVol = 1009,
  KeyArea = 1010,
  KeyLoan = 1011,
  KeyHelp = 1012,
  KeyFeed = 1013,
  KeyChg = 1014,
  KeyReciprocal = 1015,
  KeyF = 1016,
  KeyC = 1017,
  KeyTax = 1018,
  KeyBack = 1019,
  KeyCE = 1020,
  KeyClear = 1021,
  KeyCT = 1022,
  KeySecond = 1023,
  KeyMC = 1024,
  KeyMR = 1025,
  KeyMS = 1026,
  KeyMPlus = 1027,
  Key7 = 1028,
  Key4 = 1029,
  Key1 = 1030,
  KeySign = 1031,
  Key8 = 1032,
  Key5 = 1033,
  Key2 = 1034,
  Key0 = 1035,
  KeyB = 1036,
  Key9 = 1037,
  Key6 = 1038,
  Key3 = 1039,
  KeyPoint = 1040,
  KeyPercent = 1041,
  KeySubtract = 1042,
  KeyAdd = 1043,
  KeyD = 1044,
  KeyDivide = 1045,
  KeyMultiply = 1046,
  KeyEquals = 1047,
  KeyE = 1048,
  KeyA = 1049,
  // Number-system options.
  OptionDec = 2101,
  OptionHex = 2102,
  OptionBin = 2103,
  OptionOct = 2104,
  // Menu.
  MenuFile = 6024,
  MenuSaveTape = 6025,
  MenuLoadTape = 6026,
  MenuPrintTape = 6027,
  MenuOptions = 6028,
  MenuExit = 6029,
  MenuEdit = 6030,
  MenuCopy = 6031,
  MenuPaste = 6032,
  MenuView = 6033,
  MenuDigitGrouping = 6034,
  MenuDecimals = 6035,
  MenuFloating = 6036,
  MenuDecimal0 = 6037,
  MenuDecimal1 = 6038,
  MenuDecimal2 = 6039,
  MenuDecimal3 = 6040,
  MenuDecimal4 = 6041,
  MenuAutoDecimal = 6042,
  MenuHelp = 6043,
  MenuHelpTopics = 6044,
  MenuKeyboardEquivalents = 6045,
  MenuAbout = 6047,
  // The tape as a working record.
  MenuRememberTape = 6060,
  MenuCorrectEntry = 6061,
  MenuUndoCorrection = 6062,
  // The tape as a document.
  MenuFind = 6063,
  MenuFindNext = 6064,
  MenuFindPrevious = 6065,
  MenuExportTape = 6066,
  MenuCopyLine = 6067,
  MenuCopyTape = 6068,
  MenuUseNumber = 6069,
  MenuNote = 6070,
  // The numbers shown in the locale's separators.
  MenuLocalNumberFormat = 6071,
};

// The digit key of a value 0..15 (0-9, A-F), and the value of a digit key (-1 for others).
CommandId DigitKey(int value);
int DigitOfKey(CommandId id);

}  // namespace quorix
