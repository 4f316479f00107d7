#pragma once
// What the reading options ask of the program around them: the reciter in
// use and each reciter's folder, the Qur'an's aya counts (to say how much of
// it a folder holds), the volume and the test sound.

#include <QString>

#include <cstdint>

class ReaderOptionsHost {
public:
    virtual ~ReaderOptionsHost() = default;
    virtual int reciter() const = 0;
    // Applied at once: the next recitation uses it.
    virtual void setReciter(int id) = 0;
    virtual QString reciterFolder(int id) const = 0;
    virtual int ayasOfSura(int sura) const = 0;
    virtual std::uint16_t volume() const = 0;
    virtual void setVolume(std::uint16_t volume) = 0;
    virtual void testSound(bool on) = 0;
};
