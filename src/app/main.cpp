/*
 * Hands the arguments after the program name to the command runner and returns its exit code.
 */
#include <string>
#include <vector>

#include "app/command_line.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return leap::runCommandLine(arguments);
}
