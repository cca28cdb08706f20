// The parameter reader on files whose names hold "]": a path splits at its last separator only.
#include "ParamsTestSupport.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zvtest;

TEST(SeamsPathBrackets, ParameterFileNamesAndPathValuesWithABracket) {
    ParamsContext context;
    TempDir dir;
    const QString file = dir.write(
        "sub/opc[v2].par",
        parFile({"#DEF:IDE - d", "Um [A]=1", "##", "#TBO - t", "Um [1:A]=/x/um]2", "##"}));
    TdaOpc par;
    par.ZonIni(file);
    QString name, type, description;
    int count = 0;
    par.ZonSeg(name, type, count, description);
    QString value;
    par.OpcCon(QStringLiteral("ParDir"), value);
    EXPECT_EQ(value, dir.path("sub"));
    par.OpcCon(QStringLiteral("ParFic"), value);
    EXPECT_EQ(value, QStringLiteral("opc[v2].par"));
    par.CabOpcNfi(QStringLiteral("x"), value);
    EXPECT_EQ(value, QStringLiteral("opc[v2].par"));
    par.ZonFim();

    // An option row's path field.
    par.tbOpcPrp(file, "", "", count);
    QList<QStringList> table;
    int n = 1;
    par.tbOpcPro(table, n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(table[1].mid(2, 2), QStringList({"/x", "um]2"}));
}
