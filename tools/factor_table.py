#!/usr/bin/env python3
"""Generates src/core/convert/factor_table.cpp, the unit converter's table of factors.

    python3 tools/factor_table.py > src/core/convert/factor_table.cpp

The table holds, for every pair of units of the six multiplying categories, the number of
to-units in one from-unit, as a decimal text. Factors carried over from the program's original
table (GIVEN below) stand digit for digit when they are within 1e-9 (relative) of the value the
exact unit definitions give; every other factor is the exact value, correctly rounded to 18
significant digits. The factors that were replaced are listed on stderr.
"""

import sys
from fractions import Fraction as F

MAX_DIGITS = 18
TOLERANCE = F(1, 10**9)

# ---- exact unit definitions, each in the base unit of its category -----------------------------

INCH = F(254, 10000)                 # m (international inch)
FOOT = 12 * INCH
YARD = 3 * FOOT
MILE = 1760 * YARD
NAUTICAL_MILE = F(1852)
LIGHT_YEAR = F(9460730472580800)
CUBIC_INCH = INCH ** 3                # m3
GALLON = 231 * CUBIC_INCH             # US liquid gallon
BUSHEL = F(215042, 100) * CUBIC_INCH  # US bushel
POUND = F(45359237, 100000)           # g
SECOND, MINUTE, HOUR, DAY = F(1), F(60), F(3600), F(86400)

CATEGORIES = [
    ("Length", [
        ("Inches", INCH), ("Feet", FOOT), ("Yards", YARD), ("Miles", MILE),
        ("Millimeters", F(1, 1000)), ("Centimeters", F(1, 100)), ("Meters", F(1)),
        ("Kilometers", F(1000)), ("Nautical Miles", NAUTICAL_MILE), ("Light Years", LIGHT_YEAR)]),
    ("Volume", [
        ("Teaspoons", GALLON / 768), ("Tablespoons", GALLON / 256), ("Fluid Ounces", GALLON / 128),
        ("Cups", GALLON / 16), ("Pints", GALLON / 8), ("Quarts", GALLON / 4), ("Gallons", GALLON),
        ("Cu.Inches", CUBIC_INCH), ("Cu.Feet", FOOT ** 3), ("Cu.Yards", YARD ** 3),
        ("Milliliters (cc)", F(1, 10**6)), ("Liters", F(1, 1000)), ("Cu.Meters", F(1)),
        ("Bushels", BUSHEL)]),
    ("Weight", [
        ("Ounces", POUND / 16), ("Pounds", POUND), ("Tons", 2000 * POUND), ("Milligrams", F(1, 1000)),
        ("Grams", F(1)), ("Kilograms", F(1000)), ("Metric Tons", F(10**6)), ("Stones", 14 * POUND),
        ("Carats", F(1, 5))]),
    ("Area", [
        ("Sq.Inches", INCH ** 2), ("Sq.Feet", FOOT ** 2), ("Sq.Yards", YARD ** 2),
        ("Sq.Miles", MILE ** 2), ("Sq.Millimeters", F(1, 10**6)), ("Sq.Centimeters", F(1, 10**4)),
        ("Sq.Meters", F(1)), ("Sq.Kilometers", F(10**6)), ("Hectares", F(10**4)),
        ("Acres", MILE ** 2 / 640)]),
    ("Speed", [
        ("Inches/sec", INCH), ("Feet/sec", FOOT), ("Feet/min", FOOT / MINUTE),
        ("Miles/hr", MILE / HOUR), ("Centimeters/sec", F(1, 100)), ("Meters/sec", F(1)),
        ("Meters/min", 1 / MINUTE), ("kilometers/hr", 1000 / HOUR), ("knots", NAUTICAL_MILE / HOUR),
        ("Mach", F(33146, 100))]),
    ("Time", [
        ("Seconds", SECOND), ("Minutes", MINUTE), ("Hours", HOUR), ("Days", DAY), ("Weeks", 7 * DAY),
        ("Months (30 Days)", 30 * DAY), ("Years (365 Days)", 365 * DAY)]),
]

# ---- factors of the original table: (category, from-unit row, first to-unit column) -> texts ----

