#pragma once

#include "engine/host.h"
#include "platform/options.h"

// The ways into libLexipond.so. A Java host needs only JNI_OnLoad, which its virtual machine
// calls, and LexipondMain.
namespace lexipond {

// Installs the host and creates the application. JNI_OnLoad does this with a host that calls Java.
void StartUp(Host& host);

// Start-up for a host that has no virtual machine, as on the desktop.
void StartUpWithoutJava();

// Plays the game to its end, after start-up. Returns the exit status; the cause of a failure is
// one line on stderr.
int Play(const Options& options);

}  // namespace lexipond

// Play() with the default options, in the form in which SDL's Android glue calls a game.
extern "C" int LexipondMain(int argc, char** argv);
