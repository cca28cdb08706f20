// This machine's shares answered by its running file server (a private smbd) under every name
// of this machine, and nothing when no server runs.

#include "ActionsTest.h"
#include "PrivateSmbd.h"
#include "SupFsys.h"

#include <QDir>
#include <QSysInfo>

using namespace zv;
using namespace zvtest;
using namespace Qt::Literals::StringLiterals;

namespace {

// This machine ("testhost") with its own file server: a private smbd on a loopback port,
// sharing folders of the test's tree; the mount table holds no network mount.
class SeamsShares : public ActionsTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(PrivateSmbd::program().isEmpty()) << "smbd is not installed (package samba)";
        for (const char* dir : {"data/docs", "data/docsold"})
            QDir().mkpath(path(dir));
        QString error;
        ASSERT_TRUE(smbd.start(path("smbd"),
                               {{u"Dados"_s, false, path("data/docs")},
                                {u"Fila"_s, true, path("data/docs")},
                                {u"Tudo"_s, false, path("data")}},
                               error))
            << error.toStdString();
        // Samba starts its share-list service on the first request, which may take longer
        // than a listing is given: that first request waits as long as it needs.
        const QString at = u"127.0.0.1:%1"_s.arg(smbd.port());
        std::vector<unc::ShareRecord> shares;
        bool listed = false;
        for (int i = 0; i < 6 && !listed; ++i)
            listed = unc::serverShares(at, 20000, shares);
        ASSERT_TRUE(listed) << "the private smbd does not list its shares";
        ctx->setMountTableFile(temp.write(u"mounts"_s, "/dev/sda1 / ext4 rw 0 0\n"));
        ctx->setComputerName(u"testhost"_s);
        fsys.UncSmbLoc = at;
        fsys.UncSmbCnf = smbd.config();
    }
    QStringList shares(const QString& server) {
        Variant list;
        int n = -1;
        fsys.UncShares(server, list, n);
        QStringList out;
        for (int32_t r = 1; r <= n; ++r) {
            QStringList fields;
            for (int32_t c = 0; c <= 2; ++c) {
                const int32_t at[] = {c, r};
                fields << list.array().at(at).rawString();
            }
            out << fields.join(u'|');
        }
        out.sort();
        return out;
    }
    int exists(const QString& unc) {
        int e = -1, isUnc = -1;
        fsys.UncExi(unc, e, isUnc);
        return e;
    }
    QString converted(const QString& local) {
        QString unc;
        int ok = -1;
        fsys.UncCnv(local, unc, ok);
        return unc;
    }
    PrivateSmbd smbd;
    SupFsys fsys;
};

} // namespace

TEST_F(SeamsShares, ThisMachineAnsweredByItsRunningServerUnderEveryName) {
    const QString r = path();
    const QStringList served{u"HD|Dados|%1/data/docs"_s.arg(r), u"HD|Tudo|%1/data"_s.arg(r),
                             u"IPC|IPC$|"_s, u"PRT|Fila|%1/data/docs"_s.arg(r)};
    for (const QString& name :
         {QString(), u"testhost"_s, u"TestHost"_s, u"//localhost"_s, u"127.0.0.1"_s,
          QSysInfo::machineHostName(), u"localhost:%1"_s.arg(smbd.port())})
        EXPECT_EQ(shares(name), served) << name.toStdString();

    EXPECT_EQ(exists(u"//testhost/dados/x"_s), 1);
    EXPECT_EQ(exists(u"//localhost/Tudo"_s), 1);
    EXPECT_EQ(exists(u"//testhost/Fila"_s), 0); // a print queue
    EXPECT_EQ(exists(u"//testhost/Nada"_s), 0);
    EXPECT_EQ(converted(r + u"/data/docs/a.txt"_s), u"//testhost/Dados/a.txt"_s);
    // A share's folder holds its own subfolders, not every name that begins like it.
    EXPECT_EQ(converted(r + u"/data/docsold/x"_s), u"//testhost/Tudo/docsold/x"_s);

    // No server: its configuration alone shares nothing.
    smbd.stop();
    for (const QString& name : {QString(), u"testhost"_s})
        EXPECT_TRUE(shares(name).isEmpty()) << name.toStdString();
    EXPECT_EQ(exists(u"//testhost/Dados"_s), 0);
    EXPECT_EQ(converted(r + u"/data/docs/a.txt"_s), QString());
}
