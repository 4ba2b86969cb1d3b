// Message boxes: one OK button. The window layer installs the real one; without it the text goes to stderr.
#pragma once
#include <functional>
#include <string>

void ShowMessageBox(const std::string& text, const std::string& caption);
// Replaces the handler (tests record messages through it). Returns the previous one.
std::function<void(const std::string&, const std::string&)> SetMessageBoxHandler(
    std::function<void(const std::string&, const std::string&)> handler);
