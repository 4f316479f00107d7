// The desktop launcher as the desktop itself reads and runs it: its keys,
// each failing step with its message while the others still run, and
// program and folder paths that hold characters a command line treats
// specially.

#include "DesktopEntryReader.h"
#include "QtPrinting.h"
#include "TempHome.h"

#include "shell/DesktopLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using shell::LauncherRequest;

const QString kDescription = QStringLiteral("الوسيلة لترتيل القران الكريم - المصحف قندار");
const QString kFileName = QStringLiteral("المصحف قندار.desktop");
constexpr char kRecordVariable[] = "QINDAR_LAUNCH_RECORD";

std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

class DesktopLauncher : public TempHome {
protected:
    DesktopLauncher()
    {
        // No session bus: running a launcher must not reach the real desktop.
        setVariable("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=") + home() + QStringLiteral("/no-bus"));
    }

    // A folder under the home with a program in it that records, in the
    // file named by kRecordVariable, its own path, its argument count and
    // the folder it runs in, separated by NUL characters.
    QString makeProgram(const QString& folderName, const QString& programName)
    {
        const QString folder = home() + u'/' + folderName;
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString program = folder + u'/' + programName;
        QFile file(program);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("#!/bin/sh\nprintf '%s\\0%s\\0%s\\0' \"$0\" \"$#\" \"$(pwd -P)\" > \"$") + kRecordVariable +
                   "\"\n");
        file.close();
        EXPECT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        return program;
    }

    LauncherRequest goodRequest()
    {
        const QString program = makeProgram(QStringLiteral("qindar"), QStringLiteral("qindar"));
        return {.workingFolder = QFileInfo(program).path(), .targetPath = program,
                .linkPath = home() + u'/' + kFileName, .description = kDescription, .iconPath = {}};
    }

    // The messages that making the launcher reported.
    QStringList create(const LauncherRequest& request)
    {
        QStringList messages;
        shell::CreateDesktopShortcut(request, [&messages](const QString& message) { messages << message; });
        return messages;
    }

    // What the program recorded when the launcher ran it.
    QStringList run(const QString& launcher)
    {
        const QString record = home() + QStringLiteral("/record");
        QFile::remove(record);
        EXPECT_TRUE(runLauncher(local(launcher), kRecordVariable, local(record)));
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList fields = QFile::decodeName(file.readAll()).split(QChar(u'\0'));
        fields.removeLast();
        return fields;
    }
};

// The file holds its group line and the seven keys, each on one line, and
// no control character but the line ends.
void expectOneKeyALineWithoutControlCharacters(const QString& launcher)
{
    QFile file(launcher);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count('\n'), 7);
    EXPECT_TRUE(std::none_of(bytes.begin(), bytes.end(), [](char c) { return c != '\n' && c >= 0 && c < 0x20; }));
}

std::optional<QString> key(const QString& launcher, const char* name)
{
    const auto value = launcherKey(local(launcher), name);
    return value ? std::optional(QString::fromStdString(*value)) : std::nullopt;
}

TEST_F(DesktopLauncher, AGoodLauncherRunsTheProgramInItsFolder)
{
    LauncherRequest request = goodRequest();
    request.iconPath = home() + QStringLiteral("/qindar.png");
    EXPECT_EQ(create(request), QStringList());

    EXPECT_TRUE(QFileInfo(request.linkPath).isExecutable());
    EXPECT_TRUE(isApplicationLauncher(local(request.linkPath)));
    EXPECT_EQ(key(request.linkPath, "Type"), QStringLiteral("Application"));
    EXPECT_EQ(key(request.linkPath, "Name"), QStringLiteral("المصحف قندار"));
    EXPECT_EQ(key(request.linkPath, "Comment"), kDescription);
    EXPECT_EQ(key(request.linkPath, "Path"), request.workingFolder);
    EXPECT_EQ(key(request.linkPath, "Icon"), request.iconPath);
    EXPECT_EQ(key(request.linkPath, "Terminal"), QStringLiteral("false"));
    EXPECT_EQ(run(request.linkPath),
              QStringList({request.targetPath, QStringLiteral("0"), QFileInfo(request.workingFolder).canonicalFilePath()}));
}

