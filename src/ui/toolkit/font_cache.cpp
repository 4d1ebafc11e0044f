#include "ui/toolkit/font_cache.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/number/number_text.h"

#if QUORIX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>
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

#if QUORIX_HAVE_FONTCONFIG
// The family fontconfig matches a face with under the user's and the system's rules, or an
// empty text.
std::string MatchedFamily(const std::string& face) {
  std::string family;
  if (FcPattern* pattern = FcPatternCreate()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* matched = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch && matched) {
        family = reinterpret_cast<const char*>(matched);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return family;
}
#endif

#if QUORIX_HAVE_FONTCONFIG
// A number that changes with the fonts fontconfig offers (each one's file, face and version)
// and with its configuration files (their names, sizes and times): what a drawn caption
// depends on besides the font asked for.
std::uint64_t FontconfigStamp() {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  const auto mix = [&h](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
  };
  for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
      FcChar8* file = nullptr;
      int values[2] = {0, 0};
      if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file) {
        mix(file, std::strlen(reinterpret_cast<const char*>(file)) + 1);
      }
      FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &values[0]);
      FcPatternGetInteger(fonts->fonts[i], FC_FONTVERSION, 0, &values[1]);
      mix(values, sizeof values);
    }
  }
  if (FcStrList* files = FcConfigGetConfigFiles(nullptr)) {
    while (FcChar8* file = FcStrListNext(files)) {
      struct stat st {};
      const char* path = reinterpret_cast<const char*>(file);
      mix(path, std::strlen(path) + 1);
      if (::stat(path, &st) == 0) {
        const long long values[3] = {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                                     static_cast<long long>(st.st_mtim.tv_nsec)};
        mix(values, sizeof values);
      }
    }
    FcStrListDone(files);
  }
  return h;
}
#endif

// What PrepareFonts finds on its own thread while the application connects to the display: the
// main thread reads it only once the thread has been joined.
struct Preparation {
  std::thread thread;
  bool started = false;
  std::set<std::string> added;                  // Wine font files put in fontconfig's own list
  std::set<std::string> addedFamilies;          // and the families they hold
  std::map<std::string, std::string> standIns;  // a face -> the family fontconfig matches it with
  std::uint64_t stamp = 0;                      // FontconfigStamp(), 0 when not found
  ~Preparation() {
    if (thread.joinable()) thread.join();
  }
};
Preparation& Prepared() {
  static Preparation preparation;
  return preparation;
}
void JoinPreparation() {
  Preparation& prepared = Prepared();
  if (prepared.thread.joinable()) prepared.thread.join();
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
  JoinPreparation();
  const std::string name = face.toStdString();
  const auto standIn = Prepared().standIns.find(name);
  const QString candidate =
      QString::fromStdString(standIn != Prepared().standIns.end() ? standIn->second : MatchedFamily(name));
  return resolved.emplace(face, !candidate.isEmpty() && Installed(candidate) ? candidate : face).first->second;
#else
  return face;
#endif
}

}  // namespace

void PrepareFonts(const std::vector<std::string_view>& descriptors) {
#if QUORIX_HAVE_FONTCONFIG
  Preparation& prepared = Prepared();
  // Only before the application exists: Qt's font list, once read, would not show fonts added
  // to fontconfig's afterwards.
  if (prepared.started || QCoreApplication::instance() != nullptr) return;
  prepared.started = true;
  std::vector<std::string> faces;
  for (const std::string_view descriptor : descriptors) {
    const std::string_view face = descriptor.substr(0, descriptor.find(','));
    if (!face.empty()) faces.emplace_back(face);
  }
  prepared.thread = std::thread([&prepared, faces = std::move(faces)] {
    if (!FcInit()) return;
    for (const char* path : kWineFonts) {
      if (::access(path, R_OK) == 0 && FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path))) {
        prepared.added.insert(path);
      }
    }
    if (const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication)) {
      for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family) {
          prepared.addedFamilies.insert(reinterpret_cast<const char*>(family));
        }
      }
    }
    for (const std::string& face : faces) prepared.standIns.emplace(face, MatchedFamily(face));
    prepared.stamp = FontconfigStamp();
  });
#else
  (void)descriptors;
#endif
}

void InstallApplicationFonts() {
  static const bool installed = [] {
    JoinPreparation();
    const Preparation& prepared = Prepared();
    // The prepared faces are in Qt's list unless it was read before they were added.
    bool seen = true;
    for (const std::string& family : prepared.addedFamilies) seen = seen && Installed(QString::fromStdString(family));
    for (const char* path : kWineFonts) {
      if ((!seen || !prepared.added.count(path)) && QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    return true;
  }();
  (void)installed;
}

std::uint64_t FontSetupStamp() {
  static const std::uint64_t stamp = [] {
    InstallApplicationFonts();
#if QUORIX_HAVE_FONTCONFIG
    return Prepared().stamp != 0 ? Prepared().stamp : FontconfigStamp();
#else
    return std::uint64_t{0};
#endif
  }();
  return stamp;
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
