#pragma once

namespace lexipond {

// Runs when the library has been loaded and its host installed. Creates the application.
void StartUpHook();

}  // namespace lexipond
