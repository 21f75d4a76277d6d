/*
 * Holds the process-wide application and host pointers, both null until installed.
 */
#include "engine/application.h"
#include "engine/host.h"

namespace lexipond {

std::unique_ptr<Application> Application::installed;
Host* Host::installed = nullptr;

}  // namespace lexipond
