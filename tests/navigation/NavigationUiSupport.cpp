/*
 * Gives the navigation window tests their shared tables, a page engine that records questions, and
 * input sent through real widgets. compiledTables() feeds both the fixture and the engine's
 * default answers. place() answers without a trace, while the function from locator() notes the
 * question first and then gives the same answer.
 */
#include "NavigationUiSupport.h"

#include <QFontDatabase>
#include <QLineEdit>

const QuranTables& compiledTables()
{
    // Built at the first call, not at program start, because installing a font needs the running
    // application.
    static const QuranTables tables = [] {
        QFontDatabase::addApplicationFont(QStringLiteral(QINDAR_DATA_DIR "/Qindar Dialog.ttf"));
        return QuranTables(QStringLiteral(QINDAR_DATA_DIR));
    }();
    return tables;
}

AyaPlace FakeEngine::place(int sura, int aya) const
{
    // A given place wins over the rule. The sura number counts from 1 and the records from 0,
    // hence the - 1 below.
    if (const auto known = m_places.find({sura, aya}); known != m_places.end())
        return known->second;
    return {compiledTables().suraRecord(sura - 1).page, 1 + aya % 15};
}

AyaLocator FakeEngine::locator()
{
    // The function holds this engine's address, so the engine must outlive the dialog that uses
    // it.
    return [this](int sura, int aya) {
        m_asked.emplace_back(sura, aya);
        return place(sura, aya);
    };
}

void PrintTo(const ViewPosition& p, std::ostream* out)
{
    *out << "{sura index " << p.suraIndex << ", page " << p.page << ", juz index " << p.juzIndex << ", aya index "
         << p.ayaIndex << "}";
}

void PrintTo(const NavigationTarget& t, std::ostream* out)
{
    PrintTo(t.position, out);
    if (t.scrollFraction)
        *out << " scrolled to " << *t.scrollFraction;
    else
        *out << " unscrolled";
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

ViewPosition position(int suraIndex, int page, int juzIndex, int ayaIndex)
{
    ViewPosition p;
    p.suraIndex = suraIndex;
    p.page = page;
    p.juzIndex = juzIndex;
    p.ayaIndex = ayaIndex;
    return p;
}

void clickRow(QAbstractItemView* list, int row, bool twice)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QPoint centre = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void typeOver(QWidget* field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    ASSERT_TRUE(edit);
    edit->selectAll();
    // Typing an empty string sends no key and would leave the selected text standing.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}
