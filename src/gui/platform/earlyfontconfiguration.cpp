#include "gui/platform/earlyfontconfiguration.h"

#ifdef QUILLORY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

std::unique_ptr<EarlyFontConfiguration> EarlyFontConfiguration::start() {
#ifdef QUILLORY_HAVE_FONTCONFIG
    return std::make_unique<EarlyFontConfiguration>();
#else
    return nullptr;
#endif
}

EarlyFontConfiguration::EarlyFontConfiguration() {
#ifdef QUILLORY_HAVE_FONTCONFIG
    // The configuration and the fonts it lists, as Qt's font database asks for them (FcInit).
    worker_ = std::thread([] { FcInit(); });
#endif
}

EarlyFontConfiguration::~EarlyFontConfiguration() {
    if (worker_.joinable())
        worker_.join();
}
