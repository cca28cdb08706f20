#pragma once
// The program's set of host services: the Qt message box, event pump and shell-operation
// dialogs, the window operations and the desktop's document opener. A program that links this
// layer has them by default in every process context while it has a QApplication (see
// ProcessContext::defaultServices); installQtServices puts them into one context explicitly.

#include "HostServices.h"

namespace zv {

class ProcessContext;

HostServices qtHostServices();
void installQtServices(ProcessContext& context);
// Into the context in use now.
void installQtServices();

} // namespace zv
