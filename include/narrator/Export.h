#pragma once
// Symbol export for the narrator shared library.

#if defined(_WIN32)
#  if defined(NARRATOR_BUILD)
#    define NARRATOR_API __declspec(dllexport)
#  else
#    define NARRATOR_API __declspec(dllimport)
#  endif
#else
#  define NARRATOR_API __attribute__((visibility("default")))
#endif
