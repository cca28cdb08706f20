// Log kinds and files: the records as they land in the file, the decisions taken on the log's
// length, files that are no plain log, failures that must not pass for success, clearing, and
// the silent messages of the coded message box.

#include "AppSvcTestSupport.h"
#include "Datas.h"
#include "FileLayer.h"
#include "GlbMsg.h"
#include "ScopedProcessContext.h"
#include "SupLogReg.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zv;
using namespace Qt::Literals::StringLiterals;

namespace {

// Integer-typed 1 and 0, passed where the log takes its level and active flags.
const Variant kOne(int16_t(1));
const Variant kZero(int16_t(0));

// A message box that, while it is up, looks whether a log's lock could be taken by another
// writer.
class ProbingBox : public HeadlessMessageBox {
public:
    // While a box is up, tries the log's lock as a second writer (tryLockFile returns 0 on
    // success) and records whether it was free. The probe then releases and removes its own lock
    // file before the recorded box is shown.
    MsgAnswer show(const MessageBoxRequest& request) override {
        if (!lockFile.isEmpty()) {
            file::FileLock probe;
            lockFree.push_back(probe.tryLockFile(file::nativeName(lockFile), 1, 0) == 0);
            probe.unlockAndRemove();
        }
        return HeadlessMessageBox::show(request);
    }
    // Empty means no probing; the tests set it to a kind's Lck path.
    QString lockFile;
    // One entry per box shown while lockFile is set; true means the lock was free.
    std::vector<bool> lockFree;
};

class LogFile : public zvtest::HeadlessTest {
protected:
    // The user and computer names and the fixed clock give the header and record lines that the
    // expected bytes contain.
    void SetUp() override {
        ctx->setUserName(u"jsilva"_s);
        ctx->setComputerName(u"pc-armazem"_s);
        at(14, 3, 7);
    }
    // Clears the global message state that the silent-message test changes.
    void TearDown() override { glbMsgReset(); }

    // Freezes the context clock at this moment; every record written afterwards takes its time
    // from here.
    void at(int h, int m, int s, QDate day = QDate(2026, 12, 7)) {
        const QDateTime when(day, QTime(h, m, s));
        ctx->setClock([when] { return when; });
    }
    static AppIdentity gestor() {
        AppIdentity id;
        id.exeName = u"Gestor"_s;
        id.comments = u"Gestão de stocks"_s;
        id.major = 2;
        id.minor = 1;
        id.revision = 0;
        return id;
    }
    // A log object with kind code writing to file (under the temporary folder).
    void addKind(SupLogReg& log, const QString& code, const QString& file) {
        // Both flags are 1, so the kind is active and has level 1.
        log.PrpGrp(code, u"Registo "_s + code, temp.path(file), kOne, kOne);
    }
    QByteArray bytes(const QString& file) const { return temp.read(file); }
    bool exists(const QString& file) const { return QFile::exists(temp.path(file)); }
};

} // namespace

// The records are written at distinct clock times and compared byte for byte with a stored file,
// from the access start through two messages to the access end.
TEST_F(LogFile, AnAccessLogAsItIsWritten) {
    SupLogReg log;
    log.PrpApp(gestor());
    log.PrpGrp(u"ace"_s, u"Registo de Acessos"_s, temp.path(u"Logs/LogAce.txt"_s), kOne, kOne);
    log.GrpIde(u"ACE"_s, 1);
    log.RegAceIni(u"ACE"_s);
    at(14, 3, 9);
    log.MsgGrpReg(u"ACE"_s, u"Cópia de ficheiros terminada"_s, u"Dados.mdb"_s);
    at(14, 3, 10);
    log.MsgGrpIdv(u"ACE"_s, u"Registar componente"_s, u"OK"_s, u"segunda linha"_s);
    at(14, 5, 41);
    log.RegAceFim(u"ACE"_s);

    QFile golden(zvtest::dataPath(u"appsvc/log/ace.log"_s));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes(u"Logs/LogAce.txt"_s), golden.readAll());
    // Between records no lock file is left.
    EXPECT_EQ(zvtest::namesIn(temp.path(u"Logs"_s)), QStringList{u"LogAce.txt"_s});
}

