#pragma once
// How the frame runs a call of the recitation library: its SoundException
// is logged and given back as text; none when the call went through.

#include "qindar/SoundException.h"

#include <QtGlobal>

#include <optional>
#include <string>

namespace shell {

template <class Call>
std::optional<std::string> failureOf(Call&& call)
{
    try {
        call();
        return std::nullopt;
    } catch (const SoundException& e) {
        qDebug("%s", e.ToString().c_str());
        return e.ToString();
    }
}

} // namespace shell
