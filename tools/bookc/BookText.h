#pragma once
// The book compiler writes words in the book text of the book engine.

#include "folio/BookText.h"

namespace bookc {

using folio::toBookText;

} // namespace bookc
