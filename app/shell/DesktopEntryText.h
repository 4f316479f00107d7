#pragma once
// Values of a freedesktop desktop entry file, written so that no character
// of a path or text can end its line, split a command or expand to something.

#include <QString>

namespace shell {

// A string value: backslash, newline, tab and carriage return escaped, and a
// leading space kept as "\s".
QString desktopEntryValue(const QString& text);

// One literal argument of an Exec value, before desktopEntryValue: in double
// quotes, with '"', '`', '$' and '\' escaped and '%' doubled, so that neither
// the launcher's quoting nor its field codes see anything but this argument.
QString execArgument(const QString& argument);

} // namespace shell
