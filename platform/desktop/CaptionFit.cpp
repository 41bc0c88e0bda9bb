#include "platform/desktop/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace {

// The controls that take part in a row: those with captions and the editors beside them. Frames,
// group boxes and page controls are containers (or backgrounds), fitted inside.
bool isRowMember(const QWidget *widget) {
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget);
}

struct Item {
    QWidget *widget;
    int x;
    int width;
    int needed;
};

// Lays a row out anew where a caption needs more room, where there is the room.
void fitRow(std::vector<Item> row, int containerWidth) {
    std::sort(row.begin(), row.end(), [](const Item &a, const Item &b) { return a.x < b.x; });
    const bool tooNarrow =
        std::any_of(row.begin(), row.end(), [](const Item &item) { return item.needed > item.width; });
    if (!tooNarrow)
        return;
    const std::size_t count = row.size();
    const auto gapAfter = [&row](std::size_t i) { return row[i + 1].x - (row[i].x + row[i].width); };
    std::vector<int> x(count);
    std::vector<int> width(count);
    const auto apply = [&] {
        for (std::size_t i = 0; i < count; ++i) {
            QWidget *w = row[i].widget;
            if (x[i] != row[i].x || width[i] != row[i].width)
                w->setGeometry(x[i], w->y(), width[i], w->height());
        }
    };

    // First the whole row from its left edge, where the container has the room to the right.
    for (std::size_t i = 0; i < count; ++i)
        width[i] = std::max(row[i].width, row[i].needed);
    x[0] = row[0].x;
    for (std::size_t i = 1; i < count; ++i)
        x[i] = x[i - 1] + width[i - 1] + gapAfter(i - 1);
    if (x.back() + width.back() <= containerWidth) {
        apply();
        return;
    }
    if (count < 2)
        return;

    // Else the row splits at its widest gap: the controls before it keep their left edges, taking no
    // more room than their captions need, those after it their right edges.
    std::size_t split = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        if (gapAfter(i) > gapAfter(split))
            split = i;
    }
    for (std::size_t i = 0; i <= split; ++i)
        width[i] = row[i].needed > 0 ? row[i].needed : row[i].width;
    for (std::size_t i = 1; i <= split; ++i)
        x[i] = x[i - 1] + width[i - 1] + gapAfter(i - 1);
    const std::size_t last = count - 1;
    x[last] = row[last].x + row[last].width - width[last];
    for (std::size_t i = last; i-- > split + 1;)
        x[i] = x[i + 1] - gapAfter(i) - width[i];
    if (x[split] + width[split] + 2 <= x[split + 1])
        apply();
}

void fitContainer(QWidget *container) {
    std::vector<QWidget *> members;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        // A page not shown is a container all the same.
        if (!isRowMember(widget))
            fitContainer(widget);
        else if (!widget->isHidden())
            members.push_back(widget);
    }
    // A layout places its controls by their own sizes already.
    if (container->layout())
        return;
    // A page of a page control has the size of the pages' stack once it is shown.
    int width = container->width();
    if (auto *stack = qobject_cast<QStackedWidget *>(container->parentWidget()))
        width = stack->width();
    // Rows: controls whose heights overlap.
    std::sort(members.begin(), members.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    std::vector<Item> row;
    int rowBottom = -1;
    for (QWidget *widget : members) {
        // A control whose middle is below the row's first control starts a row of its own.
        if (!row.empty() && widget->y() + widget->height() / 2 >= rowBottom) {
            fitRow(row, width);
            row.clear();
        }
        row.push_back({widget, widget->x(), widget->width(), captionfit::neededWidth(widget)});
        if (row.size() == 1)
            rowBottom = widget->y() + widget->height();
    }
    if (!row.empty())
        fitRow(row, width);
}

} // namespace

namespace captionfit {

int neededWidth(const QWidget *control) {
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        return label->sizeHint().width();
    }
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control))
        return control->sizeHint().width();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        // A push button's size hint has a least width of its own; what matters is the caption.
        QString caption = button->text();
        caption.remove(u'&');
        if (caption.isEmpty())
            return 0;
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return button->fontMetrics().horizontalAdvance(caption) + 2 * margin;
    }
    return 0;
}

void fit(QWidget *window) {
    fitContainer(window);
}

} // namespace captionfit
