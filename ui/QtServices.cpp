#include "QtServices.h"

#include "ProcessContext.h"
#include "QtEventPump.h"
#include "QtMessageBox.h"
#include "QtShellOperationUi.h"
#include "QtWindowService.h"
#include "XdgDocumentOpener.h"

namespace zv {

HostServices qtHostServices() {
    HostServices s;
    s.messageBox = std::make_shared<QtMessageBox>();
    s.pump = std::make_shared<QtEventPump>();
    s.shellUi = std::make_shared<QtShellOperationUi>();
    s.opener = std::make_shared<XdgDocumentOpener>();
    s.windows = std::make_shared<QtWindowService>();
    return s;
}

namespace {

// Linking this layer makes its set the default of every process context while the process has a
// QApplication: a program need not install it. Nothing refers to this file otherwise, so the
// library's users are linked with the anchor below undefined, which keeps the file in the
// program (see ui/CMakeLists.txt).
const bool registered = [] {
    ProcessContext::setGuiServicesFactory(&qtHostServices);
    return true;
}();

} // namespace

extern "C" bool zv_ui_qt_services_default() {
    return registered;
}

void installQtServices(ProcessContext& context) {
    context.setServices(qtHostServices());
}

void installQtServices() {
    installQtServices(ProcessContext::current());
}

} // namespace zv