GIVEN_ROWS = [
    ("Length", 1, 1, "1 .0833333333333333 .0277777777777778 .0000157828282828 25.4 2.54 .0254 .0000254 "
     ".000013714902808 .0000000000000000026850677582218922810960919160987"),
    ("Length", 2, 1, "12 1 .3333333333333333 .0001893939393939 304.8 30.48 .3048 .0003048 "
     "0.000164578833693 .000000000000000032220813098662707373153102993185"),
    ("Length", 3, 1, "36 3 1 .0005681818181828 914.4 91.44 .9144 .0009144 .00049373650108 "
     ".000000000000000096662439295988122119459308979554"),
    ("Length", 4, 1, "63360 5280 1760 1 1609344 160934.4 1609.344 1.609344 .868976241901093 "
     ".00000000000017"),
    ("Length", 5, 1, ".0393700787402 .003280839895017 .001093613298339 .000000621371192 1 .1 .001 "
     ".000001 .000000539956803 0"),
    ("Length", 6, 1, ".393700787402 .032808398950167 .010936132983389 .000006213711922 10 1 .01 "
     ".00001 .000005399568035 0"),
    ("Length", 7, 1, "39.3700787402 3.280839895016667 1.093613298338889 .000621371192238 1000 100 1 "
     ".001 .000539956803456 0"),
    ("Length", 8, 1, "39370.0787402 3280.83989501666667 1093.61329833888889 .621371192238005 1000000 "
     "100000 1000 1 .539956803456 .000000000000032"),
    ("Length", 9, 1, "72913.3858268504 6076.11548557086667 2025.37182852362222 1.150779448024785 "
     "1852000 185200 1852 1.852 1 .000000000000196"),
    ("Length", 10, 1, "372430080000000000 31035840000000000 10345280000000000 5878000000000 "
     "9460500000000000000 946050000000000000 9460500000000000 9460500000000 5108261339095.488 1"),
    ("Volume", 1, 1, "1 .3333333333333333 .1666666666666667 .020833333333333 .010416666666667 "
     ".005208333333334 .001302083333334 .300781249999995 .00017406322338 .000006446786051 "
     "4.928921593751 .004928921593751 .000004928921594 .000139870932852"),
    ("Volume", 12, 1, "202.752 67.584 33.792 4.224 2.112 1.056 .264 60.984 .035291666666667 "
     ".001307098765432 1000 1 .001 .0283775933928"),
    ("Weight", 1, 1, "1 .0625 .00003125 28349 28.349 .028349 .000028349 .004464285714286 141.745"),
    ("Weight", 5, 1, ".035 .0021875 .00000109375"),
    ("Weight", 2, 1, "16 1 .0005 453592.37 453.59237 .45359237 .00045359237 .071428571428571 "
     "2267.96185"),
    ("Area", 1, 1, "1 .006944444444444 .000771604938272 .000000000249098 645.16 6.4516 .00064516 "
     ".00000000064516 .000000064516 .00000015942187"),
    ("Area", 4, 1, "4014489600 27878400 3097600 1 2589988110336 25899881103.36 2589988.110336 "
     "2.589988110336 258.9988110336 639.997440002624"),
    ("Area", 5, 4, ".000000000000386"),
    ("Area", 6, 4, ".00000000003861"),
    ("Area", 8, 4, ".386102158542446"),
    ("Speed", 1, 1, "1 .083333333333333 5 .056818181818182 2.54 .0254 1.524 .09144 .04937365006632 "
     ".00007663066489"),
    ("Time", 1, 1, "1 .016666666666667 .000277777777778 .000011574074074 .000001653439153 "
     ".000000385802469 .000000031709792"),
    ("Time", 2, 1, "60 1 .016666666666667 .000694444444444 .000099206349206 .000023148148148 "
     ".000001902587519"),
    ("Time", 3, 1, "3600 60 1 .041666666666667 .005952380952381 .001388888888889 .000114155251142"),
    ("Time", 4, 1, "86400 1440 24 1 .142857142857143 .033333333333333 .002739726027397"),
    ("Time", 5, 1, "604800 10080 168 7 1 .233333333333333 .019178082191781"),
    ("Time", 6, 1, "2592000 43200 720 30 4.285714285714286 1 .082191780821918"),
    ("Time", 7, 1, "31536000 525600 8760 365 52.142857142857143 12.166666666666667 1"),
]


def significant_digits(text):
    digits = text.replace(".", "").lstrip("0")
    return len(digits.rstrip("0")) if "." not in text else len(digits)


