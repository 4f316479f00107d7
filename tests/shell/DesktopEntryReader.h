#pragma once
// A launcher file as the desktop takes it, through GLib and GIO: its keys,
// whether it is an application launcher, and what running it does. Kept
// apart from Qt, whose keyword macros GLib's headers do not allow.

#include <optional>
#include <string>
#include <vector>

// The key's value in the "Desktop Entry" group, unescaped as the desktop
// reads it; none when the file lacks the key or does not parse.
std::optional<std::string> launcherKey(const std::string& file, const char* key);

// The command of the Exec key as a launcher given no files builds it: the
// value unescaped, "%%" made "%" and other field codes dropped; none when
// the file has no Exec key.
std::optional<std::string> execCommand(const std::string& file);

// The command split into arguments as GIO splits it; none when it cannot.
std::optional<std::vector<std::string>> gioArguments(const std::string& command);

// The command split into arguments by /bin/sh, as launchers that hand it to
// a shell do: quoting, escapes and expansions all apply; none when the shell
// fails.
std::optional<std::vector<std::string>> shellArguments(const std::string& command);

// Whether GIO accepts the file as a launcher of an application.
bool isApplicationLauncher(const std::string& file);

// Runs the launcher as the desktop does, with `variable` set to `value` in
// the program's environment, and waits for the program to end. False when
// it could not be started.
bool runLauncher(const std::string& file, const char* variable, const std::string& value);
