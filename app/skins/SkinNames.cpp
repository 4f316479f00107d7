/*
 * Turns an image name into the resource path of an SVG drawing, the kind of face to make around it
 * and the button state. parseImageName tries the families whose names carry a state suffix first,
 * through buttonState, and then the lists matched whole; the first match wins and an unknown name
 * gives nothing. The name lists serve both as the parser's vocabulary and as public accessors.
 * Page frames stand apart: frameDrawing looks them up and parseImageName does not consult their
 * list.
 */
#include "SkinNames.h"

namespace skins {

namespace {

// Ends in a slash, as the folder names do, because the paths are joined without adding separators.
const QString kRoot = QStringLiteral(":/skins/");

struct Suffix {
    const char* text;
    ButtonState state;
};

// The states a tool button's or a plate's name may end in; a name is a
// known base name and one of them.
constexpr Suffix kToolSuffixes[] = {
    {"DF", ButtonState::DownFocus},
    {"X", ButtonState::Disabled},
    {"U", ButtonState::Up},
    {"D", ButtonState::Down},
    {"F", ButtonState::Focus},
};

// With only these two endings, buttonState finds no match for "CLOSEF" or "CLOSEX" among the
// caption buttons.
constexpr Suffix kCaptionSuffixes[] = {
    {"U", ButtonState::Up},
    {"D", ButtonState::Down},
};

// Splits `name` into a base from `bases` and an ending from `suffixes`; N is deduced, so tables of
// different lengths can be passed. "INDEXDF" ends in "DF", which leaves the known "INDEX", and
// gives ":/skins/buttons/INDEX.svg" with DownFocus. The state affects only the result's state
// field, not the path.
template <std::size_t N>
std::optional<ImageName> buttonState(const QString& name, const QStringList& bases, const Suffix (&suffixes)[N],
                                     DrawingKind kind, const char* folder)
{
    for (const Suffix& s : suffixes) {
        const QString suffix = QString::fromLatin1(s.text);
        if (!name.endsWith(suffix))
            continue;
        // A matching ending with an unknown base does not end the search. For "RADIODF" the bases
        // "RADIO" and then "RADIOD" are both refused among the tool buttons, so the name falls
        // through to the control images.
        const QString base = name.chopped(suffix.size());
        if (bases.contains(base))
            return ImageName{kind, kRoot + QLatin1String(folder) + base + QStringLiteral(".svg"), s.state};
    }
    return std::nullopt;
}

} // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. A name added here is at once accepted with all five endings and mapped to a drawing of
// the same name in buttons/.
const QStringList& toolButtonNames()
{
    static const QStringList names = {
        "INDEX",    "SEARCH",   "BROWSE",        "WIDEPAGE",      "FULLPAGE", "ONEAYA",   "TAJMARK",
        "HINTS",    "TAFSEER",  "TAHFEEDHBOOK",  "TAJBOOK",       "MINISTRYBOOK", "MANHAJBOOK",
        "PLAY",     "STOP",     "NEXTAYA",       "PREVAYA",       "TAHFEEDH", "PRINT",    "OPTIONS",
        "QINDAR",   "BOOKSNEXTPAGE", "BOOKSPREVPAGE", "RETURN",   "BOOKPLAY", "BOOKSTOP", "PAUSE",
        // The page view's navigation bar.
        "NEXTSURA", "PREVSURA", "NEXTJUSU", "PREVJUSU", "NEXTSURAFACING", "PREVSURAFACING", "NEXTJUSUFACING",
        "PREVJUSUFACING",
        // The book window's speaker control.
        "SPEAKERBTN",
    };
    return names;
}

const QStringList& plateNames()
{
    static const QStringList names = {"PLATE64", "PLATE96", "PLATE128", "PLATE176"};
    return names;
}

const QStringList& captionButtonNames()
{
    static const QStringList names = {"ABOUT", "MINIMIZE", "CLOSE"};
    return names;
}

const QStringList& framePieceNames()
{
    static const QStringList names = {"179", "180", "181", "182", "183", "184", "185", "186"};
    return names;
}

const QStringList& controlImageNames()
{
    // The lambda runs once, on the first call, and yields 21 names: two bases with five states
    // each, two slider pieces and nine faces. The focused unchecked image ends in "UF" here, not
    // in "F" as a tool button's does, so these are listed as whole names instead of going through
    // buttonState.
    static const QStringList names = [] {
        QStringList all;
        for (const char* base : {"CHECKBOX", "RADIO"})
            for (const char* state : {"U", "D", "UF", "DF", "X"})
                all << QLatin1String(base) + QLatin1String(state);
        all << QStringLiteral("SLIDERTRACK") << QStringLiteral("SLIDERTHUMB");
        // The selectors' faces, at rest and under the pointer: the sura
        // selector's and the juz selector's, in the page layouts and the full
        // page; and the book page selector's.
        for (const char* face : {"213", "214", "239", "249", "221", "229", "250", "240", "581"})
            all << QLatin1String(face);
        return all;
    }();
    return names;
}

const QStringList& frameNames()
{
    static const QStringList names = {"single wide", "single wide with ahkam", "single left"};
    return names;
}

const QStringList& textBoxBarNames()
{
    static const QStringList names = {"MSKSCROLLBODYEN", "MSKSCROLLBODYDIS", "MSKSCROLLTHUMB"};
    return names;
}

std::optional<ImageName> parseImageName(const QString& name)
{
    // Each family has its own folder, so a name's family decides its path as well as its kind.
    if (auto tool = buttonState(name, toolButtonNames(), kToolSuffixes, DrawingKind::ToolButton, "buttons/"))
        return tool;
    if (auto plate = buttonState(name, plateNames(), kToolSuffixes, DrawingKind::ToolButton, "plates/"))
        return plate;
    if (auto caption = buttonState(name, captionButtonNames(), kCaptionSuffixes, DrawingKind::CaptionButton, "caption/"))
        return caption;
    // From here on names must match whole, and the state keeps its default, Up: "183" gives
    // ":/skins/window/183.svg".
    if (framePieceNames().contains(name))
        return ImageName{DrawingKind::Plain, kRoot + QStringLiteral("window/") + name + QStringLiteral(".svg")};
    if (textBoxBarNames().contains(name))
        return ImageName{DrawingKind::Plain, kRoot + QStringLiteral("textbox/") + name + QStringLiteral(".svg")};
    if (controlImageNames().contains(name))
        return ImageName{DrawingKind::Plain, kRoot + QStringLiteral("controls/") + name + QStringLiteral(".svg")};
    if (scrollArrowNames().contains(name))
        return ImageName{DrawingKind::Plain, kRoot + QStringLiteral("scroll/") + name + QStringLiteral(".svg")};
    if (name == QLatin1String("IDB_SPLASH"))
        return ImageName{DrawingKind::Plain, kRoot + QStringLiteral("splash/IDB_SPLASH.svg")};
    return std::nullopt;
}

// Gives an empty string for a name that is not in frameNames, so a caller can test the result with
// isEmpty.
QString frameDrawing(const QString& baseName)
{
    return frameNames().contains(baseName) ? kRoot + QStringLiteral("frames/") + baseName + QStringLiteral(".svg")
                                           : QString();
}

} // namespace skins
