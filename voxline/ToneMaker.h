#pragma once
// ToneMaker: the steady tone of the sound-level test, made here, played
// until it is ended.

#include "AudioDevice.h"

#include <atomic>

namespace voxline {

class ToneMaker : public AudioSource {
public:
    static constexpr double kHertz = 440.0;
    // A quarter of full scale: clearly audible, far from clipping.
    static constexpr float kLevel = 0.25f;

    void setOn(bool on) { m_on = on; }
    bool on() const { return m_on; }

    void mixInto(float* out, int frames) override;

private:
    std::atomic<bool> m_on = false;
    double m_phase = 0; // the callback's alone
};

} // namespace voxline
