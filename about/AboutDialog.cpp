#include "AboutDialog.h"
#include "ui_AboutDialog.h"

#include "HttpClient.h"
#include "platform/core/Error.h"
#include "platform/desktop/Application.h"
#include "platform/desktop/DesignFonts.h"
#include "platform/desktop/WindowPlacement.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

constexpr QLatin1String versionFilePath("/integrated/latest.quillet");

QUrl versionFileUrl(const QString &host) {
    const QUrl url(QStringLiteral("http://") + host + versionFilePath, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.path() != versionFilePath)
        throw Error(AboutDialog::tr("Invalid address of the update server: \"%1\"").arg(host));
    return url;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent, QString updateHost)
    : QDialog(parent, dialogWindowFlags())
    , ui(std::make_unique<Ui::AboutDialog>())
    , m_updateHost(updateHost.isEmpty() ? QStringLiteral(BLOTWICK_UPDATE_HOST) : std::move(updateHost))
    , m_updateCheck(new HttpClient(this)) {
    ui->setupUi(this);
    ui->versionLabel->setText(tr("Version %1").arg(QCoreApplication::applicationVersion()));
    m_updateCheck->setObjectName(QStringLiteral("updateCheck"));
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    useDesignPixelFonts(this);

    // "OK" has the focus when the window shows; "Check" follows it in the tab order.
    ui->okButton->setFocus();

    connect(ui->okButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->checkLink, &LinkLabel::clicked, this, &AboutDialog::checkForNewerVersion);
    connect(m_updateCheck, &HttpClient::received, this, &AboutDialog::showLatestVersion);
    connect(m_updateCheck, &HttpClient::failed, this, &AboutDialog::reportCheckFailure);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setCheckTimeout(std::chrono::milliseconds timeout) {
    m_updateCheck->setTimeout(timeout);
}

void AboutDialog::checkForNewerVersion() {
    // A second "Check" while one waits starts nothing.
    if (m_checking)
        return;
    m_checking = true;
    ui->updateStatusLabel->setText(tr("Please wait..."));
    // The pause the check has always made before it asks.
    QTimer::singleShot(500, this, &AboutDialog::askUpdateServer);
}

void AboutDialog::askUpdateServer() {
    bool asked = false;
    app()->guard([&] { asked = m_updateCheck->get(versionFileUrl(m_updateHost)); });
    if (!asked)
        endCheck();
}

void AboutDialog::showLatestVersion(const QByteArray &body) {
    ui->updateStatusLabel->setText(QString::fromLocal8Bit(body));
    endCheck();
}

// The label keeps "Please wait...", as it has always done when the check failed.
void AboutDialog::reportCheckFailure(const QString &error) {
    m_checking = false;
    app()->showError(error);
    emit checkFinished();
}

void AboutDialog::endCheck() {
    m_checking = false;
    emit checkFinished();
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
