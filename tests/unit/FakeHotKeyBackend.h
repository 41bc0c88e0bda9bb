#pragma once

#include "platform/desktop/GlobalHotKeyBackend.h"

#include <map>
#include <vector>

// Records what the hotkey objects ask for and answers as a desktop would: a combination already held
// (by this backend's other registrations, or listed as taken by another program) is refused. With
// `answerLater`, answers wait for answerAll(), as a desktop that asks over a bus would.
class FakeHotKeyBackend final : public GlobalHotKey::Backend {
public:
    struct Registration {
        hotkey::Request request;
        Handler handler;
    };

    std::vector<int>
    registerHotKeys(std::vector<GlobalHotKey::Backend::Registration> registrations) override {
        std::vector<hotkey::Request> batch;
        std::vector<int> ids;
        for (auto &registration : registrations) {
            batch.push_back(registration.request);
            requests.push_back(registration.request);
            const int id = nextId++;
            ids.push_back(id);
            waiting.push_back({id, std::move(registration)});
        }
        batches.push_back(batch);
        if (!answerLater)
            answerAll();
        return ids;
    }

    void unregisterHotKey(int id) override {
        released.push_back(id);
        live.erase(id);
        std::erase_if(waiting, [id](const Waiting &w) { return w.id == id; });
    }

    // Answers every request still waiting, in order.
    void answerAll() {
        std::vector<Waiting> now;
        now.swap(waiting);
        for (auto &w : now) {
            const bool taken = held(w.registration.request) || isTakenElsewhere(w.registration.request);
            if (!taken)
                live.emplace(w.id, Registration{w.registration.request, std::move(w.registration.onPressed)});
            if (w.registration.onAnswer)
                w.registration.onAnswer(!taken);
        }
    }

    // The desktop reports a press of the combination.
    void press(const hotkey::Request &request) {
        for (const auto &[id, registration] : live) {
            if (registration.request == request)
                registration.handler();
        }
    }

    bool answerLater = false;
    std::vector<std::vector<hotkey::Request>> batches; // each registerHotKeys call's requests
    std::vector<hotkey::Request> requests;             // all of them, in order
    std::vector<hotkey::Request> takenElsewhere;
    std::map<int, Registration> live;
    std::vector<int> released;

private:
    struct Waiting {
        int id;
        GlobalHotKey::Backend::Registration registration;
    };

    bool held(const hotkey::Request &request) const {
        for (const auto &[id, registration] : live) {
            if (registration.request == request)
                return true;
        }
        return false;
    }
    bool isTakenElsewhere(const hotkey::Request &request) const {
        for (const auto &taken : takenElsewhere) {
            if (taken == request)
                return true;
        }
        return false;
    }

    std::vector<Waiting> waiting;
    int nextId = 7;
};
