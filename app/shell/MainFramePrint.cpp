// The main frame's printing and PDF export: PRINT asks first, then prints
// the view's pictures on the default printer; "Save as PDF" draws a run of
// pages again at print resolution into a file.

#include "MainFrame.h"

#include "print/PrintConfirmDialog.h"
#include "skins/BitmapButton.h"

#include "pixkit/FileException.h"
#include "qalora/PdfPages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSpinBox>

namespace {

// The first and last page to save, the shown ones to start with.
class PageRangeDialog : public QDialog {
public:
    PageRangeDialog(int first, int last, QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(QString::fromUtf8("حفظ الصفحات بصيغة PDF"));
        setLayoutDirection(Qt::RightToLeft);
        auto* form = new QFormLayout(this);
        for (QSpinBox** box : {&m_first, &m_last}) {
            *box = new QSpinBox(this);
            (*box)->setRange(1, QuranTables::kPages);
        }
        m_first->setValue(first);
        m_last->setValue(last);
        form->addRow(QString::fromUtf8("من الصفحة"), m_first);
        form->addRow(QString::fromUtf8("الى الصفحة"), m_last);
        auto* buttons = new QDialogButtonBox(this);
        buttons->addButton(new CMyBitmapButton(QString::fromUtf8("موافق"), this), QDialogButtonBox::AcceptRole);
        buttons->addButton(new CMyBitmapButton(QString::fromUtf8("إلغاء"), this), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
    }
    int first() const { return std::min(m_first->value(), m_last->value()); }
    int last() const { return std::max(m_first->value(), m_last->value()); }

private:
    QSpinBox* m_first = nullptr;
    QSpinBox* m_last = nullptr;
};

} // namespace

void MainFrame::printCommand()
{
    print::PrintConfirmDialog confirm(this);
    if (confirm.exec() != QDialog::Accepted)
        return;
    printShownPages();
}

bool MainFrame::printShownPages(const print::PrintTarget& target)
{
    // The pictures are copied from the view as it shows now.
    m_view->repaint();
    return print::printPictures(m_view->printedPictures(), this, target);
}

void MainFrame::saveAsPdfCommand()
{
    const int page = m_view->position().page;
    const bool facing = m_view->layout() == PageView::Full && !m_view->hints();
    PageRangeDialog range(page, facing ? std::min(page + 1, QuranTables::kPages) : page, this);
    if (range.exec() != QDialog::Accepted)
        return;
    const QString path = QFileDialog::getSaveFileName(this, range.windowTitle(), QString(), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!exportPdf(range.first(), range.last(), path, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

bool MainFrame::exportPdf(int first, int last, const QString& path, QString* error)
{
    PdfPages out(path, QString::fromUtf8("مصحف قندار: %1-%2").arg(first).arg(last));
    if (!out.ok()) {
        *error = QString::fromUtf8("لا يمكن كتابة الملف %1").arg(path);
        return false;
    }
    // The pages are drawn by an engine of their own, so that the view's
    // engine keeps what its last drawing left for hit tests; the renderer's
    // lock keeps the two from reading the data files at once.
    Qalora engine(false, m_dataFolder.toStdString());
    const PageView::Options& o = m_view->options();
    const PdfPages::Style style{.level = static_cast<char>(m_view->tajweedMarks() ? 1 : 0), .markFilter = o.tajweedMarks,
                                .colourFilter = o.diacritics, .ink = o.textColour};
    QProgressDialog progress(QString::fromUtf8("حفظ الصفحات..."), QString::fromUtf8("إلغاء"), first, last + 1, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    for (int page = first; page <= last; ++page) {
        progress.setValue(page);
        if (progress.wasCanceled()) {
            *error = QString::fromUtf8("ألغي الحفظ");
            return false;
        }
        try {
            const MTSQTEngine::EngineUse lock = m_renderer.useEngine();
            if (!out.add(engine, static_cast<short>(page), style)) {
                *error = QString::fromUtf8("لا يمكن رسم الصفحة %1").arg(page);
                return false;
            }
        } catch (const FileException& e) {
            *error = QString::fromUtf8(e.what());
            return false;
        }
    }
    progress.setValue(last + 1);
    if (!out.finish()) {
        *error = QString::fromUtf8("لا يمكن كتابة الملف %1").arg(path);
        return false;
    }
    return true;
}
