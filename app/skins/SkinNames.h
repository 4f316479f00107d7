#pragma once
// The names the program asks the skin for, and where each one's drawing is:
// a tool button's five states, a dialog plate's five and a caption button's
// two share one drawing (the icon, the plate's ornament or the glyph) and
// differ in the face made around it; the frame pieces, the splash and the
// page frames are drawings of their own.

#include <QString>
#include <QStringList>

#include <optional>

namespace skins {

enum class ButtonState { Up, Down, Focus, DownFocus, Disabled };

enum class DrawingKind { ToolButton, CaptionButton, Plain };

struct ImageName {
    DrawingKind kind = DrawingKind::Plain;
    QString drawing; // the resource path of the drawing
    ButtonState state = ButtonState::Up;
};

// What `name` stands for ("INDEXDF", "CLOSEU", "183", "IDB_SPLASH"), or
// nothing for a name the skin does not know.
std::optional<ImageName> parseImageName(const QString& name);

// The resource path of the page frame `baseName` ("single wide").
QString frameDrawing(const QString& baseName);

// The base names of the tool buttons, in the column's order, with PAUSE,
// which the play button shows while a recitation plays.
const QStringList& toolButtonNames();
// The plates of the dialogs' caption buttons, narrowest first.
const QStringList& plateNames();
const QStringList& captionButtonNames();
const QStringList& framePieceNames();
// The check boxes' and radio buttons' images in their five states, the
// volume slider's track and thumb and the selectors' faces, each a drawing
// of its own.
const QStringList& controlImageNames();
const QStringList& frameNames();
// The pieces of the text box's scroll bar: its channel enabled and disabled
// and its thumb (its arrows are the list bar's).
const QStringList& textBoxBarNames();
// The scroll bars' arrow images, each a drawing of its own: the list bar's
// "CUSTOMSCROLLUPU" … and the view bar's "SCROLLUPU" …, U at rest, D pressed.
const QStringList& scrollArrowNames();

} // namespace skins
