#include "TafseerView.h"

#include "skins/MskEdit.h"

#include <QTextBlock>

namespace {

// The program's own font, installed from its font pack, has both the
// Arabic and the Latin letters.
QFont paneFont(int points)
{
    QFont font(QStringLiteral("Qindar Dialog"));
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

} // namespace

CTafseerView::CTafseerView(const SkinLibrary& skins, QWidget* parent)
    : QWidget(parent), m_latinFont(paneFont(12)), m_arabicFont(paneFont(14))
{
    setAccessibleName(QStringLiteral("نص التفسير"));
    m_box = new CMskEdit(skins, this);
    m_box->setAccessibleName(accessibleName());
    m_box->Attach(m_direction == kArabic);
    applyLook();
}

void CTafseerView::SetText(int direction, const QString& text)
{
    if (direction != m_direction)
        SetDirection(direction);
    // Line breaks are CR LF in the files; the text box wants one character.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    m_box->SetText(shown);
    applyLook();
}

void CTafseerView::SetDirection(int direction)
{
    m_direction = direction;
    applyLook();
}

void CTafseerView::SetStyle(const TafseerStyle& style)
{
    (m_direction == kLatin ? m_latinFont : m_arabicFont) = style.font;
    m_text = style.text;
    m_background = style.background;
    applyLook();
}

TafseerStyle CTafseerView::GetStyle() const
{
    TafseerStyle style;
    style.font = m_direction == kLatin ? m_latinFont : m_arabicFont;
    style.text = m_text;
    style.background = m_background;
    style.pointSize = style.font.pointSize();
    return style;
}

QString CTafseerView::text() const
{
    return m_box->toPlainText();
}

void CTafseerView::applyLook()
{
    const bool latin = m_direction == kLatin;
    m_box->setLayoutDirection(latin ? Qt::LeftToRight : Qt::RightToLeft);
    if (m_box->leftSide() == latin)
        m_box->Attach(!latin);
    m_box->setFont(latin ? m_latinFont : m_arabicFont);
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Base, m_background);
    palette.setColor(QPalette::Text, m_text);
    m_box->setPalette(palette);
    // A paragraph reads in the direction of its first letter (the bracketed
    // aya right to left above a Latin text); an Arabic text is right-aligned
    // throughout, a Latin one as each paragraph reads.
    for (QTextBlock block = m_box->document()->begin(); block.isValid(); block = block.next()) {
        const bool rightToLeft = block.text().isRightToLeft() || (!latin && block.text().trimmed().isEmpty());
        QTextBlockFormat format;
        format.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        format.setAlignment(rightToLeft || !latin ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute);
        QTextCursor cursor(block);
        cursor.setBlockFormat(format);
    }
    m_box->UpdateLineMetrics();
}

void CTafseerView::resizeEvent(QResizeEvent*)
{
    m_box->setGeometry(rect());
}
