#include "QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace zv {

namespace {

// Qt's base library: the catalogue of the widgets' and dialogs' texts.
const QString kCatalogue = QStringLiteral("qtbase_");

// The installed translator, owned by the application object.
QPointer<QTranslator>& installed() {
    static QPointer<QTranslator> translator;
    return translator;
}

// The catalogue's file names to try for one language of the user interface ("pt-PT"), closest
// first: language and country, the language alone, the language for other countries.
QStringList candidates(const QString& uiLanguage, const QDir& folder) {
    const QString name = QLocale(uiLanguage).name(); // "pt_PT"; "C" for none
    const QString language = name.section(u'_', 0, 0);
    if (language.isEmpty() || language == u"C") return {};
    QStringList names{kCatalogue + name, kCatalogue + language};
    const QStringList others = folder.entryList({kCatalogue + language + QStringLiteral("_*.qm")},
                                                QDir::Files, QDir::Name);
    for (const QString& file : others)
        names << file.chopped(3);
    names.removeDuplicates();
    return names;
}

} // namespace

QString installQtTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return QString();
    if (QTranslator* old = installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
        for (const QString& name : candidates(uiLanguage, folder)) {
            // The file itself: QTranslator would otherwise try shorter names of its own.
            const QString file = folder.filePath(name + QStringLiteral(".qm"));
            if (!QFileInfo(file).isFile()) continue;
            auto* translator = new QTranslator(app);
            if (translator->load(file)) {
                QCoreApplication::installTranslator(translator);
                installed() = translator;
                return name;
            }
            delete translator;
        }
    }
    return QString();
}

} // namespace zv
