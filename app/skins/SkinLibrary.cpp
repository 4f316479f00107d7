/*
 * Loads the valid SVG drawings under :/skins once, in the constructor, and renders them to images
 * on demand. image parses a name into a drawing, a state and a kind, while frame maps its base
 * name straight to a drawing. Both check that the drawing exists, build a key from name and size,
 * and let cached return a kept image or make a new one. The map of drawings does not change after
 * construction, so finding one takes no lock; rendering and the cache share m_lock.
 */
#include "SkinLibrary.h"

#include "ButtonFace.h"
#include "SkinNames.h"
#include "qindar/SkinPalette.h"

#include <QDirIterator>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

using namespace skins;

namespace {

// Room for the column's buttons in all their states, the frame pieces and a
// splash or two.
constexpr qsizetype kRecentBytes = 24 * 1024 * 1024;

// INDEXU at 40 by 30 gives INDEXU@40x30, so each size of an image has its own cache entry.
QString sizeKey(const QString& name, QSize size)
{
    return name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

QImage drawn(QSvgRenderer& drawing, QSize size, const QRectF& at, QColor ground)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the ground must be filled before drawing.
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawing.render(&p, at);
    return image;
}

} // namespace

SkinLibrary::SkinLibrary() : m_recent(kRecentBytes)
{
    QDirIterator files(QStringLiteral(":/skins"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        auto renderer = std::make_unique<QSvgRenderer>(path);
        // A file that fails to parse is left out, and its names then count as unknown.
        if (renderer->isValid())
            m_drawings.emplace(path, std::move(renderer));
    }
}

SkinLibrary::~SkinLibrary() = default;

const SkinLibrary& SkinLibrary::shared()
{
    static const SkinLibrary library;
    return library;
}

QSvgRenderer* SkinLibrary::drawing(const QString& path) const
{
    const auto found = m_drawings.find(path);
    return found == m_drawings.end() ? nullptr : found->second.get();
}

bool SkinLibrary::hasImage(const QString& name) const
{
    const std::optional<ImageName> parsed = parseImageName(name);
    return parsed && drawing(parsed->drawing);
}

QString SkinLibrary::stateImage(const QString& base, bool enabled, bool down, bool focused) const
{
    if (!enabled && hasImage(base + QLatin1Char('X')))
        return base + QLatin1Char('X');
    const QString rest = base + QLatin1Char(down ? 'D' : 'U');
    // A disabled button without an X image ignores the focus and shows plain D or U.
    if (!enabled || !focused)
        return rest;
    const QString focus = base + (down ? QStringLiteral("DF") : QStringLiteral("F"));
    return hasImage(focus) ? focus : rest;
}

QSize SkinLibrary::designSize(const QString& name) const
{
    const std::optional<ImageName> parsed = parseImageName(name);
    QSvgRenderer* svg = parsed ? drawing(parsed->drawing) : nullptr;
    return svg ? svg->viewBoxF().size().toSize() : QSize();
}

QSize SkinLibrary::frameDesignSize(const QString& baseName) const
{
    QSvgRenderer* svg = drawing(frameDrawing(baseName));
    return svg ? svg->viewBoxF().size().toSize() : QSize();
}

QImage SkinLibrary::image(const QString& name, QSize size) const
{
    if (size.isEmpty() || !hasImage(name))
        return {};
    return cached(sizeKey(name, size), [&] { return render(name, size); });
}

QImage SkinLibrary::render(const QString& name, QSize size) const
{
    // Both dereferences rely on image having passed hasImage for this name; another caller must
    // check it first.
    const ImageName parsed = *parseImageName(name);
    QSvgRenderer& svg = *drawing(parsed.drawing);
    switch (parsed.kind) {
    case DrawingKind::ToolButton:
        return toolButtonFace(svg, parsed.state, size);
    case DrawingKind::CaptionButton:
        return captionButtonFace(svg, parsed.state, size);
    case DrawingKind::Plain:
        break;
    }
    return drawn(svg, size, QRectF(QPointF(0, 0), QSizeF(size)), Qt::transparent);
}

QImage SkinLibrary::frame(const QString& baseName, QSize size) const
{
    QSvgRenderer* svg = drawing(frameDrawing(baseName));
    if (size.isEmpty() || !svg)
        return {};
    return cached(sizeKey(QStringLiteral("frame:") + baseName, size), [&] {
        const QSizeF design = svg->viewBoxF().size();
        // The smaller ratio keeps the proportions: an 800 by 600 design at 400 by 600 scales by
        // 0.5 to 400 by 300, and the rest stays page colour.
        const double scale = std::min(size.width() / design.width(), size.height() / design.height());
        return drawn(*svg, size, QRectF(QPointF(0, 0), design * scale), QColor::fromRgb(palette::kPage));
    });
}

QImage SkinLibrary::cached(const QString& key, const std::function<QImage()>& make) const
{
    // The lock is held while make runs because the renderers are shared between threads. QMutex is
    // not recursive, so make must not call image or frame.
    const QMutexLocker lock(&m_lock);
    if (const QImage* recent = m_recent.object(key))
        return *recent;
    QImage made = make();
    // insert takes ownership of the new QImage. A 40 by 30 image costs 4800 bytes, and a null one
    // counts as 1. QCache deletes an image larger than the whole limit at once, which is why the
    // separate value made is returned.
    m_recent.insert(key, new QImage(made), std::max<qsizetype>(1, made.sizeInBytes()));
    return made;
}

QStringList SkinLibrary::buttonNames()
{
    return toolButtonNames();
}

QStringList SkinLibrary::plateNames()
{
    // The skins:: prefix is needed: the bare name would find this member first and call itself
    // without end.
    return skins::plateNames();
}

QStringList SkinLibrary::captionButtonNames()
{
    return skins::captionButtonNames();
}

QStringList SkinLibrary::framePieceNames()
{
    return skins::framePieceNames();
}

QStringList SkinLibrary::frameNames()
{
    return skins::frameNames();
}

QStringList SkinLibrary::controlImageNames()
{
    return skins::controlImageNames();
}
