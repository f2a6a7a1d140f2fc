// The "views" element: a grid size and one "view" per chosen view.
#include "reporting/data/CReportViewSelection.h"

#include <QRegularExpression>

#include <array>

namespace
{
// In the order the views are written.
enum class View
{
    Bottom,
    Back,
    Front,
    Left,
    Right,
    Top
};

struct NamedView
{
    View view;
    const char* name;
};

// write() pairs this table by position with its own array of flags, so the two must keep the same
// order; read() goes by name and does not depend on it.
const std::array<NamedView, 6> kViews = {{{View::Bottom, "bottom"},
                                          {View::Back, "back"},
                                          {View::Front, "front"},
                                          {View::Left, "left"},
                                          {View::Right, "right"},
                                          {View::Top, "top"}}};

// A decimal integer replaces the value; anything else leaves it.
void readCount(const QString& text, int& value)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?\\d+$"));
    bool ok = false;
    // Both tests are needed: toInt skips blanks around a number, so " 3" is refused by the
    // pattern, while 99999999999 fits the pattern but overflows int and is refused by ok.
    const int read = text.toInt(&ok, 10);
    if (ok && decimal.match(text).hasMatch())
        value = read;
}
} // namespace

CReportViewSelection::CReportViewSelection(const QDomElement& element)
{
    read(element);
}

void CReportViewSelection::read(const QDomElement& element)
{
    // Finds "view" elements at any depth below the element, not just its direct children. A null
    // element has none, and no attributes either, so it changes nothing.
    const QDomNodeList views = element.elementsByTagName(QStringLiteral("view"));
    for (int i = 0; i < views.count(); ++i)
    {
        // A missing attribute reads as an empty string, which matches no name; unknown names are
        // passed over in the same way, and the comparison is case-sensitive.
        const QString value = views.item(i).toElement().attribute(QStringLiteral("value"));
        for (const NamedView& named : kViews)
        {
            if (value != QLatin1String(named.name))
                continue;
            switch (named.view)
            {
            case View::Bottom:
                m_bottom = true;
                break;
            case View::Back:
                m_back = true;
                break;
            case View::Front:
                m_front = true;
                break;
            case View::Left:
                m_left = true;
                break;
            case View::Right:
                m_right = true;
                break;
            case View::Top:
                m_top = true;
                break;
            }
        }
    }
    // An absent attribute arrives as an empty string, which readCount refuses, so the count
    // already held stays.
    readCount(element.attribute(QStringLiteral("number_of_columns")), m_columns);
    readCount(element.attribute(QStringLiteral("number_of_rows")), m_rows);
}

QDomElement CReportViewSelection::write(QDomDocument& document) const
{
    // The document only creates the nodes; the returned element is not yet attached, and the
    // caller has to append it.
    QDomElement element = document.createElement(QStringLiteral("views"));
    element.setAttribute(QStringLiteral("number_of_columns"), QString::number(m_columns));
    element.setAttribute(QStringLiteral("number_of_rows"), QString::number(m_rows));
    const std::array<bool, 6> chosen = {m_bottom, m_back, m_front, m_left, m_right, m_top};
    for (size_t i = 0; i < kViews.size(); ++i)
    {
        // A view that is off leaves no trace in the XML. Since read() never clears a flag, the
        // written state comes back exactly only when it is read into a fresh object.
        if (!chosen[i])
            continue;
        QDomElement view = document.createElement(QStringLiteral("view"));
        view.setAttribute(QStringLiteral("value"), QLatin1String(kViews[i].name));
        element.appendChild(view);
    }
    return element;
}
