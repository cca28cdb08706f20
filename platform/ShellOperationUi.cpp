/*
 * Turns each confirmation and the error report of a shell operation into a Portuguese title and
 * text, so a dialog and a program that writes to standard error show the same words.
 */
#include "ShellOperationUi.h"

namespace zv {

ShellUiText shellReplaceQuestion(const QString& source, const QString& target) {
    // The existing target fills %1 and the incoming source fills %2, so the question names the
    // file already there before the one that would replace it.
    return {QStringLiteral("Confirmar substituição de ficheiro"),
            QStringLiteral("Já existe o ficheiro\n%1\n\nSubstituí-lo pelo ficheiro\n%2 ?")
                .arg(target, source)};
}

ShellUiText shellMakeDirQuestion(const QString& folder) {
    return {QStringLiteral("Confirmar criação de pasta"),
            QStringLiteral("A pasta\n%1\nnão existe.\n\nCriar a pasta ?").arg(folder)};
}

ShellUiText shellDeleteQuestion(const QStringList& items, bool toTrash) {
    // A single item is named as it is; any other count, zero included, is given as a number, so
    // three items read "estes 3 itens".
    const QString what =
        items.size() == 1 ? items.first() : QStringLiteral("estes %1 itens").arg(items.size());
    return {QStringLiteral("Confirmar eliminação"),
            toTrash ? QStringLiteral("Enviar %1 para o lixo ?").arg(what)
                    : QStringLiteral("Eliminar %1 definitivamente ?").arg(what)};
}

ShellUiText shellErrorReport(const QString& path, const QString& message) {
    return {QStringLiteral("Erro"),
            QStringLiteral("Não foi possível concluir a operação.\n\n%1\n%2").arg(path, message)};
}

} // namespace zv
