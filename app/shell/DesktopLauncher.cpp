/*
 * Builds a launcher file and finds the places to put one. CreateDesktopShortcut fills a
 * DesktopEntry through its setters, which store nothing when they refuse their input, then has
 * save() write whatever was stored. A refused step is reported but does not stop the later ones,
 * so a file can be written without an Exec line.
 */
#include "DesktopLauncher.h"

#include "DesktopEntryText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

namespace shell {

namespace {

// The launcher file's keys, set one step at a time.
class DesktopEntry {
public:
    bool setPath(const QString& target)
    {
        const QFileInfo info(target);
        if (target.isEmpty() || !info.isFile() || !info.isExecutable())
            return false;
        // The quoting for Exec is done here, and text() escapes the quoted result once more, so a
        // $ in the path reaches the file as \\$ after the two passes.
        m_exec = execArgument(info.absoluteFilePath());
        return true;
    }

    bool setWorkingDirectory(const QString& folder)
    {
        const QFileInfo info(folder);
        if (folder.isEmpty() || !info.isDir())
            return false;
        m_path = info.absoluteFilePath();
        return true;
    }

    bool setDescription(const QString& text)
    {
        if (text.isEmpty())
            return false;
        m_comment = text;
        return true;
    }

    void setIcon(const QString& icon) { m_icon = icon; }

    bool save(const QString& linkPath) const
    {
        const QByteArray bytes = text().toUtf8();
        QSaveFile file(linkPath);
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed open or
        // write leaves an earlier launcher untouched.
        if (linkPath.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return false;
        // The execute bit has to wait for the commit, since only then does linkPath name the new
        // file. A refusal here returns false although the launcher is already written.
        return QFile::setPermissions(linkPath, QFile::permissions(linkPath) | QFileDevice::ExeOwner);
    }

private:
    QString text() const
    {
        QStringList lines{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                          QStringLiteral("Name=") + desktopEntryValue(launcherName())};
        // A key that was never set adds no line at all, rather than one with an empty value.
        const auto add = [&lines](const char* key, const std::optional<QString>& value) {
            if (value)
                lines << QString::fromLatin1(key) + u'=' + desktopEntryValue(*value);
        };
        add("Comment", m_comment);
        add("Exec", m_exec);
        add("Path", m_path);
        add("Icon", m_icon);
        lines << QStringLiteral("Terminal=false");
        return lines.join(u'\n') + u'\n';
    }

    std::optional<QString> m_exec;
    std::optional<QString> m_path;
    std::optional<QString> m_comment;
    std::optional<QString> m_icon;
};

} // namespace

QString launcherName()
{
    return QStringLiteral("المصحف قندار");
}

QString launcherDescription()
{
    return QStringLiteral("الوسيلة لترتيل القران الكريم - المصحف قندار");
}

QString defaultLauncherPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + u'/' + launcherName() +
           QStringLiteral(".desktop");
}

QStringList launcherPaths()
{
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QStringList paths;
    // mkpath also succeeds when the folder is already there, so only a folder that cannot be made
    // is left out.
    if (!applications.isEmpty() && QDir().mkpath(applications))
        paths << applications + QStringLiteral("/qindar.desktop");
    // Without a desktop folder the platform names the home folder or one
    // that does not exist: no launcher goes there.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (QFileInfo(desktop).isDir() && QDir(desktop) != QDir::home())
        paths << defaultLauncherPath();
    return paths;
}

void CreateDesktopShortcut(const LauncherRequest& request, const FailureReport& report)
{
    // The report is optional: an empty function is passed over, because calling it would throw.
    const auto fail = [&report](const char* message) {
        if (report)
            report(QString::fromLatin1(message));
    };
    DesktopEntry entry;
    if (!entry.setPath(request.targetPath))
        fail("SetPath failed!");
    if (!entry.setWorkingDirectory(request.workingFolder))
        fail("SetWorkingDirectory failed!");
    if (!entry.setDescription(request.description))
        fail("SetDescription failed!");
    if (!request.iconPath.isEmpty())
        entry.setIcon(request.iconPath);
    if (!entry.save(request.linkPath))
        fail("Save failed!");
}

} // namespace shell
