#include "TempFontFile.h"

#include <QDir>
#include <QFile>

#include <random>

namespace pixkit::detail {

namespace {

// Numbers are 16-bit and never 0, as the system's unique temporary names are.
constexpr std::uint32_t kNumberRange = 0xFFFF;

QString stem(std::uint32_t number)
{
    return QDir::tempPath() + "/TMA" + QString::number(number, 16).toUpper();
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
    std::uint32_t number = std::random_device{}() % kNumberRange + 1;
    for (std::uint32_t tries = 0; tries < kNumberRange; ++tries) {
        QFile file(fontPath(number));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return number;
        if (!file.exists())
            return std::nullopt; // the folder refuses new files
        number = number % kNumberRange + 1;
    }
    return std::nullopt;
}

} // namespace pixkit::detail
