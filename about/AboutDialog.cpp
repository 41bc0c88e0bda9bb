#include "AboutDialog.h"
#include "ui_AboutDialog.h"

#include "HttpClient.h"
#include "platform/core/Error.h"
#include "platform/desktop/Accessible.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/DesignFonts.h"
#include "platform/desktop/WindowPlacement.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <utility>

namespace {

constexpr QLatin1String versionFilePath("/integrated/latest.quillet");

QUrl versionFileUrl(const QString &host) {
    const QUrl url(QStringLiteral("http://") + host + versionFilePath, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.path() != versionFilePath)
        throw Error(QStringLiteral("Invalid address of the update server: \"%1\"").arg(host));
    return url;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent, QString updateHost)
    : QDialog(parent, dialogWindowFlags())
    , ui(std::make_unique<Ui::AboutDialog>())
    , m_updateHost(updateHost.isEmpty() ? QStringLiteral(BLOTWICK_UPDATE_HOST) : std::move(updateHost))
    , m_updateCheck(new HttpClient(this)) {
    ui->setupUi(this);
    m_updateCheck->setObjectName(QStringLiteral("updateCheck"));
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    useDesignPixelFonts(this);

    // "OK" has the focus when the window shows; "Check" follows it in the tab order.
    ui->okButton->setFocus();
    accessible::readWhenOpened(this, {ui->titleLabel, ui->publisherLabel, ui->websiteLabel, ui->emailLabel,
                                      ui->licenceLabel, ui->versionLabel});

    connect(ui->okButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->checkLink, &LinkLabel::clicked, this, &AboutDialog::checkForNewerVersion);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setCheckTimeout(std::chrono::milliseconds timeout) {
    m_updateCheck->setTimeout(timeout);
}

// Nothing else in the program runs until this returns: the pause and the request block this thread (the
// request itself is carried on the HTTP client's thread, bounded by its time-out). Input that arrives
// meanwhile waits in the window system's queue and is handled afterwards, so a second press on "Check"
// runs a second check after this one, never inside it.
void AboutDialog::checkForNewerVersion() {
    app()->guard([&] {
        ui->updateStatusLabel->setText(QStringLiteral("Please wait..."));
        // Now, or the text would not be seen before the thread blocks.
        repaint();
        QThread::msleep(500);
        const QByteArray body = m_updateCheck->get(versionFileUrl(m_updateHost));
        ui->updateStatusLabel->setText(QString::fromLocal8Bit(body));
    });
}

bool AboutDialog::isBackground(const QPoint &pos) const {
    return rect().contains(pos) && !childAt(pos);
}

// Labels and the panel pass their clicks on to the window; only a click on the bare window closes it.
void AboutDialog::mousePressEvent(QMouseEvent *event) {
    m_backgroundPressed = event->button() == Qt::LeftButton && isBackground(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void AboutDialog::mouseReleaseEvent(QMouseEvent *event) {
    const bool click =
        m_backgroundPressed && event->button() == Qt::LeftButton && isBackground(event->position().toPoint());
    m_backgroundPressed = false;
    QDialog::mouseReleaseEvent(event);
    if (click)
        hide();
}
