#pragma once
// DialogDrag: how a skinned window without a caption is moved. A left press
// in the window's top strip (its top 28 pixels, client y 0 to 27) starts a
// drag; every move then shifts the window by the cursor's movement since
// the last one; the release ends it. It watches the window's own mouse
// events, and the presses that the window's children pass up to it.

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

class DialogDrag : public QObject {
public:
    static constexpr int kStrip = 28; // the strip's height

    // Makes `window` draggable by its top strip; the drag belongs to it.
    static DialogDrag* install(QWidget* window);

    bool dragging() const { return m_last.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogDrag(QWidget* window);

    QWidget* m_window;
    std::optional<QPoint> m_last; // the cursor's last position on the screen while dragging
};
