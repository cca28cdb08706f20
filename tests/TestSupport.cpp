/*
 * Builds paths to the test data and build folders, manages self-removing temporary folders, and
 * runs test bodies in forked children, optionally as uid and gid 65534 with a file-size limit, a
 * private tmpfs or a full file system. runInChild is the base: runUnprivileged wraps it, and
 * limitFileSize, mountPrivateTmpfs and fillFileSystem are meant to be called inside such a child,
 * since they change the calling process or its mount namespace. endChildren finds this process's
 * children through /proc and kills them.
 */
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zvtest {

QString dataPath(const QString& relative) {
    // ZV_TEST_DATA is a string macro given at build time; an empty relative gives the base without
    // a trailing slash.
    QString base = QStringLiteral(ZV_TEST_DATA);
    return relative.isEmpty() ? base : base + u'/' + relative;
}

QString binPath(const QString& relative) {
    QString base = QStringLiteral(ZV_TEST_BIN);
    return relative.isEmpty() ? base : base + u'/' + relative;
}

TempDir::TempDir() : dir_(QDir::tempPath() + QStringLiteral("/zvtest-XXXXXX")) {
    // QTemporaryDir removes the folder and its contents when the TempDir is destroyed.
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::path(const QString& relative) const {
    return relative.isEmpty() ? dir_.path() : dir_.path() + u'/' + relative;
}

QString TempDir::write(const QString& relative, const QByteArray& bytes) const {
    QString p = path(relative);
    // mkpath creates every missing parent, so a relative such as "a/b/c.txt" works in a fresh
    // folder.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    // A short write counts as a failure too, so the caller never gets a path to a partly written
    // file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
    return p;
}

QByteArray TempDir::read(const QString& relative) const {
    QFile f(path(relative));
    // A missing or unreadable file reads as an empty array; callers cannot tell it from an empty
    // file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

int runInChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // 125 is the exit code left when body throws, since an exception must not unwind into the
        // forked copy of the test framework.
        int code = 125;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    // A signal may interrupt waitpid; only a real failure gives up with -1.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int endChildren(const QString& word) {
    const QByteArray wanted = QFile::encodeName(word);
    const pid_t self = ::getpid();
    int ended = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold blanks and ")".
        const QByteArray fields = stat.readAll();
        // For "123 (a b) S 456 ...", the text from two past the last ")" is "S 456 ...", so
        // after[0] is the state and after[1] the parent pid.
        const QList<QByteArray> after = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        if (after.size() < 2 || after[1].toInt() != self) continue;
        // cmdline holds the arguments separated by NUL bytes, so the word must match one argument
        // exactly.
        if (!cmdline.readAll().split('\0').contains(wanted)) continue;
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        ++ended;
    }
    return ended;
}

int runUnprivileged(const std::function<int()>& body) {
    return runInChild([&] {
        if (::geteuid() == 0) {
            // Supplementary groups go first and the gid before the uid, because after setuid the
            // process may no longer change its groups.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                return kCannotDropPrivileges;
        }
        return body();
    });
}

void giveToUnprivileged(const QString& path) {
    if (::geteuid() != 0) return;
    const auto give = [](const QString& p) {
        // lchown changes a symbolic link itself, not its target, so links inside the folder do not
        // hand over files outside it.
        if (::lchown(QFile::encodeName(p).constData(), 65534, 65534) != 0)
            throw std::runtime_error("cannot give " + p.toStdString() + " to nobody");
    };
    give(path);
    // A symbolic link to a folder is not descended into.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            give(it.next());
    }
    // Each folder above needs the search bit for others, or nobody cannot reach the path.
    for (QDir up = QFileInfo(path).absoluteDir(); !up.isRoot();
         up = QFileInfo(up.path()).absoluteDir()) {
        const QByteArray name = QFile::encodeName(up.path());
        struct stat st {};
        if (::stat(name.constData(), &st) == 0 && !(st.st_mode & S_IXOTH))
            ::chmod(name.constData(), (st.st_mode & 07777) | S_IXOTH);
    }
}

void limitFileSize(qint64 bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits are both set, so the child cannot raise the limit again.
    const struct rlimit limit { rlim_t(bytes), rlim_t(bytes) };
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

bool mountPrivateTmpfs(const QString& folder, int sizeKb) {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) return false;
    // Mounts made from here on stay in this namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    // For sizeKb 1024 the options read "size=1024k".
    const QByteArray options = "size=" + QByteArray::number(sizeKb) + "k";
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                   options.constData()) == 0;
}

void fillFileSystem(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    // Unbuffered makes each write reach the file system at once, so the failing write marks the
    // point where it is full.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'f');
    // 4096-byte blocks fill most of the space quickly; single bytes then use up what is left of
    // the last block.
    while (filler.write(block) == block.size()) {
    }
    // The last partial block.
    while (filler.write(block.constData(), 1) == 1) {
    }
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace zvtest
