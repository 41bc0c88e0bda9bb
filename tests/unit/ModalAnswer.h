#pragma once

// Answers a modal dialog from a test while the code under test waits in its exec().

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// Calls answer(dialog) as soon as a modal dialog of the type and object name is open. When none opens
// within a few seconds, or another one opens, that one is rejected and a warning names the dialog
// expected, so the test fails there instead of hanging until its time-out. So does an answer that
// leaves the dialog open (a failed check inside it, or a dialog that took the answer otherwise).
template <typename Dialog> void whenOpen(const QString &name, std::function<void(Dialog *)> answer) {
    // Owned by the application: a test that ends before the dialog is seen closed leaks no timer.
    auto *timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    auto answered = std::make_shared<std::optional<QPointer<QDialog>>>();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (answered->has_value()) {
            QDialog *dialog = answered->value();
            if (!dialog || modal != dialog || !dialog->isVisible()) {
                timer->deleteLater();
                timer->stop();
            } else if (++*waited > 500) {
                timer->deleteLater();
                timer->stop();
                qWarning("dialog %s is still open after its answer", qPrintable(name));
                dialog->reject();
            }
            return;
        }
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (dialog && dialog->objectName() == name) {
            *answered = dialog;
            *waited = 0;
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

// Gives a save dialog the path to save under as the user does: opens the deepest folder of the path
// that exists and types the rest. Qt 6.8's selectFile() does not take a file that exists already as the
// name to save under, nor a path into a folder that does not exist, where Qt 6.4 did: the dialog's
// accept then opens a folder instead of closing.
inline void typeFileName(QFileDialog *dialog, const QString &path) {
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY2(field, "the file dialog has no name field");
    QDir folder = QFileInfo(path).absoluteDir();
    while (!folder.exists() && folder.cdUp()) {
    }
    dialog->setDirectory(folder);
    field->setText(folder.relativeFilePath(path));
}
