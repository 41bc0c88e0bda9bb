#pragma once

#include <QDialog>

#include <memory>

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

private:
    std::unique_ptr<Ui::TForm3> ui;
    QString m_updateHost;
};
