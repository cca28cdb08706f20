/*
 * Turns a command text into argv and starts the program with posix_spawn. The text is split into
 * words that remember where they stand in it, and an unquoted first word grows until it names an
 * executable. A single ChildProcesses registry holds running_ for children that have been started,
 * and ended_ with codes_, kept in step, for reaped ones. Every reap, whether from reap(),
 * isRunning or wait, ends in recordEnd, so later calls on that id see the end. wait blocks on a
 * process descriptor when the kernel has one, else checks isRunning every 10 ms.
 */
#include "ProgramRunner.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zv {

namespace {

bool isExecutableFile(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    // stat follows symbolic links, and a folder fails S_ISREG even though it carries execute bits.
    struct stat st {};
    return ::stat(p.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(p.constData(), X_OK) == 0;
}

// The errno that starting this program would fail with, for a name that findExecutable did not
// resolve.
int missingProgramErrno(const QString& name) {
    // A bare name was searched on PATH, so its absence is ENOENT; for a path, whatever stat fails
    // with is returned, such as ENOENT or ENOTDIR.
    if (!name.contains(u'/')) return ENOENT;
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) return errno;
    return EACCES; // a folder, or a file without the execute permission
}

// start and end index the command as written, quotes included, so a run of words can be cut from
// it with its original blanks.
struct Word {
    int start = 0; // position of its first character in the command
    int end = 0;   // one past its last character
    bool quoted = false;
    QString text; // without its quotes
};

std::vector<Word> words(const QString& cmd) {
    std::vector<Word> out;
    int i = 0;
    const int n = int(cmd.size());
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (i < n) {
        while (i < n && blank(cmd[i]))
            ++i;
        if (i >= n) break;
        Word w;
        w.start = i;
        bool inQuotes = false;
        // Quotes toggle anywhere in a word and the blanks inside them are kept, so a"b c"d is one
        // word with the text ab cd; an unclosed quote runs to the end of the command, and "" is a
        // quoted word with empty text.
        while (i < n && (inQuotes || !blank(cmd[i]))) {
            if (cmd[i] == u'"') {
                inQuotes = !inQuotes;
                w.quoted = true;
            } else {
                w.text += cmd[i];
            }
            ++i;
        }
        w.end = i;
        out.push_back(w);
    }
    return out;
}

pid_t pidfdOpen(pid_t pid) {
#ifdef SYS_pidfd_open
    // Gives a descriptor that becomes readable when the process ends, or -1 with errno set.
    return pid_t(::syscall(SYS_pidfd_open, pid, 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

QString findExecutable(const QString& name) {
    if (name.isEmpty()) return {};
    if (name.contains(u'/')) return isExecutableFile(name) ? name : QString();
    QString path = qEnvironmentVariable("PATH");
    if (path.isEmpty()) path = QStringLiteral("/usr/local/bin:/usr/bin:/bin");
    for (const QString& dir : path.split(u':')) {
        // An empty PATH entry stands for the current folder and gives ./name; the first executable
        // match wins.
        const QString candidate = (dir.isEmpty() ? QStringLiteral(".") : dir) + u'/' + name;
        if (isExecutableFile(candidate)) return candidate;
    }
    return {};
}

QStringList splitCommandLine(const QString& command) {
    const std::vector<Word> ws = words(command);
    if (ws.empty()) return {};
    size_t programWords = 1;
    if (!ws[0].quoted && findExecutable(ws[0].text).isEmpty()) {
        // Grow the program across blanks while the words stay unquoted.
        for (size_t k = 1; k < ws.size() && !ws[k].quoted; ++k) {
            // Each candidate is cut from the original text, so "run  me x" (two blanks) tries "run
            // me" exactly as written; a candidate without "/" is searched on PATH like any other
            // name.
            const QString candidate = command.mid(ws[0].start, ws[k].end - ws[0].start);
            if (!findExecutable(candidate).isEmpty()) {
                programWords = k + 1;
                break;
            }
        }
    }
    QStringList argv;
    if (programWords == 1)
        argv << ws[0].text;
    else
        argv << command.mid(ws[0].start, ws[programWords - 1].end - ws[0].start);
    for (size_t k = programWords; k < ws.size(); ++k)
        argv << ws[k].text;
    return argv;
}

ChildProcesses& ChildProcesses::instance() {
    static ChildProcesses children;
    return children;
}

pid_t ChildProcesses::start(const QStringList& argv, int& err) {
    reap();
    err = 0;
    if (argv.isEmpty() || argv[0].isEmpty()) {
        err = ENOENT;
        return 0;
    }
    const QString program = findExecutable(argv[0]);
    if (program.isEmpty()) {
        err = missingProgramErrno(argv[0]);
        return 0;
    }
    std::vector<QByteArray> bytes;
    bytes.reserve(size_t(argv.size()));
    bytes.push_back(QFile::encodeName(argv[0]));
    for (qsizetype i = 1; i < argv.size(); ++i)
        bytes.push_back(argv[i].toLocal8Bit());
    std::vector<char*> args;
    for (QByteArray& b : bytes)
        args.push_back(b.data());
    args.push_back(nullptr);

    // The child starts with the default signal handling and nothing blocked, whatever this
    // process has set up for itself.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const QByteArray path = QFile::encodeName(program);
    // The found path is executed, while the child's argv[0] stays as the command named it;
    // posix_spawn returns its error number instead of setting errno. With no file actions, the
    // child keeps the open descriptors and the current folder.
    const int rc = ::posix_spawn(&pid, path.constData(), nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        err = rc;
        return 0;
    }
    forgetEnd(pid); // a reused process id
    running_.append(pid);
    return pid;
}

bool ChildProcesses::isChild(pid_t pid) const {
    return running_.contains(pid);
}

void ChildProcesses::forgetEnd(pid_t pid) {
    if (const qsizetype at = ended_.indexOf(pid); at >= 0) {
        ended_.removeAt(at);
        codes_.removeAt(at);
    }
}

void ChildProcesses::recordEnd(pid_t pid, std::optional<int> status) {
    running_.removeAll(pid);
    forgetEnd(pid);
    std::optional<int> code;
    // A normal exit keeps its exit status and a signal gives -1; with no status (reaped
    // elsewhere), no code is kept.
    if (status) code = WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    ended_.append(pid);
    codes_.append(code);
    // Both lists are trimmed together, oldest first, so recording the 65th end drops the first one
    // kept.
    while (ended_.size() > kEndedKept) {
        ended_.removeFirst();
        codes_.removeFirst();
    }
}

std::optional<int> ChildProcesses::exitCode(pid_t pid) const {
    const qsizetype at = ended_.indexOf(pid);
    if (at < 0 || running_.contains(pid)) return std::nullopt;
    return codes_.at(at);
}

bool ChildProcesses::hasEnded(pid_t pid) const {
    return !running_.contains(pid) && ended_.contains(pid);
}

bool ChildProcesses::reapIfEnded(pid_t pid) {
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    // ECHILD: reaped by someone else, so ended all the same (how, nobody can tell).
    if (r == pid) {
        recordEnd(pid, status);
        return true;
    }
    if (r < 0 && errno == ECHILD) {
        recordEnd(pid, std::nullopt);
        return true;
    }
    return false;
}

void ChildProcesses::reap() {
    // A copy is walked because recordEnd removes ended children from running_.
    const QList<pid_t> children = running_;
    for (pid_t pid : children)
        reapIfEnded(pid);
}

bool ChildProcesses::isRunning(pid_t pid) {
    if (pid <= 0) return false;
    // A child is checked first and reaped once it has ended, and its id then moves to ended_ for
    // later calls.
    if (isChild(pid)) return !reapIfEnded(pid);
    if (hasEnded(pid)) return false;
    // For other processes signal 0 only probes; EPERM means the process exists but may not be
    // signalled.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

WaitResult ChildProcesses::wait(pid_t pid, qint64 timeoutMs) {
    if (pid <= 0) return WaitResult::Failed;
    if (hasEnded(pid)) return WaitResult::Ended;
    using Clock = std::chrono::steady_clock;
    // A negative timeout means no limit, and remaining() then gives -1, which poll takes as
    // waiting forever. With timeoutMs 250 and 100 ms spent, 150 is left; the clamp keeps the count
    // within poll's int.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    auto remaining = [&]() -> int {
        if (timeoutMs < 0) return -1;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return int(std::clamp<qint64>(left, 0, INT_MAX));
    };

    const int fd = pidfdOpen(pid);
    if (fd < 0) {
        if (errno == ESRCH) return WaitResult::Failed;
        // No process descriptors (an old kernel): look every 10 ms.
        if (!isChild(pid) && !isRunning(pid)) return WaitResult::Failed;
        while (isRunning(pid)) {
            if (timeoutMs >= 0 && remaining() == 0) return WaitResult::TimedOut;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return WaitResult::Ended;
    }
    bool ended = false, failed = false;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // An EINTR goes round again with the time left worked out anew; with no limit, poll never
        // returns 0.
        const int r = ::poll(&p, 1, remaining());
        if (r > 0) {
            ended = true;
            break;
        }
        if (r < 0 && errno != EINTR) {
            failed = true;
            break;
        }
        if (r == 0 && timeoutMs >= 0 && remaining() == 0) break;
    }
    ::close(fd);
    // The deadline passed with the process still running, or poll failed.
    if (!ended) return failed ? WaitResult::Failed : WaitResult::TimedOut;
    if (isChild(pid)) {
        int status = 0;
        pid_t r;
        // A readable descriptor only shows that the process ended; a child stays unreaped until
        // this waitpid, which returns at once with the status that recordEnd keeps. A process that
        // is not our child is not recorded.
        while ((r = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        recordEnd(pid, r == pid ? std::optional<int>(status) : std::nullopt);
    }
    return WaitResult::Ended;
}

} // namespace zv