// PrpReg(0) builds the three default kinds, with files and lock files in the temporary folder; ERR
// starts inactive. kind() trims the code and ignores case, so " ini " finds INI.
TEST_F(LogFile, DefaultKindsLiveInTheTemporaryFolder) {
    const QString tmp = temp.path(u"tmp"_s);
    QDir().mkpath(tmp);
    ctx->setTempFolder(tmp);
    SupLogReg log;
    log.PrpReg(0);
    ASSERT_EQ(log.kindCount(), 3);
    const RegLogTip* ini = log.kind(u" ini "_s);
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->Fic, tmp + u"/LogIni.txt"_s);
    EXPECT_EQ(ini->Lck, tmp + u"/LogIni.lck"_s);
    EXPECT_EQ(ini->Des, u"Registo de Inicialização");
    EXPECT_EQ(ini->Niv, 1);
    EXPECT_EQ(ini->Act, 1);
    EXPECT_EQ(log.kind(u"ERR"_s)->Act, 0);
    EXPECT_EQ(log.kind(u"ACE"_s)->Fic, tmp + u"/LogAce.txt"_s);

    // Only an active kind is written to.
    log.MsgGrpReg(u"ERR"_s, u"não"_s);
    // Only INI is active, so only LogIni.txt appears and no lock file is left.
    log.RegIniMsg(u"sim"_s);
    EXPECT_FALSE(QFile::exists(log.kind(u"ERR"_s)->Fic));
    EXPECT_EQ(zvtest::namesIn(tmp), QStringList{u"LogIni.txt"_s});
    int ok = -1;
    log.CmpRtx(u"x"_s);
    // cmpReg writes the CmpRtx buffer to a kind: 0 for the inactive ERR and 0 for an unknown kind.
    // Once cmpIni has emptied the buffer, even an unknown kind gives 1.
    log.cmpReg(u"ERR"_s, ok);
    EXPECT_EQ(ok, 0);
    log.cmpReg(u"NADA"_s, ok);
    EXPECT_EQ(ok, 0);
    log.cmpIni();
    log.cmpReg(u"NADA"_s, ok);
    EXPECT_EQ(ok, 1); // nothing to write

    // Levels outside 0..3 are 1; the active flag reads yes and no.
    log.PrpOpcMre(u"ERR"_s, Variant(int16_t(7)));
    EXPECT_EQ(log.kind(u"ERR"_s)->Niv, 1);
    log.PrpOpcMre(u"ERR"_s, Variant(u"2 níveis"_s));
    EXPECT_EQ(log.kind(u"ERR"_s)->Niv, 2);
    log.PrpOpcMre(u"ERR"_s, Variant(-1.0));
    EXPECT_EQ(log.kind(u"ERR"_s)->Niv, 1);
    log.PrpOpcUso(u"ERR"_s, Variant(u"S"_s));
    EXPECT_EQ(log.kind(u"ERR"_s)->Act, 1);

    // A fresh set of kinds that clears the start-up log.
    SupLogReg again;
    // The ini pointer still points into log, which is alive, so its Fic names the file that this
    // new set deleted.
    again.PrpReg(1);
    EXPECT_FALSE(QFile::exists(ini->Fic));
}

