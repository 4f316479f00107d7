#pragma once
// The SoundException that a call throws; a test failure, and a default
// exception, when it throws none.

#include "qindar/SoundException.h"

#include <gtest/gtest.h>

#include <functional>

inline SoundException thrownBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const SoundException& e) {
        return e;
    }
    ADD_FAILURE() << "no SoundException";
    return SoundException();
}
