// vbsrun FILE.vbs: runs one program through the Script Control and prints what its '@
// directives ask for (see Runner.h). Exit status 0, or 2 when the file cannot be read.
// The tool runs the conformance corpus: its boxes show nothing and answer like Enter (the
// headless services), so a program's output never depends on a person.

#include "Encoding.h"
#include "HeadlessServices.h"
#include "ProcessContext.h"
#include "Runner.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vbsrun FILE.vbs\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vbsrun: cannot read %s\n", argv[1]);
        return 2;
    }
    const zv::HeadlessServices headless;
    zv::ProcessContext::current().setServices(headless.services());
    QString output = zv::vbsrun::runProgram(zv::decodeScriptText(file.readAll()));
    QByteArray bytes = output.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
