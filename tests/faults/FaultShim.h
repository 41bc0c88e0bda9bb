#pragma once

// The control of the fault injector (faultshim.cpp), for test programs that run with it preloaded.
// FaultShim::get() finds it at run time, so a test program links nothing of it and can tell when it
// was started without it.

#include <dlfcn.h>

extern "C" {
enum : unsigned {
    faultshim_Create = 1,    // an open that creates or writes a file
    faultshim_Write = 2,     // write, pwrite, writev
    faultshim_Sync = 4,      // fsync, fdatasync
    faultshim_Link = 8,      // link, linkat
    faultshim_Rename = 16,   // rename, renameat, renameat2
    faultshim_Read = 32,     // read
    faultshim_OpenRead = 64, // an open only for reading
    faultshim_Unnamed = 128  // an open of an unnamed file (O_TMPFILE), counted as a create too
};
// Counts the calls of `kinds` inside `folder` from now on and fails the failAt-th (from 1) with
// `error`; failAt 0 fails none.
void faultshim_arm(const char *folder, unsigned kinds, long failAt, int error);
// After faultshim_arm(), fails the failAt-th call too (a few at most).
void faultshim_alsoFail(long failAt, int error);
void faultshim_disarm();
// The calls counted since faultshim_arm(), and how many were failed.
long faultshim_calls();
long faultshim_failures();
// The rights, or-ed together, that files in the folder had at the moment they got their name (an open
// that creates, a link), since faultshim_arm(): what another user could have opened them with.
unsigned faultshim_namedModes();
}

struct FaultShim {
    decltype(&faultshim_arm) arm = nullptr;
    decltype(&faultshim_alsoFail) alsoFail = nullptr;
    decltype(&faultshim_disarm) disarm = nullptr;
    decltype(&faultshim_calls) calls = nullptr;
    decltype(&faultshim_failures) failures = nullptr;
    decltype(&faultshim_namedModes) namedModes = nullptr;

    // The preloaded injector; its members are null when it is not there.
    static FaultShim get() {
        FaultShim shim;
        shim.arm = reinterpret_cast<decltype(&faultshim_arm)>(dlsym(RTLD_DEFAULT, "faultshim_arm"));
        shim.alsoFail =
            reinterpret_cast<decltype(&faultshim_alsoFail)>(dlsym(RTLD_DEFAULT, "faultshim_alsoFail"));
        shim.disarm = reinterpret_cast<decltype(&faultshim_disarm)>(dlsym(RTLD_DEFAULT, "faultshim_disarm"));
        shim.calls = reinterpret_cast<decltype(&faultshim_calls)>(dlsym(RTLD_DEFAULT, "faultshim_calls"));
        shim.failures =
            reinterpret_cast<decltype(&faultshim_failures)>(dlsym(RTLD_DEFAULT, "faultshim_failures"));
        shim.namedModes =
            reinterpret_cast<decltype(&faultshim_namedModes)>(dlsym(RTLD_DEFAULT, "faultshim_namedModes"));
        return shim;
    }
    bool loaded() const { return arm && alsoFail && disarm && calls && failures && namedModes; }
};
