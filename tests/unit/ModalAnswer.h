#pragma once

// Answers a modal dialog from a test while the code under test waits in its exec().

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Calls answer(dialog) as soon as a modal dialog of the type and object name is open. When none opens
// within a few seconds, or another one opens, that one is rejected and a warning names the dialog
// expected, so the test fails there instead of hanging until its time-out.
template <typename Dialog> void whenOpen(const QString &name, std::function<void(Dialog *)> answer) {
    auto *timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (dialog && dialog->objectName() == name) {
            timer->deleteLater();
            timer->stop();
            answer(dialog);
        } else if (++*waited > 500) {
            timer->deleteLater();
            timer->stop();
            qWarning("no dialog %s opened", qPrintable(name));
            if (auto *other = qobject_cast<QDialog *>(modal))
                other->reject();
        }
    });
    timer->start(10);
}
