#pragma once
// The icons of the four teaching books: a closed book bound at the right,
// as Arabic books are, with the first letter of its name on the cover.

#include "TextOutline.h"

#include <QString>

#include <vector>

struct BookIcon {
    QString name; // the tool button's base name
    QString svg;
};

std::vector<BookIcon> bookIcons(const TextStyle& letters);
