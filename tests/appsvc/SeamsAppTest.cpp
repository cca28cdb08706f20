// The application information on a parameter file whose name holds "]": its folder is the one
// before the last separator.
#include "FileHandles.h"
#include "ScopedProcessContext.h"
#include "SupApp.h"
#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zv;

TEST(SeamsPathBrackets, OptionsFileBesideAParameterFileWithABracket) {
    zvtest::TempDir temp;
    ScopedProcessContext ctx;
    const QString opc = temp.write("param/opc.txt", "'1\n'2\n'3\n'4\n'5\n");
    QDir().mkpath(temp.path("prog"));
    ctx->setProgramFolder(temp.path("prog"));
    ctx->setArguments({"prog", "-AUT", "opc.txt", "-FP", temp.path("param/x]y.par")});
    const QString before = QDir::currentPath();
    QDir::setCurrent(temp.path("prog"));
    SupApp app;
    app.LcIni(QString());
    QDir::setCurrent(before);
    resetFileHandles();
    EXPECT_EQ(app.optionsFile(), opc);
}