TEST_F(LogFile, TheHeaderDateIsTodayFromTheClock) {
    // The date module holds another day: the log does not take it from there.
    DtaTxLer(20010101.0 * 1e7);
    SupLogReg log;
    addKind(log, u"K"_s, u"k.log"_s);
    log.MsgGrpCabReg(u"K"_s, u"INF"_s, u"a"_s, QString());
    at(0, 0, 1, QDate(2027, 1, 2));
    log.MsgGrpCabReg(u"K"_s, u"INF"_s, u"b"_s, QString());
    const QList<QByteArray> lines = bytes(u"k.log"_s).split('\n');
    EXPECT_EQ(lines.at(1), "Data       : 2026/12/07  14:03:07");
    EXPECT_EQ(lines.at(5), "Data       : 2027/01/02  00:00:01");
}

// A folder named Pasta.txt cannot be opened as a log. Both the message write and the buffer write
// report this, and both boxes appear only after the lock is free, so the lock is not held while a
// box waits.
TEST_F(LogFile, ALogThatCannotBeOpenedIsReportedAfterItsLockIsReleased) {
    auto box = std::make_shared<ProbingBox>();
    ctx->setServices(HostServices{box, nullptr, nullptr, nullptr});
    QDir().mkpath(temp.path(u"Pasta.txt"_s));
    SupLogReg log;
    addKind(log, u"K"_s, u"Pasta.txt"_s);
    box->lockFile = log.kind(u"K"_s)->Lck;

    log.MsgGrpReg(u"K"_s, u"perdido"_s);
    int ok = -1;
    log.CmpRtx(u"linha"_s);
    log.cmpReg(u"K"_s, ok);
    EXPECT_EQ(ok, 0);
    ASSERT_EQ(box->shown().size(), 2u);
    EXPECT_EQ(box->shown()[0].request.title, u"Mensagem de Erro");
    EXPECT_EQ(box->shown()[0].request.text,
              u"Não foi possivel registar informação no ficheiro : "_s + temp.path(u"Pasta.txt"_s));
    EXPECT_EQ(box->lockFree, (std::vector<bool>{true, true}));
    EXPECT_EQ(zvtest::namesIn(temp.path()), QStringList{u"Pasta.txt"_s});
}

