#pragma once
// Which sound a "Speak" button plays: its example file from the "Marks"
// folder beside the data when the file is there, else its example aya
// recited by the installed reciter, else nothing, with the reason the
// button's tooltip gives.

#include "MarkPages.h"

#include <QString>

#include <functional>

namespace marks {

enum class ExampleSource { File, Recitation, None };

struct ExampleChoice {
    ExampleSource source = ExampleSource::None;
    QString why; // for None: why the button is disabled
};

// `fileThere` says whether the row's file is in the "Marks" folder;
// `reciterHas` whether the reciter in use holds an aya (sura, aya).
ExampleChoice chooseExample(const PageRow& row, bool fileThere, const std::function<bool(int, int)>& reciterHas);

} // namespace marks
