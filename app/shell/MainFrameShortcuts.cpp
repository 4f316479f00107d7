// The main frame's keys for the common commands (the table in Shortcuts.h).

#include "MainFrame.h"

#include "books/BookCatalogue.h"
#include "books/BooksView.h"
#include "Shortcuts.h"

#include <QShortcut>

void MainFrame::createShortcuts()
{
    for (const shell::Shortcut& s : shell::shortcuts()) {
        auto run = [this, s] {
            const int id = m_mode == cmd::kQuranMode ? s.quran : books::showsBookPage(m_mode) ? s.book : 0;
            if (id != 0)
                command(id);
        };
        // Keys the focused control uses for itself work on the pages and
        // the frame only; the others anywhere in the frame's window.
        const auto owners = s.onPageOnly ? std::vector<QWidget*>{this, m_view, m_booksView} : std::vector<QWidget*>{this};
        for (QWidget* owner : owners) {
            auto* shortcut = new QShortcut(QKeySequence(s.keys), owner);
            shortcut->setContext(s.onPageOnly ? Qt::WidgetShortcut : Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, run);
        }
    }
}
