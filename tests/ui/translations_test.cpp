// Quorix in German, French and Spanish: the language follows the locale, each window speaks it
// (and English exactly as written where Quorix has no translation), every translated text fits
// its control, and what is stored is the same in every language. Screenshots of every window in
// every language land in the build folder (screenshots/languages).
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QRegularExpression>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>
#include <memory>

#include "core/settings/settings.h"
#include "ui/main_window/find_bar.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/tape_view.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/translations.h"
#include "ui/windows/about_window.h"
#include "ui/windows/conversion_window.h"
#include "ui/windows/correct_entry_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/loan_window.h"
#include "ui/windows/measure_window.h"
#include "ui/windows/note_window.h"
#include "ui/windows/options_window.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// Opens the real windows under one locale after another and checks the texts they show, the room
// those texts have and the bytes they leave on disk. The state shared by the tests is the set of
// translators installed on the application: UseLocale swaps it, and cleanup puts it back to the C
// locale. UseLocale must run before the windows are built. The Windows struct then keeps them open
// together, Clipped measures one at a time, and the storage test works with a session and main
// window of its own. English comes first in this list because the storage test takes the first
// language as its reference.
const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                QStringLiteral("es")};

// Installs the translations the program would for `locale`; the ones before go.
QString UseLocale(const QLocale& locale) {
  // Only translators that are children of the application are found here. findChildren returns a
  // list of its own, so deleting them inside the loop does not disturb it.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  // Gives back the code of the language installed, such as "de", or an empty string when Quorix
  // has no translation for the locale.
  return InstallTranslations(*qApp, {QStringLiteral(QUORIX_TRANSLATIONS_DIR)}, locale);
}

// Takes out the ampersand that marks a shortcut letter, since it takes up no width on screen:
// "&Datei" becomes "Datei". In "A && B" the first ampersand is followed by another and stays while
// the second goes, leaving "A & B" as it is drawn.
QString Plain(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return text;
}

// Every window of the program, open in the current language, each with a name.
struct Windows {
  // Declared before the session because members are built in this order and the session asks for
  // the current path. It is also destroyed last, after everything that may still use the folder.
  std::unique_ptr<TemporaryCurrentDir> dir = std::make_unique<TemporaryCurrentDir>();
  CalculatorSession session{LocateSettings(QDir::currentPath().toStdString())};
  std::unique_ptr<MainWindow> main;
  // Kept in the order of opening, which is also the order in which Names lists them.
  std::vector<std::pair<QString, std::unique_ptr<QWidget>>> others;

  Windows() {
    main = std::make_unique<MainWindow>(session);
    main->show();
    // Opens the find bar, so that its texts are visible when Clipped and the screenshots come to
    // the main window.
    main->Run(CommandId::MenuFind);
    // Shows the window and takes ownership of it, so the plain new in the calls below needs no
    // delete.
    auto add = [&](const char* name, QWidget* window) {
      window->show();
      others.emplace_back(QString::fromLatin1(name), std::unique_ptr<QWidget>(window));
    };
    add("options", new OptionsWindow(session.ini, 6.5f));
    add("about", new AboutWindow([] {}));
    add("loan", new LoanWindow(session.ini, session.tape, "0"));
    add("area", new MeasureWindow(MeasureKind::Area, session.ini, session.tape));
    add("volume", new MeasureWindow(MeasureKind::Volume, session.ini, session.tape));
    add("help", new HelpWindow(0, main.get()));
    add("conversion", new ConversionWindow(session.tape, "12"));
    // The callback turns down every entry. The click on OK at the end of the constructor therefore
    // leaves the window open with its message, and that text gets measured too.
    auto* correct = new CorrectEntryWindow(QStringLiteral("1,250.00 +"), QStringLiteral("1250"), QString(),
                                           [](const QString&) { return false; });
    add("correct", correct);
    add("note", new NoteWindow(QStringLiteral("1,250.00 +"), QString()));
    correct->NumberField()->setText(QStringLiteral("x"));
    correct->OkButton()->click();  // the problem line shows
  }
  // The other windows hold on to the session's tape and settings, and the help window was given
  // the main window, so they go first. The session follows as a member once this body has ended.
  ~Windows() {
    others.clear();
    main.reset();
  }
  // The pointer stays owned by this struct. An unknown name gives nullptr, which the caller has to
  // check.
  QWidget* Named(const QString& name) {
    if (name == QLatin1String("main")) return main.get();
    for (auto& [n, window] : others) {
      if (n == name) return window.get();
    }
    return nullptr;
  }
  QStringList Names() const {
    QStringList names{QStringLiteral("main")};
    for (const auto& [n, window] : others) names << n;
    return names;
  }
};

