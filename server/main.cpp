/*
 * Passes the arguments after the program name to the cloud command line.
 */
#include <string>
#include <vector>

#include "cloud/cli/cloud_command_line.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return leap::cloud::runCloudCommandLine(arguments);
}
