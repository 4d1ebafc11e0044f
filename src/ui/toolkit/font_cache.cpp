#include "ui/toolkit/font_cache.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/number/number_text.h"

#if QUORIX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quorix {
namespace {

constexpr const char* kWineFonts[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

int FieldAsInt(const QStringList& fields, int index) {
  if (index >= fields.size()) return 0;
  const Real value = TextToNumber(fields[index].trimmed().toStdString());
  if (!(value > -100000 && value < 100000)) return 0;
  return static_cast<int>(value);
}

// Families to fall back to when the face itself is not installed, chosen by metrics.
QFont::StyleHint HintFor(const QString& face) {
  const QString f = face.toLower();
  if (f.contains("courier") || f.contains("mono") || f.contains("console")) return QFont::TypeWriter;
  if (f.contains("times") || f.contains("serif")) return QFont::Serif;
  return QFont::SansSerif;
}

// The family to ask Qt for. A face that is installed (or loaded by the program) is itself.
// For a missing one, the family fontconfig matches it with under the user's and the system's
// rules (Arial to Liberation Sans, Courier New to Liberation Mono by the metric aliases): Qt
// given the missing name sorts every installed font to find a stand-in, and picks the same one.
// (QFontDatabase::hasFamily asks fontconfig to match the name each time; the list of families
// is read from the database Qt has built.)
bool Installed(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QString InstalledFamily(const QString& face) {
#if QUORIX_HAVE_FONTCONFIG
  if (face.isEmpty() || Installed(face)) return face;
  static std::map<QString, QString> resolved;
  const auto found = resolved.find(face);
  if (found != resolved.end()) return found->second;
  QString family = face;
  if (FcPattern* pattern = FcPatternCreate()) {
    const QByteArray name = face.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* matched = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch && matched) {
        const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(matched));
        if (Installed(candidate)) family = candidate;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return resolved.emplace(face, family).first->second;
#else
  return face;
#endif
}

}  // namespace

void InstallApplicationFonts() {
  static const bool installed = [] {
    for (const char* path : kWineFonts) {
      if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    return true;
  }();
  (void)installed;
}

QFont ParseFontDescriptor(std::string_view descriptor, double logicalDpi) {
  const QStringList fields = QString::fromLatin1(descriptor.data(), static_cast<qsizetype>(descriptor.size()))
                                 .split(QLatin1Char(','));
  const QString face = fields.value(0).trimmed();
  QFont font(InstalledFamily(face));
  font.setStyleHint(HintFor(face));
  const int height = FieldAsInt(fields, 1);
  if (height < 0) {
    font.setPixelSize(-height);
  } else if (height > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * logicalDpi / 72.0))));
  }
  const int weight = FieldAsInt(fields, 5);
  font.setWeight(weight <= 0 ? QFont::Normal : static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
  font.setItalic(FieldAsInt(fields, 6) != 0);
  font.setUnderline(FieldAsInt(fields, 7) != 0);
  font.setStrikeOut(FieldAsInt(fields, 8) != 0);
  return font;
}

const QFont& FontFromDescriptor(std::string_view descriptor) {
  static std::map<std::string, QFont, std::less<>> cache;
  const auto found = cache.find(descriptor);
  if (found != cache.end()) return found->second;
  InstallApplicationFonts();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return cache.emplace(std::string(descriptor), ParseFontDescriptor(descriptor, dpi)).first->second;
}

}  // namespace quorix