// The message, access, RtxPa and error writers use their own lines and leave the CmpRtx buffer as
// it was. cmpReg writes the buffer and also keeps it.
TEST_F(LogFile, WritersLeaveTheCallersBufferAlone) {
    SupLogReg log;
    addKind(log, u"K"_s, u"k.log"_s);
    log.PrpGrp(u"ERR"_s, u"Erros"_s, temp.path(u"err.log"_s), kOne, kOne);
    log.CmpRtx(u"primeira"_s);
    log.CmpRtx(u"segunda"_s);
    log.MsgGrpReg(u"K"_s, u"mensagem"_s);
    log.RegAceIni(u"K"_s);
    log.RtxPa(u"K"_s, {Variant(u"a"_s), Variant(int16_t(2))});
    log.ErrInfPrp(u"m"_s, u"o"_s, Variant(int16_t(5)), QString());
    log.ErrMsg(u"ERR"_s);
    EXPECT_EQ(log.bufferLines(), (QStringList{u"primeira"_s, u"segunda"_s}));

    // Emptied so that only the buffer write is compared.
    temp.write(u"k.log"_s, "");
    int ok = 0;
    log.cmpReg(u"K"_s, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(bytes(u"k.log"_s), "primeira\nsegunda\n");
    EXPECT_EQ(log.bufferLines().size(), 2);
    Variant lines;
    int count = 0;
    log.CmpCon(lines, count);
    EXPECT_EQ(count, 2);
    // CmpCon returns the lines as an array counted from 1, so element 2 is the second line.
    EXPECT_EQ(zvtest::textOf(lines.array().at1(2)), u"segunda");
}

// Another writer holds A's lock, so the write to A waits and pumps events. The hook writes to B,
// moves A to outro.log and then releases the lock. The waiting record still lands in a.log, and no
// pump may run once the writer holds the lock.
TEST_F(LogFile, ACallThatRunsDuringAnotherOnesWaitDisturbsNeither) {
    SupLogReg log;
    addKind(log, u"A"_s, u"a.log"_s);
    addKind(log, u"B"_s, u"b.log"_s);
    const QString lockA = log.kind(u"A"_s)->Lck;
    file::FileLock other;
    ASSERT_EQ(other.tryLockFile(file::nativeName(lockA), 1, 0), 0);

    int pumps = 0;
    bool pumpedWhileHeld = false;
    ctx.headless().pump->setHook([&] {
        ++pumps;
        if (pumps == 1) log.MsgGrpReg(u"B"_s, u"de dentro"_s);
        if (pumps == 2) log.PrpOpcFic(u"A"_s, temp.path(u"outro.log"_s));
        if (pumps == 3) other.unlock();
        if (pumps > 3) {
            // The writer that waited has the lock now: the pump must not run.
            file::FileLock probe;
            pumpedWhileHeld |= probe.tryLockFile(file::nativeName(lockA), 1, 0) != 0;
        }
    });
    log.MsgGrpReg(u"A"_s, u"de fora"_s);
    EXPECT_EQ(bytes(u"a.log"_s), "14:03:07 de fora\n");
    EXPECT_EQ(bytes(u"b.log"_s), "14:03:07 de dentro\n");
    EXPECT_FALSE(exists(u"outro.log"_s));
    EXPECT_FALSE(pumpedWhileHeld);
    EXPECT_GE(pumps, 3);
}

// Neither the link nor its target is written through.
TEST_F(LogFile, ALinkOrAnythingButAPlainFileIsNoLog) {
    SupLogReg log;
    const QString target = temp.write(u"secreto.txt"_s, "intacto\n");
    ASSERT_EQ(
        ::symlink(target.toUtf8().constData(), temp.path(u"ligado.log"_s).toUtf8().constData()), 0);
    addKind(log, u"L"_s, u"ligado.log"_s);
    log.MsgGrpReg(u"L"_s, u"desviado"_s);
    EXPECT_EQ(bytes(u"secreto.txt"_s), "intacto\n");

    // Opening the FIFO does not wait for a reader; by this point two error boxes have been shown.
    ASSERT_EQ(::mkfifo(temp.path(u"fila.log"_s).toUtf8().constData(), 0600), 0);
    addKind(log, u"F"_s, u"fila.log"_s);
    log.MsgGrpReg(u"F"_s, u"nunca"_s); // returns without waiting for a reader
    EXPECT_EQ(boxes().shown().size(), 2u);

    // A lock file that is a link: nothing is written and the link's target is untouched.
    addKind(log, u"K"_s, u"k.log"_s);
    ASSERT_EQ(::symlink(target.toUtf8().constData(), log.kind(u"K"_s)->Lck.toUtf8().constData()),
              0);
    log.MsgGrpReg(u"K"_s, u"sem registo"_s);
    EXPECT_FALSE(exists(u"k.log"_s));
    EXPECT_EQ(bytes(u"secreto.txt"_s), "intacto\n");
}

// PrpTit's text does not appear in the title, which is the kind's description "Registo K". A
// separation zone is not written into an empty log. GrpIde writes the title block into the 4-byte
// log, and a second call adds nothing. GrpCab writes only into an empty log, and the later zone
// adds two blank lines.
TEST_F(LogFile, TitleSeparationAndFirstHeaderAreDecidedOnTheLogsLength) {
    SupLogReg log;
    log.PrpCab(1, 10);
    log.PrpTit(u"Não usado"_s);
    addKind(log, u"K"_s, u"k.log"_s);
    log.RtxZonSep(u"K"_s, 3); // empty log: no separation
    EXPECT_EQ(bytes(u"k.log"_s), "");
    temp.write(u"k.log"_s, "abc\n");
    log.GrpIde(u"K"_s, 1); // 4 bytes: the title block is still written
    EXPECT_EQ(bytes(u"k.log"_s), "abc\nRegisto K\n\n\n\n");
    log.GrpIde(u"K"_s, 1);
    log.GrpCab(u"K"_s, 0); // only into an empty log
    log.RtxZonSep(u"K"_s, 2);
    EXPECT_EQ(bytes(u"k.log"_s), "abc\nRegisto K\n\n\n\n\n\n");

    addKind(log, u"C"_s, u"c.log"_s);
    log.PrpApp(gestor());
    log.GrpCab(u"C"_s, 0);
    // The header in the empty c.log takes seven lines, plus the empty part after the last newline.
    const QList<QByteArray> lines = bytes(u"c.log"_s).split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.at(2), "Tipo       : INFO");
    EXPECT_EQ(lines.at(6), "0000000000");
}

