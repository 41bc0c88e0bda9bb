#include "platform/desktop/Accessible.h"

#include "platform/desktop/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        const auto *label = static_cast<const LinkLabel *>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        case QAccessible::Description:
            return label->accessibleDescription().isEmpty() ? label->toolTip()
                                                            : label->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override {
        auto *label = static_cast<LinkLabel *>(widget());
        if (actionName != pressAction() || !label->isEnabled())
            return;
        // After the reply: the command may block (the about window's check) or open a window, and the
        // screen reader's call should not wait for it.
        QTimer::singleShot(0, label, [label = QPointer<LinkLabel>(label)] {
            if (label && label->isEnabled())
                label->click();
        });
    }

    QStringList keyBindingsForAction(const QString &actionName) const override {
        if (actionName == pressAction())
            return {QStringLiteral("Space")};
        return {};
    }
};

const auto NoticeName = QLatin1String("accessibleNotice");

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == QLatin1String("LinkLabel"))
        return new LinkLabelAccessible(static_cast<LinkLabel *>(object));
    // Reached only for classes no other interface claimed on the way up from the object's own class.
    if (className == QLatin1String("QWidget") && object->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(object);
        if (widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
        if (widget->objectName() == NoticeName)
            return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// WORKAROUND: Qt before 6.8 has no announcement for the accessibility bus. What screen readers speak
// whatever has the focus is a notification as it shows (Orca: "notification" and its name), so the
// window holds one of no size for each message, gone a little later. A new one each time: screen
// readers keep the name of an object they have read, and Qt 6.4 tells them of a new name without it.
class Notice : public QWidget {
public:
    Notice(QWidget *window, const QString &message)
        : QWidget(window) {
        setObjectName(NoticeName);
        setAccessibleName(message);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        auto *expiry = new QTimer(this);
        expiry->setSingleShot(true);
        QObject::connect(expiry, &QTimer::timeout, this, &QObject::deleteLater);
        expiry->start(10000);
        // Else the window showing again would show the message again, and have it said again.
        window->installEventFilter(this);
        show();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Hidden, not gone: a screen reader may still be asking about the message it has just been told of.
        if (watched == parent() && event->type() == QEvent::Hide)
            hide();
        return false;
    }
};
#endif

// The caption of a tab as it reads, without its mnemonic mark.
QString withoutMnemonic(const QString &caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        text += caption.at(i);
    }
    return text;
}

// Reads the labels when the window has opened and the focus has settled in it, so that what the
// screen reader says about the focus first does not cut the text off.
class OpeningReader : public QObject {
public:
    OpeningReader(QWidget *window, const QList<QLabel *> &labels)
        : QObject(window)
        , m_window(window) {
        for (QLabel *label : labels)
            m_labels.append(label);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_window && event->type() == QEvent::Show)
            m_opening = true;
        else if (watched == m_window && event->type() == QEvent::WindowActivate && m_opening) {
            m_opening = false;
            QTimer::singleShot(0, this, [this] { accessible::announce(m_window, text()); });
        }
        return false;
    }

private:
    QString text() const {
        QStringList parts;
        for (const QPointer<QLabel> &label : m_labels) {
            if (!label || label->text().isEmpty())
                continue;
            const QString part = label->text();
            parts.append(part.endsWith(u'.') ? part : part + u'.');
        }
        return parts.join(u' ');
    }

    QWidget *m_window;
    QList<QPointer<QLabel>> m_labels;
    bool m_opening = false;
};

} // namespace

namespace accessible {

void install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void registerAtStart() {
    // WORKAROUND: Qt 6.4 reads the desktop's org.a11y.Status once, when the application starts, and never
    // follows it; registering from the start is what Qt offers instead (the registration costs no
    // measurable start time or memory, and nothing is sent until a screen reader listens).
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void announce(QWidget *source, const QString &message) {
    if (!source || message.isEmpty())
        return;
    install();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, message);
    QAccessible::updateAccessibility(&event);
#else
    QWidget *window = source->window();
    if (!window->isVisible())
        return; // nothing that is not shown is read
    for (QWidget *old : window->findChildren<QWidget *>(NoticeName, Qt::FindDirectChildrenOnly))
        delete old;
    new Notice(window, message);
#endif
}

void readWhenOpened(QWidget *window, const QList<QLabel *> &labels) {
    new OpeningReader(window, labels);
}

void namePagesByTabs(QTabWidget *tabs) {
    const auto name = [tabs] {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->widget(i)->setAccessibleName(withoutMnemonic(tabs->tabText(i)));
        if (auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
            stack->setAccessibleName(withoutMnemonic(tabs->tabText(tabs->currentIndex())));
    };
    name();
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, name);
}

void focusFirstControl(QWidget *container) {
    for (QWidget *w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(container) &&
            (w->focusPolicy() & Qt::TabFocus)) {
            // Not as a Tab would: the window looks as it did with the focus on its first button.
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QPoint keyboardMenuPosition(const QWidget *widget, QPoint local) {
    const QRect inside = widget->rect();
    if (!inside.isEmpty()) {
        local.setX(qBound(inside.left(), local.x(), inside.right()));
        local.setY(qBound(inside.top(), local.y(), inside.bottom()));
    }
    return widget->mapToGlobal(local);
}

} // namespace accessible
