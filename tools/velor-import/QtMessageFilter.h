#pragma once

// What Qt itself says on the error stream of the command. Its warnings are about the machine the
// command runs on (no XDG_RUNTIME_DIR under a service, no fonts configured...), which the operator
// reading the command's output can do nothing about: they are dropped, unless the environment
// variable VELOR_QT_WARNINGS is set to 1 by someone looking into the machine. Critical and fatal
// messages are always written.
namespace QtMessageFilter {
void install();
}