// The existing file sets the line end and the encoding: "Ação" is written as the same single bytes
// as "Coração", and each line ends with CRLF.
TEST_F(LogFile, ALogKeepsItsLineEndAndEncodingAndARecordStartsOnALineOfItsOwn) {
    SupLogReg log;
    addKind(log, u"W"_s, u"w.log"_s);
    temp.write(u"w.log"_s, "Cora\xe7\xe3o\r\n");
    log.RtxPa(u"W"_s, {Variant(u"Ação"_s), Variant(u"fim"_s)});
    EXPECT_EQ(bytes(u"w.log"_s), "Cora\xe7\xe3o\r\nA\xe7\xe3o\r\nfim\r\n");

    // A file without a final newline gets one before the record, and the record's trailing spaces
    // are trimmed.
    addKind(log, u"U"_s, u"u.log"_s);
    temp.write(u"u.log"_s, "sem fim de linha");
    log.MsgGrpRtx(u"U"_s, u"novo   "_s);
    EXPECT_EQ(bytes(u"u.log"_s), "sem fim de linha\nnovo\n");
}

// Runs in a child so that the 20-byte file size limit affects only the child. The failed write is
// cut back to "antes\n", cmpReg reports 0, and no lock file is left.
TEST_F(LogFile, ARecordThatDoesNotFitIsTakenBackAndReportedAsNotWritten) {
    const QString path = temp.write(u"cheio.log"_s, "antes\n");
    const int code = zvtest::runInChild([&] {
        SupLogReg log;
        log.PrpGrp(u"K"_s, u"k"_s, path, kOne, kOne);
        for (int i = 0; i < 100; ++i)
            log.CmpRtx(u"uma linha que não cabe"_s);
        zvtest::limitFileSize(20);
        int ok = -1;
        log.cmpReg(u"K"_s, ok);
        return ok == 0 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(bytes(u"cheio.log"_s), "antes\n");
    EXPECT_EQ(zvtest::namesIn(temp.path()), QStringList{u"cheio.log"_s});
}

TEST_F(LogFile, ClearingAsksWhenToldAndTakesTheLock) {
    SupLogReg log;
    log.PrpTit(u"Registos"_s);
    addKind(log, u"K"_s, u"k.log"_s);
    log.MsgGrpRtx(u"K"_s, u"a"_s);
    boxes().queueAnswer(MsgAnswer::No);
    // Flag 1 asks first; No keeps the file and Yes deletes it. Flag 0 clears without asking, a
    // missing file still counts as cleared, and an unknown kind gives false.
    EXPECT_FALSE(log.GrpLpz(u"K"_s, 1));
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().shown()[0].request.title, u"Registos");
    EXPECT_EQ(boxes().shown()[0].request.text, u"Limpar registo\r\n\r\nConfirma ?");
    EXPECT_TRUE(exists(u"k.log"_s));
    boxes().queueAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(log.GrpLpz(u"K"_s, 1));
    EXPECT_FALSE(exists(u"k.log"_s));
    EXPECT_TRUE(log.GrpLpz(u"K"_s, 0)); // nothing there is cleared too
    EXPECT_FALSE(log.GrpLpz(u"NADA"_s, 0));

    // A held lock keeps the log.
    log.MsgGrpRtx(u"K"_s, u"b"_s);
    file::FileLock other;
    ASSERT_EQ(other.tryLockFile(file::nativeName(log.kind(u"K"_s)->Lck), 1, 0), 0);
    // While another writer holds the lock, clearing gives up after kClearAttempts tries, pumping
    // twice between tries, and the log keeps "b".
    EXPECT_FALSE(log.GrpLpz(u"K"_s, 0));
    EXPECT_EQ(ctx.headless().pump->pumpCount(), 2 * (SupLogReg::kClearAttempts - 1));
    other.unlockAndRemove();
    EXPECT_EQ(bytes(u"k.log"_s), "b\n");
    EXPECT_EQ(zvtest::namesIn(temp.path()), QStringList{u"k.log"_s});

    // The start-up log starts again with its header.
    log.PrpGrp(u"INI"_s, u"Registo de Inicialização"_s, temp.path(u"ini.log"_s), kOne, kOne);
    log.RegIniMsg(u"velho"_s);
    // Clearing the start-up log writes its header again: a line of 80 '=' and seven lines in all.
    log.RegIniLpz();
    const QList<QByteArray> lines = bytes(u"ini.log"_s).split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.at(0), QByteArray(80, '='));
    EXPECT_EQ(lines.at(2), "Tipo       : INF - Registo de Inicialização");
    EXPECT_EQ(lines.at(6), "");
}

