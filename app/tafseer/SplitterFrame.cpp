/*
 * Stacks the aya view above the tafseer text with equal starting heights, and lets neither pane be
 * collapsed by dragging.
 */
#include "SplitterFrame.h"

CSplitterFrame::CSplitterFrame(MTSQTEngine& renderer, const SkinLibrary& skins, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), m_ayas(new CAyaView(renderer, this)), m_text(new CTafseerView(skins, this))
{
    m_ayas->setAccessibleName(QStringLiteral("الآية"));
    addWidget(m_ayas);
    addWidget(m_text);
    setChildrenCollapsible(false);
    setSizes({100, 100});
}
