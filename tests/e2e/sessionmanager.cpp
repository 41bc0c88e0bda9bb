// A small X11 session manager (XSMP over ICE) for the desktop tests: it takes one client and sends it
// what the test writes on standard input, one command a line, and reports what the client answers on
// standard output, one event a line.
//
//   commands: save [any|errors|none]   a "save yourself" at a logout (shutdown, global and local
//                                       state; the interaction style, any by default)
//             cancel                   the logout was cancelled
//             die                      the session ends
//   events:   SESSION_MANAGER=ADDRESS  first, once listening (a local socket only)
//             registered               the client has registered
//             interact-request         the client asked to interact; it is allowed at once
//             interact-done [cancel]   the client is done interacting (and cancels the logout)
//             save-yourself-done N     the client has saved (N: 1 success, 0 failure)
//             closed                   the client closed its connection

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

SmsConn s_client = nullptr;
IceConn s_iceConn = nullptr;

void event(const std::string &text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// Only clients on this machine's local sockets; the TCP listeners libICE opens too are never served.
Bool localOnly(char *hostName) {
    return hostName && std::strncmp(hostName, "local/", 6) == 0 ? True : False;
}

Status registerClient(SmsConn conn, SmPointer, char *previousId) {
    std::free(previousId);
    char *id = SmsGenerateClientID(conn);
    const Status status = SmsRegisterClientReply(conn, id);
    std::free(id);
    event("registered");
    return status;
}

void interactRequest(SmsConn conn, SmPointer, int) {
    event("interact-request");
    SmsInteract(conn);
}

void interactDone(SmsConn, SmPointer, Bool cancelShutdown) {
    event(cancelShutdown ? "interact-done cancel" : "interact-done");
}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void saveYourselfPhase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}

void saveYourselfDone(SmsConn, SmPointer, Bool success) {
    event(std::string("save-yourself-done ") + (success ? "1" : "0"));
}

void closeConnection(SmsConn conn, SmPointer, int count, char **reasons) {
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    s_client = nullptr;
    s_iceConn = nullptr;
    event("closed");
}

void setProperties(SmsConn, SmPointer, int count, SmProp **properties) {
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names) {
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status newClient(SmsConn conn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **) {
    s_client = conn;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

bool command(const std::string &line) {
    if (!s_client) {
        std::fprintf(stderr, "sessionmanager: no client for \"%s\"\n", line.c_str());
        return true;
    }
    if (line.rfind("save", 0) == 0) {
        int style = SmInteractStyleAny;
        if (line == "save errors")
            style = SmInteractStyleErrors;
        else if (line == "save none")
            style = SmInteractStyleNone;
        SmsSaveYourself(s_client, SmSaveBoth, True, style, False);
    } else if (line == "cancel") {
        SmsShutdownCancelled(s_client);
    } else if (line == "die") {
        SmsDie(s_client);
    } else {
        std::fprintf(stderr, "sessionmanager: unknown command \"%s\"\n", line.c_str());
        return false;
    }
    IceFlush(SmsGetIceConnection(s_client));
    return true;
}

} // namespace

int main() {
    char error[256] = "";
    if (!SmsInitialize("blotwick-tests", "1.0", newClient, nullptr, localOnly, sizeof error, error)) {
        std::fprintf(stderr, "sessionmanager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "sessionmanager: %s\n", error);
        return 1;
    }
    IceListenObj local = nullptr;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], localOnly);
        char *address = IceGetListenConnectionString(listeners[i]);
        if (!local && std::strncmp(address, "local/", 6) == 0) {
            local = listeners[i];
            event(std::string("SESSION_MANAGER=") + address);
        }
        std::free(address);
    }
    if (!local) {
        std::fprintf(stderr, "sessionmanager: no local socket to listen on\n");
        return 1;
    }

    std::string line;
    for (;;) {
        std::vector<pollfd> fds = {{0, POLLIN, 0}, {IceGetListenConnectionNumber(local), POLLIN, 0}};
        if (s_iceConn)
            fds.push_back({IceConnectionNumber(s_iceConn), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents) {
            char c = 0;
            const ssize_t got = ::read(0, &c, 1);
            if (got <= 0)
                break; // the test is done
            if (c != '\n') {
                line += c;
            } else {
                command(line);
                line.clear();
            }
        }
        if (fds[1].revents & POLLIN) {
            IceAcceptStatus status;
            IceConn conn = IceAcceptConnection(local, &status);
            if (conn && status == IceAcceptSuccess && !s_iceConn)
                s_iceConn = conn;
            else if (conn)
                IceCloseConnection(conn);
        }
        if (fds.size() > 2 && fds[2].revents && s_iceConn) {
            // Setting the connection up and the messages after it come the same way.
            // A close the client announces is handled (and reported) inside, by closeConnection().
            if (IceProcessMessages(s_iceConn, nullptr, nullptr) != IceProcessMessagesSuccess && s_iceConn) {
                if (s_client)
                    SmsCleanUp(s_client);
                IceSetShutdownNegotiation(s_iceConn, False);
                IceCloseConnection(s_iceConn);
                s_client = nullptr;
                s_iceConn = nullptr;
                event("closed");
            }
        }
    }
    IceFreeListenObjs(count, listeners);
    return 0;
}