// Takes the texts of all languages at once, so it finds the label whichever language it shows. A
// window in the wrong language then fails with the text it really has. The first match wins.
QLabel* LabelWithText(QWidget* window, const QStringList& texts) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (texts.contains(label->text())) return label;
  }
  return nullptr;
}

// What a control's text needs beside it: a button's frame, a radio button's or check box's
// indicator and the gap after it.
int RoomBesideText(const QWidget& control) {
  const QStyle* style = control.style();
  // Radio buttons and push buttons are also QAbstractButtons, so they must be asked for before the
  // general case below, which counts what is left as check boxes.
  if (qobject_cast<const QRadioButton*>(&control)) {
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
  }
  // The frame stands on both sides of the caption, hence twice its width.
  if (qobject_cast<const QPushButton*>(&control)) return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
  if (qobject_cast<const QAbstractButton*>(&control)) {
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
  }
  return 0;
}

// Every label, button and list of the window whose text is wider (or, wrapped, taller) than the
// control shows: "loan: 'Kreditsumme' needs 70 px, has 60".
QStringList Clipped(const QString& name, QWidget& window) {
  QStringList clipped;
  // Equal sizes count as fitting; only a text that needs more than there is gets a line.
  const auto report = [&](const QWidget& /*control*/, const QString& text, int needs, int has) {
    if (needs > has) clipped << QStringLiteral("%1: '%2' needs %3 px, has %4").arg(name, text).arg(needs).arg(has);
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // Rich text is passed over because its tags would be measured as if they were shown.
    // Visibility is asked relative to the window, so a control hidden inside it is left out.
    if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
    const QFontMetrics metrics(label->font());
    // contentsRect still includes the label's own margin, which is taken off on all four sides.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QString text = Plain(label->text());
    if (label->wordWrap()) {
      // A wrapped text may use as many lines as it needs, so it is laid out in the width there is
      // and its height is what counts.
      const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), text);
      report(*label, text, needed.height(), room.height());
    } else {
      // Without word wrap only written line breaks start a new line. Each line is measured alone,
      // as the whole text in one piece would come out too wide.
      for (const QString& line : text.split(QLatin1Char('\n'))) report(*label, line, metrics.horizontalAdvance(line), room.width());
    }
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // The keys' captions stay as written; a one-sign button (the find bar's close) draws a glyph.
    if (!button->isVisibleTo(&window) || button->text().size() < 2 || qobject_cast<ThemedButton*>(button)) continue;
    const QString text = Plain(button->text());
    // The full width of the button is compared, so the frame or indicator is added to the need: a
    // caption of 50 px in a push button with a frame of 2 px needs 54.
    report(*button, text, QFontMetrics(button->font()).horizontalAdvance(text) + RoomBesideText(*button),
           button->width());
  }
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    if (!list->isVisibleTo(&window)) continue;
    QStyleOptionComboBox option;
    option.initFrom(list);
    // Asks the style for the part of the box that shows the text, because the arrow and the frame
    // take up some of the list's width.
    const int field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    // Measures every entry, not just the current one, since the user may pick any of them.
    for (int i = 0; i < list->count(); ++i) {
      report(*list, list->itemText(i), QFontMetrics(list->font()).horizontalAdvance(list->itemText(i)), field);
    }
  }
  // Trees show every item whole, opened or not (the conversion popup has no horizontal scroll bar).
  for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
    if (!tree->isVisibleTo(&window)) continue;
    // A std::function rather than auto, because the lambda calls itself for the children.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
      // Each level is indented once more, and a decorated root adds a step for its arrow. With an
      // indentation of 20, a child of a top-level item starts at 20 * (1 + 1) = 40 px.
      const int indent = tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
      report(*tree, item->text(0), indent + QFontMetrics(tree->font()).horizontalAdvance(item->text(0)),
             tree->viewport()->width());
      for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i), 0);
  }
  return clipped;
}

