#include "platform/desktop/Accessible.h"

#include "platform/desktop/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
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

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == QLatin1String("LinkLabel"))
        return new LinkLabelAccessible(static_cast<LinkLabel *>(object));
    // A plain widget that is a window of its own (the note window) reads as a window. Claimed at its own
    // class: Qt 6.8's widget factory, asked before this one, answers for "QWidget" with a filler.
    if (object->isWidgetType() && className == QLatin1String(object->metaObject()->className()) &&
        object->metaObject()->superClass() == &QWidget::staticMetaObject &&
        static_cast<QWidget *>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    // Reached only for classes no other interface claimed on the way up from the object's own class.
    if (className == QLatin1String("QWidget") && object->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(object);
        if (widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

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
    // The program's own interfaces before any widget exists: Qt keeps the interface it makes for an
    // object, and Qt 6.8 makes the note window's while the window is built, before its first link does
    // the installing.
    install();
}

} // namespace accessible
