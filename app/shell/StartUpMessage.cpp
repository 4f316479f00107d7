/*
 * Strips the failed call's name from the text of a system SoundException; other exceptions show
 * what() unchanged.
 */
#include "StartUpMessage.h"

#include "qindar/SoundException.h"

namespace shell {

QString startUpMessage(const std::exception& failure)
{
    const auto* sound = dynamic_cast<const SoundException*>(&failure);
    if (!sound || sound->GetKind() != SoundException::kSystem)
        return QString::fromUtf8(failure.what());
    // A system failure reads "call(): detail"; the detail names the file.
    const std::string marker = "-";
    // Formatting the same code with "-" as the detail, then cutting that marker off, yields the
    // prefix to remove. A text that starts otherwise is returned whole.
    const std::string head = SoundException(SoundException::kSystem, sound->GetCode(), 0, marker).ToString();
    const std::string prefix = head.substr(0, head.size() - marker.size());
    const std::string& text = sound->ToString();
    return QString::fromStdString(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

} // namespace shell
