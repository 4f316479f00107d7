// The page view's text as assistive technology reads it: the ayas shown,
// the aya selected or recited, and the events that say they changed.

#include "PageView.h"

#include <QAccessible>

// Gives 1-based sura and aya pairs, which serve both as the key of the cached text and as the test
// for a changed page. Hints turn the full layout into a single page, so only without them is a
// pair listed.
std::vector<std::pair<int, int>> PageView::shownAyas() const
{
    if (m_layout == OneAya)
        return {{m_position.sura, m_position.aya}};
    std::vector<std::pair<int, int>> ayas;
    const bool facing = m_layout == Full && !m_hints;
    const int first = facing ? pageview::oddPageOf(m_currentPage) : m_currentPage;
    // The cap keeps a pair that starts on the last page from reaching past it.
    const int last = facing ? std::min(first + 1, static_cast<int>(QuranTables::kPages)) : first;
    // The facing pair reads its right-hand (odd) page first.
    for (int page = first; page <= last; ++page)
        for (const auto& aya : m_navigation.ayasOfPage(page))
            ayas.push_back(aya);
    return ayas;
}

QString PageView::ayaPlace(int sura, int aya) const
{
    // The name table counts from 0 and suras from 1, so sura 1 reads entry 0.
    return QString::fromUtf8("سورة %1، الآية %2").arg(m_host.tables().suraName(sura - 1)).arg(aya);
}

QString PageView::ayaLine(int sura, int aya) const
{
    const std::optional<QString> text = m_host.plainAyaText(sura, aya);
    return text ? ayaPlace(sura, aya) + QStringLiteral(": ") + text->trimmed() : ayaPlace(sura, aya);
}

QString PageView::accessibleText() const
{
    std::vector<std::pair<int, int>> ayas = shownAyas();
    // Reading every aya through the host is repeated only when the ayas differ from the cached
    // ones or the cached text is empty.
    if (ayas != m_textAyas || m_text.isEmpty()) {
        QStringList lines;
        for (const auto& [sura, aya] : ayas)
            lines.push_back(ayaLine(sura, aya));
        m_text = lines.join(QLatin1Char('\n'));
        m_textAyas = std::move(ayas);
    }
    return m_text;
}

QString PageView::accessibleAya() const
{
    const long id = m_host.recitationAyaId();
    if (id < 0)
        return {};
    const auto [sura, aya] = m_host.ayaOfId(id);
    return ayaLine(sura, aya);
}

QString PageView::accessibleAyaPlace() const
{
    const long id = m_host.recitationAyaId();
    if (id < 0)
        return {};
    const auto [sura, aya] = m_host.ayaOfId(id);
    return QString::fromUtf8(m_host.reciting() ? "الآية المتلوة: " : "الآية المحددة: ") + ayaPlace(sura, aya);
}

void PageView::announce()
{
    // The new ayas are recorded before the signal goes out, so a repaint caused by a listener does
    // not announce them twice. The announced text advances only while assistive technology is
    // active, so the event's old text is the one last told, empty the first time.
    if (std::vector<std::pair<int, int>> ayas = shownAyas(); ayas != m_announcedAyas) {
        m_announcedAyas = std::move(ayas);
        emit accessibleTextChanged();
        if (QAccessible::isActive()) {
            QString text = accessibleText();
            QAccessibleTextUpdateEvent changed(this, 0, m_announcedText, text);
            m_announcedText = std::move(text);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // A recitation's segments within one aya are one value.
    const long id = m_host.recitationAyaId();
    // Numbering from 1 leaves {0, 0} free to mean none. Two segments of sura 2, aya 255 compare
    // equal and send nothing; clearing the selection then sends an empty value.
    if (const std::pair<int, int> aya = id < 0 ? std::pair{0, 0} : m_host.ayaOfId(id); aya != m_announcedAya) {
        m_announcedAya = aya;
        emit accessibleAyaChanged();
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent changed(this, accessibleAya());
            QAccessible::updateAccessibility(&changed);
        }
    }
}
