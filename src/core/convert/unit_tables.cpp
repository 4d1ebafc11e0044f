#include "core/convert/unit_tables.h"

namespace quorix {
namespace {

std::vector<UnitCategory> BuildCategories() {
  std::vector<UnitCategory> categories = {
      {1, "Temperature", {"Fahrenheit", "Celsius", "Kelvin"}, 0},
      {2,
       "Length",
       {"Inches", "Feet", "Yards", "Miles", "Millimeters", "Centimeters", "Meters", "Kilometers",
        "Nautical Miles", "Light Years"},
       0},
      {3,
       "Volume",
       {"Teaspoons", "Tablespoons", "Fluid Ounces", "Cups", "Pints", "Quarts", "Gallons", "Cu.Inches",
        "Cu.Feet", "Cu.Yards", "Milliliters (cc)", "Liters", "Cu.Meters", "Bushels"},
       0},
      {4,
       "Weight",
       {"Ounces", "Pounds", "Tons", "Milligrams", "Grams", "Kilograms", "Metric Tons", "Stones",
        "Carats"},
       0},
      {5,
       "Area",
       {"Sq.Inches", "Sq.Feet", "Sq.Yards", "Sq.Miles", "Sq.Millimeters", "Sq.Centimeters",
        "Sq.Meters", "Sq.Kilometers", "Hectares", "Acres"},
       0},
      {6,
       "Speed",
       {"Inches/sec", "Feet/sec", "Feet/min", "Miles/hr", "Centimeters/sec", "Meters/sec",
        "Meters/min", "kilometers/hr", "knots", "Mach"},
       0},
      {7,
       "Time",
       {"Seconds", "Minutes", "Hours", "Days", "Weeks", "Months (30 Days)", "Years (365 Days)"},
       0},
  };
  // The factor blocks follow one another in code order, one square block per multiplying category.
  int next = 1;
  for (UnitCategory& category : categories) {
    if (category.code == kTemperatureCode) continue;
    category.blockStart = next;
    const int count = static_cast<int>(category.units.size());
    next += count * count;
  }
  return categories;
}

}  // namespace

const std::vector<UnitCategory>& UnitCategories() {
  static const std::vector<UnitCategory> categories = BuildCategories();
  return categories;
}

const UnitCategory* CategoryByCode(int code) {
  const std::vector<UnitCategory>& categories = UnitCategories();
  if (code < 1 || code > static_cast<int>(categories.size())) return nullptr;
  return &categories[static_cast<std::size_t>(code - 1)];
}

}  // namespace quorix
