#pragma once
// Symbol export for the pixkit shared library.

#if defined(_WIN32)
#  if defined(PIXKIT_BUILD)
#    define PIXKIT_API __declspec(dllexport)
#  else
#    define PIXKIT_API __declspec(dllimport)
#  endif
#else
#  define PIXKIT_API __attribute__((visibility("default")))
#endif
