/*
 * Carries out text commands on wave files opened under aliases. send takes the lock, logs the
 * command and passes it to carryOut, which splits it into words, finds the WaveDevice by its alias
 * and drives it. An alias must be opened before other commands can use it, and close frees it
 * again. Results are integer codes; a failure also leaves its text for lastReason, and status
 * hands its value back through the answer string.
 */
#include "narrator/SoundCommands.h"

#include "WaveDevice.h"

#include <charconv>
#include <optional>
#include <vector>

namespace {

// The words of a command; a word in double quotes may hold blanks.
std::vector<std::string> wordsOf(const std::string& command)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < command.size()) {
        if (command[i] == ' ' || command[i] == '\t') {
            ++i;
            continue;
        }
        // A quote counts only at the start of a word, and an unclosed one takes the rest of the
        // command. For example, open "my file.wav" alias a gives four words, the second being my
        // file.wav.
        if (command[i] == '"') {
            const std::size_t close = command.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? command.size() : close;
            words.push_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        const std::size_t end = command.find_first_of(" \t", i);
        words.push_back(command.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? command.size() : end;
    }
    return words;
}

std::optional<std::int64_t> numberOf(const std::string& word)
{
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    // The whole word must be digits: 12x stops from_chars before the end, a number too large for
    // 64 bits sets the error, and -5 parses but is refused as negative.
    if (error != std::errc() || end != word.data() + word.size() || n < 0)
        return std::nullopt;
    return n;
}

// The value after `name` among words[from...], or nothing.
std::optional<std::string> valueAfter(const std::vector<std::string>& words, std::size_t from, const std::string& name)
{
    // A name that is the last word has no value. The next word is taken whatever it is, so in
    // "play a from to 5" the value of from is "to", which numberOf then refuses.
    for (std::size_t i = from; i + 1 < words.size(); ++i)
        if (words[i] == name)
            return words[i + 1];
    return std::nullopt;
}

// Serves only to choose the error when no device has the alias; open is absent because carryOut
// handles it before the lookup.
bool knownVerb(const std::string& verb)
{
    for (const char* known : {"set", "seek", "play", "pause", "resume", "stop", "status", "close"})
        if (verb == known)
            return true;
    return false;
}

} // namespace

SoundCommands::SoundCommands() = default;
// Destroying the devices needs the complete WaveDevice type, which this file includes.
SoundCommands::~SoundCommands() = default;

int SoundCommands::send(const std::string& command, std::string* answer)
{
    // Held for the log call and the whole command, so commands from several threads run one after
    // another.
    std::lock_guard lock(m_lock);
    if (m_log)
        m_log(command);
    if (answer)
        answer->clear();
    return carryOut(command, answer);
}

int SoundCommands::carryOut(const std::string& command, std::string* answer)
{
    const std::vector<std::string> words = wordsOf(command);
    // An empty command is unknown; a verb alone, such as "play", lacks its alias or file.
    if (words.size() < 2)
        return fail(words.empty() ? kUnknownCommand : kBadArguments, command);
    const std::string& verb = words[0];
    if (verb == "open") {
        const std::optional<std::string> alias = valueAfter(words, 2, "alias");
        if (!alias)
            return fail(kBadArguments, command);
        if (m_devices.count(*alias))
            return fail(kAliasInUse, *alias);
        try {
            // The right side is evaluated first, so a constructor that throws leaves no empty
            // entry under the alias.
            m_devices[*alias] = std::make_unique<narration::WaveDevice>(words[1]);
        } catch (const narration::WaveDevice::OpenError& e) {
            return fail(e.noDevice ? kNoDevice : kCannotOpen, e.why);
        }
        return kOk;
    }
    const auto found = m_devices.find(words[1]);
    if (found == m_devices.end())
        return fail(knownVerb(verb) ? kNoSuchAlias : kUnknownCommand, command);
    narration::WaveDevice& device = *found->second;
    if (verb == "close") {
        // Erasing destroys the device, so the reference above must not be used after this.
        m_devices.erase(found);
        return kOk;
    }
    if (verb == "set") {
        if (words.size() != 5 || words[2] != "time" || words[3] != "format")
            return fail(kBadArguments, command);
        return words[4] == "samples" ? kOk : fail(kBadFormat, words[4]);
    }
    if (verb == "seek") {
        const std::optional<std::int64_t> to = words.size() == 4 && words[2] == "to" ? numberOf(words[3]) : std::nullopt;
        if (!to)
            return fail(kBadArguments, command);
        // The length itself is allowed: it is the place just after the last frame.
        if (*to > device.length())
            return fail(kOutOfRange, command);
        device.seek(*to);
        return kOk;
    }
    if (verb == "play") {
        const std::optional<std::string> fromWord = valueAfter(words, 2, "from");
        const std::optional<std::string> toWord = valueAfter(words, 2, "to");
        const std::optional<std::int64_t> from = fromWord ? numberOf(*fromWord) : std::nullopt;
        const std::optional<std::int64_t> to = toWord ? numberOf(*toWord) : std::nullopt;
        // A missing from or to is fine, but one that is present must hold a valid number. Both are
        // checked before the device is touched, so a refused play leaves the position and the
        // playing state as they were.
        if ((fromWord && !from) || (toWord && !to))
            return fail(kBadArguments, command);
        if ((from && *from > device.length()) || (to && *to > device.length()))
            return fail(kOutOfRange, command);
        if (from)
            device.seek(*from);
        // Without from, playing starts at the current position; without to, it runs to the end of
        // the file.
        device.play(to ? *to : device.length());
        return kOk;
    }
    // Both keep the position and the end of the range, so resume works after a stop too.
    if (verb == "pause" || verb == "stop") {
        device.pause();
        return kOk;
    }
    if (verb == "resume") {
        device.resume();
        return kOk;
    }
    if (verb == "status" && words.size() == 3) {
        std::string value;
        if (words[2] == "position")
            value = std::to_string(device.position());
        else if (words[2] == "length")
            value = std::to_string(device.length());
        else if (words[2] == "mode")
            value = device.playing() ? "playing" : "stopped";
        else
            return fail(kBadArguments, command);
        if (answer)
            *answer = value;
        return kOk;
    }
    return fail(kUnknownCommand, command);
}

int SoundCommands::fail(int error, const std::string& why)
{
    // Success does not clear this text, so it describes the latest failure, not necessarily the
    // latest command.
    m_lastReason = errorText(error) + ": " + why;
    return error;
}

std::string SoundCommands::errorText(int error)
{
    switch (error) {
    case kOk: return "no error";
    case kUnknownCommand: return "unknown command";
    case kBadArguments: return "the command's arguments are wrong";
    case kNoSuchAlias: return "no file is open under that alias";
    case kAliasInUse: return "the alias is already in use";
    case kCannotOpen: return "the wave file cannot be read";
    case kNoDevice: return "no audio output device";
    case kBadFormat: return "unsupported time format";
    case kOutOfRange: return "the position is past the file's end";
    default: return "unknown error " + std::to_string(error);
    }
}

std::string SoundCommands::lastReason() const
{
    std::lock_guard lock(m_lock);
    return m_lastReason;
}

void SoundCommands::setLog(std::function<void(const std::string&)> log)
{
    std::lock_guard lock(m_lock);
    m_log = std::move(log);
}
