/*
 * Reads the whole file and decodes it into one count per section, two bytes each. A missing file
 * is a normal case and gives an empty vector, for which TableReader answers 0 letters.
 */
#include "SectionLetters.h"

#include "qindar/SoundException.h"
#include "voxline/TableReader.h"

#include <QFile>

std::vector<std::uint16_t> readSectionLetters(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {};
    QFile in(file);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    // A failed open leaves `bytes` empty but sets the error too, so this one test covers opening
    // and reading.
    if (in.error() != QFileDevice::NoError)
        throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                             file.string() + ": " + in.errorString().toStdString());
    constexpr std::size_t kSections = TableReader::kLastId - 1;
    if (static_cast<std::size_t>(bytes.size()) != kSections * 2)
        throw SoundException(SoundException::kSystem, SoundException::kWrongSize, 0,
                             file.string() + ": " + std::to_string(bytes.size()) + " bytes where the counts take " +
                                 std::to_string(kSections * 2));
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    std::vector<std::uint16_t> letters(kSections);
    for (std::size_t i = 0; i < kSections; ++i)
        letters[i] = static_cast<std::uint16_t>(b[2 * i] | b[2 * i + 1] << 8);
    return letters;
}
