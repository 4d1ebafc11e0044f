#include "ui/main_window/locale_rules.h"

#include "ui/toolkit/text_codec.h"

namespace quorix {

NumberConvention ConventionOf(const QLocale& locale) {
  NumberConvention convention;
  convention.decimalComma = locale.decimalPoint() == QStringLiteral(",");
  const QString group = locale.groupSeparator();
  if (group == QStringLiteral(".") || group == QStringLiteral("'")) {
    convention.groupSeparators = group.toStdString();
  } else if (group.size() == 1 && group.at(0).isSpace()) {
    // The thin and no-break spaces of many locales; a plain space is what people type.
    convention.groupSeparators = " \xA0";
  } else if (group == QStringLiteral("\u2019")) {
    convention.groupSeparators = "'\x92";
  }
  return convention;
}

NumberSeparators SeparatorsOf(const QLocale& locale) {
  // The narrow and thin spaces of many locales are written as the no-break space and the space.
  const auto bytes = [](QString text) {
    text.replace(QChar(0x202F), QChar(0x00A0)).replace(QChar(0x2009), QLatin1Char(' '));
    return text.size() == 1 ? ToCp1252(text) : std::string();
  };
  NumberSeparators local;
  local.decimal = bytes(locale.decimalPoint());
  local.group = bytes(locale.groupSeparator());
  if (local.decimal.empty() || local.decimal == "?" || local.group == "?" || local.decimal == local.group) {
    return NumberSeparators();
  }
  return local;
}

QString StatusDate(const QLocale& locale, const QDate& date) {
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
    return locale.toString(date, QStringLiteral("MMM dd, yyyy"));
  }
  QString picture = locale.dateFormat(QLocale::ShortFormat);
  if (!picture.contains(QStringLiteral("yyyy"))) picture.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return locale.toString(date, picture);
}

}  // namespace quorix
