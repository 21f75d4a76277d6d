#pragma once

namespace lexipond {

// The program that has loaded the library.
class Host {
public:
    virtual ~Host() = default;

    // There is one host to a process. It is installed before the start-up hook runs.
    static void Install(Host* host) { installed = host; }
    static Host* Installed() { return installed; }

    // Fire and forget: a host that does not know the method ignores the request.
    virtual void Request(const char* method) = 0;
    virtual void LogDebug(const char* tag, const char* text) = 0;

private:
    // Defined in the library alone, as the application is.
    static Host* installed;
};

}  // namespace lexipond
