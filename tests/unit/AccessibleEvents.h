#pragma once

// Records what the program tells assistive technology, in place of the desktop's accessibility bus.

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class AccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        QAccessible::Role role;
        QString name;
        QString announced; // what a screen reader is asked to say unasked
    };

    AccessibleEvents() {
        s_events.clear();
        QAccessible::installUpdateHandler(&AccessibleEvents::record);
        // As a screen reader switches it on; the offscreen platform has the switch, but no bus behind it.
        if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }
    ~AccessibleEvents() {
        QAccessible::installUpdateHandler(nullptr);
        s_events.clear();
    }

    static const QList<Event> &all() { return s_events; }
    static void clear() { s_events.clear(); }

    // The messages a screen reader is asked to say: Qt's announcement where the Qt version has one,
    // otherwise a notification that shows.
    static QStringList announced() {
        QStringList said;
        for (const Event &e : s_events) {
            if (!e.announced.isEmpty())
                said.append(e.announced);
        }
        return said;
    }

    static int count(QAccessible::Event type, const QObject *object) {
        int n = 0;
        for (const Event &e : s_events)
            n += e.type == type && e.object == object;
        return n;
    }

private:
    static void record(QAccessibleEvent *event) {
        QAccessibleInterface *iface = event->accessibleInterface();
        Event e{event->type(),
                event->object(),
                iface ? iface->role() : QAccessible::NoRole,
                iface ? iface->text(QAccessible::Name) : QString(),
                {}};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            e.announced = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        if (event->type() == QAccessible::ObjectShow && e.role == QAccessible::Notification)
            e.announced = e.name;
        s_events.append(e);
    }

    static inline QList<Event> s_events;
};