TEST_F(LogFile, SilentMessagesOfTheMessageBoxGoToTheLog) {
    ctx->setProgramFile(u"/opt/gestor/gestor"_s);
    auto log = std::make_unique<SupLogReg>();
    addKind(*log, u"ACE"_s, u"ace.log"_s);
    GlbMsgState& st = glbMsgState();
    // With MsgSil set to 1, MsgExe shows no box and returns 0. It writes the message as a
    // time-stamped line to the log object in MsgLogOb, under kind "ace", ending with the program
    // name taken from the program file.
    st.MsgSil = 1;
    st.MsgLogOb = log->messageLog();
    st.MsgLogArg = u"ace"_s;
    int answer = -1;
    MsgExe(u"X"_s, u"Título"_s, Variant(u"Texto"_s), answer);
    EXPECT_EQ(answer, 0);
    const QString line = QString::fromUtf8(bytes(u"ace.log"_s));
    EXPECT_TRUE(line.startsWith(u"14:03:07 "_s)) << line.toStdString();
    EXPECT_TRUE(line.contains(u"[MSG=Texto]"_s)) << line.toStdString();
    EXPECT_TRUE(line.endsWith(u" (gestor)\n"_s)) << line.toStdString();

    // Once the log object is gone the message is dropped.
    log.reset();
    MsgExe(u"X"_s, u"Título"_s, Variant(u"Outro"_s), answer);
    EXPECT_EQ(QString::fromUtf8(bytes(u"ace.log"_s)), line);
    EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(LogFile, ALogIsShownWhenItExistsOrItsKindIsActive) {
    SupLogReg log;
    addKind(log, u"K"_s, u"k.log"_s);
    // LogVer shows the file only when it exists. GrpVer shows it only when the kind is active. The
    // two calls after the file is written open it twice.
    log.LogVer(u"K"_s); // no file yet
    log.PrpOpcUso(u"K"_s, kZero);
    log.MsgGrpRtx(u"K"_s, u"não escrito"_s);
    log.GrpVer(u"K"_s); // inactive
    EXPECT_TRUE(ctx.headless().opener->viewed().isEmpty());
    temp.write(u"k.log"_s, "x\n");
    log.LogVer(u"K"_s);
    log.PrpOpcUso(u"K"_s, kOne);
    log.GrpVer(u"K"_s);
    EXPECT_EQ(ctx.headless().opener->viewed(), QStringList(2, temp.path(u"k.log"_s)));
}
