/*
 * Escapes text for a launcher file in two layers: execArgument quotes one command argument, and
 * desktopEntryValue then escapes the result as a file value.
 */
#include "DesktopEntryText.h"

namespace shell {

QString desktopEntryValue(const QString& text)
{
    QString value;
    value.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': value += QStringLiteral("\\\\"); break;
        case u'\n': value += QStringLiteral("\\n"); break;
        case u'\t': value += QStringLiteral("\\t"); break;
        case u'\r': value += QStringLiteral("\\r"); break;
        // Only a space in first place needs the escape, so two leading spaces become \s and a
        // plain space.
        case u' ': value += value.isEmpty() ? QStringLiteral("\\s") : QStringLiteral(" "); break;
        default: value += c;
        }
    }
    return value;
}

QString execArgument(const QString& argument)
{
    QString quoted(u'"');
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        else if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

} // namespace shell
