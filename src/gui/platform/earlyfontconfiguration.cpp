#include "gui/platform/earlyfontconfiguration.h"

#ifdef QUILLORY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

EarlyFontConfiguration::EarlyFontConfiguration() {
#ifdef QUILLORY_HAVE_FONTCONFIG
    // The configuration and the fonts it lists, as Qt's font database asks for them (FcInit).
    worker_ = std::thread([] { FcInit(); });
#endif
}

void EarlyFontConfiguration::wait() {
    if (worker_.joinable())
        worker_.join();
}

EarlyFontConfiguration::~EarlyFontConfiguration() {
    wait();
}
