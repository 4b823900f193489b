#pragma once
// Qt's own dialogs (colour, font, open file, message boxes) speak the program's
// language: their buttons and labels come from Qt's Japanese translations, which
// Debian installs with its Qt translations package.
//
//   QApplication app(argc, argv);
//   installqttranslations(app);
class QCoreApplication;
class QTranslator;

namespace n7v {

// Installs Qt's Japanese translations into `app` and returns the translator (owned
// by `app`), or nullptr when they are not installed: the dialogs then stay in English.
QTranslator* installqttranslations(QCoreApplication& app);

}  // namespace n7v
