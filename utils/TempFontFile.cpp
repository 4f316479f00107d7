/*
 * Makes, names and clears away temporary font files whose names carry the id of their process. The
 * number returned by create leads to both paths, and removeStale reads the same number back out of
 * a file name to learn whether its owner still runs.
 */
#include "TempFontFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <random>

#include <unistd.h>

namespace pixkit::detail {

namespace {

QString stem(std::uint32_t number)
{
    return QDir::tempPath() + "/TMA" + QString::number(number, 16).toUpper();
}

// Whether process `pid` has ended: it cannot be signalled because there is
// none (a process of another user answers that it may not be signalled).
bool hasEnded(std::uint32_t pid)
{
    // Id 0 is ruled out first, since kill would take it as the caller's own process group.
    return pid != 0 && ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
}

} // namespace

QString TempFontFile::fontPath(std::uint32_t number)
{
    return stem(number) + ".tmp";
}

QString TempFontFile::resourcePath(std::uint32_t number)
{
    return stem(number) + ".TMB";
}

std::optional<std::uint32_t> TempFontFile::create()
{
    const std::uint32_t base = static_cast<std::uint32_t>(::getpid()) * kPerProcess;
    // Starts at a random count from 1 to 1023; the step below turns 1023 back into 1, so each
    // count is tried once.
    std::uint32_t count = std::random_device{}() % (kPerProcess - 1) + 1;
    for (std::uint32_t tries = 1; tries < kPerProcess; ++tries) {
        QFile file(fontPath(base + count));
        // NewOnly makes the open fail on an existing file, so a number already in use is never
        // taken over.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return base + count;
        if (!file.exists())
            return std::nullopt; // the folder refuses new files
        count = count % (kPerProcess - 1) + 1;
    }
    return std::nullopt;
}

int TempFontFile::removeStale()
{
    static const QRegularExpression name(QStringLiteral("^TMA([0-9A-F]{1,8})\\.(tmp|TMB)$"));
    const QDir folder(QDir::tempPath());
    int removed = 0;
    for (const QString& file : folder.entryList({QStringLiteral("TMA*")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch())
            continue;
        // Process 5000 with count 7 gives 5120007, written 4E2007; dividing by 1024 yields 5000
        // again. Eight hex digits at most keep it within 32 bits.
        const std::uint32_t number = match.captured(1).toUInt(nullptr, 16);
        if (hasEnded(owner(number)) && QFile::remove(folder.filePath(file)))
            ++removed;
    }
    return removed;
}

} // namespace pixkit::detail
