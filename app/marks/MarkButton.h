#pragma once
// MarkButton: a button that shows a tajweed mark drawn in the mushaf font
// in its rule's colour, on the page colour inside a teal rim; with a label
// it is a toggle of the marks options, faded while off.

#include <QAbstractButton>
#include <QRgb>

class MarkButton : public QAbstractButton {
    Q_OBJECT
public:
    MarkButton(int id, const QString& glyph, int glyphClass, QWidget* parent);

    int id() const { return m_id; }
    QRgb colour() const { return m_colour; }
    // A toggle's state: on draws the mark in its colour, off in grey.
    void setOn(bool on);
    bool isOn() const { return m_on; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id;
    QString m_glyph;
    QRgb m_colour;
    bool m_on = true;
};
