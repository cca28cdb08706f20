// Qt's texts in the person's language: the buttons of a real message box, read off it, after
// the translations for the session's language are installed.
#include "QtTranslations.h"
#include "QtMessageBox.h"
#include "UiTestSupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zv;
using zvtest::onModal;

namespace {

// The session's language variables, put back (and the translations with them) at the end.
class SessionLanguage {
public:
    // Records each variable's value, or that it was unset.
    SessionLanguage() {
        for (const char* name : kNames)
            saved_.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                          : std::nullopt);
    }
    // Restores the variables and then installs the translations again, so later tests get the
    // session's own language.
    ~SessionLanguage() {
        for (int i = 0; i < int(std::size(kNames)); ++i)
            if (saved_[i])
                qputenv(kNames[i], *saved_[i]);
            else
                qunsetenv(kNames[i]);
        installQtTranslations();
    }
    // LANG as given, nothing that overrides it.
    static void set(const char* lang) {
        // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are cleared to let
        // LANG alone decide.
        for (const char* name : kNames)
            qunsetenv(name);
        qputenv("LANG", lang);
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QList<std::optional<QByteArray>> saved_;
};

} // namespace

TEST(QtTranslations, MessageBoxButtonsInTheSessionsLanguage) {
    SessionLanguage session;
    const struct {
        const char* lang;
        QString file, yes, no, cancel;
    } cases[] = {
        {"pt_PT.UTF-8", "qtbase_pt_BR", "&Sim", "&Não", "Cancelar"},
        {"pt_BR.UTF-8", "qtbase_pt_BR", "&Sim", "&Não", "Cancelar"},
        {"de_DE.UTF-8", "qtbase_de", "&Ja", "&Nein", "Abbrechen"},
        {"en_GB.UTF-8", "qtbase_en", "&Yes", "&No", "Cancel"},
        {"C", "", "&Yes", "&No", "Cancel"},
    };
    for (const auto& c : cases) {
        SessionLanguage::set(c.lang);
        EXPECT_EQ(installQtTranslations(), c.file) << c.lang;
        QStringList texts;
        // Runs when the modal box appears: it reads the three button texts and then clicks Cancel,
        // which is what lets show return Cancel.
        onModal<QMessageBox>([&](QMessageBox* box) {
            for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                texts << (box->button(button) ? box->button(button)->text() : QString());
            box->button(QMessageBox::Cancel)->click();
        });
        MessageBoxRequest request;
        request.title = QStringLiteral("Terminar");
        request.text = QStringLiteral("Confirma ?");
        request.buttons = MsgButtons::YesNoCancel;
        request.icon = MsgIcon::Question;
        EXPECT_EQ(QtMessageBox().show(request), MsgAnswer::Cancel) << c.lang;
        EXPECT_EQ(texts, QStringList({c.yes, c.no, c.cancel})) << c.lang;
    }
}
