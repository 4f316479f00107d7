#pragma once
// Symbol export for the voxline shared library.

#if defined(_WIN32)
#  if defined(VOXLINE_BUILD)
#    define VOXLINE_API __declspec(dllexport)
#  else
#    define VOXLINE_API __declspec(dllimport)
#  endif
#else
#  define VOXLINE_API __attribute__((visibility("default")))
#endif
