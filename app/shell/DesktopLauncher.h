#pragma once
// The program's launcher on the user's desktop: a freedesktop desktop entry
// made in four steps (program, working folder, description, save), each
// failing step reported by its own message while the later steps still run.

#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

// "المصحف قندار", the launcher's name.
QString launcherName();
// The description that the program gives its launcher.
QString launcherDescription();
// The user's desktop folder + "المصحف قندار.desktop".
QString defaultLauncherPath();
// Where the program puts its launcher: the applications folder of the user's
// data home, where the desktop's menu finds it (made when it is missing), and
// the desktop folder only when the platform has one.
QStringList launcherPaths();

struct LauncherRequest {
    QString workingFolder;
    QString targetPath; // the program to run
    QString linkPath = defaultLauncherPath();
    QString description = launcherDescription();
    QString iconPath; // no Icon key when empty
};

// Gets "SetPath failed!" (the target is not an executable file),
// "SetWorkingDirectory failed!" (the working folder is not a folder),
// "SetDescription failed!" (an empty description) and "Save failed!" (the
// launcher file could not be written), for the program to show.
using FailureReport = std::function<void(const QString& message)>;

// Writes the launcher file at request.linkPath, replacing it whole, marked
// executable as desktops want. A failed step leaves its key out.
void CreateDesktopShortcut(const LauncherRequest& request, const FailureReport& report);

} // namespace shell