TEST_F(DesktopLauncher, NoIconKeyWithoutAnIcon)
{
    const LauncherRequest request = goodRequest();
    EXPECT_EQ(create(request), QStringList());
    EXPECT_EQ(key(request.linkPath, "Icon"), std::nullopt);
    EXPECT_EQ(key(request.linkPath, "Name"), QStringLiteral("المصحف قندار"));
}

TEST_F(DesktopLauncher, GoesOnTheDesktopUnlessToldOtherwise)
{
    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("Desktop")));
    LauncherRequest request = goodRequest();
    request.linkPath = LauncherRequest().linkPath;
    request.description = LauncherRequest().description;
    EXPECT_EQ(create(request), QStringList());

    const QString launcher = home() + QStringLiteral("/Desktop/") + kFileName;
    EXPECT_EQ(key(launcher, "Comment"), kDescription);
    EXPECT_EQ(run(launcher).value(0), request.targetPath);
}

TEST_F(DesktopLauncher, ReplacesAnEarlierLauncherWhole)
{
    LauncherRequest request = goodRequest();
    QFile earlier(request.linkPath);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(4096, 'x'));
    earlier.close();

    EXPECT_EQ(create(request), QStringList());
    EXPECT_EQ(key(request.linkPath, "Path"), request.workingFolder);
    EXPECT_EQ(QDir(home()).entryList(QDir::Files), QStringList({kFileName}));
}

// The launcher goes where the desktop's menu finds it, and onto the desktop
// only when there is a desktop folder: without one, nothing is said.
TEST_F(DesktopLauncher, GoesToTheApplicationsFolderAndToTheDesktopWhenThereIsOne)
{
    setVariable("XDG_DATA_HOME", home() + QStringLiteral("/data"));
    const QString applications = home() + QStringLiteral("/data/applications/qindar.desktop");
    EXPECT_EQ(shell::launcherPaths(), QStringList({applications})) << "no desktop folder";
    EXPECT_TRUE(QFileInfo(applications).dir().exists()) << "the applications folder is made";

    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("Desktop")));
    const QStringList both = shell::launcherPaths();
    EXPECT_EQ(both, QStringList({applications, home() + QStringLiteral("/Desktop/") + kFileName}));

    LauncherRequest request = goodRequest();
    for (const QString& path : both) {
        request.linkPath = path;
        EXPECT_EQ(create(request), QStringList()) << path.toStdString();
        EXPECT_EQ(run(path).value(0), request.targetPath);
    }
}

