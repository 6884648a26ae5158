/*
 * Rewrites a whole SELECT for a title click. It splits the text at its first "where" and the first
 * "order by" found after it, both case-insensitive, then rebuilds it as head, trimmed condition
 * and a new order on the quoted column. The direction becomes descending only when the old text
 * already ends its order on that column with the ascending marker.
 */
#include "TitleSortStatement.h"

#include "platform/db/SqlIdentifier.h"

QString TitleSortStatement::sorted(const QString &sqlText, const QString &field)
{
    QString body = sqlText;
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(body.endsWith(QLatin1String("\r\n")) ? 2 : 1);

    const QLatin1String where("where");
    const QLatin1String orderBy("order by");
    const int a = int(body.indexOf(where, 0, Qt::CaseInsensitive));
    // The order is looked for after the condition: an "order by" of a window function before
    // the WHERE must not swallow the condition.
    const int b = int(body.indexOf(orderBy, a >= 0 ? a : 0, Qt::CaseInsensitive));

    const QString head = a >= 0 ? body.left(a) : b >= 0 ? body.left(b) : body;
    QString condition;
    if (a >= 0) {
        // The +1 skips the single character after the keyword, normally the space in "where x".
        const int start = a + int(where.size()) + 1;
        const int end = b >= 0 ? b : int(body.size());
        if (end > start)
            condition = body.mid(start, end - start);
    }
    QString oldOrder;
    if (b >= 0) {
        const int start = b + int(orderBy.size()) + 1;
        if (body.size() > start)
            oldOrder = body.mid(start);
    }

    const QString quoted = SqlIdentifier::quoted(field);
    QString result = head;
    if (!condition.trimmed().isEmpty())
        result += QStringLiteral(" where ") + condition.trimmed();
    const QString direction =
        sqlText.contains(QStringLiteral(" order by ") + quoted + ascending()) ? descending() : ascending();
    if (oldOrder != quoted)
        result += QStringLiteral(" order by ") + quoted + direction;
    return result;
}