// Ends the whole program when the file cannot be opened. An empty result instead would compare
// equal in every language and hide that nothing was written.
QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("no file %s", qPrintable(path));
  return file.readAll();
}

}  // namespace

// Text, spoken output, room and stored files each have a test of their own. All of them but the
// folder test choose their locale through UseLocale at the start.
class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after every row, a failed one included, so no row leaves its translators to
  // the next.
  void cleanup() { UseLocale(QLocale::c()); }

  // Quorix's own translation where it has one for the locale's language, and with it Qt's own
  // (its dialogs' buttons); nothing at all for English or a language Quorix does not speak.
  void theLanguageFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qtCancel");
    QTest::newRow("German") << "de_DE" << "de" << "Abbrechen";
    // The region does not matter: de_AT gets the same "de" as de_DE.
    QTest::newRow("Austrian German") << "de_AT" << "de" << "Abbrechen";
    QTest::newRow("French (Canada)") << "fr_CA" << "fr" << "Annuler";
    QTest::newRow("Spanish (Mexico)") << "es_MX" << "es" << "Cancelar";
    QTest::newRow("English") << "en_US" << "" << "Cancel";
    QTest::newRow("British English") << "en_GB" << "" << "Cancel";
    QTest::newRow("Italian: Qt has it, Quorix not") << "it_IT" << "" << "Cancel";
    QTest::newRow("C") << "C" << "" << "Cancel";
  }
  void theLanguageFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, qtCancel);
    // An empty language here means that no translation of Quorix was installed.
    QCOMPARE(UseLocale(QLocale(locale)), language);
    // The context "QPlatformTheme" belongs to Qt's own texts, so the answer comes from Qt's
    // catalogue. With none installed, translate hands back the source text, "Cancel".
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
  }

  void theProgramFindsItsTranslationsBesideItAndInItsShareFolder() {
    // The order is part of the check: the folder beside the program comes first, then the share
    // folder next to bin.
    QCOMPARE(TranslationFolders(QStringLiteral("/usr/bin")),
             QStringList({QStringLiteral("/usr/bin/translations"), QStringLiteral("/usr/share/quorix/translations")}));
  }

  // One text of each window in each language; English exactly as written, also where the
  // locale's language has no translation. Key captions stay as written in every language.
  void eachWindowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    // The index into the four texts of each case below: 0 English, 1 German, 2 French, 3 Spanish.
    // Portuguese uses 0, as it must show the English texts.
    QTest::addColumn<int>("column");
    QTest::newRow("en") << "en_US" << 0;
    QTest::newRow("untranslated (pt)") << "pt_BR" << 0;
    QTest::newRow("de") << "de_DE" << 1;
    QTest::newRow("fr") << "fr_FR" << 2;
    QTest::newRow("es") << "es_ES" << 3;
  }
  void eachWindowSpeaksTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(int, column);
    // Comes before the windows are built, so that they are set up with the translators in place.
    UseLocale(QLocale(locale));
    Windows windows;
    using Texts = std::array<const char*, 4>;
    // A window's name, a way to read one text from it, and that text in the four languages.
    // Readers for the main window ignore their argument and go through windows.main, because they
    // need MainWindow's own methods, which a QWidget does not offer.
    struct Case {
      const char* window;
      std::function<QString(QWidget*)> read;
      Texts texts;
    };
    // Makes a reader that looks for a label showing any of the four texts. The inner lambda copies
    // them, as it is called long after this one has returned.
    const auto label = [](Texts texts) {
      return [texts](QWidget* window) {
        QStringList all;
        for (const char* text : texts) all << QString::fromUtf8(text);
        QLabel* found = LabelWithText(window, all);
        return found ? found->text() : QStringLiteral("(none of them)");
      };
    };
    const auto title = [](QWidget* window) { return window->windowTitle(); };
    // These three have names because each is used twice, for finding the label and as the expected
    // texts.
    const Texts loanLabel{"Amount Financed", "Kreditsumme", "Montant emprunté", "Importe financiado"};
    const Texts depthLabel{"Depth", "Tiefe", "Prof.", "Fondo"};
    const Texts newNumber{"New number", "Neue Zahl", "Nouveau", "Nuevo"};
    const std::vector<Case> cases = {
        {"main", [&](QWidget*) { return windows.main->menuBar()->actions().at(0)->text(); },
         {"&File", "&Datei", "&Fichier", "&Archivo"}},
        {"main", [&](QWidget*) { return windows.main->Key(CommandId::KeyCE)->accessibleName(); },
         {"Clear entry", "Eingabe löschen", "Effacer l'entrée", "Borrar entrada"}},
        {"main", [&](QWidget*) { return windows.main->Key(CommandId::KeyMPlus)->accessibleDescription(); },
         {"Keyboard: Ctrl+Shift+P", "Tastatur: Strg+Umschalt+P", "Clavier : Ctrl+Maj+P", "Teclado: Ctrl+Mayús+P"}},
        {"main", [&](QWidget*) { return windows.main->findChild<QLineEdit*>(QStringLiteral("FindField"))->placeholderText(); },
         {"Number to find", "Gesuchte Zahl", "Nombre à rechercher", "Número que buscar"}},
        {"main", [&](QWidget*) { return windows.main->findChild<QWidget*>(QStringLiteral("StatusPart2"))->property("text").toString(); },
         {"0 Items", "0 Posten", "0 articles", "0 partidas"}},
        // File > Recent Tapes, right after Load Tape whatever that is called.
        {"main", [&](QWidget*) {
           const QList<QAction*> file = windows.main->MenuAction(CommandId::MenuFile)->menu()->actions();
           // indexOf gives -1 when the action is not in the menu. Without the check for load >= 0
           // on the next line, -1 + 1 would quietly pick the first entry of the menu.
           const qsizetype load = file.indexOf(windows.main->MenuAction(CommandId::MenuLoadTape));
           return load >= 0 && load + 1 < file.size() ? file[load + 1]->text() : QStringLiteral("(not after Load Tape)");
         },
         {"Recent &Tapes", "&Zuletzt verwendete Streifen", "Bandes &récentes", "Cintas recien&tes"}},
        {"main", [&](QWidget*) { return windows.main->MenuAction(CommandId::MenuLocalNumberFormat)->text(); },
         {"&Local Number Format", "&Landesübliches Zahlenformat", "Format &local des nombres",
          "Formato numérico &local"}},
        // The question a start asks after a window did not close properly.
        {"main", [](QWidget*) { return QCoreApplication::translate("WindowJournal", "&Restore"); },
         {"&Restore", "&Wiederherstellen", "&Restaurer", "&Restaurar"}},
        {"options", title, {"Quorix Options", "Quorix-Optionen", "Options de Quorix", "Opciones de Quorix"}},
        {"about", [](QWidget* w) { return w->findChild<QPushButton*>()->text(); }, {"Ok", "OK", "OK", "Aceptar"}},
        {"loan", label(loanLabel), loanLabel},
        {"area", title, {"Area Calculator", "Flächenrechner", "Calcul de surface", "Calculadora de superficie"}},
        {"volume", label(depthLabel), depthLabel},
        {"help", [](QWidget* w) { return w->findChild<QTreeWidget*>()->topLevelItem(0)->text(0); },
         {"Quorix Overview", "Quorix im Überblick", "Présentation de Quorix", "Presentación de Quorix"}},
        {"help", [](QWidget* w) { return w->findChild<QWidget*>(QStringLiteral("TopicText"))->property("plainText").toString().section(QLatin1Char('\n'), 0, 0); },
         {"Quorix has a simple, easy-to-use interface with features so useful, you'll wonder how you got along "
          "without it!",
          "Quorix hat eine einfache, leicht zu bedienende Oberfläche mit so nützlichen Funktionen, dass Sie sich "
          "fragen werden, wie Sie bisher ohne ausgekommen sind!",
          "Quorix offre une interface simple et facile à utiliser, avec des fonctions si pratiques que vous vous "
          "demanderez comment vous avez pu vous en passer !",
          "Quorix tiene una interfaz sencilla y fácil de usar, con funciones tan útiles que se preguntará cómo se "
          "las arreglaba sin ellas."}},
        {"conversion", [](QWidget* w) { return w->findChild<QTreeWidget*>()->topLevelItem(1)->text(0); },
         {"Temperature", "Temperatur", "Température", "Temperatura"}},
        {"correct", label(newNumber), newNumber},
        {"note", title, {"Note", "Notiz", "Note", "Nota"}},
    };
    for (const Case& c : cases) {
      // A name that Windows does not know gives nullptr and has to stop the test before the reader
      // uses it.
      QWidget* window = windows.Named(QString::fromLatin1(c.window));
      QVERIFY(window);
      QCOMPARE(c.read(window), QString::fromUtf8(c.texts[static_cast<std::size_t>(column)]));
    }
    // The keys are the machine's face.
    QCOMPARE(windows.main->Key(CommandId::KeyTax)->Caption(), std::string("+Tax"));
    // What is painted on the key stays "CE", while its accessible name, checked above, changes
    // with the language, to "Eingabe löschen" in German.
    QCOMPARE(windows.main->Key(CommandId::KeyCE)->Caption(), std::string("CE"));
  }

  // A screen reader hears the tape's lines in the language too ("Summe 6"); the numbers as the
  // tape shows them, English exactly as written.
  void theTapeIsReadOutInTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    // The seven lines that the typed script leaves on the tape, from top to bottom, as a screen
    // reader gets them.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("corrected");
    QTest::newRow("en") << "en_US"
                        << QStringList{"100 tax", "clear", "1", "5 plus", "rule", "total 6", "blank"} << "corrected";
    QTest::newRow("untranslated (pt)")
        << "pt_BR" << QStringList{"100 tax", "clear", "1", "5 plus", "rule", "total 6", "blank"} << "corrected";
    QTest::newRow("de") << "de_DE"
                        << QStringList{"100 Steuer", "gelöscht", "1", "5 plus", "Trennlinie", "Summe 6", "leer"}
                        << "korrigiert";
    QTest::newRow("fr") << "fr_FR"
                        << QStringList{"100 taxe", "effacé", "1", "5 plus", "filet", "total 6", "vide"} << "corrigée";
    QTest::newRow("es") << "es_ES"
                        << QStringList{"100 impuesto", "borrado", "1", "5 más", "raya", "total 6", "vacía"}
                        << "corregida";
  }
  void theTapeIsReadOutInTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, rows);
    QFETCH(QString, corrected);
    UseLocale(QLocale(locale));
    TemporaryCurrentDir dir;
    CalculatorSession session(LocateSettings(QDir::currentPath().toStdString()));
    MainWindow window(session);
    window.show();
    // Enters 100 with tax, clears, then adds 1 and 5 and asks for the total. That gives the lines
    // for tax and clear, the two numbers, a rule, the total 6 and a blank line.
    TypeScript(window.Input(), QStringLiteral("1 0 0 T Esc 1 + 5 + Enter"));
    // Goes through Qt's accessibility interface, as a screen reader does, rather than asking the
    // list for its texts.
    QAccessibleInterface* tape = QAccessible::queryAccessibleInterface(window.TapeList());
    QVERIFY(tape);
    QStringList heard;
    for (int i = 0; i < tape->childCount(); ++i) heard << tape->child(i)->text(QAccessible::Name);
    QCOMPARE(heard, rows);
    session.tape.SetLineFlags(5, kLineCorrected);
    QCOMPARE(tape->child(5)->text(QAccessible::Description), corrected);
  }

  // No label, button or list in any window cuts its text, in any language; a screenshot of each
  // window in each language goes to the build folder for a person to look at.
  void everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("language");
    // Bare language codes without a country; the locale made from each below picks the translation
    // just as "de_DE" does.
    for (const QString& language : kLanguages) QTest::newRow(language.toLatin1()) << language;
  }
  void everyTextFitsItsControl() {
    QFETCH(QString, language);
    UseLocale(QLocale(language));
    Windows windows;
    // Gathers the findings of all windows and fails once at the end, so one run names every text
    // that is too long and still saves the screenshots.
    QStringList clipped;
    for (const QString& name : windows.Names()) {
      QWidget* window = windows.Named(name);
      clipped << Clipped(name, *window);
      // The file name x is only there to get a path; what is created is the folder around it.
      QVERIFY(QDir().mkpath(QFileInfo(ScreenshotPath(QStringLiteral("languages/x"))).path()));
      QVERIFY(SaveScreenshot(*window, QStringLiteral("languages/%1_%2").arg(name, language)));
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
  }

  // The same work in every language leaves the same files, byte for byte: the saved tape (unit
  // names of a conversion report included), the CSV export, the settings file and the
  // remembered tape.
  void whatIsStoredIsTheSameInEveryLanguage() {
    // Holds the files of the first language, against which the later ones are compared.
    std::map<QString, QByteArray> first;
    for (const QString& language : kLanguages) {
      UseLocale(QLocale(language));
      TemporaryCurrentDir dir;
      std::map<QString, QByteArray> files;
      {
        // Session and window live in an inner block, so both are gone, and what they write on the
        // way out is on disk, before the files are read.
        CalculatorSession session(LocateSettings(QDir::currentPath().toStdString()));
        MainWindow window(session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Switched on so that the tape is kept when the window closes; the remembered tape is one
        // of the files compared.
        window.Run(CommandId::MenuRememberTape);
        // The 12 at the end is left as an unfinished entry, and the conversion window below is
        // opened with the calculator's display text.
        TypeScript(window.Input(), QStringLiteral("1 2 5 0 + 3 . 5 + T Enter 5 0 0 0 G 1 2"));
        {
          ConversionWindow conversion(session.tape, session.calculator.DisplayText());
          conversion.show();
          // Group and unit are picked by position, since their names change with the language.
          QTreeWidgetItem* length = conversion.Tree()->topLevelItem(2);
          conversion.Tree()->setCurrentItem(length->child(1));  // feet
        }
        {
          MeasureWindow area(MeasureKind::Area, session.ini, session.tape);
          area.show();
          // The fields and the button are found by object name, which unlike their captions is not
          // translated.
          area.findChild<QLineEdit*>(QStringLiteral("LengthField"))->setText(QStringLiteral("10"));
          area.findChild<QLineEdit*>(QStringLiteral("WidthField"))->setText(QStringLiteral("12"));
          area.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
        }
        for (const auto& [command, name] : {std::pair{CommandId::MenuSaveTape, "monday.txt"},
                                            std::pair{CommandId::MenuExportTape, "monday.csv"}}) {
          // Set up before the action is triggered, so that the answer is waiting when the dialog
          // opens. The capture name = name makes a plain copy, because C++ before C++20 does not
          // let a lambda capture a structured binding directly.
          auto done = AnswerNextModal([name = name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromLatin1(name));
            // Accepting the file dialog brings up a message box, so its answer has to be waiting
            // before accept is called.
            AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); }, dialog);
            // accept is protected in QFileDialog but public in QDialog. The cast gets past that,
            // and as the function is virtual, QFileDialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
          });
          window.MenuAction(command)->trigger();
          // Waits until both answers have run their course before the next command opens its own
          // dialog.
          QTRY_VERIFY(*done);
        }
        // close returns false when the window refuses to go, so this also catches a question that
        // nobody answers.
        QVERIFY(window.close());
      }
      for (const char* name : {"monday.txt", "monday.csv", "Quorix.ini"}) {
        files[QString::fromLatin1(name)] = Contents(dir.File(QString::fromLatin1(name)));
      }
      files[QStringLiteral("remembered")] =
          Contents(QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Quorix/Remembered tape.qrt")));
      // The settings keep the folder last used, a scratch folder of its own in each language.
      for (auto& [name, bytes] : files) bytes.replace(QDir(dir.Path()).absolutePath().toUtf8(), "<folder>");
      // The saved tape's heading holds the time of the save.
      QByteArray& tape = files[QStringLiteral("monday.txt")];
      // tape refers to the entry in the map, so the heading is cut from what gets compared.
      // Everything before the first line break goes.
      tape = tape.mid(tape.indexOf('\n'));
      // Makes sure that the conversion report is in the tape, under its English unit name in every
      // language. Without it the files could agree simply because the report was absent from all
      // of them.
      QVERIFY2(files[QStringLiteral("monday.txt")].contains("Feet"), files[QStringLiteral("monday.txt")].constData());
      // The first pass, English, only sets the reference and has nothing to be compared with.
      if (first.empty()) {
        first = files;
        continue;
      }
      for (const auto& [name, bytes] : files) {
        // On a difference both versions are printed in full, the language at fault first and the
        // English one below it.
        QVERIFY2(bytes == first[name], qPrintable(QStringLiteral("%1 differs in %2:\n%3\n--- English:\n%4")
                                                      .arg(name, language, QString::fromUtf8(bytes),
                                                           QString::fromUtf8(first[name]))));
      }
    }
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