def decimal_text(x):
    """x > 0 correctly rounded (ties to even) to MAX_DIGITS significant digits, as a plain decimal
    text: no exponent, no leading zero before the point, no trailing zeros, no point for integers."""
    assert x > 0
    exponent = len(str(x.numerator)) - len(str(x.denominator))  # 10^exponent is near x
    while F(10) ** exponent > x:
        exponent -= 1
    while F(10) ** (exponent + 1) <= x:
        exponent += 1
    scale = MAX_DIGITS - 1 - exponent  # x * 10^scale has MAX_DIGITS integer digits
    scaled = x * F(10) ** scale
    n = round(scaled)  # Fraction rounds half to even
    if n == 10 ** MAX_DIGITS:
        n //= 10
        scale -= 1
    digits = str(n)
    while scale > 0 and digits.endswith("0"):
        digits = digits[:-1]
        scale -= 1
    if scale <= 0:
        return digits + "0" * -scale
    if len(digits) > scale:
        return digits[:-scale] + "." + digits[-scale:]
    return "." + "0" * (scale - len(digits)) + digits


def main():
    given = {}
    for category, row, first_column, texts in GIVEN_ROWS:
        for offset, text in enumerate(texts.split()):
            given[(category, row, first_column + offset)] = text

    entries = []      # (position, category, from name, to name, text)
    replaced = []
    exact_of = {}
    position = 1
    for category, units in CATEGORIES:
        for i, (from_name, from_size) in enumerate(units, 1):
            for j, (to_name, to_size) in enumerate(units, 1):
                exact = from_size / to_size
                text = given.pop((category, i, j), None)
                if text is not None and abs(F(text) - exact) > TOLERANCE * exact:
                    replaced.append((position, from_name, to_name, text, decimal_text(exact)))
                    text = None
                if text is None:
                    text = decimal_text(exact)
                assert significant_digits(text) <= MAX_DIGITS, (position, text)
                entries.append((position, category, from_name, to_name, text))
                exact_of[position] = exact
                position += 1
    assert not given, f"given factors outside the table: {sorted(given)}"
    assert len(entries) == 626

    # The converter skips a unit by its factor being exactly 1: only the diagonal may be 1,
    # and a to b times b to a must come back to 1.
    index = {(e[1], e[2], e[3]): e for e in entries}
    for position, category, from_name, to_name, text in entries:
        assert (float(F(text)) == 1.0) == (from_name == to_name), (position, text)
        back = index[(category, to_name, from_name)][4]
        assert abs(F(text) * F(back) - 1) <= TOLERANCE, (position, text, back)

    # One text of all the factors, each followed by a blank, and where each one starts: a
    # table of 626 views (16 bytes each) would be larger than the digits it points at.
    starts = []
    offset = 0
    for entry in entries:
        starts.append(offset)
        offset += len(entry[4]) + 1
    starts.append(offset)
    assert offset < 2 ** 16

    out = sys.stdout
    out.write("// Generated by tools/factor_table.py; edit the script, not this file.\n")
    out.write('#include "core/convert/factor_table.h"\n\n#include <cstdint>\n\nnamespace quorix {\n')
    out.write("namespace {\n\n")
    out.write("// Row by row: the number of to-units in one from-unit, each factor followed by a blank.\n")
    out.write("constexpr char kFactors[] =\n")
    last_row = None
    row = []
    def flush():
        line = ""
        for text in row:
            if line and len(line) + len(text) + 1 > 100:
                out.write(f'    "{line}"\n')
                line = ""
            line += text + " "
        if line:
            out.write(f'    "{line}"\n')
        row.clear()
    for position, category, from_name, to_name, text in entries:
        if (category, from_name) != last_row:
            flush()
            out.write(f"    // {category}: {from_name} (from {position})\n")
            last_row = (category, from_name)
        row.append(text)
    flush()
    out.write("    ;\n\n")
    out.write("// Where factor i (from 0) starts in kFactors; the last entry is the end of the text.\n")
    out.write(f"constexpr std::uint16_t kStarts[{len(starts)}] = {{\n")
    for i in range(0, len(starts), 12):
        out.write("    " + ", ".join(str(v) for v in starts[i:i + 12]) + ",\n")
    out.write("};\n")
    out.write(f"static_assert(sizeof(kFactors) == {offset} + 1);\n\n")
    out.write("}  // namespace\n\n")
    out.write(f"int FactorCount() {{ return {len(entries)}; }}\n\n")
    out.write("std::string_view FactorText(int position) {\n")
    out.write("  if (position < 1 || position > FactorCount()) return {};\n")
    out.write("  const std::size_t start = kStarts[position - 1];\n")
    out.write("  return std::string_view(kFactors + start, kStarts[position] - 1 - start);\n}\n\n")
    out.write("}  // namespace quorix\n")

    err = sys.stderr
    err.write(f"{len(replaced)} factors replaced (position: from -> to: old -> new):\n")
    for position, from_name, to_name, old, new in replaced:
        err.write(f"  {position}: {from_name} -> {to_name}: {old} -> {new}\n")


if __name__ == "__main__":
    main()
