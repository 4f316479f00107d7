/*
 * Runs a find-next over the open book: it reads the options from the controls, asks the engine for
 * the next hit, turns the book window to that page and hands it the rectangles to underline. The
 * position kept between presses is what makes each search continue from the last one. The order
 * within a search matters, since the hit can be measured only after its page has been asked for.
 */
#include "BookSearchDlg.h"

#include "BooksView.h"

#include "folio/BookText.h"
#include "pageview/FolioBookEngine.h"
#include "skins/BitmapButton.h"
#include "skins/TriStateButton.h"
#include "skins/TriStateGroup.h"

#include <QLabel>
#include <QLineEdit>

CBookSearchDlg::CBookSearchDlg(const SkinLibrary& skins, FolioBookEngine& engine, CBooksView& view, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_view(view)
{
    setWindowTitle(QString::fromUtf8("البحث في الكتاب"));
    setLayoutDirection(Qt::RightToLeft);
    setFont(QFont(QStringLiteral("Qindar Dialog"), 11));
    setFixedSize(401, 170);
    auto* label = new QLabel(QString::fromUtf8("النص المطلوب:"), this);
    label->setGeometry(22, 10, 290, 22);
    m_text = new QLineEdit(this);
    label->setBuddy(m_text);
    m_text->setAccessibleName(label->text());
    m_text->setGeometry(89, 35, 290, 24);
    const QString checkBox = QStringLiteral("CHECKBOX"), radio = QStringLiteral("RADIO");
    m_diacritics = new CTriStateButton(skins, checkBox, true, QString::fromUtf8("تجاهل التشكيل"), this);
    m_diacritics->setGeometry(210, 75, 170, 20);
    m_wholeWords = new CTriStateButton(skins, checkBox, true, QString::fromUtf8("كلمات كاملة"), this);
    m_wholeWords->setGeometry(210, 97, 170, 20);
    m_forward = new CTriStateButton(skins, radio, false, QString::fromUtf8("إلى الأمام"), this);
    m_forward->setGeometry(30, 75, 160, 20);
    m_backward = new CTriStateButton(skins, radio, false, QString::fromUtf8("إلى الخلف"), this);
    m_backward->setGeometry(30, 97, 160, 20);
    // The ids 0 and 1 are what the check() call below uses to restore the direction.
    auto* direction = new TriStateGroup(this);
    direction->addButton(m_forward, 0);
    direction->addButton(m_backward, 1);
    m_search = new CMyBitmapButton(QString::fromUtf8("بحث"), this);
    m_search->setGeometry(121, 135, 75, 25);
    m_search->setDefault(true);
    auto* close = new CMyBitmapButton(QString::fromUtf8("إغلاق"), this);
    close->setGeometry(206, 135, 75, 25);
    // Tab takes the buttons right to left, as they stand.
    setTabOrder(close, m_search);
    connect(m_search, &QPushButton::clicked, this, [this] { search(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    const books::SearchOptions& kept = books::rememberedSearch();
    m_diacritics->setCheck(kept.ignoreDiacritics);
    m_wholeWords->setCheck(kept.wholeWords);
    direction->check(kept.backwards ? 1 : 0);
    m_text->setText(QString::fromStdString(kept.text));
    m_text->setFocus();
    // Taken once, at opening: turning pages in the book window afterwards does not move the start
    // of the next search.
    m_position = books::SearchPosition::atPage(static_cast<short>(view.currentPage()));
}

books::SearchOptions CBookSearchDlg::options() const
{
    // The forward button is not read; a backward button that is off means forwards.
    return {m_diacritics->check() == 1, m_wholeWords->check() == 1, m_backward->check() == 1, m_text->text().toStdString()};
}

bool CBookSearchDlg::search()
{
    const books::SearchOptions o = options();
    // Kept before the text is tested, so the options survive even a search that finds nothing or
    // has nothing to look for.
    books::rememberedSearch() = o;
    const std::u32string typed = m_text->text().toStdU32String();
    const std::string text = folio::toBookText(typed);
    if (text.empty())
        return false;
    // The engine moves this copy, and m_position takes it over only after a hit. A miss therefore
    // leaves the next press starting from the same place.
    books::SearchPosition p = m_position;
    const bool found = m_engine.use([&](Folio& folio) {
        return folio.find(text.c_str(), o.engineFlags(), &p.page, &p.block, &p.line, &p.word, &p.endLine, &p.endWord);
    });
    if (!found) {
        m_view.SetHighlights({});
        return false;
    }
    // Turning the page also clears the view's highlights, so the new ones have to be set after
    // this.
    if (p.page != m_view.currentPage())
        m_view.GoToPage(p.page, true);
    std::vector<PixRect> hits(static_cast<std::size_t>(std::max(1, p.lineCount())));
    // The highlight is measured on the page as the engine last drew it: the
    // page the hit is on, at the window's size.
    const bool measured = m_engine.use([&](Folio& folio) {
        return folio.highLightText(p.page, p.block, p.line, p.word, p.endLine, p.endWord, hits.data());
    });
    m_view.SetHighlights(measured ? std::move(hits) : std::vector<PixRect>{});
    // A hit at word 7 makes the next search start at word 8 forwards or 6 backwards; otherwise it
    // would meet the same hit again.
    p.stepPast(o.backwards);
    m_position = p;
    return true;
}

void CBookSearchDlg::done(int result)
{
    // Both accept() and reject() of QDialog end here, so the underlines go however the dialog is
    // closed.
    m_view.SetHighlights({});
    QDialog::done(result);
}
