#include "ProcessContext.h"

#include "ConsoleServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <cerrno>
#include <mutex>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace zv {

namespace {

// The command line as the kernel keeps it, for a process without a Qt application object.
QStringList kernelArguments() {
    QFile f(QStringLiteral("/proc/self/cmdline"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray all = f.readAll();
    // The kernel ends every argument with a NUL; without dropping the last one, splitting would
    // add an empty argument at the end.
    if (all.endsWith('\0')) all.chop(1);
    QStringList args;
    for (const QByteArray& a : all.split('\0'))
        args << QFile::decodeName(a);
    return args;
}

QString passwdName(uid_t uid) {
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? size_t(hint) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int rc;
    // The first try uses sysconf's hint, or 1024 bytes when it gives none; on ERANGE the buffer
    // doubles up to 1 MiB (1 << 20), and an entry still larger leaves rc at ERANGE and the name
    // empty.
    while ((rc = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return rc == 0 && found && found->pw_name ? QString::fromLocal8Bit(found->pw_name) : QString();
}

QString hostName() {
    long max = sysconf(_SC_HOST_NAME_MAX);
    std::vector<char> buffer(size_t(max > 0 ? max : 255) + 1, '\0');
    if (gethostname(buffer.data(), buffer.size() - 1) != 0) return {};
    return QString::fromLocal8Bit(buffer.data()); // the last byte stays NUL: always terminated
}

// A folder that exists, or is made; its path either way.
QString madeFolder(const QString& path) {
    QDir().mkpath(path);
    return path;
}

// The default services of the process (see ProcessContext::defaultServices).
struct DefaultServices {
    std::mutex lock;
    ProcessContext::GuiServicesFactory guiFactory = nullptr;
    HostServices gui;
    // A QPointer turns null when its application is destroyed, so a later application, even one at
    // the same address, never matches and gets a fresh set.
    QPointer<QCoreApplication> guiMadeFor;
    HostServices console;
};

DefaultServices& defaults() {
    static DefaultServices d; // made on first use: the GUI layer registers during static set-up
    return d;
}

} // namespace

ProcessContext* ProcessContext::current_ = nullptr;

ProcessContext::ProcessContext() = default;

HostServices ProcessContext::defaultServices() {
    DefaultServices& d = defaults();
    const std::lock_guard<std::mutex> guard(d.lock);
    QCoreApplication* app = QCoreApplication::instance();
    // A process with only a QCoreApplication or a QGuiApplication fails inherits("QApplication")
    // and gets the console set.
    if (d.guiFactory && app && app->inherits("QApplication")) {
        // An empty messageBox marks a set that was never made or was cleared by
        // setGuiServicesFactory.
        if (d.guiMadeFor != app || !d.gui.messageBox) {
            d.gui = d.guiFactory();
            d.guiMadeFor = app;
        }
        return d.gui;
    }
    // The console set is made the first time it is needed and kept for the rest of the process.
    if (!d.console.messageBox) d.console = consoleHostServices();
    return d.console;
}

void ProcessContext::setGuiServicesFactory(GuiServicesFactory factory) {
    DefaultServices& d = defaults();
    const std::lock_guard<std::mutex> guard(d.lock);
    d.guiFactory = factory;
    // Dropping the old set makes the next defaultServices call build one from the new factory; the
    // console set is left as it is.
    d.gui = {};
    d.guiMadeFor = nullptr;
}

ProcessContext& ProcessContext::current() {
    if (current_) return *current_;
    static ProcessContext process;
    return process;
}

QString ProcessContext::programFile() const {
    if (programFile_) return *programFile_;
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    // Without an application object the executable is read through the kernel's link;
    // canonicalFilePath resolves it and gives "" when it cannot.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ProcessContext::programFolder() const {
    if (programFolder_) return *programFolder_;
    // Follows programFile, so overriding the program file also moves the folder unless
    // setProgramFolder is used too.
    return QFileInfo(programFile()).absolutePath();
}

QStringList ProcessContext::arguments() const {
    if (arguments_) return *arguments_;
    return QCoreApplication::instance() ? QCoreApplication::arguments() : kernelArguments();
}

QString ProcessContext::homeFolder() const {
    return homeFolder_ ? *homeFolder_ : QDir::homePath();
}

QString ProcessContext::dataFolder() const {
    if (dataFolder_) return *dataFolder_;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With no writable location and a home of /home/u, the result is /home/u/.local/share/zelvyn;
    // nothing is created here.
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/zelvyn");
}

QString ProcessContext::windowsFolder() const {
    // Follows an overridden data folder and runs mkpath on every call.
    return madeFolder(dataFolder() + QStringLiteral("/windows"));
}

QString ProcessContext::systemFolder() const {
    return madeFolder(dataFolder() + QStringLiteral("/windows/system"));
}

QString ProcessContext::tempFolder() const {
    QString path = tempFolder_ ? *tempFolder_ : QDir::tempPath();
    // Qt gives "" when TMPDIR names no existing folder; temp files must still go somewhere.
    if (path.isEmpty() || (!tempFolder_ && !QFileInfo(path).isDir())) path = QStringLiteral("/tmp");
    return QDir::cleanPath(path); // also drops a trailing separator, but not the root's
}

QString ProcessContext::registryFile() const {
    if (registryFile_) return *registryFile_;
    const QString env = qEnvironmentVariable("ZELVYN_REGISTRY");
    // An empty ZELVYN_REGISTRY counts as unset.
    return env.isEmpty() ? dataFolder() + QStringLiteral("/registry.reg") : env;
}

QString ProcessContext::mountTableFile() const {
    return mountTableFile_ ? *mountTableFile_ : QStringLiteral("/proc/self/mounts");
}

QString ProcessContext::osReleaseFile() const {
    if (osReleaseFile_) return *osReleaseFile_;
    const QString etc = QStringLiteral("/etc/os-release");
    // The second path is returned without checking that it exists.
    return QFileInfo::exists(etc) ? etc : QStringLiteral("/usr/lib/os-release");
}

UnameInfo ProcessContext::unameInfo() const {
    if (uname_) return *uname_;
    utsname u{};
    // On failure every field is empty, so computerName falls through to "".
    if (::uname(&u) != 0) return {};
    return {QString::fromLocal8Bit(u.sysname), QString::fromLocal8Bit(u.nodename),
            QString::fromLocal8Bit(u.release), QString::fromLocal8Bit(u.version),
            QString::fromLocal8Bit(u.machine)};
}

QString ProcessContext::userName() const {
    if (userName_) return *userName_;
    QString name = passwdName(geteuid());
    // A user id without a passwd entry (containers): the login's name from the environment.
    if (name.isEmpty()) name = qEnvironmentVariable("USER");
    if (name.isEmpty()) name = qEnvironmentVariable("LOGNAME");
    return name;
}

QString ProcessContext::computerName() const {
    if (computerName_) return *computerName_;
    QString name = hostName();
    if (name.isEmpty()) name = unameInfo().nodename;
    // "a.b.c" gives "a"; a name without a dot comes back whole.
    return name.section(u'.', 0, 0);
}

HostServices ProcessContext::services() const {
    // The defaults are looked up, under their lock, on every call, even when every member is
    // installed.
    const HostServices fallback = defaultServices();
    HostServices s = services_;
    if (!s.messageBox) s.messageBox = fallback.messageBox;
    if (!s.pump) s.pump = fallback.pump;
    if (!s.shellUi) s.shellUi = fallback.shellUi;
    if (!s.opener) s.opener = fallback.opener;
    if (!s.windows) s.windows = fallback.windows;
    return s;
}

void ProcessContext::setServices(const HostServices& services) {
    // Null members are skipped, so this call cannot return a service to its default.
    if (services.messageBox) services_.messageBox = services.messageBox;
    if (services.pump) services_.pump = services.pump;
    if (services.shellUi) services_.shellUi = services.shellUi;
    if (services.opener) services_.opener = services.opener;
    if (services.windows) services_.windows = services.windows;
}

} // namespace zv
