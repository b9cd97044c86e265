// vireska-run: runs a ΓΛΩΣΣΑ program from the command line.
#include <QCoreApplication>
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "RunCommand.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void RememberStop(int signal) {
    stopSignal = signal;
}

// A stop asked for from outside ends the program and lets the temporary
// folder go; the tool then ends by the same signal, as it would have.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = RememberStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    CatchStopSignals();
    int exitCode = vireska::run::ExitInternalError;
    try {
        exitCode = vireska::run::RunWithArguments(arguments, std::cout, std::cerr, &stopSignal);
    } catch (const std::exception& error) {
        std::cerr << "vireska-run: internal error: " << error.what() << '\n';
    }
    std::cout.flush();
    std::cerr.flush();
    if (stopSignal) {
        std::signal(stopSignal, SIG_DFL);
        std::raise(stopSignal);
    }
    return exitCode;
}
