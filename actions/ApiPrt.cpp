/*
 * Manages CUPS printer queues over IPP through libcups, together with a recorded list of ports.
 * Each server operation opens its own Connection, builds a request with printerRequest, and sends
 * it with send or cupsDoRequest. Failures are not raised: setError stores the code and its text in
 * one process-wide ApiPrtState. PrtInsPrp checks the name, port and driver, confirms no queue of
 * that name exists, adds the queue, and deletes a half-made queue if the add fails. PrtLst and
 * PorLst fill PrtTable rows whose row 0 and field 0 stay empty, and PrtExi and PorExi search those
 * rows.
 */
#include "ApiPrt.h"

#include "Convert.h"
#include "FileLayer.h"
#include "NumFxd.h"
#include "ProcessContext.h"
#include "Text.h"
#include "TxtGlb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <sys/socket.h>

namespace zv {

namespace {

// How long a connection to the print server may take to open.
constexpr int kConnectMs = 5000;

// Function-local static, made on first use and shared by every caller in the process; apiPrtReset
// overwrites it with a default value.
ApiPrtState& state() {
    static ApiPrtState s;
    return s;
}

// Code and text are stored together so the text always matches the code; ErrApiTx uses 0x400 to
// tell an errno from an IPP status.
void setError(int code) {
    state().lastError = code;
    state().lastErrorText = ErrApiTx(code);
}

// Success means a status no greater than OK_CONFLICTING; the error statuses, from 0x0400 up, are
// all above it.
bool ippOk(ipp_status_t status) {
    return status <= IPP_STATUS_OK_CONFLICTING;
}

// Owns one server connection; copying is deleted so that httpClose runs exactly once.
class Connection {
public:
    Connection()
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             kConnectMs, nullptr)) {
        // Callers only test operator bool: the errno from the failed attempt is already recorded,
        // or ECONNREFUSED when errno is 0.
        if (!http_) setError(errno ? errno : ECONNREFUSED);
    }
    ~Connection() {
        if (http_) httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    http_t* get() const { return http_; }
    explicit operator bool() const { return http_ != nullptr; }

private:
    http_t* http_;
};

// The URI is assembled into a fixed HTTP_MAX_URI buffer and then copied, so the result outlives
// the buffer.
QByteArray printerUri(const QString& name) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", name.toUtf8().constData());
    return QByteArray(uri);
}

// Sends a request (freed here) and answers its status; the response is dropped.
ipp_status_t send(http_t* http, ipp_t* request, const char* resource, const char* file = nullptr) {
    // The status comes from cupsLastError because the response is discarded.
    ipp_t* response = file ? cupsDoFileRequest(http, request, resource, file)
                           : cupsDoRequest(http, request, resource);
    ippDelete(response);
    return cupsLastError();
}

// Callers append further attributes after these two, so the operation group stays first.
ipp_t* printerRequest(ipp_op_t op, const QString& name) {
    ipp_t* request = ippNewRequest(op);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 printerUri(name).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

// 1 the queue exists, 0 it does not, -1 the server did not say.
int queueExists(http_t* http, const QString& name) {
    // Asks only for printer-name to keep the answer small: whether the request succeeds is the
    // answer.
    ipp_t* request = printerRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, name);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const ipp_status_t status = send(http, request, "/");
    if (ippOk(status)) return 1;
    if (status == IPP_STATUS_ERROR_NOT_FOUND) return 0;
    // Only an unclear answer records an error, so a caller seeing -1 returns without setting its
    // own.
    setError(status);
    return -1;
}

struct Queue {
    QString name;
    QString model;
    QString deviceUri;
};

// Returns false, with the error recorded, when the server is unreachable or answers an error.
// Not-found means no queues: the result is true with an empty list.
bool listQueues(std::vector<Queue>& queues) {
    queues.clear();
    Connection http;
    if (!http) return false;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char* const wanted[] = {"printer-name", "printer-make-and-model", "device-uri"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                  wanted);
    ipp_t* response = cupsDoRequest(http.get(), request, "/");
    const ipp_status_t status = cupsLastError();
    if (!response || (!ippOk(status) && status != IPP_STATUS_ERROR_NOT_FOUND)) {
        ippDelete(response);
        setError(status);
        return false;
    }
    Queue q;
    bool inPrinter = false;
    // Keeps the printer being collected only if at least one printer attribute was seen and it had
    // a name, then starts a new one.
    auto flush = [&] {
        if (inPrinter && !q.name.isEmpty()) queues.push_back(q);
        q = Queue{};
        inPrinter = false;
    };
    // Printers in the response are separated by nameless attributes, so a nameless attribute or a
    // change of group ends the current printer.
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        const char* name = ippGetName(a);
        if (ippGetGroupTag(a) != IPP_TAG_PRINTER || !name) {
            flush(); // a separator between two printers, or another group
            continue;
        }
        inPrinter = true;
        // Only the first value of each attribute is read.
        const QString value = QString::fromUtf8(ippGetString(a, 0, nullptr));
        if (!std::strcmp(name, "printer-name"))
            q.name = value;
        else if (!std::strcmp(name, "printer-make-and-model"))
            q.model = value;
        else if (!std::strcmp(name, "device-uri"))
            q.deviceUri = value;
    }
    // The last printer has no separator after it.
    flush();
    ippDelete(response);
    return true;
}

