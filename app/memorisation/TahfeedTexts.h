#pragma once
// The memorisation panel's one-line messages, in UTF-8: why a step could not
// start. The player's own text follows where it says more.

#include <string>

namespace memorisation::texts {

inline const std::string kEndBeforeStart = "آخر المدى قبل أوله";
inline const std::string kNoSuchSura = "لا توجد هذه السورة";
// "سورة رقم %1 آياتها %2 فقط" with the sura number and its aya count.
std::string pastSuraEnd(int sura, int ayas);
// "الآية %1 مقاطعها %2 فقط".
std::string pastAyaEnd(int aya, int segments);
inline const std::string kCannotRecite = "تعذرت التلاوة، لا يوجد صوت للمقرئ: ";
inline const std::string kNoMicrophone = "تعذر التسجيل، لا يوجد لاقط صوت: ";
inline const std::string kCannotWriteRecording = "تعذرت كتابة ملف التسجيل: ";
inline const std::string kNoRecording = "لا يوجد تسجيل بعد";
inline const std::string kCannotPlayRecording = "تعذر تشغيل التسجيل: ";

} // namespace memorisation::texts
