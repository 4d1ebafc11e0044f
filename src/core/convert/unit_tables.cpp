#include "core/convert/unit_tables.h"

#include "core/ui_text.h"

namespace quorix {
namespace {

std::vector<UnitCategory> BuildCategories() {
  std::vector<UnitCategory> categories = {
      {1, QUORIX_UI_TEXT("Units", "Temperature"), {QUORIX_UI_TEXT("Units", "Fahrenheit"),
       QUORIX_UI_TEXT("Units", "Celsius"), QUORIX_UI_TEXT("Units", "Kelvin")}, 0},
      {2,
       QUORIX_UI_TEXT("Units", "Length"),
       {QUORIX_UI_TEXT("Units", "Inches"), QUORIX_UI_TEXT("Units", "Feet"), QUORIX_UI_TEXT("Units", "Yards"),
        QUORIX_UI_TEXT("Units", "Miles"), QUORIX_UI_TEXT("Units", "Millimeters"),
        QUORIX_UI_TEXT("Units", "Centimeters"), QUORIX_UI_TEXT("Units", "Meters"),
        QUORIX_UI_TEXT("Units", "Kilometers"),
        QUORIX_UI_TEXT("Units", "Nautical Miles"), QUORIX_UI_TEXT("Units", "Light Years")},
       0},
      {3,
       QUORIX_UI_TEXT("Units", "Volume"),
       {QUORIX_UI_TEXT("Units", "Teaspoons"), QUORIX_UI_TEXT("Units", "Tablespoons"),
        QUORIX_UI_TEXT("Units", "Fluid Ounces"), QUORIX_UI_TEXT("Units", "Cups"),
        QUORIX_UI_TEXT("Units", "Pints"), QUORIX_UI_TEXT("Units", "Quarts"),
        QUORIX_UI_TEXT("Units", "Gallons"), QUORIX_UI_TEXT("Units", "Cu.Inches"),
        QUORIX_UI_TEXT("Units", "Cu.Feet"), QUORIX_UI_TEXT("Units", "Cu.Yards"),
        QUORIX_UI_TEXT("Units", "Milliliters (cc)"), QUORIX_UI_TEXT("Units", "Liters"),
        QUORIX_UI_TEXT("Units", "Cu.Meters"), QUORIX_UI_TEXT("Units", "Bushels")},
       0},
      {4,
       QUORIX_UI_TEXT("Units", "Weight"),
       {QUORIX_UI_TEXT("Units", "Ounces"), QUORIX_UI_TEXT("Units", "Pounds"), QUORIX_UI_TEXT("Units", "Tons"),
        QUORIX_UI_TEXT("Units", "Milligrams"), QUORIX_UI_TEXT("Units", "Grams"),
        QUORIX_UI_TEXT("Units", "Kilograms"), QUORIX_UI_TEXT("Units", "Metric Tons"),
        QUORIX_UI_TEXT("Units", "Stones"),
        QUORIX_UI_TEXT("Units", "Carats")},
       0},
      {5,
       QUORIX_UI_TEXT("Units", "Area"),
       {QUORIX_UI_TEXT("Units", "Sq.Inches"), QUORIX_UI_TEXT("Units", "Sq.Feet"),
        QUORIX_UI_TEXT("Units", "Sq.Yards"), QUORIX_UI_TEXT("Units", "Sq.Miles"),
        QUORIX_UI_TEXT("Units", "Sq.Millimeters"), QUORIX_UI_TEXT("Units", "Sq.Centimeters"),
        QUORIX_UI_TEXT("Units", "Sq.Meters"), QUORIX_UI_TEXT("Units", "Sq.Kilometers"),
        QUORIX_UI_TEXT("Units", "Hectares"), QUORIX_UI_TEXT("Units", "Acres")},
       0},
      {6,
       QUORIX_UI_TEXT("Units", "Speed"),
       {QUORIX_UI_TEXT("Units", "Inches/sec"), QUORIX_UI_TEXT("Units", "Feet/sec"),
        QUORIX_UI_TEXT("Units", "Feet/min"), QUORIX_UI_TEXT("Units", "Miles/hr"),
        QUORIX_UI_TEXT("Units", "Centimeters/sec"), QUORIX_UI_TEXT("Units", "Meters/sec"),
        QUORIX_UI_TEXT("Units", "Meters/min"), QUORIX_UI_TEXT("Units", "kilometers/hr"),
        QUORIX_UI_TEXT("Units", "knots"), QUORIX_UI_TEXT("Units", "Mach")},
       0},
      {7,
       QUORIX_UI_TEXT("Units", "Time"),
       {QUORIX_UI_TEXT("Units", "Seconds"), QUORIX_UI_TEXT("Units", "Minutes"),
        QUORIX_UI_TEXT("Units", "Hours"), QUORIX_UI_TEXT("Units", "Days"), QUORIX_UI_TEXT("Units", "Weeks"),
        QUORIX_UI_TEXT("Units", "Months (30 Days)"), QUORIX_UI_TEXT("Units", "Years (365 Days)")},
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
