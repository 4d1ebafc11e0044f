// Converting one quantity into every other unit of its category, written to the tape as a block,
// and the unit tree the conversion window shows (with the tag each unit item carries).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tape/tape.h"

namespace quorix {

// The mask of every conversion result.
inline constexpr std::string_view kConversionMask = "###,###,###,###.####";

// The text a conversion starts from: the display text without a trailing ".".
std::string ConversionFromText(std::string_view display);

// Writes the block for a quantity of `fromText` (grouping commas allowed) in `unitName`, the
// unit whose tag (UnitTag: category code and first factor position, the latter ignored for
// Temperature) is `unitTag`: the header "(Category) Unit: fromText", a rule of 26 "-", one
// line per other unit of the category, then an empty line. After a Volume block the header line becomes the tape's current line; otherwise
// the empty line stays current. An unknown category code, or a temperature unit name that is
// not one of the three, writes nothing. Ending the calculator's entry is the caller's business.
void ConvertToAllUnits(Tape& tape, std::uint32_t unitTag, const std::string& unitName, const std::string& fromText);

// A unit item's tag: the category code in the low 16 bits, the row start in the high 16 bits.
std::uint32_t UnitTag(std::uint16_t code, std::uint16_t rowStart);
inline std::uint16_t UnitTagCode(std::uint32_t tag) { return static_cast<std::uint16_t>(tag & 0xFFFFu); }
inline std::uint16_t UnitTagRowStart(std::uint32_t tag) { return static_cast<std::uint16_t>(tag >> 16); }

// Every unit's tag, per category in code order and per unit in unit order.
std::vector<std::vector<std::uint32_t>> UnitTags();

struct ConversionUnitItem {
  std::string name;
  std::uint32_t tag;
};

struct ConversionCategoryItem {
  std::string name;
  std::vector<ConversionUnitItem> units;
};

// What the conversion window shows: the root line, then the categories with their units.
struct ConversionTree {
  std::string fromText;  // passed to every conversion made from this tree
  std::string rootText;  // "Convert from " + fromText
  std::vector<ConversionCategoryItem> categories;
};

// The tree for the display text shown when the window opens.
ConversionTree BuildConversionTree(std::string_view display);

}  // namespace quorix
