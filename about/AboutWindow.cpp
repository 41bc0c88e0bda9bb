#include "AboutWindow.h"
#include "ui_AboutWindow.h"

#include "HttpClient.h"
#include "platform/core/Error.h"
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

TForm3::TForm3(QWidget *parent, QString updateHost)
    : QDialog(parent, dialogWindowFlags())
    , ui(std::make_unique<Ui::TForm3>())
    , m_updateHost(updateHost.isEmpty() ? QStringLiteral(BLOTWICK_UPDATE_HOST) : std::move(updateHost))
    , m_IdHTTP1(new HttpClient(this)) {
    ui->setupUi(this);
    m_IdHTTP1->setObjectName(QStringLiteral("IdHTTP1"));
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    useDesignPixelFonts(this);

    // "OK" has the focus when the window shows; "Check" follows it in the tab order.
    ui->Button1->setFocus();

    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(ui->Label9, &LinkLabel::clicked, this, &TForm3::Label9Click);
}

TForm3::~TForm3() = default;

void TForm3::setCheckTimeout(std::chrono::milliseconds timeout) {
    m_IdHTTP1->setTimeout(timeout);
}

void TForm3::Label1Click() {
    hide();
}

void TForm3::Button1Click() {
    hide();
}

// Nothing else in the program runs until this returns: the pause and the request block this thread (the
// request itself is carried on the HTTP client's thread, bounded by its time-out). Input that arrives
// meanwhile waits in the window system's queue and is handled afterwards, so a second press on "Check"
// runs a second check after this one, never inside it.
void TForm3::Label9Click() {
    app()->guard([&] {
        ui->Label8->setText(QStringLiteral("Please wait..."));
        // Now, or the text would not be seen before the thread blocks.
        repaint();
        QThread::msleep(500);
        const QByteArray body = m_IdHTTP1->get(versionFileUrl(m_updateHost));
        ui->Label8->setText(QString::fromLocal8Bit(body));
    });
}

bool TForm3::isBackground(const QPoint &pos) const {
    return rect().contains(pos) && !childAt(pos);
}

// Labels and the panel pass their clicks on to the window; only a click on the bare window closes it.
void TForm3::mousePressEvent(QMouseEvent *event) {
    m_backgroundPressed = event->button() == Qt::LeftButton && isBackground(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void TForm3::mouseReleaseEvent(QMouseEvent *event) {
    const bool click =
        m_backgroundPressed && event->button() == Qt::LeftButton && isBackground(event->position().toPoint());
    m_backgroundPressed = false;
    QDialog::mouseReleaseEvent(event);
    if (click)
        Label1Click();
}
