#pragma once

#include <QDialog>

#include <chrono>
#include <memory>

class HttpClient;
class QMouseEvent;

namespace Ui {
class TForm3;
}

// The about window: what the program is, and the check for its latest version.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    // updateHost: "host" or "host:port" of the web server asked for the latest version.
    explicit TForm3(QWidget *parent = nullptr, QString updateHost = QString());
    ~TForm3() override;

    // How long the check waits for the server before it gives up.
    void setCheckTimeout(std::chrono::milliseconds timeout);

    // Handlers.
    void Label1Click();
    void Button1Click();
    void Label9Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isBackground(const QPoint &pos) const;

    std::unique_ptr<Ui::TForm3> ui;
    QString m_updateHost;
    HttpClient *m_IdHTTP1 = nullptr;
    bool m_backgroundPressed = false;
};
