#pragma once
// SkinLibrary: the program's skin, drawn from the vector drawings compiled
// into it. It hands out images by the names the windows use: a tool button's
// states ("INDEXU", "INDEXD", "INDEXF", "INDEXDF"), a caption button's
// ("CLOSEU", "CLOSED"), the main frame's pieces ("179" to "186"), the splash
// ("IDB_SPLASH"), and the page view's ornamental frames by base name. Every
// image is a new value at the asked pixel size, anti-aliased, transparent
// where nothing is drawn; recent ones are kept, so that asking again at the
// same size is cheap. A library may be used from several threads.

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class QSvgRenderer;

class SkinLibrary {
public:
    SkinLibrary();
    ~SkinLibrary();
    SkinLibrary(const SkinLibrary&) = delete;
    SkinLibrary& operator=(const SkinLibrary&) = delete;

    // The library of the dialogs' buttons, made at its first use: the
    // dialogs are made in many places that the frame's library does not reach.
    static const SkinLibrary& shared();

    // The image `name` drawn at `size`, or a null image for a name the
    // skin does not know or an empty size. Edges and faces stretch to the
    // size; the splash and the frame pieces are drawn to fill it.
    QImage image(const QString& name, QSize size) const;
    bool hasImage(const QString& name) const;

    // The image a button of base name `base` shows: X disabled, DF down
    // (pressed or on) with the focus, D down, F with the focus or under the
    // pointer, U at rest. A state the base lacks falls back to D or U, so
    // that the caption buttons, which have only those, show them.
    QString stateImage(const QString& base, bool enabled, bool down, bool focused) const;

    // The size the image `name` is drawn for (a tool button 40 × 30 or
    // 20 × 30, a caption button 14 × 14, the splash 800 × 600, a frame
    // piece its width and height in the frame); invalid for an unknown name.
    QSize designSize(const QString& name) const;

    // The page frame `baseName` ("single wide", "single wide with ahkam",
    // "single left") at `size` on the page colour, drawn at the largest
    // scale that fits, from the top left; null for an unknown frame.
    QImage frame(const QString& baseName, QSize size) const;
    QSize frameDesignSize(const QString& baseName) const;

    // The base names of the tool buttons, the dialogs' plates (narrowest
    // first), the caption buttons, the frame pieces and the page frames.
    static QStringList buttonNames();
    static QStringList plateNames();
    static QStringList captionButtonNames();
    static QStringList framePieceNames();
    static QStringList frameNames();
    // The check boxes', radio buttons', slider's and selectors' images by
    // full name.
    static QStringList controlImageNames();

private:
    QSvgRenderer* drawing(const QString& path) const;
    QImage render(const QString& name, QSize size) const;
    QImage cached(const QString& key, const std::function<QImage()>& make) const;

    std::map<QString, std::unique_ptr<QSvgRenderer>> m_drawings; // by resource path
    mutable QMutex m_lock;                                      // guards the renderers and the cache
    mutable QCache<QString, QImage> m_recent;                   // images by name and size, cost in bytes
};
