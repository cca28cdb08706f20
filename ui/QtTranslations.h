#pragma once
// Qt's own texts in the person's language: the buttons of message boxes ("Sim", "Não",
// "Cancelar" in a Portuguese session), the labels of the file, font and input dialogs.
//
// installQtTranslations() loads Qt's translation of its base library for the languages of the
// user interface that the environment names (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG), in
// their order: for each language the file of that language and country, then the language's
// own, then a file of the same language for another country (Qt ships Portuguese as pt_BR
// only, so every Portuguese session takes it). The first file that loads is installed into the
// application; an English session keeps Qt's English texts, and a C session loads nothing. Call it
// once the application object exists; a later call replaces what the earlier one installed (after
// the environment changed). Returns the name of the file installed ("qtbase_pt_BR"), or "".

#include <QString>

namespace zv {

QString installQtTranslations();

} // namespace zv
