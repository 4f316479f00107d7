#pragma once
// CSplitterFrame: the floating tafseer window's two panes, the explained
// ayas as the page engine draws them above their tafseer text.

#include "pageview/AyaView.h"
#include "TafseerView.h"

#include <QSplitter>

class CSplitterFrame : public QSplitter {
    Q_OBJECT
public:
    CSplitterFrame(MTSQTEngine& renderer, const SkinLibrary& skins, QWidget* parent = nullptr);

    void SetAyas(int sura, int first, int last) { m_ayas->SetAyas(sura, first, last); }
    CAyaView& ayaView() { return *m_ayas; }
    CTafseerView& tafseerView() { return *m_text; }

private:
    CAyaView* m_ayas;
    CTafseerView* m_text;
};