// The ports recorded by PorIns, in the order they were added.
QStringList recordedPorts() {
    QStringList ports;
    QByteArray bytes;
    // A missing or unreadable file gives an empty list; blank lines and surrounding spaces are
    // dropped.
    if (file::readFile(prtPortListFile(), bytes) != 0) return ports;
    for (const QByteArray& line : bytes.split('\n')) {
        const QString p = QString::fromUtf8(line).trimmed();
        if (!p.isEmpty()) ports << p;
    }
    return ports;
}

// Both sides go through TxMai, so "lpt" matches "LPT"; it is a linear scan.
bool containsName(const QStringList& names, const QString& name) {
    const QString key = TxMai(name);
    for (const QString& n : names)
        if (TxMai(n) == key) return true;
    return false;
}

// Puts an empty field 0 first: row({a, b, c}) gives ["", a, b, c], matching the 1-based fields of
// PrtTable.
QStringList row(std::initializer_list<QString> fields) {
    QStringList r{QString()};
    for (const QString& f : fields)
        r << f;
    return r;
}

} // namespace

ApiPrtState& apiPrtState() {
    return state();
}

void apiPrtReset() {
    state() = ApiPrtState{};
}

QString prtPortListFile() {
    return ProcessContext::current().dataFolder() + QStringLiteral("/printer-ports.lst");
}

// Counts UTF-8 bytes, not characters: 64 two-byte letters make 128 bytes and are refused. Control
// bytes, the blank and DEL fail, while non-ASCII bytes pass.
bool prtNameValid(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    if (utf8.isEmpty() || utf8.size() >= 128) return false;
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 127 || c == '/' || c == '\\' || c == '?' || c == '\'' || c == '"' ||
            c == '#')
            return false;
    }
    return true;
}

QString prtDeviceUri(const QString& port) {
    const QString p = Trim(port);
    if (p.isEmpty()) return {};
    if (equalsNoCase(p, u"NUL") || equalsNoCase(p, u"NUL:"))
        return QStringLiteral("file:///dev/null");
    if (p.startsWith(u'/'))
        return QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(p, "/"));
    static const QRegularExpression uri(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:/"));
    if (uri.match(p).hasMatch()) return p;
    return {};
}

QString prtPortFile(const QString& port) {
    const QString p = Trim(port);
    return p.startsWith(u'/') ? p : QString();
}

QString prtPortName(const QString& deviceUri) {
    if (deviceUri.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(deviceUri);
        if (url.isValid() && !url.path().isEmpty()) return url.path();
    }
    return deviceUri;
}

// A separate 2000 ms attempt that leaves the error state alone.
bool prtServerReachable() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                2000, nullptr);
    if (!http) return false;
    httpClose(http);
    return true;
}

void PrtIns(const QString& name, const QString& driver, const QString& port,
            const Variant& attributes, int& ok) {
    PrtInsPrp(name, driver, port, QString(), QString(), attributes, ok);
}

void PrtInsPrp(const QString& name, const QString& driver, const QString& port,
               const QString& comment, const QString& location, const Variant& attributes,
               int& ok) {
    ok = 0;
    // Taken as a Long as the caller gives it (a number beyond one raises the overflow); CUPS
    // has no counterpart of local, direct, shared and the like.
    (void)CLng(Variant(NumDbl(attributes)));

    const QString deviceUri = prtDeviceUri(port);
    const QString model = Trim(driver);
    // Bad input is rejected before the server is contacted, always as EINVAL.
    if (!prtNameValid(name) || deviceUri.isEmpty() || model.isEmpty()) {
        setError(EINVAL);
        return;
    }
    Connection http;
    if (!http) return;
    const int exists = queueExists(http.get(), name);
    // 1 means the queue already exists, reported as NOT_POSSIBLE; -1 means queueExists has already
    // recorded the error.
    if (exists != 0) {
        if (exists > 0) setError(IPP_STATUS_ERROR_NOT_POSSIBLE);
        return;
    }

    // Operation attributes first: a request's groups come in order.
    ipp_t* request = printerRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name);
    QByteArray ppdFile;
    // A driver that names an existing .ppd file is uploaded as the request's file. Any other
    // driver is sent as ppd-name, with "raw" in any case sent in lower case.
    const QFileInfo ppd(model);
    if (model.endsWith(QLatin1String(".ppd"), Qt::CaseInsensitive) && ppd.isFile())
        ppdFile = QFile::encodeName(ppd.absoluteFilePath());
    else
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "ppd-name", nullptr,
                     equalsNoCase(model, u"raw") ? "raw" : model.toUtf8().constData());
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr,
                 deviceUri.toUtf8().constData());
    if (!comment.isEmpty())
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr,
                     comment.toUtf8().constData());
    if (!location.isEmpty())
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-location", nullptr,
                     location.toUtf8().constData());
    // The new queue accepts jobs and starts idle, so it can print at once.
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);

    const ipp_status_t status =
        send(http.get(), request, "/admin/", ppdFile.isEmpty() ? nullptr : ppdFile.constData());
    if (ippOk(status)) {
        ok = 1;
        return;
    }
    setError(status);
    // The server may have made the queue before it failed to finish it (an unknown model): it
    // did not exist a moment ago, so it goes, and a later attempt does not find a broken printer.
    if (queueExists(http.get(), name) == 1)
        send(http.get(), printerRequest(IPP_OP_CUPS_DELETE_PRINTER, name), "/admin/");
    // Written again because the queueExists call in the cleanup may have replaced the recorded
    // error with its own.
    state().lastError = status;
    state().lastErrorText = ErrApiTx(status);
}

