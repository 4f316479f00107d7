#pragma once
// The go-to dialogs' last choices, which each dialog opens on and stores on
// confirmation: kept for the rest of the run, never saved.

struct LastChoices {
    int page = 1;
    int sura = 1;    // 1-114
    int aya = 1;     // 1-based in the sura
    int juz = 1;     // 1-30
    int hizb = 1;    // 1-60
    int quarter = 0; // 0-3, 0 the hizb's start
};

// The program's one set.
LastChoices& lastChoices();
