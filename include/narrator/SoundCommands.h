#pragma once
// SoundCommands: the narrator's command-string layer over SDL2 and
// libsndfile. Each wave file is opened under an alias and driven by text
// commands, the alias after the verb:
//   open "FILE" alias A [buffer N]     set A time format samples
//   seek A to N                        play A [from N] [to M]
//   pause A    resume A    stop A      close A
//   status A position | length | mode
// Positions are in the file's samples (frames). Every command can be
// handed to a log as it arrives, for tests. Safe to call from any thread.

#include "narrator/Export.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace narration {
class WaveDevice;
}

class NARRATOR_API SoundCommands {
public:
    enum Error : int {
        kOk = 0,
        kUnknownCommand = 1,
        kBadArguments = 2,
        kNoSuchAlias = 3,
        kAliasInUse = 4,
        kCannotOpen = 5,   // the file is missing, damaged or has no audio
        kNoDevice = 6,     // no audio output device could be opened
        kBadFormat = 7,    // a time format other than samples
        kOutOfRange = 8,   // a position past the file's end
    };

    SoundCommands();
    ~SoundCommands();
    SoundCommands(const SoundCommands&) = delete;
    SoundCommands& operator=(const SoundCommands&) = delete;

    // Carries out `command`; 0 when it succeeded, else an Error. A status
    // command's answer goes to `answer`; the reason of a failure is kept
    // for lastReason().
    int send(const std::string& command, std::string* answer = nullptr);

    // The text of an error number.
    static std::string errorText(int error);
    // The error text of the last failed command, with what the layer below
    // said (libsndfile's or SDL's reason).
    std::string lastReason() const;

    // Receives every command as it arrives; empty to stop logging.
    void setLog(std::function<void(const std::string&)> log);

private:
    int carryOut(const std::string& command, std::string* answer);
    int fail(int error, const std::string& why);

    mutable std::mutex m_lock;
    std::map<std::string, std::unique_ptr<narration::WaveDevice>> m_devices;
    std::function<void(const std::string&)> m_log;
    std::string m_lastReason;
};
