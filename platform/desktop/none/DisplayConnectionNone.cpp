#include "platform/desktop/DisplayConnection.h"

// Without X11 no platform ends the process when its display goes: the program's own ending saves.
ConnectionWatch *watchDisplayConnection(QObject *) {
    return nullptr;
}
