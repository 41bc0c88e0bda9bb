#pragma once

#include <QDialog>

#include <chrono>
#include <memory>

class HttpClient;
class QMouseEvent;

namespace Ui {
class AboutDialog;
}

// The about window: what the program is, and the check for its latest version.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    // updateHost: "host" or "host:port" of the web server asked for the latest version.
    explicit AboutDialog(QWidget *parent = nullptr, QString updateHost = QString());
    ~AboutDialog() override;

    // How long the check waits for the server before it gives up.
    void setCheckTimeout(std::chrono::milliseconds timeout);

    // "Check": asks the update server for the latest version and shows its answer, without waiting.
    void checkForNewerVersion();

signals:
    // The check is over: its answer is shown, or its failure has been reported.
    void checkFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isBackground(const QPoint &pos) const;
    void askUpdateServer();
    void showLatestVersion(const QByteArray &body);
    void reportCheckFailure(const QString &error);
    void endCheck();

    std::unique_ptr<Ui::AboutDialog> ui;
    QString m_updateHost;
    HttpClient *m_updateCheck = nullptr;
    bool m_backgroundPressed = false;
    // From "Check" until its answer or failure, the pause included.
    bool m_checking = false;
};
