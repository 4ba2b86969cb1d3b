/*
 * Routes messages through one replaceable handler, and hands back the old one on a swap so that a
 * caller can restore it later.
 */
#include "platform/message_box.h"

#include <cstdio>
#include <utility>

static std::function<void(const std::string&, const std::string&)> Handler;

void ShowMessageBox(const std::string& text, const std::string& caption) {
    if (Handler) {
        Handler(text, caption);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

std::function<void(const std::string&, const std::string&)> SetMessageBoxHandler(
    std::function<void(const std::string&, const std::string&)> handler) {
    // Passing an empty function brings back the stderr output.
    return std::exchange(Handler, std::move(handler));
}
