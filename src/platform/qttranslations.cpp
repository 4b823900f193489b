#include "platform/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace n7v {

QTranslator* installqttranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // Japanese whatever the system's language: every other text of the program is.
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && app.installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace n7v
