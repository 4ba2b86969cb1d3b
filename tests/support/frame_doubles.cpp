/*
 * Searches the log by exact string equality, so an entry logged with an argument is found only
 * with that argument.
 */
#include "support/frame_doubles.h"

#include <algorithm>

bool CallLog::Has(const std::string& s) const { return IndexOf(s) >= 0; }

int CallLog::Count(const std::string& s) const { return int(std::count(Calls.begin(), Calls.end(), s)); }

int CallLog::IndexOf(const std::string& s) const {
    auto it = std::find(Calls.begin(), Calls.end(), s);
    return it == Calls.end() ? -1 : int(it - Calls.begin());
}
