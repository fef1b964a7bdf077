/*
 * Keeps one global stream that `initModelerLogFile` opens and each line goes through, framed by a
 * start and an end banner.
 */
#include "base/io/operation_log.h"

#include <ctime>
#include <fstream>

namespace vandrel {
namespace {

std::ofstream logStream;

void writeBanner(std::string_view moment) {
    const std::time_t now = std::time(nullptr);
    // `ctime` ends its text with a newline, so a blank line follows each banner.
    addModelerLogFile("###Vandrel {} at: {}", moment, std::ctime(&now));
}

} // namespace

void initModelerLogFile() {
    logStream = std::ofstream("vandrel.log");
    writeBanner("start");
}

void closeModelerLogFile() {
    writeBanner("end");
    logStream.close();
}

void addModelerLogFile(std::string_view line) {
    if (logStream.is_open()) {
        logStream << line << std::endl;
    }
}

} // namespace vandrel
