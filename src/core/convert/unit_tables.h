// The seven categories of the unit converter and their units, in display order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

inline constexpr std::uint16_t kTemperatureCode = 1;
inline constexpr std::uint16_t kVolumeCode = 3;

struct UnitCategory {
  std::uint16_t code;              // 1 to 7
  std::string name;                // tree node and tape header text
  std::vector<std::string> units;  // unit names, first unit first
  int blockStart;                  // 1-based position of the first factor; 0 for Temperature
};

// The seven categories in code order: Temperature, Length, Volume, Weight, Area, Speed, Time.
const std::vector<UnitCategory>& UnitCategories();

// The category with this code, or nullptr for a code outside 1..7.
const UnitCategory* CategoryByCode(int code);

}  // namespace quorix
