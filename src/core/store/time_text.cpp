#include "core/store/time_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace skx::store {

// Stand-in until the text utilities' HmsToSeconds and SecondsToHms are there.
int32_t TimeSeconds(const char* text) {
    int32_t parts[3] = {0, 0, 0};
    const char* p = text;
    for (int i = 0; i < 3 && p != nullptr && *p != '\0'; ++i) {
        parts[i] = static_cast<int32_t>(std::strtol(p, nullptr, 10));
        p = std::strchr(p, ':');
        if (p != nullptr) ++p;
    }
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::string TimeText(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return text;
}

}  // namespace skx::store