// Each broken argument fails its own step and only that one: the other keys
// are still written, unless the file itself cannot be.
TEST_F(DesktopLauncher, EachFailingStepReportsItsMessageAndTheOthersStillRun)
{
    struct Case {
        const char* name;
        void (*spoil)(LauncherRequest&, const QString& home);
        QStringList messages;
        std::vector<const char*> missingKeys; // empty when the file is not written at all
    };
    const Case cases[] = {
        {"missing program", [](LauncherRequest& r, const QString& h) { r.targetPath = h + QStringLiteral("/none"); },
         {QStringLiteral("SetPath failed!")}, {"Exec"}},
        {"program is a folder", [](LauncherRequest& r, const QString& h) { r.targetPath = h; },
         {QStringLiteral("SetPath failed!")}, {"Exec"}},
        {"program not executable",
         [](LauncherRequest& r, const QString&) {
             QFile::setPermissions(r.targetPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         },
         {QStringLiteral("SetPath failed!")}, {"Exec"}},
        {"no program", [](LauncherRequest& r, const QString&) { r.targetPath.clear(); },
         {QStringLiteral("SetPath failed!")}, {"Exec"}},
        {"missing folder", [](LauncherRequest& r, const QString& h) { r.workingFolder = h + QStringLiteral("/none"); },
         {QStringLiteral("SetWorkingDirectory failed!")}, {"Path"}},
        {"folder is a file", [](LauncherRequest& r, const QString&) { r.workingFolder = r.targetPath; },
         {QStringLiteral("SetWorkingDirectory failed!")}, {"Path"}},
        {"no folder", [](LauncherRequest& r, const QString&) { r.workingFolder.clear(); },
         {QStringLiteral("SetWorkingDirectory failed!")}, {"Path"}},
        {"empty description", [](LauncherRequest& r, const QString&) { r.description.clear(); },
         {QStringLiteral("SetDescription failed!")}, {"Comment"}},
        {"launcher folder missing",
         [](LauncherRequest& r, const QString& h) { r.linkPath = h + QStringLiteral("/none/") + kFileName; },
         {QStringLiteral("Save failed!")}, {}},
        {"launcher path is a folder", [](LauncherRequest& r, const QString& h) { r.linkPath = h; },
         {QStringLiteral("Save failed!")}, {}},
        {"everything broken",
         [](LauncherRequest& r, const QString& h) {
             r.targetPath.clear();
             r.workingFolder.clear();
             r.description.clear();
             r.linkPath = h + QStringLiteral("/none/") + kFileName;
         },
         {QStringLiteral("SetPath failed!"), QStringLiteral("SetWorkingDirectory failed!"),
          QStringLiteral("SetDescription failed!"), QStringLiteral("Save failed!")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LauncherRequest request = goodRequest();
        QFile::remove(request.linkPath);
        c.spoil(request, home());
        EXPECT_EQ(create(request), c.messages);
        if (c.missingKeys.empty()) {
            EXPECT_FALSE(QFileInfo(request.linkPath).isFile());
            continue;
        }
        for (const char* name : {"Type", "Name", "Comment", "Exec", "Path", "Terminal"}) {
            const bool missing = std::find(c.missingKeys.begin(), c.missingKeys.end(), std::string_view(name)) !=
                                 c.missingKeys.end();
            EXPECT_EQ(key(request.linkPath, name).has_value(), !missing) << name;
        }
    }
}

// Whatever a folder or program name holds, the launcher's command is exactly
// that program with no arguments, split as GIO splits it or by a shell, and
// running it runs it in that folder.
TEST_F(DesktopLauncher, PathsWithSpecialCharactersStayLiteral)
{
    const struct {
        const char* name;
        // GIO looks for the program before it turns "%%" into "%", so it
        // cannot run a program whose path holds a percent sign.
        bool gioRunsIt;
    } cases[] = {
        {"with spaces", true},
        {"$HOME $(false) ${PATH}", true},
        {"it's \"quoted\"", true},
        {"back\\slash \\\\ and `false`", true},
        {"a;b|c&d>e<f*?#~", true},
        {"line\nbreak\ttab\rreturn", true},
        {" leading space", true},
        {"%f %U %% %", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.name);
        const QString program = makeProgram(text, text + QStringLiteral(".sh"));
        const QString folder = QFileInfo(program).path();
        const LauncherRequest request{.workingFolder = folder, .targetPath = program,
                                      .linkPath = home() + u'/' + kFileName, .description = text, .iconPath = {}};
        EXPECT_EQ(create(request), QStringList());
        EXPECT_EQ(key(request.linkPath, "Path"), folder);
        EXPECT_EQ(key(request.linkPath, "Comment"), text);
        expectOneKeyALineWithoutControlCharacters(request.linkPath);
        const auto command = execCommand(local(request.linkPath));
        ASSERT_TRUE(command);
        EXPECT_EQ(gioArguments(*command), std::vector<std::string>{local(program)});
        EXPECT_EQ(shellArguments(*command), std::vector<std::string>{local(program)});
        if (c.gioRunsIt) {
            EXPECT_EQ(run(request.linkPath),
                      QStringList({program, QStringLiteral("0"), QFileInfo(folder).canonicalFilePath()}));
        }
    }
}

} // namespace
