#pragma once
// The text that start-up shows when the program cannot start: which file is
// at fault and what is wrong with it, without the names of the calls that
// failed inside the libraries.

#include <QString>

#include <exception>

namespace shell {

QString startUpMessage(const std::exception& failure);

} // namespace shell
