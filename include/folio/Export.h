#pragma once
// Symbol export for the folio shared library.

#if defined(_WIN32)
#  if defined(FOLIO_BUILD)
#    define FOLIO_API __declspec(dllexport)
#  else
#    define FOLIO_API __declspec(dllimport)
#  endif
#else
#  define FOLIO_API __attribute__((visibility("default")))
#endif
