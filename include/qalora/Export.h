#pragma once
// Symbol export for the qalora shared library.

#if defined(_WIN32)
#  if defined(QALORA_BUILD)
#    define QALORA_API __declspec(dllexport)
#  else
#    define QALORA_API __declspec(dllimport)
#  endif
#else
#  define QALORA_API __attribute__((visibility("default")))
#endif
