// Opens libraries one after another, each on its own as a Java virtual machine does, and returns
// what a function of the last one returns.
// Usage: library_loader LIBRARY... FUNCTION
#include <dlfcn.h>

#include <cstdlib>
#include <iostream>
#include <span>

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        std::cerr << "usage: library_loader LIBRARY... FUNCTION\n";
        return EXIT_FAILURE;
    }
    void* library = nullptr;
    for (const char* file : arguments.first(arguments.size() - 1)) {
        library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            std::cerr << dlerror() << '\n';
            return EXIT_FAILURE;
        }
    }
    const char* const name = arguments.back();
    const auto function = reinterpret_cast<int (*)()>(dlsym(library, name));
    if (function == nullptr) {
        std::cerr << "no function " << name << '\n';
        return EXIT_FAILURE;
    }
    return function();
}