void PrtLst(PrtTable& list, int& n) {
    // Row 0 is a header of four empty fields; data rows start at 1.
    list = PrtTable{QStringList(4)};
    n = 0;
    std::vector<Queue> queues;
    // The result is ignored: on failure the table keeps only its header, n stays 0, and the reason
    // is in the state.
    listQueues(queues);
    for (const Queue& q : queues)
        list << row({q.name, q.model, prtPortName(q.deviceUri)});
    // Counts the rows without the header.
    n = int(list.size()) - 1;
}

void PrtExi(const QString& name, int& found) {
    found = 0;
    PrtTable list;
    int n = 0;
    PrtLst(list, n);
    const QString key = TxMai(name);
    for (int i = 1; i <= n; ++i) {
        // Field 1 holds the queue name; the comparison ignores case through TxMai.
        if (TxMai(list[i][1]) == key) {
            found = 1;
            return;
        }
    }
}

void PorIns(const QString& port, int& ok) {
    ok = 0;
    // Only ports that prtDeviceUri accepts are recorded. They are stored as the trimmed text, not
    // as the URI.
    if (prtDeviceUri(port).isEmpty()) {
        setError(EINVAL);
        return;
    }
    const QString name = Trim(port);
    // Read, added to and written back under the list's lock, so that two processes adding ports
    // at once keep both; written whole or not at all (a full disk keeps the old list).
    const QString listFile = prtPortListFile();
    // The data folder of an account that has none yet.
    QDir().mkpath(QFileInfo(listFile).absolutePath());
    file::FileLock lock;
    // A nonzero result is an error code, and nothing is written.
    if (const int e = lock.lock(listFile)) {
        setError(e);
        return;
    }
    QStringList ports = recordedPorts();
    // A duplicate counts as success and leaves the file untouched.
    if (containsName(ports, name)) {
        ok = 1;
        return;
    }
    ports << name;
    file::ReplaceOptions options;
    options.durable = true;
    // One port per line with a final newline; durable asks for the data to reach the disk before
    // success.
    if (const int e = file::replaceFile(listFile, ports.join(u'\n').toUtf8() + '\n', options)) {
        setError(e);
        return;
    }
    ok = 1;
}

void PorLst(PrtTable& list, int& n) {
    // Port rows have five fields: the empty field 0 plus four.
    list = PrtTable{QStringList(5)};
    n = 0;
    QStringList names = recordedPorts();
    std::vector<Queue> queues;
    listQueues(queues);
    for (const Queue& q : queues) {
        const QString port = prtPortName(q.deviceUri);
        // Recorded ports come first, in their order, followed by queue ports not already listed,
        // ignoring case.
        if (!port.isEmpty() && !containsName(names, port)) names << port;
    }
    for (const QString& name : names) {
        const QString uri = prtDeviceUri(name);
        const bool local = uri.startsWith(QLatin1String("file:"));
        // "Local Port" covers paths and NUL; any other port shows its scheme, e.g. "ipp", as both
        // description and monitor.
        const QString kind = local ? QStringLiteral("Local Port") : uri.section(u':', 0, 0);
        list << QStringList{QString(), name, kind, QStringLiteral("1"), kind};
    }
    n = int(list.size()) - 1;
}

void PorExi(const QString& port, int& found) {
    found = 0;
    PrtTable list;
    int n = 0;
    PorLst(list, n);
    const QString key = TxMai(port);
    for (int i = 1; i <= n; ++i) {
        if (TxMai(list[i][1]) == key) {
            found = 1;
            return;
        }
    }
}

// From 0x400 up the code is an IPP status. A text starting "0x" means CUPS knows no name for it,
// so for example 9999 gives "Error (9999) not defined."
QString ErrApiTx(int code) {
    const QString undefined =
        QStringLiteral("Error (") + QString::number(code) + QStringLiteral(") not defined.");
    if (code >= 0x400) {
        const char* text = ippErrorString(static_cast<ipp_status_t>(code));
        if (!text || !*text || !std::strncmp(text, "0x", 2)) return undefined;
        return QString::fromUtf8(text);
    }
    char buffer[256];
    // The GNU form of strerror_r returns a pointer that may be a static string rather than the
    // buffer, so its result is used and not the buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    if (!text || !std::strncmp(text, "Unknown error", 13)) return undefined;
    return QString::fromLocal8Bit(text);
}

} // namespace zv
