// The text box with its own scroll bar on a long text (2000 lines, longer
// than the longest tafseer of an aya): a new text counted and shown from the
// top, a step of one line (the box scrolls and the thumb follows), and a
// page down, beside laying the same text out in the box's document alone.

#include "BenchRatios.h"

#include "skins/MskEdit.h"
#include "skins/SkinLibrary.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTextBlock>

namespace {

QString longText(const char* word)
{
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("%1 %2 of a text long enough to scroll").arg(QString::fromLatin1(word)).arg(i);
    return lines.join(QLatin1Char('\n'));
}

struct Box {
    Box() : box(skins)
    {
        box.resize(400, 300);
        box.Attach(false);
        box.show();
    }
    SkinLibrary skins;
    CMskEdit box;
};

void BM_SetText(benchmark::State& state)
{
    Box b;
    const QString texts[] = {longText("line"), longText("word")};
    int i = 0;
    for (auto _ : state)
        b.box.SetText(texts[i++ % 2]);
    benchmark::DoNotOptimize(b.box.totalLines());
}
BENCHMARK(BM_SetText)->Unit(benchmark::kMillisecond);

void BM_LayOutTheTextAlone(benchmark::State& state)
{
    Box b;
    const QString texts[] = {longText("line"), longText("word")};
    int i = 0;
    for (auto _ : state) {
        b.box.setPlainText(texts[i++ % 2]);
        benchmark::DoNotOptimize(b.box.document()->documentLayout()->blockBoundingRect(b.box.document()->lastBlock()));
    }
}
BENCHMARK(BM_LayOutTheTextAlone)->Unit(benchmark::kMillisecond);

void BM_ScrollOneLine(benchmark::State& state)
{
    Box b;
    b.box.SetText(longText("line"));
    int step = 1;
    for (auto _ : state) {
        if (b.box.firstLine() == b.box.totalLines() - b.box.visibleLines() || (step < 0 && b.box.firstLine() == 0))
            step = -step;
        b.box.Scroll(step);
    }
    benchmark::DoNotOptimize(b.box.firstLine());
}
BENCHMARK(BM_ScrollOneLine)->Unit(benchmark::kMicrosecond);

void BM_PageDown(benchmark::State& state)
{
    Box b;
    b.box.SetText(longText("line"));
    for (auto _ : state) {
        if (b.box.firstLine() == b.box.totalLines() - b.box.visibleLines())
            b.box.Scroll(-b.box.totalLines());
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&b.box, &key);
    }
    benchmark::DoNotOptimize(b.box.firstLine());
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"BM_SetText", "BM_LayOutTheTextAlone"}, {"BM_ScrollOneLine", "BM_LayOutTheTextAlone"}});
}
