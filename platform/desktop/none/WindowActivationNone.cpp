#include "platform/desktop/WindowActivation.h"
#include "platform/desktop/WindowActivationBackend.h"

// A desktop without start-up notification: raising and activating is all there is.
void prepareActivation(QWidget *, const QByteArray &) {}

void completeStartup(QWidget *, const QByteArray &) {}

void activateAtServerTime(QWidget *) {}
